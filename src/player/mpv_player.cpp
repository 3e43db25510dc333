#include "player/mpv_player.h"

#include "catalogue/stream_address.h"
#include "player/mpv_gl_canvas.h"
#include "player/mpv_library.h"
#include "player/mpv_video_widget.h"
#include "player/player_version.h"
#include "player/request_headers.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <clocale>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// reply_userdata of our loadfile commands and of the length query that follows a start; other
// commands use 0.
constexpr uint64_t kLoadTagBit = uint64_t{1} << 62;
constexpr uint64_t kDurationQueryBit = uint64_t{1} << 61;
constexpr uint64_t kSizeQueryBit = uint64_t{1} << 60;
constexpr uint64_t kHeaderReplyBit = uint64_t{1} << 59;
constexpr uint64_t kObservePausedForCache = 1;
constexpr uint64_t kObserveBufferingState = 2;
constexpr uint64_t kObserveVideoOutput = 3;
constexpr uint64_t kObserveCacheSpeed = 4;
constexpr uint64_t kObserveIcyTitle = 5;
constexpr uint64_t kObserveTagTitle = 6;
// Longest wait for an OpenGL surface to be set up (it is, on its first show) before mpv goes
// on without video for this stream.
constexpr int kRendererWaitMs = 3000;

// Debian's (and most distributions') bundle of the system's certificate authorities.
const QString kSystemCaBundle = QStringLiteral("/etc/ssl/certs/ca-certificates.crt");

// As mpv writes it in its log (matched there, not shown).
const QString kTimedOut = QStringLiteral("timed out");

bool platformShowsVideo() {
  if (!qGuiApp) return false;
  // A visible QOpenGLWidget crashes Qt 6.4 on these two.
  const QString platform = QGuiApplication::platformName();
  return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

// No GPU render node, or Mesa told to render in software: OpenGL would be emulated on the CPU.
bool hardwareOpenGLMissing() {
  if (qEnvironmentVariableIntValue("LIBGL_ALWAYS_SOFTWARE") != 0) return true;
  return QDir(QStringLiteral("/dev/dri")).entryList({QStringLiteral("renderD*")}, QDir::System).isEmpty();
}

QString logText(const char* text) { return QString::fromUtf8(text).trimmed(); }

// FFmpeg's protocol layer says what went wrong on the wire ("HTTP error 404 Not Found",
// "Connection refused"), often only as a warning before mpv's own "Failed to open".
bool isNetworkLayerPrefix(const char* prefix) {
  return std::strcmp(prefix, "ffmpeg") == 0 || std::strncmp(prefix, "ffmpeg/", 7) == 0;
}

}  // namespace

std::function<std::unique_ptr<MediaPlayer>()> libmpvEngine(const MpvPlayerOptions& options) {
  return [options]() -> std::unique_ptr<MediaPlayer> { return MpvPlayer::create(options); };
}

