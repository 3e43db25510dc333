#pragma once

// The player panel's "Record" button: records the playing channel into the user's music
// (radio) or videos folder and shows, while it records, how long it has.

#include <QToolButton>

class MainWindow;
class Player;
class StreamRecorder;

class RecordButton : public QToolButton {
  Q_OBJECT
 public:
  RecordButton(Player& player, MainWindow& window, QWidget* parent);

  StreamRecorder& recorder() const { return *recorder_; }
  // "Stop Recording (m:ss)" while recording; "Record" otherwise; in the user's language unless
  // translated is false (the English is the accessible name).
  static QString captionFor(bool recording, qint64 seconds, bool translated = true);

 private:
  void toggle();
  void showState();

  MainWindow& window_;
  StreamRecorder* recorder_;
};
