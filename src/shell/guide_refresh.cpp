#include "shell/guide_refresh.h"

#include "guide/guide_file.h"
#include "guide/guide_import.h"
#include "service/http_get.h"
#include "ui/background_work.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <optional>

namespace {

// "<reason>" without its closing full stop, so the sentence around it ends once.
QString reasonText(QString reason) {
  while (reason.endsWith(u'.')) reason.chop(1);
  return reason;
}

bool isRemote(const QString& location) { return GuideSource{{}, location}.isRemote(); }

// A file the import is to read, and where it came from.
struct Candidate {
  size_t feed = 0;
  QString path;
  bool fresh = false;                // a new download, still under its ".part" name
  std::optional<FetchedGuide> meta;  // a remote guide's copy as it is to be listed
  std::optional<FetchedGuide> old;   // its last copy, while the new one is not yet read
};

class Refresh {
 public:
  Refresh(const std::vector<GuideFeed>& feeds, const QString& guideFolder, WorkProgress& progress)
      : feeds_(feeds), folder_(guideFolder), copies_(fetchedGuidesFolder(guideFolder)), progress_(progress) {}

  GuideRefreshResult run() {
    if (!QDir().mkpath(copies_)) {
      result_.problems
          << QCoreApplication::translate("GuideRefresh", "The guide folder %1 cannot be made.").arg(copies_);
      return result_;
    }
    last_ = readFetchedGuides(folder_);
    progress_.total = static_cast<int64_t>(feeds_.size());
    for (size_t i = 0; i < feeds_.size(); ++i) {
      if (progress_.cancelled()) return cancel();
      take(i);
      progress_.done = static_cast<int64_t>(i + 1);
    }
    if (progress_.cancelled()) return cancel();
    if (!import()) return result_;
    keepCopies();
    return result_;
  }

 private:
  QString copyPath(const QString& file) const { return copies_ + QLatin1Char('/') + file; }

  void tell(const GuideFeed& feed, const QString& text) {
    (feed.fromService ? result_.serviceProblems : result_.problems) << text;
  }

  // Finds feed i's file: a local one as it is, a remote one fetched (or its last copy).
  void take(size_t i) {
    const GuideFeed& feed = feeds_[i];
    if (!isRemote(feed.location)) {
      if (QFileInfo(feed.location).isFile())
        candidates_.push_back({i, feed.location, false, std::nullopt, std::nullopt});
      else
        tell(feed, QCoreApplication::translate("GuideRefresh", "The guide \"%1\" has no file %2.")
                       .arg(feed.name, feed.location));
      return;
    }
    std::optional<FetchedGuide> old;
    if (const FetchedGuide* listed = last_.find(feed.location); listed && QFileInfo(copyPath(listed->file)).isFile())
      old = *listed;
    const QString file = fetchedGuideFileName(feed.location);
    const QString part = copyPath(file) + QStringLiteral(".part");
    QFile out(part);
    HttpGetResult reply;
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      reply.error =
          QCoreApplication::translate("GuideRefresh", "%1 cannot be written: %2").arg(part, out.errorString());
    } else {
      HttpGet http;
      http.setMaxBytes(kMaxGuideDownloadBytes);
      http.setTransferTimeout(std::chrono::seconds(60));
      http.setBodyDevice(&out);
      if (old && !old->etag.isEmpty()) http.setRequestHeader("If-None-Match", old->etag);
      if (old && !old->lastModified.isEmpty()) http.setRequestHeader("If-Modified-Since", old->lastModified);
      // Cancel reaches a transfer that waits for data, too.
      QTimer cancelled;
      QObject::connect(&cancelled, &QTimer::timeout, [&] {
        if (progress_.cancelled()) http.abort();
      });
      cancelled.start(100);
      reply = http.get(QUrl(feed.location));
      if (!out.flush()) reply = {false, {}, out.errorString(), reply.httpStatus, {}, {}};
      out.close();
    }
    if (reply.ok && reply.httpStatus == 200) {
      candidates_.push_back({i, part, true, FetchedGuide{feed.location, file, reply.etag, reply.lastModified}, old});
      return;
    }
    QFile::remove(part);
    if (progress_.cancelled()) return;
    if (reply.ok && reply.httpStatus == 304 && old) {
      candidates_.push_back({i, copyPath(old->file), false, old, std::nullopt});
      return;
    }
    if (feed.fromService && reply.httpStatus == 404) return;  // no guide there, and no copy kept
    const QString reason = reply.ok
                               ? QCoreApplication::translate("GuideRefresh", "the server answered %1 without a guide")
                                     .arg(reply.httpStatus)
                               : reasonText(reply.error);
    if (old) {
      tell(feed,
           QCoreApplication::translate("GuideRefresh", "Could not fetch the guide \"%1\": %2. Its last copy is used.")
               .arg(feed.name, reason));
      candidates_.push_back({i, copyPath(old->file), false, old, std::nullopt});
    } else {
      tell(feed,
           QCoreApplication::translate("GuideRefresh", "Could not fetch the guide \"%1\": %2.").arg(feed.name, reason));
    }
  }

