#pragma once

// The media player over libmpv (loaded at run time, see player/mpv_library.h).
//
// States (player/player_state.h), from our own bookkeeping and mpv's events:
//
// | situation                                         | state                 |
// |---------------------------------------------------|-----------------------|
// | nothing loaded (URL empty)                        | Idle                  |
// | address loaded, not started                       | Ready                 |
// | play requested, until mpv's FILE_LOADED           | Opening               |
// | FILE_LOADED, before the first PLAYBACK_RESTART    | Buffering (N%)        |
// | playing, mpv's paused-for-cache set               | Buffering (N%)        |
// | PLAYBACK_RESTART seen, not waiting for the cache  | Playing               |
// | paused by pause()                                 | Paused                |
// | stop(), or the end of a stream of known length    | Stopped               |
// | a live stream ended after it had played           | Reconnecting          |
// | a failed load, or reconnecting gave up            | Error (with its text) |
//
// N is mpv's cache-buffering-state (0-100). stateChanged fires only when the state differs
// from the one last announced, so a handler that stops a player already stopped (or pauses one
// already paused) raises no new event.
//
// Live streams: a stream without a declared length (internet radio, live TV) that ends or fails
// after it had played is loaded again after each of reconnectDelaysMs in turn; reaching
// Playing again resets the series, and when the series is used up the error says how the
// stream was lost ("connection closed", or "timed out" when the data had stopped coming) and
// why the last attempt failed. A stream with a duration and a declared size (a file) that ends
// has simply finished.
//
// Only network addresses are handed to mpv (http, https, mms, mmsh, mmst, rtsp, rtsps, rtmp,
// rtmps, rtp, srt, udp): catalogue addresses are outside input and mpv would otherwise open
// local files, devices and its own pseudo-protocols. play() with any other address ends in
// an Error that says why. A playlist (M3U, PLS) fetched over the network is followed, but mpv
// refuses local entries in it (its load-unsafe-playlists stays off). Its entries are mirrors:
// one that fails hands over to the next, and only the failure of the last one is an error (and
// names that failure); the first entry that plays and ends ends the load.
//
// Metafiles: an http(s) address is fetched first (player/metafile_resolver.h). A stream, a PLS
// or M3U, or a server that does not answer plain HTTP goes to mpv unchanged; a metafile (ASX,
// ASF reference, XSPF, RAM) becomes mpv's playlist of its addresses, mirrors tried in order
// like a PLS's, and the title it gives an entry is the mediaTitle until the stream sends its
// own. A resource that is neither fails with the reader's reason. mms:// is tried as mmsh://,
// mmst:// and http://. While the address is fetched the state is Opening.
//
// HTTPS certificates are checked against the system's authorities (tlsCaFile); a refused
// certificate is named as such in the error.
//
// Request headers (setRequestHeaders, for the next address only) become mpv's user-agent,
// referrer and http-header-fields for every entry of the load, and go with the metafile
// reader's requests too; an address without them gets the values mpv had at start back. mpv's
// options are global and asynchronous calls may be reordered, so when the headers differ from
// what mpv holds the load waits (Opening) for mpv to confirm them before its loadfile.
//
// Threads: mpv's wakeup callback only queues a drain onto the GUI thread; the drain reads
// events until none is left. Every command is asynchronous, so the GUI thread never waits for
// mpv. Events of an earlier stream (a stop we already accounted for, a late failure) are told
// apart by mpv's playlist entry ids and ignored.

#include "player/media_player.h"
#include "player/metafile_resolver.h"

#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

struct MpvApi;
struct mpv_handle;
struct mpv_event;
class MpvVideoWidget;

// Which of mpv's render APIs draws the video. Auto takes the software one where there is no
// hardware OpenGL (OpenGL emulated on the CPU costs about twice the CPU and loads tens of MB).
enum class VideoRenderer { Auto, OpenGL, Software };

struct MpvPlayerOptions {
  QString library;      // empty: kDefaultPlayerLibrary
  QString audioOutput;  // mpv's "ao"; empty: mpv's choice (falling back to none)
  int networkTimeoutSeconds = 20;
  // Certificate authorities for HTTPS streams; empty: the system's bundle where there is one.
  QString tlsCaFile;
  // Pauses before each attempt to get a dropped live stream back; their number is the number
  // of attempts.
  QList<int> reconnectDelaysMs = {500, 1000, 2000, 4000};
  // A video surface is created unless this is off or the platform cannot show one
  // (offscreen, minimal): there mpv runs with vo=null, audio only.
  // The surface itself is made only when the first stream with video starts.
  bool video = true;
  VideoRenderer videoRenderer = VideoRenderer::Auto;
};

// The engine the program plays with, for Player: libmpv with these options, made when first
// needed (nullptr when it will not start).
std::function<std::unique_ptr<MediaPlayer>()> libmpvEngine(const MpvPlayerOptions& options);

class MpvPlayer : public MediaPlayer {
  Q_OBJECT
 public:
  // nullptr when libmpv cannot be loaded or refuses to start.
  static std::unique_ptr<MpvPlayer> create(const MpvPlayerOptions& options = {});
  ~MpvPlayer() override;