std::unique_ptr<MpvPlayer> MpvPlayer::create(const MpvPlayerOptions& options) {
  const MpvApi* api = loadMpvApi(options.library.isEmpty() ? kDefaultPlayerLibrary : options.library);
  if (!api) return nullptr;

  // mpv_create refuses any numeric locale but "C"; the program uses "." everywhere anyway.
  if (const char* numeric = std::setlocale(LC_NUMERIC, nullptr); !numeric || std::strcmp(numeric, "C") != 0)
    std::setlocale(LC_NUMERIC, "C");

  mpv_handle* handle = api->create();
  if (!handle) return nullptr;

  const bool withVideo = options.video && platformShowsVideo();
  auto set = [&](const char* name, const QString& value) {
    // Options a given mpv build does not know are not worth failing over.
    api->set_option_string(handle, name, value.toUtf8().constData());
  };
  set("vo", withVideo ? QStringLiteral("libmpv") : QStringLiteral("null"));
  if (!options.audioOutput.isEmpty()) set("ao", options.audioOutput);
  set("audio-fallback-to-null", QStringLiteral("yes"));  // no sound device is no failure
  set("ytdl", QStringLiteral("no"));                     // else every failed load also runs an external downloader
  set("network-timeout", QString::number(options.networkTimeoutSeconds));
  // libmpv accepts any HTTPS certificate unless told to check it.
  set("tls-verify", QStringLiteral("yes"));
  if (const QString authorities = options.tlsCaFile.isEmpty() ? kSystemCaBundle : options.tlsCaFile;
      QFileInfo::exists(authorities))
    set("tls-ca-file", authorities);
  set("idle", QStringLiteral("yes"));
  set("keep-open", QStringLiteral("no"));
  set("audio-display", QStringLiteral("no"));
  set("input-default-bindings", QStringLiteral("no"));
  set("input-vo-keyboard", QStringLiteral("no"));
  set("osc", QStringLiteral("no"));
  set("load-scripts", QStringLiteral("no"));
  set("load-stats-overlay", QStringLiteral("no"));
  set("load-osd-console", QStringLiteral("no"));
  set("load-auto-profiles", QStringLiteral("no"));
  // Rendering must not wait for a frame's display time on the GUI thread.
  set("video-timing-offset", QStringLiteral("0"));

  if (api->initialize(handle) < 0) {
    api->terminate_destroy(handle);
    return nullptr;
  }
  api->request_log_messages(handle, "warn");
  // Events we never read would only wake the GUI thread.
  for (const mpv_event_id unused : {MPV_EVENT_AUDIO_RECONFIG, MPV_EVENT_VIDEO_RECONFIG, MPV_EVENT_SEEK, MPV_EVENT_IDLE,
                                    MPV_EVENT_TICK, MPV_EVENT_CLIENT_MESSAGE})
    api->request_event(handle, unused, 0);
  api->observe_property(handle, kObservePausedForCache, "paused-for-cache", MPV_FORMAT_FLAG);
  api->observe_property(handle, kObserveBufferingState, "cache-buffering-state", MPV_FORMAT_INT64);
  api->observe_property(handle, kObserveVideoOutput, "vo-configured", MPV_FORMAT_FLAG);
  // Bytes per second arriving: tells a server that stopped sending from one that hung up.
  api->observe_property(handle, kObserveCacheSpeed, "cache-speed", MPV_FORMAT_INT64);
  // Read apart, not through media-title, which falls back to the file name.
  api->observe_property(handle, kObserveIcyTitle, "metadata/by-key/icy-title", MPV_FORMAT_STRING);
  api->observe_property(handle, kObserveTagTitle, "metadata/by-key/title", MPV_FORMAT_STRING);

  if (withVideo) api->hook_add(handle, 0, "on_preloaded", 0);

  std::unique_ptr<MpvPlayer> player(new MpvPlayer(*api, handle, options));
  // What an address without request headers of its own gets back.
  player->defaultUserAgent_ = player->engineProperty("user-agent").toUtf8();
  player->defaultReferrer_ = player->engineProperty("referrer").toUtf8();
  if (mpv_node fields; api->get_property(handle, "http-header-fields", MPV_FORMAT_NODE, &fields) >= 0) {
    if (fields.format == MPV_FORMAT_NODE_ARRAY)
      for (int i = 0; i < fields.u.list->num; ++i)
        if (const mpv_node& field = fields.u.list->values[i]; field.format == MPV_FORMAT_STRING)
          player->defaultHeaderFields_.append(field.u.string);
    api->free_node_contents(&fields);
  }
  player->videoAllowed_ = withVideo;
  player->videoRenderer_ = options.videoRenderer;
  api->set_wakeup_callback(handle, &MpvPlayer::onWakeup, player.get());
  return player;
}

MpvPlayer::MpvPlayer(const MpvApi& api, mpv_handle* handle, const MpvPlayerOptions& options)
    : MediaPlayer(nullptr),
      api_(api),
      handle_(handle),
      resolver_(new MetafileResolver(std::min(options.networkTimeoutSeconds, 10) * 1000, this)),
      networkTimeoutSeconds_(options.networkTimeoutSeconds),
      reconnectDelaysMs_(options.reconnectDelaysMs) {
  reconnectTimer_.setSingleShot(true);
  connect(&reconnectTimer_, &QTimer::timeout, this, &MpvPlayer::reconnectNow);
  hookTimer_.setSingleShot(true);
  connect(&hookTimer_, &QTimer::timeout, this, &MpvPlayer::releasePreloadHook);
  connect(resolver_, &MetafileResolver::resolved, this, &MpvPlayer::onResolved);
}

