#pragma once

// The media player over libmpv (loaded at run time, see player/mpv_library.h).
//
// Status texts, from our own state and mpv's events:
//
// | state                                            | status text          |
// |--------------------------------------------------|----------------------|
// | nothing loaded (URL empty)                       | "Stopped"            |
// | address loaded, not started                      | "Ready"              |
// | play requested, until mpv's FILE_LOADED          | "Opening media"      |
// | FILE_LOADED, before the first PLAYBACK_RESTART   | "Buffering (N%)"     |
// | playing, mpv's paused-for-cache set              | "Buffering (N%)"     |
// | PLAYBACK_RESTART seen, not waiting for the cache | "Playing"            |
// | paused by pause()                                | "Paused"             |
// | stop(), end of the stream, or a failed load      | "Stopped"            |
//
// N is mpv's cache-buffering-state (0-100). statusChanged fires only when the text differs
// from the one last reported, so a handler that stops a player already "Stopped" (or pauses
// one already "Paused") raises no new event.
//
// Only network addresses are handed to mpv (http, https, mms, mmsh, mmst, rtsp, rtsps, rtmp,
// rtmps, rtp, srt, udp): catalogue addresses are outside input and mpv would otherwise open
// local files, devices and its own pseudo-protocols. play() with any other address ends in
// "Stopped" and an showPlayerError that says why. A playlist (M3U, PLS) fetched over the network is
// followed, but mpv refuses local entries in it (its load-unsafe-playlists stays off); a load
// ends with the first entry that ends, so one channel is one stream.
//
// Threads: mpv's wakeup callback only queues a drain onto the GUI thread; the drain reads
// events until none is left. Every command is asynchronous, so the GUI thread never waits for
// mpv. Events of an earlier stream (a stop we already accounted for, a late failure) are told
// apart by mpv's playlist entry ids and ignored.

#include "player/media_player.h"

#include <QPointer>
#include <atomic>
#include <cstdint>
#include <memory>

struct MpvApi;
struct mpv_handle;
struct mpv_event;
class MpvVideoWidget;

struct MpvPlayerOptions {
  QString library;          // empty: kDefaultPlayerLibrary
  QString audioOutput;      // mpv's "ao"; empty: mpv's choice (falling back to none)
  int networkTimeoutSeconds = 20;
  // A video surface is created unless this is off or the platform cannot show one
  // (offscreen, minimal): there mpv runs with vo=null, audio only.
  bool video = true;
};

class MpvPlayer : public MediaPlayer {
  Q_OBJECT
 public:
  // nullptr when libmpv cannot be loaded or refuses to start.
  static std::unique_ptr<MpvPlayer> create(const MpvPlayerOptions& options = {});
  ~MpvPlayer() override;

  void setURL(const QString& address) override;
  QString URL() const override { return url_; }
  void play() override;
  void stop() override;
  void pause() override;
  void setVolume(int volume) override;
  int volume() const override { return volume_; }
  bool hasCurrentMedia() const override { return !url_.isEmpty(); }
  QString status() const override;
  void setFullScreen(bool on) override;
  bool fullScreen() const override;
  QString errorDescription() const override { return errorDescription_; }
  QString mediaTitle() const override;
  void setStreamRecordFile(const QString& path) override;
  void attachVideo(QWidget* panel) override;
  void fitVideo() override;
  QWidget* videoWidget() const override;

  // Reads one of mpv's properties as text, synchronously; for diagnostics and tests only.
  QString engineProperty(const char* name) const;

 private:
  MpvPlayer(const MpvApi& api, mpv_handle* handle);

  enum class Mode { Empty, Ready, Active, Stopped };
  enum class Stage { Opening, Buffering, Playing };

  static void onWakeup(void* self);
  void drainEvents();
  void handleEvent(const mpv_event& event);
  bool isOurs(int64_t entryId) const;
  void startLoad();
  void cancelLoad();
  void endLoad(int mpvError);
  void failWithoutEngine(const QString& description);
  QString describeFailure(int mpvError) const;
  void publishStatus();
  void publishError();
  void setPauseProperty(bool paused);
  void clearTitles();
  void publishTitle();

  const MpvApi& api_;
  mpv_handle* handle_;
  // Owned by its panel once attached, else by us; its panel may delete it first.
  QPointer<MpvVideoWidget> video_;
  std::atomic<bool> drainQueued_{false};

  QString url_;
  Mode mode_ = Mode::Empty;
  Stage stage_ = Stage::Opening;
  bool paused_ = false;
  bool enginePaused_ = false;  // the value we last gave mpv's "pause"
  bool cacheWait_ = false;
  int bufferPercent_ = 0;
  int volume_ = 100;

  // The load under way: the tag of its loadfile command and, once mpv replied, the playlist
  // entry id of the address (entries a playlist redirect inserts get higher ids).
  uint64_t loadTag_ = 0;
  int64_t loadEntryId_ = 0;
  bool loadActive_ = false;
  uint64_t loadCounter_ = 0;
  int64_t mpvEntryId_ = 0;  // the entry mpv announced last with START_FILE

  // Log lines of the current load: the last error line and the last network-layer line.
  QString lastErrorLine_;
  QString lastNetworkLine_;

  bool errorPending_ = false;
  int pendingMpvError_ = 0;
  QString errorDescription_;
  QString publishedStatus_;

  // The stream's own titles: ICY metadata, and the title tag (HLS, files).
  QString icyTitle_;
  QString tagTitle_;
  QString publishedTitle_;

  bool recording_ = false;
  QString recordFailure_;  // the recorder's error line, reported after the drain
};