  // Imports the candidates; one that cannot be read goes back to its last copy, or out. False
  // when the guide in place stays as it was (the result says why, when it is a failure).
  bool import() {
    const QString guidePath = guideFilePath(folder_);
    QStringList paths;
    bool anyNew = false;
    for (const Candidate& candidate : candidates_) {
      paths << candidate.path;
      anyNew |= candidate.fresh || !candidate.meta;  // a local file may have changed unseen
    }
    if (!anyNew && paths == last_.imported && QFileInfo::exists(guidePath)) {
      imported_ = paths;  // nothing new: the guide in place is this one
      return true;
    }
    for (;;) {
      if (candidates_.empty()) {
        // Nothing to import: no guide at all, unless a failure left the one in place standing.
        if (!result_.problems.isEmpty() || !result_.serviceProblems.isEmpty()) return false;
        if (QFileInfo::exists(guidePath)) {
          QFile::remove(guidePath);
          result_.guideChanged = true;
        }
        imported_.clear();
        return true;
      }
      paths.clear();
      QStringList names;
      for (const Candidate& candidate : candidates_) {
        paths << candidate.path;
        names << feeds_[candidate.feed].name;
      }
      GuideImportOptions options;
      options.source = names.join(QStringLiteral(", "));
      options.cancel = &progress_.cancel;
      options.progress = [this](qint64 done, qint64 total) {
        progress_.total = total;
        progress_.done = done;
      };
      const GuideImportResult imported = importGuide(paths, folder_, options);
      if (imported.cancelled || progress_.cancelled()) {
        cancel();
        return false;
      }
      if (imported.error.isEmpty()) {
        result_.guideChanged = true;
        result_.channels = imported.channels;
        result_.programmes = imported.programmes;
        imported_ = paths;
        return true;
      }
      if (imported.failedFile < 0 || static_cast<size_t>(imported.failedFile) >= candidates_.size()) {
        result_.problems << QCoreApplication::translate("GuideRefresh",
                                                        "The guide could not be updated: %1. The last guide is kept.")
                                .arg(reasonText(imported.error));
        dropParts();
        return false;
      }
      Candidate& failed = candidates_[static_cast<size_t>(imported.failedFile)];
      const GuideFeed& feed = feeds_[failed.feed];
      if (failed.fresh && failed.old) {
        tell(feed, QCoreApplication::translate("GuideRefresh",
                                               "The guide \"%1\" could not be read: %2. Its last copy is used.")
                       .arg(feed.name, reasonText(imported.error)));
        QFile::remove(failed.path);
        failed = {failed.feed, copyPath(failed.old->file), false, failed.old, std::nullopt};
        continue;
      }
      tell(feed, QCoreApplication::translate("GuideRefresh", "The guide \"%1\" could not be read: %2.")
                     .arg(feed.name, reasonText(imported.error)));
      // A last copy that cannot be read is no copy: the next refresh fetches it whole.
      if (failed.fresh || failed.meta) QFile::remove(failed.path);
      candidates_.erase(candidates_.begin() + imported.failedFile);
    }
  }

  // Puts the new copies in place and lists what is kept; copies no source names go.
  void keepCopies() {
    FetchedGuides next;
    next.refreshed = last_.refreshed;
    next.imported = imported_;
    for (Candidate& candidate : candidates_) {
      if (!candidate.meta) continue;
      const QString path = copyPath(candidate.meta->file);
      if (candidate.fresh) {
        QFile::remove(path);
        if (!QFile::rename(candidate.path, path)) {
          QFile::remove(candidate.path);
          continue;  // not listed: fetched whole next time
        }
        next.imported.replaceInStrings(candidate.path, path);
      }
      next.list.push_back(*candidate.meta);
    }
    // A refresh that went through without a failure is not due again before its time.
    if (result_.problems.isEmpty() && result_.serviceProblems.isEmpty())
      next.refreshed = QDateTime::currentDateTimeUtc();
    QSet<QString> kept;
    for (const FetchedGuide& guide : next.list) kept.insert(guide.file);
    for (const QString& name : QDir(copies_).entryList({QStringLiteral("*.xmltv")}, QDir::Files))
      if (!kept.contains(name)) QFile::remove(copyPath(name));
    QString error;
    if (!writeFetchedGuides(next, folder_, &error)) result_.problems << error;
  }

  void dropParts() {
    for (const Candidate& candidate : candidates_)
      if (candidate.fresh) QFile::remove(candidate.path);
  }

  GuideRefreshResult cancel() {
    dropParts();
    result_.cancelled = true;
    return result_;
  }

  const std::vector<GuideFeed>& feeds_;
  const QString folder_;
  const QString copies_;
  WorkProgress& progress_;
  FetchedGuides last_;
  std::vector<Candidate> candidates_;
  QStringList imported_;
  GuideRefreshResult result_;
};

}  // namespace

std::vector<GuideFeed> guideFeeds(const GuideSources& sources, const PlaylistSources& playlists,
                                  const QString& serviceGuideUrl) {
  std::vector<GuideFeed> feeds;
  QSet<QString> seen;
  auto add = [&](const QString& name, const QString& location, bool fromService) {
    const QString trimmed = location.trimmed();
    if (trimmed.isEmpty() || seen.contains(trimmed)) return;
    seen.insert(trimmed);
    feeds.push_back({name, trimmed, fromService});
  };
  for (const GuideSource& source : sources.list) add(source.name, source.location, false);
  for (const PlaylistSource& playlist : playlists.list)
    for (const QString& address : playlist.guideUrl.split(u',', Qt::SkipEmptyParts))
      if (isRemote(address.trimmed())) add(playlist.name, address, false);
  if (!serviceGuideUrl.isEmpty())
    add(QCoreApplication::translate("GuideRefresh", "Tellvane service"), serviceGuideUrl, true);
  return feeds;
}

GuideRefreshResult refreshGuide(const std::vector<GuideFeed>& feeds, const QString& guideFolder,
                                WorkProgress& progress) {
  return Refresh(feeds, guideFolder, progress).run();
}