MpvPlayer::~MpvPlayer() {
  // No callback may reach this object once the handle goes; a drain already queued finds
  // handle_ null (and is dropped with the object anyway).
  api_.set_wakeup_callback(handle_, nullptr, nullptr);
  releasePreloadHook();
  delete video_.data();  // frees mpv's renderer, which must go before the core
  mpv_handle* handle = handle_;
  handle_ = nullptr;
  api_.terminate_destroy(handle);
}

void MpvPlayer::onWakeup(void* self) {
  auto* player = static_cast<MpvPlayer*>(self);
  if (player->drainQueued_.exchange(true)) return;
  QMetaObject::invokeMethod(player, &MpvPlayer::drainEvents, Qt::QueuedConnection);
}

void MpvPlayer::drainEvents() {
  drainQueued_ = false;  // a wakeup from here on queues another drain
  if (!handle_) return;
  while (handle_) {
    const mpv_event* event = api_.wait_event(handle_, 0);
    if (!event || event->event_id == MPV_EVENT_NONE) break;
    handleEvent(*event);  // reads the event fully; emits nothing
  }
  // Announced after the loop: an error's log lines come after its END_FILE.
  QPointer<MpvPlayer> alive(this);
  publishState();
  if (alive) publishTitle();
  if (alive && !recordFailure_.isEmpty()) {
    const QString detail = std::exchange(recordFailure_, QString());
    setStreamRecordFile(QString());  // closes the file with what it holds
    emit streamRecordFailed(detail);
  }
}

bool MpvPlayer::isOurs(int64_t entryId) const { return loadActive_ && loadEntryId_ > 0 && entryId >= loadEntryId_; }

