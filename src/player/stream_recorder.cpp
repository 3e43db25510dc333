#include "player/stream_recorder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>

namespace {

constexpr int kMaxNameCharacters = 120;

}  // namespace

QString recordingFileName(const QString& channelName, const QDateTime& start, const QString& extension) {
  QString name;
  for (const QChar c : channelName) {
    if (c.unicode() < 0x20 || c.unicode() == 0x7f)
      name += u' ';  // tabs and line breaks, then collapsed with the blanks
    else
      name += QStringView(u"/\\:*?\"<>|").contains(c) ? QChar(u'_') : c;
  }
  name = name.simplified();
  while (name.startsWith(u'.')) name.remove(0, 1);
  if (name.size() > kMaxNameCharacters) name.truncate(kMaxNameCharacters);
  if (name.size() > 0 && name.back().isHighSurrogate()) name.chop(1);
  name = name.trimmed();
  if (name.isEmpty()) name = QStringLiteral("Recording");
  return QStringLiteral("%1 %2.%3").arg(name, start.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss")), extension);
}

QString recordingFolder(bool radio) {
  return QStandardPaths::writableLocation(radio ? QStandardPaths::MusicLocation : QStandardPaths::MoviesLocation);
}

StreamRecorder::StreamRecorder(Player& player, QObject* parent) : QObject(parent), player_(&player) {
  tick_.setInterval(1000);
  connect(&tick_, &QTimer::timeout, this, &StreamRecorder::onTick);
  connect(&player, &Player::stateChanged, this, &StreamRecorder::followPlayer);
  connect(&player, &Player::streamRecordFailed, this, &StreamRecorder::onRecordFailed);
}

StreamRecorder::~StreamRecorder() {
  if (recording_ && player_) player_->setStreamRecordFile(QString());
}

bool StreamRecorder::canRecord() const {
  if (!player_) return false;
  return player_->hasMedia() && playbackUnderWay(player_->state());
}

QString StreamRecorder::start(const QString& folder, const QString& channelName, bool radio) {
  if (recording_) return {};
  if (!canRecord()) return tr("Nothing is playing.");
  if (folder.isEmpty() || !QDir().mkpath(folder))
    return tr("Cannot record: the folder %1 cannot be created.").arg(QDir::toNativeSeparators(folder));
  const QString path = QDir(folder).filePath(recordingFileName(channelName, QDateTime::currentDateTime(),
                                                               radio ? QStringLiteral("mka") : QStringLiteral("mkv")));
  // Tried here, so an unwritable folder is told at once; the engine then writes into this file.
  QFile probe(path);
  if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly))
    return tr("Cannot record to %1: %2").arg(QDir::toNativeSeparators(path), probe.errorString());
  probe.close();
  storage_.setPath(folder);
  if (diskFull()) {
    probe.remove();
    return tr("Cannot record to %1: %2").arg(QDir::toNativeSeparators(path), qt_error_string(ENOSPC));
  }

  path_ = path;
  url_ = player_->address();
  recording_ = true;
  clock_.start();
  tick_.start();
  player_->setStreamRecordFile(path_);
  emit changed();
  return {};
}

void StreamRecorder::stop() {
  if (!recording_) return;
  recording_ = false;
  tick_.stop();
  if (player_) player_->setStreamRecordFile(QString());
  emit changed();
}

void StreamRecorder::followPlayer() {
  // The engine would go on recording the next stream into the same file.
  if (recording_ && (!canRecord() || player_->address() != url_)) stop();
}

bool StreamRecorder::diskFull() {
  storage_.refresh();
  // A file system that does not know its size reports no blocks at all; it is not full.
  return storage_.isValid() && storage_.isReady() && storage_.bytesTotal() > 0 && storage_.bytesAvailable() == 0;
}

void StreamRecorder::onTick() {
  // The engine writes in blocks of 256 KiB and learns of a full disk only with its next block,
  // a minute later at radio rates; the free space tells it within a second.
  if (diskFull()) {
    fail(qt_error_string(ENOSPC));
    return;
  }
  emit changed();
}

void StreamRecorder::onRecordFailed(const QString& detail) {
  if (!recording_) return;
  // The engine's line ("Failed writing packet.") does not say why; a full disk is the usual cause.
  fail(diskFull() ? qt_error_string(ENOSPC) : detail);
}

void StreamRecorder::fail(const QString& detail) {
  stop();
  emit failed(tr("Recording stopped: %1 could not be written (%2). What was recorded is kept.")
                  .arg(QDir::toNativeSeparators(path_), detail));
}