  void setUrl(const QString& address) override;
  void setRequestHeaders(const StreamHeaders& headers) override;
  QString url() const override { return url_; }
  void play() override;
  void stop() override;
  void pause() override;
  void setVolume(int volume) override;
  int volume() const override { return volume_; }
  bool hasCurrentMedia() const override { return !url_.isEmpty(); }
  PlayerState state() const override;
  void setFullScreen(bool on) override;
  bool fullScreen() const override;
  // Text of the latest error.
  QString errorDescription() const { return errorDescription_; }
  QString mediaTitle() const override;
  void setStreamRecordFile(const QString& path) override;
  void attachVideo(QWidget* panel) override;
  void fitVideo() override;
  // nullptr until the first stream with video started.
  QWidget* videoWidget() const override;

  // Reads one of mpv's properties as text, synchronously: only where mpv is known to be
  // waiting for us (a hook), and for diagnostics and tests.
  QString engineProperty(const char* name) const;

 private:
  MpvPlayer(const MpvApi& api, mpv_handle* handle, const MpvPlayerOptions& options);

  enum class Mode { Empty, Ready, Active, Stopped, Failed };
  enum class Stage { Opening, Buffering, Playing };

  static void onWakeup(void* self);
  void drainEvents();
  void handleEvent(const mpv_event& event);
  bool isOurs(int64_t entryId) const;
  void startLoad();
  void sendLoadCommands();
  void sendHeaders();
  void onHeadersSet(const mpv_event& reply);
  void cancelLoad();
  void endLoad(int mpvError);
  void onLoadEnded(int mpvError);
  void reconnectLater();
  void reconnectNow();
  void endReconnecting();
  void failWithoutEngine(const QString& description);
  QString describeFailure(int mpvError) const;
  QString describeLostStream() const;
  void publishState();
  void clearTitles();
  void publishTitle();
  void setPauseProperty(bool paused);
  void onPreloaded(uint64_t hookId);
  bool loadHasVideo() const;
  void createVideo();
  bool softwareRendering() const;
  void releasePreloadHook();
  void onResolved(const MetafileResolution& resolution);

  const MpvApi& api_;
  mpv_handle* handle_;
  // Owned by its panel once attached, else by us; its panel may delete it first.
  QPointer<MpvVideoWidget> video_;
  QPointer<QWidget> videoPanel_;
  bool videoAllowed_ = false;
  VideoRenderer videoRenderer_ = VideoRenderer::Auto;
  // mpv waits in its "on_preloaded" hook while the video surface is being made: its video
  // output needs the renderer when it starts.
  uint64_t pendingHook_ = 0;
  QTimer hookTimer_;
  std::atomic<bool> drainQueued_{false};

  QString url_;
  // Request headers (made sendable) for the next setUrl, and those of url_.
  StreamHeaders nextHeaders_;
  StreamHeaders headers_;
  // The headers mpv holds ({}: its values at start, read once); unset while unknown (a change
  // not yet confirmed, or one that failed). headerReplies_ counts the confirmations the load
  // under way waits for.
  std::optional<StreamHeaders> engineHeaders_ = StreamHeaders{};
  QByteArray defaultUserAgent_;
  QByteArray defaultReferrer_;
  QList<QByteArray> defaultHeaderFields_;
  int headerReplies_ = 0;
  int headerError_ = 0;
  // What mpv is given for url_: the address itself or a metafile's entries, in order.
  QList<StreamCandidate> candidates_;
  MetafileResolver* resolver_;
  bool resolving_ = false;
  Mode mode_ = Mode::Empty;
  Stage stage_ = Stage::Opening;
  bool paused_ = false;
  bool enginePaused_ = false;  // the value we last gave mpv's "pause"
  bool cacheWait_ = false;
  int bufferPercent_ = 0;
  bool hasVideo_ = false;  // mpv's vo-configured
  int volume_ = 100;
  const int networkTimeoutSeconds_;
  const QList<int> reconnectDelaysMs_;

  // The load under way: the tag of its loadfile command and, once mpv replied, the playlist
  // entry id of the address (entries a playlist redirect inserts get higher ids).
  uint64_t loadTag_ = 0;
  int64_t loadEntryId_ = 0;
  bool loadActive_ = false;
  uint64_t loadCounter_ = 0;
  int64_t mpvEntryId_ = 0;  // the entry mpv announced last with START_FILE
  int entriesLeft_ = 0;     // entries of the load not yet tried (a playlist adds its own)
  QElapsedTimer loadClock_;
  QElapsedTimer dataClock_;  // since data last arrived

  // Live streams: whether this run has played, whether its length is known (then its end is
  // the end), and the reconnection series under way.
  bool played_ = false;
  bool durationKnown_ = false;
  bool sizeKnown_ = false;
  bool reconnecting_ = false;
  int reconnectAttempts_ = 0;
  QString lostBecause_;  // "connection closed" or "timed out"
  int lastAttemptError_ = 0;
  QTimer reconnectTimer_;

  // Log lines of the current load: the last error line and the last network-layer line.
  QString lastErrorLine_;
  QString lastNetworkLine_;

  // A failure found while reading events is described once the drain is done: its log lines
  // come after its END_FILE.
  enum class PendingError { None, Load, LostStream };
  PendingError pendingError_ = PendingError::None;
  int pendingMpvError_ = 0;
  bool freshError_ = false;
  QString errorDescription_;
  PlayerState published_;

  // The stream's own titles: ICY metadata, and the title tag (HLS, files).
  QString icyTitle_;
  QString tagTitle_;
  QString metafileTitle_;  // the metafile's title for the entry playing
  QString publishedTitle_;

  bool recording_ = false;
  QString recordFailure_;  // the recorder's error line, reported after the drain
};