void MpvPlayer::handleEvent(const mpv_event& event) {
  switch (event.event_id) {
    case MPV_EVENT_GET_PROPERTY_REPLY:
      // A file has a duration and a size the server declared; a live stream has no size (and
      // its first MP3 frame may still claim a duration).
      if (!loadActive_ || event.error < 0) break;
      if (event.reply_userdata == (kDurationQueryBit | loadCounter_)) durationKnown_ = true;
      if (event.reply_userdata == (kSizeQueryBit | loadCounter_)) sizeKnown_ = true;
      break;
    case MPV_EVENT_SET_PROPERTY_REPLY:
      if (event.reply_userdata & kHeaderReplyBit) onHeadersSet(event);
      break;
    case MPV_EVENT_COMMAND_REPLY: {
      if (!loadActive_ || event.reply_userdata != loadTag_) break;
      if (event.error < 0) {
        endLoad(event.error);
        break;
      }
      const auto* reply = static_cast<const mpv_event_command*>(event.data);
      if (reply && reply->result.format == MPV_FORMAT_NODE_MAP) {
        const mpv_node_list* map = reply->result.u.list;
        for (int i = 0; i < map->num; ++i) {
          if (std::strcmp(map->keys[i], "playlist_entry_id") == 0 && map->values[i].format == MPV_FORMAT_INT64)
            loadEntryId_ = map->values[i].u.int64;
        }
      }
      if (loadEntryId_ <= 0) endLoad(MPV_ERROR_GENERIC);  // cannot follow this load
      break;
    }
    case MPV_EVENT_START_FILE: {
      mpvEntryId_ = static_cast<const mpv_event_start_file*>(event.data)->playlist_entry_id;
      if (!isOurs(mpvEntryId_)) break;
      // Our entries were added in order, so their ids follow the first one's.
      const int64_t index = mpvEntryId_ - loadEntryId_;
      metafileTitle_ = index >= 0 && index < candidates_.size() ? candidates_[index].title : QString();
      break;
    }
    case MPV_EVENT_FILE_LOADED:
      if (isOurs(mpvEntryId_) && stage_ == Stage::Opening) stage_ = Stage::Buffering;
      break;
    case MPV_EVENT_HOOK: onPreloaded(static_cast<const mpv_event_hook*>(event.data)->id); break;
    case MPV_EVENT_PLAYBACK_RESTART:
      if (!isOurs(mpvEntryId_)) break;
      if (!played_) {
        api_.get_property_async(handle_, kDurationQueryBit | loadCounter_, "duration", MPV_FORMAT_DOUBLE);
        api_.get_property_async(handle_, kSizeQueryBit | loadCounter_, "file-size", MPV_FORMAT_INT64);
      }
      stage_ = Stage::Playing;
      played_ = true;
      endReconnecting();
      if (video_) video_->showPictures();
      break;
    case MPV_EVENT_END_FILE: {
      const auto* end = static_cast<const mpv_event_end_file*>(event.data);
      mpvEntryId_ = 0;
      if (!isOurs(end->playlist_entry_id)) break;
      if (end->reason == MPV_END_FILE_REASON_REDIRECT) {
        // A playlist: its entries take its place and mpv goes on with the first.
        entriesLeft_ += end->playlist_insert_num_entries - 1;
        stage_ = Stage::Opening;
      } else if (end->reason == MPV_END_FILE_REASON_ERROR && --entriesLeft_ > 0) {
        // A mirror failed before playing; mpv goes on with the next entry.
        stage_ = Stage::Opening;
      } else {
        onLoadEnded(end->reason == MPV_END_FILE_REASON_ERROR ? end->error : 0);
      }
      break;
    }
    case MPV_EVENT_PROPERTY_CHANGE: {
      const auto* property = static_cast<const mpv_event_property*>(event.data);
      if (event.reply_userdata == kObserveIcyTitle || event.reply_userdata == kObserveTagTitle) {
        // No data: the key is gone (the file ended or its metadata has no such key).
        QString title;
        if (property->format == MPV_FORMAT_STRING && property->data)
          title = QString::fromUtf8(*static_cast<const char* const*>(property->data)).trimmed();
        (event.reply_userdata == kObserveIcyTitle ? icyTitle_ : tagTitle_) = title;
        break;
      }
      if (!property->data) break;
      if (event.reply_userdata == kObservePausedForCache && property->format == MPV_FORMAT_FLAG)
        cacheWait_ = *static_cast<const int*>(property->data) != 0;
      else if (event.reply_userdata == kObserveCacheSpeed && property->format == MPV_FORMAT_INT64) {
        if (*static_cast<const int64_t*>(property->data) > 0) dataClock_.start();
      } else if (event.reply_userdata == kObserveVideoOutput && property->format == MPV_FORMAT_FLAG)
        hasVideo_ = *static_cast<const int*>(property->data) != 0;
      else if (event.reply_userdata == kObserveBufferingState && property->format == MPV_FORMAT_INT64)
        bufferPercent_ = static_cast<int>(std::clamp<int64_t>(*static_cast<const int64_t*>(property->data), 0, 100));
      break;
    }
    case MPV_EVENT_LOG_MESSAGE: {
      const auto* message = static_cast<const mpv_event_log_message*>(event.data);
      const QString text = logText(message->text);
      // mpv's advice about its own command-line options means nothing to our users.
      if (message->log_level <= MPV_LOG_LEVEL_ERROR && !text.isEmpty() && !text.startsWith(QLatin1String("Use the --")))
        lastErrorLine_ = text;
      if (isNetworkLayerPrefix(message->prefix)) lastNetworkLine_ = logText(message->text);
      // mpv's recorder reports a file it cannot open or write, and its demuxer then gives up.
      if (recording_ && message->log_level <= MPV_LOG_LEVEL_ERROR &&
          (std::strcmp(message->prefix, "recorder") == 0 || text.startsWith(QLatin1String("Disabling recording"))) &&
          recordFailure_.isEmpty())
        recordFailure_ = text;
      break;
    }
    default: break;
  }
}

void MpvPlayer::setPauseProperty(bool paused) {
  enginePaused_ = paused;
  int flag = paused ? 1 : 0;
  api_.set_property_async(handle_, 0, "pause", MPV_FORMAT_FLAG, &flag);
}

// The file is open and its tracks known; no track is started yet.
void MpvPlayer::onPreloaded(uint64_t hookId) {
  releasePreloadHook();  // a hook of a load given up; mpv runs one at a time anyway
  if (video_ || !loadHasVideo()) {
    api_.hook_continue(handle_, hookId);
    return;
  }
  pendingHook_ = hookId;
  createVideo();
  // Only an OpenGL surface is set up later (on its first show); a software one is ready or
  // has failed.
  if (video_->hasRenderer() || video_->renderer() == MpvVideoWidget::Renderer::Software) {
    releasePreloadHook();
    return;
  }
  hookTimer_.start(kRendererWaitMs);
}

