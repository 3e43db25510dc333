/*
 * Implements the catalogue tool's build and submissions commands. build reads the JSON source and
 * adds the notice totals from the service's store to each channel's rating and counters. It then
 * gives the source a version stamp later than the one in the current output file, checks and packs
 * it with the catalogue code, and replaces the output in one step. submissions prints the stored
 * user submissions as text or as JSON source lists. Both commands share option parsing, read-only
 * opening of the store, and printError, whose 2 becomes the exit code.
 */
#include "catalog_build.h"

#include "catalogue/atomic_file.h"
#include "catalogue/catalogue_loader.h"
#include "catalogue/text_codec.h"
#include "catalogue_source.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <cstdio>
#include <limits>

namespace {

// Returns 2 so that each command can report a failure and exit in one statement.
int printError(const QString& text) {
  std::fprintf(stderr, "tellvane-catalog: %s\n", qPrintable(text));
  return 2;
}

// Writes the UTF-8 bytes as they are, with no newline added, so JSON and help text print
// unchanged.
void print(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

// The loader reads these fields as 32-bit integers; a larger number would spoil the line.
qint64 capped(qint64 value) { return std::min<qint64>(value, std::numeric_limits<int32_t>::max()); }

// Order matters: index k pairs with counters[k] of ChannelNoticeTotals in foldNotices.
constexpr const char* kCounterFields[5] = {"workfine", "notworking", "wrong", "duplicate", "spam"};
// Index i holds submission group i + 1, the same order groupName uses for TV, Radio and Video.
constexpr const char* kChannelLists[3] = {"tv", "radio", "video"};

std::unique_ptr<NoticeStore> openStoreForReading(const QString& path, QString* error) {
  // Read-only opening would create nothing, but a mistyped path should say so plainly.
  if (!NoticeStore::IsPostgresLocation(path.toStdString()) && !QFileInfo(path).isFile()) {
    *error = QStringLiteral("no notice database at %1").arg(path);
    return nullptr;
  }
  std::string message;
  auto store = NoticeStore::Open(path.toStdString(), NoticeStore::Mode::kReadOnly, &message);
  // On failure the store's message is passed on and the null pointer is returned.
  if (!store) *error = QString::fromStdString(message);
  return store;
}

// Returns false both on a parse error (rc 2) and after printing help (rc 0); callers then return
// rc.
bool parseOrFail(QCommandLineParser& parser, const QStringList& args, int* rc) {
  parser.addHelpOption();
  if (!parser.parse(args)) {
    *rc = printError(parser.errorText());
    return false;
  }
  if (parser.isSet("help")) {
    print(parser.helpText());
    *rc = 0;
    return false;
  }
  return true;
}

QString groupName(int32_t group) {
  switch (group) {
    case 1: return QStringLiteral("TV");
    case 2: return QStringLiteral("Radio");
    case 3: return QStringLiteral("Video");
  }
  // Groups outside 1 to 3 print as their number instead of being dropped.
  return QString::number(group);
}

QString utcText(int64_t seconds) {
  return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss 'UTC'"));
}

}  // namespace

QString publishedStamp(const QString& cataloguePath) {
  QFile file(cataloguePath);
  // With no output file yet, the stamp is empty, and nextStamp treats that as nothing published.
  if (!file.open(QIODevice::ReadOnly)) return {};
  QByteArray bytes = file.readAll();
  CatalogueModel model;
  loadCatalogueData(model, bytes, CatalogueKeys{});
  bytes.fill('\0');
  return model.catalogue.versionStamp;
}

QString nextStamp(const QDateTime& now, const QString& published) {
  const QString format = QStringLiteral("yyyyMMddHHmm");
  const QString stamp = now.toString(format);
  // A published stamp that is not 12 digits long or is not a valid time is ignored, and the
  // clock's stamp is used.
  const QDateTime last = QDateTime::fromString(published, format);
  // Clients compare stamps as digit strings: the new one must be later than the old one.
  if (published.size() != 12 || !last.isValid() || stamp > published) return stamp;
  // Example: now 202612011200 with published 202612011200 gives 202612011201; with published
  // 202612011205, which is ahead of the clock, it gives 202612011206.
  return last.addSecs(60).toString(format);
}

FoldedSource foldNotices(const QJsonObject& source, const std::map<int32_t, ChannelNoticeTotals>& totals,
                         const QDateTime& now, const QString& published) {
  // Starts from a full copy of the source, so keys other than the three lists pass through
  // untouched.
  FoldedSource out{source, 0, 0};
  out.source[QStringLiteral("version")] = nextStamp(now, published);
  QSet<int32_t> applied;
  for (const char* listName : kChannelLists) {
    if (!source.contains(QLatin1String(listName))) continue;  // an absent entry stays absent
    QJsonArray list = source[QLatin1String(listName)].toArray();
    for (qsizetype i = 0; i < list.size(); ++i) {
      QJsonObject channel = list[i].toObject();
      const int32_t id = int32_t(channel[QStringLiteral("id")].toInteger());
      const auto found = totals.find(id);
      // Notices are per id; a repeated id in the source takes them once.
      if (found == totals.end() || applied.contains(id)) continue;
      // applied spans all three lists, so an id found in tv and again in radio is credited only in
      // tv.
      applied.insert(id);
      const ChannelNoticeTotals& t = found->second;
      // rating is a plain sum kept as a double, while rated and the five counters are capped after
      // adding.
      channel[QStringLiteral("rating")] = channel[QStringLiteral("rating")].toDouble() + double(t.ratingSum);
      channel[QStringLiteral("rated")] = capped(channel[QStringLiteral("rated")].toInteger() + t.ratingCount);
      for (size_t k = 0; k < 5; ++k) {
        const QString field = QLatin1String(kCounterFields[k]);
        channel[field] = capped(channel[field].toInteger() + t.counters[k]);
      }
      list[i] = channel;
      ++out.channelsChanged;
    }
    // A list is written back even when none of its channels changed.
    out.source[QLatin1String(listName)] = list;
  }
  // Example: with totals for ids 5 and 9 and a source holding id 5 twice, channelsChanged is 1 and
  // unknownIds is 1.
  for (const auto& entry : totals)
    if (!applied.contains(entry.first)) ++out.unknownIds;
  return out;
}

int runCatalogBuild(const QStringList& args) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Builds the next channels.dat from a JSON source and the notices the service recorded."));
  parser.addPositionalArgument("source", "The catalogue source, JSON form.");
  parser.addOption({"notices",
                    "The service's notice store: its notices.sqlite, or a PostgreSQL location "
                    "(postgresql://..., or postgresql: and a libpq connection string). Leave out to build without "
                    "notices.",
                    "location"});
  parser.addOption({{"o", "output"}, "The channels.dat to write (replaced in one step).", "file"});
  int rc = 0;
  if (!parseOrFail(parser, args, &rc)) return rc;
  // Exactly one source and an -o file are required; anything else prints the usage line and exits
  // with 2.
  if (parser.positionalArguments().size() != 1 || !parser.isSet("output"))
    return printError(QStringLiteral("usage: build SOURCE.json [--notices notices.sqlite] -o channels.dat"));

