#pragma once

// Recording the playing channel: the stream is written as it arrives to a file named from the
// channel and the start time, until the user stops it, playback ends or the file cannot be
// written. A failure stops the recording and keeps what was written.

#include "player/player.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QStorageInfo>
#include <QString>
#include <QTimer>

// "<channel> <yyyy-MM-dd HH-mm-ss>.<extension>": characters file systems stumble over
// (/ \ : * ? " < > |) become "_", control characters blanks, blanks are collapsed, a leading
// dot is dropped and the name part is kept to 120 characters.
QString recordingFileName(const QString& channelName, const QDateTime& start, const QString& extension);

// The folder recordings go to: the XDG music folder for radio, the videos folder otherwise.
QString recordingFolder(bool radio);

class StreamRecorder : public QObject {
  Q_OBJECT
 public:
  explicit StreamRecorder(Player& player, QObject* parent = nullptr);
  ~StreamRecorder() override;

  // Starts recording the playing stream into folder (created when missing): Matroska audio
  // (.mka) for radio, Matroska video (.mkv) otherwise. Returns "" when it started, else the
  // message for the user (also when the folder's disk is already full).
  QString start(const QString& folder, const QString& channelName, bool radio);
  // Stops and keeps the file.
  void stop();

  bool isRecording() const { return recording_; }
  QString filePath() const { return path_; }
  qint64 elapsedSeconds() const { return recording_ ? clock_.elapsed() / 1000 : 0; }

  // True when the player is in a state that can be recorded (a stream is playing).
  bool canRecord() const;

 signals:
  // Started, stopped, or another second recorded.
  void changed();
  // The recording stopped because the file could not be written (the engine failed to write, or
  // the folder's disk has no space left, checked every second); message is for the user.
  void failed(const QString& message);

 private:
  void followPlayer();
  void onTick();
  void onRecordFailed(const QString& detail);
  // True when the recording folder's file system has no space left for the user.
  bool diskFull();
  void fail(const QString& detail);

  QPointer<Player> player_;  // the window may destroy the player first
  bool recording_ = false;
  QString path_;
  QString url_;  // the address being recorded; another one ends the recording
  QElapsedTimer clock_;
  QTimer tick_;
  QStorageInfo storage_;  // of the recording folder
};