bool MpvPlayer::loadHasVideo() const {
  // mpv waits in the hook, so these reads are answered at once.
  const int tracks = engineProperty("track-list/count").toInt();
  for (int i = 0; i < tracks; ++i) {
    const QByteArray track = "track-list/" + QByteArray::number(i) + '/';
    // Cover art is not shown (audio-display=no).
    if (engineProperty((track + "type").constData()) == QLatin1String("video") &&
        engineProperty((track + "albumart").constData()) != QLatin1String("yes"))
      return true;
  }
  return false;
}

bool MpvPlayer::softwareRendering() const {
  switch (videoRenderer_) {
    case VideoRenderer::Software: return true;
    case VideoRenderer::OpenGL: return false;
    case VideoRenderer::Auto: break;
  }
  // The cheap answer first: without a GPU the OpenGL stack is never loaded.
  return hardwareOpenGLMissing() || MpvGlCanvas::openGLIsSoftware();
}

void MpvPlayer::createVideo() {
  using Renderer = MpvVideoWidget::Renderer;
  video_ = new MpvVideoWidget(api_, handle_, softwareRendering() ? Renderer::Software : Renderer::OpenGL);
  connect(video_, &MpvVideoWidget::rendererSettled, this, &MpvPlayer::releasePreloadHook);
  if (videoPanel_) video_->attachTo(videoPanel_);
}

void MpvPlayer::releasePreloadHook() {
  hookTimer_.stop();
  if (!pendingHook_ || !handle_) return;
  api_.hook_continue(handle_, std::exchange(pendingHook_, 0));
}

void MpvPlayer::startLoad() {
  lastErrorLine_.clear();
  lastNetworkLine_.clear();
  stage_ = Stage::Opening;
  paused_ = false;
  cacheWait_ = false;
  bufferPercent_ = 0;
  loadTag_ = kLoadTagBit | ++loadCounter_;
  loadEntryId_ = 0;
  loadActive_ = true;
  entriesLeft_ = 1;
  loadClock_.start();
  dataClock_.start();
  mode_ = Mode::Active;

  if (enginePaused_) setPauseProperty(false);  // mpv keeps "pause" from one file to the next
  if (candidates_.isEmpty()) candidates_ = {{url_, {}}};
  metafileTitle_ = candidates_.front().title;
  headerReplies_ = 0;
  if (engineHeaders_ != headers_)
    sendHeaders();  // the load goes on in onHeadersSet
  else
    sendLoadCommands();
}

void MpvPlayer::sendHeaders() {
  const uint64_t tag = kHeaderReplyBit | loadCounter_;
  headerError_ = 0;
  engineHeaders_.reset();  // known again once mpv confirmed all three
  auto setText = [&](const char* name, const QByteArray& own, const QByteArray& fallback) {
    const QByteArray value = own.isEmpty() ? fallback : own;
    const char* text = value.constData();
    return api_.set_property_async(handle_, tag, name, MPV_FORMAT_STRING, &text);
  };
  // A list node: each field stays one item, whatever commas its value holds.
  const QList<QByteArray> fields = defaultHeaderFields_ + headerFields(headers_);
  std::vector<mpv_node> items(fields.size());
  for (qsizetype i = 0; i < fields.size(); ++i) {
    items[i].format = MPV_FORMAT_STRING;
    items[i].u.string = const_cast<char*>(fields[i].constData());
  }
  mpv_node_list list{};
  list.num = int(items.size());
  list.values = items.data();
  mpv_node fieldList{};
  fieldList.format = MPV_FORMAT_NODE_ARRAY;
  fieldList.u.list = &list;
  for (const int result : {setText("user-agent", headers_.userAgent, defaultUserAgent_),
                           setText("referrer", headers_.referrer, defaultReferrer_),
                           api_.set_property_async(handle_, tag, "http-header-fields", MPV_FORMAT_NODE, &fieldList)}) {
    if (result < 0)
      headerError_ = result;
    else
      ++headerReplies_;
  }
  if (headerReplies_ == 0) {
    endLoad(headerError_);
    QTimer::singleShot(0, this, &MpvPlayer::publishState);
  }
}

