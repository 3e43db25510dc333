#pragma once

// The player the program holds from start: it stands in for the engine until an address is
// loaded (or a recording asked for), and only then makes it. Loading libmpv and the libraries
// it pulls in costs tens of MB of resident memory that a session spent browsing never needs.
//
// Until then it answers as a freshly made engine with nothing loaded: Idle, URL() empty, no
// media, no title, no video, not full screen; play, stop and pause do nothing. It keeps the
// volume and the video panel and hands both to the engine when it is made. From then on every
// call goes to the engine and its signals are this player's.
//
// An engine that cannot be made is announced once by engineFailed; the player then stays as it
// was before, and never tries again.

#include "player/media_player.h"

#include <QPointer>
#include <functional>
#include <memory>

class DeferredPlayer : public MediaPlayer {
  Q_OBJECT
 public:
  // Makes the engine; nullptr when it cannot start.
  using EngineFactory = std::function<std::unique_ptr<MediaPlayer>()>;

  explicit DeferredPlayer(EngineFactory makeEngine, QObject* parent = nullptr);
  ~DeferredPlayer() override;

  // nullptr until the engine is first needed, and after it failed to start.
  MediaPlayer* engine() const { return engine_.get(); }

  void setURL(const QString& address) override;
  QString URL() const override;
  void play() override;
  void stop() override;
  void pause() override;
  void setVolume(int volume) override;
  int volume() const override;
  bool hasCurrentMedia() const override;
  PlayerState state() const override;
  void setFullScreen(bool on) override;
  bool fullScreen() const override;
  QString mediaTitle() const override;
  void setStreamRecordFile(const QString& path) override;
  void attachVideo(QWidget* panel) override;
  void fitVideo() override;
  QWidget* videoWidget() const override;

 signals:
  // The engine was needed and could not be made.
  void engineFailed();

 private:
  // The engine, made on the first call; nullptr when it failed.
  MediaPlayer* needEngine();

  EngineFactory makeEngine_;
  std::unique_ptr<MediaPlayer> engine_;
  bool failed_ = false;
  int volume_ = 100;  // an engine's own level until told otherwise
  QPointer<QWidget> videoPanel_;
};