  const QString sourcePath = parser.positionalArguments().first();
  // Folding works on a JSON object, so a folder source is refused.
  if (QFileInfo(sourcePath).isDir())
    return printError(QStringLiteral("build takes the JSON form of a source, not a folder"));
  QFile file(sourcePath);
  if (!file.open(QIODevice::ReadOnly)) return printError(QStringLiteral("cannot read %1").arg(sourcePath));
  QJsonParseError parseError;
  const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
  // A JSON array or scalar fails here as well as malformed text.
  if (!doc.isObject())
    return printError(QStringLiteral("%1: not a JSON object (%2)").arg(sourcePath, parseError.errorString()));

  // Taken once, so the stamp and the notices folded in agree on when the build happened.
  const QDateTime now = QDateTime::currentDateTime();
  std::map<int32_t, ChannelNoticeTotals> totals;
  if (parser.isSet("notices")) {
    QString error;
    const auto store = openStoreForReading(parser.value("notices"), &error);
    if (!store) return printError(error);
    std::string message;
    // The store is asked for its totals as of now, in seconds since the epoch.
    auto read = store->totals(now.toSecsSinceEpoch(), &message);
    if (!read) return printError(QString::fromStdString(message));
    // Without --notices, totals stays empty and folding changes only the version stamp.
    totals = std::move(*read);
  }
  // A stamp already published (two builds in one minute) is advanced, so clients holding the
  // older catalogue see the new one as newer.
  const FoldedSource folded = foldNotices(doc.object(), totals, now, publishedStamp(parser.value("output")));