void MpvPlayer::onHeadersSet(const mpv_event& reply) {
  if (reply.error < 0) engineHeaders_.reset();  // whichever load it was for, mpv's values are unknown now
  if (!loadActive_ || reply.reply_userdata != (kHeaderReplyBit | loadCounter_) || headerReplies_ == 0) return;
  if (reply.error < 0) headerError_ = reply.error;
  if (--headerReplies_ > 0) return;
  // Never load the address with headers other than its own.
  if (headerError_ < 0) return endLoad(headerError_);
  engineHeaders_ = headers_;
  sendLoadCommands();
}

void MpvPlayer::sendLoadCommands() {
  // One playlist of mirrors: mpv goes on with the next entry when one fails. "append-play": a
  // first entry that fails before the others are added leaves mpv idle, and they start it again.
  entriesLeft_ = int(candidates_.size());
  for (qsizetype i = 0; i < candidates_.size(); ++i) {
    const QByteArray address = candidates_[i].address.toUtf8();
    const char* command[] = {"loadfile", address.constData(), i == 0 ? "replace" : "append-play", nullptr};
    if (const int result = api_.command_async(handle_, i == 0 ? loadTag_ : 0, command); result < 0 && i == 0) {
      endLoad(result);
      QTimer::singleShot(0, this, &MpvPlayer::publishState);
      return;
    }
  }
}

void MpvPlayer::onResolved(const MetafileResolution& resolution) {
  if (!resolving_ || mode_ != Mode::Active) return;
  resolving_ = false;
  if (!resolution.error.isEmpty()) {
    failWithoutEngine(tr("Cannot play \"%1\": %2").arg(url_, resolution.error));
    return;
  }
  candidates_ = resolution.candidates;
  startLoad();
  publishState();
  publishTitle();
}

void MpvPlayer::cancelLoad() {
  if (!loadActive_) return;
  clearTitles();  // a late property change of the old stream is stale
  // Its END_FILE (reason stop) then belongs to no active load and is ignored.
  loadActive_ = false;
  const char* command[] = {"stop", nullptr};
  api_.command_async(handle_, 0, command);
}

void MpvPlayer::endLoad(int mpvError) {
  const bool wasActive = loadActive_;
  cancelLoad();  // a playlist would otherwise go on with its next entry
  if (!wasActive) return;
  mode_ = Mode::Stopped;
  paused_ = false;
  cacheWait_ = false;
  if (mpvError < 0) {
    mode_ = Mode::Failed;
    pendingError_ = PendingError::Load;
    pendingMpvError_ = mpvError;
  }
}

// The load under way has ended by itself: a finished file, a failure, or a live stream lost.
void MpvPlayer::onLoadEnded(int mpvError) {
  if (reconnecting_) {
    // An attempt to get the stream back failed before it played again.
    lastAttemptError_ = mpvError;
    cancelLoad();
    reconnectLater();
    return;
  }
  if (played_ && !(durationKnown_ && sizeKnown_)) {
    // No data for most of the network timeout before the end: the server had stopped sending
    // and the read timed out; otherwise it hung up.
    const bool starved = dataClock_.isValid() && dataClock_.elapsed() >= networkTimeoutSeconds_ * 2000 / 3;
    lostBecause_ = starved || lastNetworkLine_.contains(kTimedOut, Qt::CaseInsensitive) ? tr("timed out")
                                                                                        : tr("connection closed");
    reconnecting_ = true;
    reconnectAttempts_ = 0;
    lastAttemptError_ = 0;
    cancelLoad();
    reconnectLater();
    return;
  }
  endLoad(mpvError);
}

void MpvPlayer::reconnectLater() {
  cacheWait_ = false;
  paused_ = false;
  if (reconnectAttempts_ >= reconnectDelaysMs_.size()) {
    reconnecting_ = false;
    mode_ = Mode::Failed;
    pendingError_ = PendingError::LostStream;
    pendingMpvError_ = lastAttemptError_;
    return;
  }
  reconnectTimer_.start(reconnectDelaysMs_[reconnectAttempts_++]);
}

void MpvPlayer::reconnectNow() {
  if (!reconnecting_ || mode_ != Mode::Active) return;
  const bool wasPlayed = played_;
  startLoad();
  played_ = wasPlayed;
}

void MpvPlayer::endReconnecting() {
  reconnectTimer_.stop();
  reconnecting_ = false;
  reconnectAttempts_ = 0;
}

QString MpvPlayer::describeFailure(int mpvError) const {
  QString description = lastErrorLine_;
  if (description.endsWith(QLatin1Char('.'))) description.chop(1);
  if (description.isEmpty()) {
    description = QString::fromUtf8(api_.error_string(mpvError));
    if (!description.isEmpty()) description[0] = description[0].toUpper();
  }
  if (!description.contains(url_)) description += QStringLiteral(": ") + url_;
  if (!lastNetworkLine_.isEmpty() && !description.contains(lastNetworkLine_))
    description += QStringLiteral(" (%1)").arg(lastNetworkLine_);
  if ((lastErrorLine_ + lastNetworkLine_).contains(QLatin1String("certificate"), Qt::CaseInsensitive))
    return tr("The server's certificate was refused: it is not trusted by this system's "
              "certificate authorities. %1")
        .arg(description);
  // A server that takes the connection but never answers leaves only a generic failure.
  if (loadClock_.isValid() && loadClock_.elapsed() >= networkTimeoutSeconds_ * 1000 - 250 &&
      !description.contains(kTimedOut, Qt::CaseInsensitive))
    description += tr(" (timed out: no answer within %n seconds)", nullptr, networkTimeoutSeconds_);
  return description;
}

QString MpvPlayer::describeLostStream() const {
  const QString lastAttempt = pendingMpvError_ < 0 ? describeFailure(pendingMpvError_) : url_;
  return tr("The stream stopped (%1) and could not be reconnected after %n attempts. Last attempt: %2", nullptr,
            static_cast<int>(reconnectDelaysMs_.size()))
      .arg(lostBecause_, lastAttempt);
}

void MpvPlayer::failWithoutEngine(const QString& description) {
  mode_ = Mode::Failed;
  paused_ = false;
  errorDescription_ = description;
  freshError_ = true;
  // Announced like a stream failure, after the call that caused it has returned.
  QTimer::singleShot(0, this, &MpvPlayer::publishState);
}

void MpvPlayer::setStreamRecordFile(const QString& path) {
  recording_ = !path.isEmpty();
  recordFailure_.clear();
  const QByteArray file = path.toUtf8();
  const char* value = file.constData();
  api_.set_property_async(handle_, 0, "stream-record", MPV_FORMAT_STRING, &value);
}

void MpvPlayer::clearTitles() {
  icyTitle_.clear();
  tagTitle_.clear();
  metafileTitle_.clear();
}

QString MpvPlayer::mediaTitle() const {
  if (mode_ != Mode::Active) return {};
  if (!icyTitle_.isEmpty()) return icyTitle_;
  return tagTitle_.isEmpty() ? metafileTitle_ : tagTitle_;
}

void MpvPlayer::publishTitle() {
  const QString title = mediaTitle();
  if (title == publishedTitle_) return;
  publishedTitle_ = title;
  emit mediaTitleChanged();
}

void MpvPlayer::publishState() {
  // Every failure is announced, also one with the same text as the last.
  bool freshError = std::exchange(freshError_, false) || pendingError_ != PendingError::None;
  if (pendingError_ == PendingError::Load)
    errorDescription_ = describeFailure(pendingMpvError_);
  else if (pendingError_ == PendingError::LostStream)
    errorDescription_ = describeLostStream();
  pendingError_ = PendingError::None;
  pendingMpvError_ = 0;

  const PlayerState now = state();
  if (now == published_ && !freshError) return;
  published_ = now;  // before emitting: a handler's own change compares with this
  emit stateChanged(now);
}