  QString error;
  // The folded JSON goes through the same validation as an unfolded source, so bad fields fail
  // here before anything is written.
  const auto source = catalogueSourceFromJson(folded.source, &error);
  if (!source) return printError(error);
  const QByteArray bytes = packCatalogue(*source);
  if (bytes.isEmpty()) return printError(QStringLiteral("cannot pack the catalogue"));
  // The service notices a new file by its identity, so it is swapped in whole.
  QString writeError;
  if (!writeFileAtomically(parser.value("output"), bytes, &writeError)) return printError(writeError);
  // The summary goes to stderr, which leaves stdout empty.
  std::fprintf(stderr, "tellvane-catalog: %s stamped %s; notices changed %d channels (%d ids not in the source)\n",
               qPrintable(parser.value("output")), qPrintable(folded.source["version"].toString()),
               folded.channelsChanged, folded.unknownIds);
  return 0;
}

int runCatalogSubmissions(const QStringList& args) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Lists the channels users submitted to the service."));
  parser.addOption({"notices", "The service's notice store (notices.sqlite or a PostgreSQL location).", "location"});
  parser.addOption({"json", "Print them in the JSON source form (ids left 0 for the maintainer to assign)."});
  int rc = 0;
  if (!parseOrFail(parser, args, &rc)) return rc;
  if (!parser.isSet("notices") || !parser.positionalArguments().isEmpty())
    return printError(QStringLiteral("usage: submissions --notices notices.sqlite [--json]"));
  QString error;
  const auto store = openStoreForReading(parser.value("notices"), &error);
  if (!store) return printError(error);
  std::string message;
  const auto rows = store->submissions(&message);
  if (!rows) return printError(QString::fromStdString(message));

  // Stored fields are raw bytes, and decodeText turns them into QStrings for both output forms.
  auto text = [](const std::string& bytes) {
    return decodeText(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
  };
  if (parser.isSet("json")) {
    // Each list is filled in place and put into the object once: copying a list out and back
    // per row made this quadratic.
    QJsonArray arrays[3];
    for (const StoredSubmission& row : *rows) {
      const SubmissionNotice& n = row.notice;
      // In JSON form, a group outside 1 to 3 has no list and is skipped; the text form still
      // prints it.
      if (n.group < 1 || n.group > 3) continue;
      // Counters start at zero. submission and received are extra keys naming the stored row and
      // the time it arrived.
      arrays[n.group - 1].append(QJsonObject{{"id", 0},
                                             {"name", text(n.name)},
                                             {"url", text(n.url)},
                                             {"bitrate", n.bitrate},
                                             {"type_id", n.type},
                                             {"homepage", text(n.homepage)},
                                             {"country_id", n.country},
                                             {"genre_id", n.genre},
                                             {"comment", text(n.comment)},
                                             {"rating", 0},
                                             {"rated", 0},
                                             {"workfine", 0},
                                             {"notworking", 0},
                                             {"wrong", 0},
                                             {"duplicate", 0},
                                             {"spam", 0},
                                             {"submission", qint64(row.id)},
                                             {"received", utcText(row.receivedAt)}});
    }
    QJsonObject lists;
    // Empty groups get no key, so an empty store prints an empty object.
    for (int i = 0; i < 3; ++i)
      if (!arrays[i].isEmpty()) lists[QLatin1String(kChannelLists[i])] = arrays[i];
    print(QString::fromUtf8(QJsonDocument(lists).toJson(QJsonDocument::Indented)));
    return 0;
  }
  for (const StoredSubmission& row : *rows) {
    const SubmissionNotice& n = row.notice;
    // Each submission prints as two lines: id, time, group, name and url first, then its numbers,
    // followed by homepage and comment.
    print(QStringLiteral("#%1  %2  %3  %4\n  url: %5\n  bitrate %6, type %7, country %8, genre %9\n")
              .arg(row.id)
              .arg(utcText(row.receivedAt), groupName(n.group), text(n.name), text(n.url))
              .arg(n.bitrate)
              .arg(n.type)
              .arg(n.country)
              .arg(n.genre));
    print(QStringLiteral("  homepage: %1\n  comment: %2\n").arg(text(n.homepage), text(n.comment)));
  }
  // The count line prints even when there are no submissions.
  print(QStringLiteral("%1 submission(s)\n").arg(rows->size()));
  return 0;
}