PlayerState MpvPlayer::state() const {
  using Kind = PlayerState::Kind;
  switch (mode_) {
    case Mode::Empty: return PlayerState::of(Kind::Idle);
    case Mode::Ready: return PlayerState::of(Kind::Ready);
    case Mode::Stopped: return PlayerState::of(Kind::Stopped);
    case Mode::Failed: {
      PlayerState failed = PlayerState::of(Kind::Error);
      failed.errorText = errorDescription_;
      return failed;
    }
    case Mode::Active: break;
  }
  PlayerState active;
  active.video = hasVideo_;
  if (paused_)
    active.kind = Kind::Paused;
  else if (reconnecting_)
    active.kind = Kind::Reconnecting;
  else if (stage_ == Stage::Opening)
    active.kind = Kind::Opening;
  else if (stage_ == Stage::Buffering || cacheWait_) {
    active.kind = Kind::Buffering;
    active.bufferPercent = bufferPercent_;
  } else
    active.kind = Kind::Playing;
  return active;
}

void MpvPlayer::setUrl(const QString& address) {
  endReconnecting();
  cancelLoad();
  resolver_->cancel();
  resolving_ = false;
  url_ = address;
  headers_ = std::exchange(nextHeaders_, {});
  candidates_.clear();
  mode_ = url_.isEmpty() ? Mode::Empty : Mode::Ready;
  paused_ = false;
  played_ = false;
  durationKnown_ = false;
  sizeKnown_ = false;
  pendingError_ = PendingError::None;
  if (video_) video_->clearPicture();
  publishState();
  publishTitle();
}

void MpvPlayer::setRequestHeaders(const StreamHeaders& headers) { nextHeaders_ = sendableHeaders(headers); }

void MpvPlayer::play() {
  if (url_.isEmpty()) return;
  if (mode_ == Mode::Active) {
    if (paused_) {
      paused_ = false;
      setPauseProperty(false);
      publishState();
    }
    return;
  }
  if (!isNetworkStreamAddress(url_)) {
    failWithoutEngine(tr("Cannot play \"%1\": only network streams (%2) are played.")
                          .arg(url_, playableSchemes().join(QStringLiteral(", "))));
    return;
  }
  endReconnecting();
  played_ = false;
  durationKnown_ = false;
  sizeKnown_ = false;
  if (MetafileResolver::fetches(url_)) {
    // mpv gets the address once we know what it leads to.
    mode_ = Mode::Active;
    stage_ = Stage::Opening;
    paused_ = false;
    resolving_ = true;
    clearTitles();
    resolver_->resolve(url_, headers_);
    publishState();
    return;
  }
  candidates_.clear();
  for (const QString& address : engineAddresses(url_)) candidates_.append({address, {}});
  startLoad();
  publishState();
}

void MpvPlayer::stop() {
  // A failure stays reported until the next start; a stop of the user's is never undone.
  if (url_.isEmpty() || mode_ == Mode::Failed) return;
  endReconnecting();
  resolver_->cancel();
  resolving_ = false;
  cancelLoad();
  mode_ = Mode::Stopped;
  paused_ = false;
  publishState();
  publishTitle();
}

void MpvPlayer::pause() {
  if (mode_ != Mode::Active || paused_) return;
  if (reconnecting_ || resolving_) {
    stop();  // nothing plays that could be held; resuming starts afresh
    return;
  }
  paused_ = true;
  setPauseProperty(true);
  publishState();
}

void MpvPlayer::setVolume(int volume) {
  volume_ = qBound(0, volume, 100);
  double level = volume_;
  api_.set_property_async(handle_, 0, "volume", MPV_FORMAT_DOUBLE, &level);
}

void MpvPlayer::setFullScreen(bool on) {
  if (!video_) return;
  if (on)
    video_->enterFullScreen();
  else
    video_->leaveFullScreen();
}

bool MpvPlayer::fullScreen() const { return video_ && video_->isFullScreen(); }

void MpvPlayer::attachVideo(QWidget* panel) {
  videoPanel_ = panel;
  if (video_) video_->attachTo(panel);
}

void MpvPlayer::fitVideo() {
  if (video_) video_->fitToPanel();
}

QWidget* MpvPlayer::videoWidget() const { return video_.data(); }

QString MpvPlayer::engineProperty(const char* name) const {
  char* value = api_.get_property_string(handle_, name);
  if (!value) return {};
  QString text = QString::fromUtf8(value);
  api_.free(value);
  return text;
}
