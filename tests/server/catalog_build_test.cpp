// tellvane-catalog build and submissions over what a running service recorded.

#include "catalog_build.h"
#include "service_fixture.h"

#include "catalogue/catalogue_loader.h"
#include "catalogue_source.h"

#include <gtest/gtest.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <set>

namespace {

// Returns an empty string when the file cannot be opened. QFile closes and flushes when it leaves
// scope, so the JSON is on disk before any build reads it.
QString writeSource(const QString& dir, const QJsonObject& source) {
  const QString path = dir + "/source.json";
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return {};
  file.write(QJsonDocument(source).toJson());
  return path;
}

// Linear scan that returns the first channel with the id, or null when none has it.
const Channel* findChannel(const CatalogueModel& model, int32_t id) {
  for (const Channel& item : model.catalogue.channels)
    if (item.id == id) return &item;
  return nullptr;
}

// The votes the catalogue gives a channel (the model must keep them).
const ChannelVotes* votesOf(const CatalogueModel& model, int32_t id) {
  // Votes are kept as an array in step with the channels, so the index is the channel's position.
  // A channel third in the list reads votes[2]. A missing channel gets votes.size() as its index,
  // so the range check returns null. The check also returns null when no votes were kept.
  const Channel* item = findChannel(model, id);
  const size_t index = item ? size_t(item - model.catalogue.channels.data()) : model.catalogue.votes.size();
  return index < model.catalogue.votes.size() ? &model.catalogue.votes[index] : nullptr;
}

TEST(CatalogueBuild, FoldsTheRecordedNoticesIntoTheNextCatalogue) {
  RunningService service;
  const char* notices[] = {
      "/service/rate.php?rating=5&id=10",   "/service/rate.php?rating=4&id=10",
      "/service/flag.php?flag=ok&id=10",    "/service/flag.php?flag=bad&id=10",
      "/service/flag.php?flag=wrong&id=10", "/service/flag.php?flag=duplicate&id=10",
      "/service/flag.php?flag=spam&id=10",  "/service/flag.php?flag=spam&id=10",
      "/service/bad.php?channel_id=10",     "/service/rate.php?rating=2&id=20",
      "/service/flag.php?flag=bad&id=30",
  };
  // Every notice must be accepted, or the totals below would be off.
  for (const char* path : notices) ASSERT_EQ(service.get(path).status, 200) << path;

  // The source no longer holds channel 30: its notices are left out, the rest still builds.
  QJsonObject source = smallSource();
  // Dropping the video group is what removes channel 30 from the small source.
  source.remove("video");
  const QString sourcePath = writeSource(service.dir(), source);
  const QString output = service.dir() + "/next.dat";
  // Set a minute early because the stamp has minute precision. A build at 12:00:40 is stamped
  // 12:00, which is earlier than the current time but not earlier than this bound.
  const QDateTime before = QDateTime::currentDateTime().addSecs(-60);
  const QStringList args = {
      "tellvane-catalog", sourcePath, "--notices", QString::fromStdString(service.databasePath()), "-o", output};
  ASSERT_EQ(runCatalogBuild(args), 0);
  const QDateTime after = QDateTime::currentDateTime();

  CatalogueModel model;
  // Without keepVotes the loader does not hold the votes array, and votesOf would return null.
  model.catalogue.keepVotes = true;
  const auto result = loadCatalogueFile(model, output, CatalogueKeys{});
  ASSERT_TRUE(result.archiveOpened);
  ASSERT_FALSE(result.error);
  const QDateTime stamp = QDateTime::fromString(QString::fromLatin1(model.catalogue.versionStamp), "yyyyMMddHHmm");
  EXPECT_TRUE(stamp >= before && stamp <= after) << model.catalogue.versionStamp.constData();
  ASSERT_EQ(model.catalogue.channels.size(), 3u);

  const Channel* news = findChannel(model, 10);
  const ChannelVotes* newsVotes = votesOf(model, 10);
  ASSERT_TRUE(news && newsVotes);
  // The source's baseline of 13.5 over 3 votes plus the recorded 5 and 4 over 2 votes gives 22.5
  // over 5, a mean of 4.5.
  EXPECT_DOUBLE_EQ(newsVotes->rating, 13.5 + 9);
  EXPECT_EQ(newsVotes->rated, 3 + 2);
  EXPECT_DOUBLE_EQ(news->meanRating, 22.5 / 5);
  EXPECT_EQ(newsVotes->workfine, 1 + 1);
  EXPECT_EQ(newsVotes->notworking, 1 + 1);  // the flag and the player's report
  EXPECT_EQ(newsVotes->wrong, 1);
  EXPECT_EQ(newsVotes->duplicate, 1);
  EXPECT_EQ(newsVotes->spam, 2);
  // The arguments repeat the five counts checked above, in the same order.
  EXPECT_EQ(news->status, computeStatus(2, 2, 1, 1, 2));

  const ChannelVotes* radio = votesOf(model, 20);
  ASSERT_TRUE(radio);
  EXPECT_EQ(radio->rated, 1);
  EXPECT_DOUBLE_EQ(radio->rating, 2);
  // Channel 11 is in the source but got no notices, so its counts stay at zero.
  const ChannelVotes* untouched = votesOf(model, 11);
  ASSERT_TRUE(untouched);
  EXPECT_EQ(untouched->rated, 0);
  EXPECT_EQ(untouched->notworking, 0);

  // The source is the baseline: building again gives the same totals, not doubled ones.
  ASSERT_EQ(runCatalogBuild(args), 0);
  CatalogueModel again;
  again.catalogue.keepVotes = true;
  loadCatalogueFile(again, output, CatalogueKeys{});
  ASSERT_TRUE(votesOf(again, 10));
  EXPECT_EQ(votesOf(again, 10)->rated, 5);
  EXPECT_EQ(votesOf(again, 10)->spam, 2);

  // The service hands the new file to a client holding the old catalogue once it is in place.
  ASSERT_TRUE(QFile::remove(service.cataloguePath()));
  ASSERT_TRUE(QFile::rename(output, service.cataloguePath()));
  // Asks as a client still holding the small source's stamp. The framed payload must equal the
  // newly placed file byte for byte.
  const Framed framed = unframe(service.get("/service/get.php?key=k&date=" + std::string(kSmallStamp)).body);
  EXPECT_EQ(framed.code, 258);
  QFile served(service.cataloguePath());
  ASSERT_TRUE(served.open(QIODevice::ReadOnly));
  EXPECT_EQ(framed.payload, served.readAll().toStdString());
}

TEST(CatalogueBuild, RefusesWhatItCannotBuildFromAndWritesNothing) {
  RunningService service;
  const QString sourcePath = writeSource(service.dir(), smallSource());
  const QString output = service.dir() + "/next.dat";
  const QString db = QString::fromStdString(service.databasePath());
  const QStringList cases[] = {
      {"tellvane-catalog", sourcePath, "--notices", service.dir() + "/no-such.sqlite", "-o", output},
      {"tellvane-catalog", service.dir() + "/no-such.json", "--notices", db, "-o", output},
      {"tellvane-catalog", service.dir(), "--notices", db, "-o", output},  // a folder source
      {"tellvane-catalog", sourcePath, "--notices", db},                   // no output
  };
  // Output is checked after every case, so a file left behind by any one of them is caught,
  // including the last case, which passes no output path at all.
  for (const QStringList& args : cases) {
    // Tags any failure with the argument line that caused it.
    SCOPED_TRACE(args.join(' ').toStdString());
    EXPECT_NE(runCatalogBuild(args), 0);
    EXPECT_FALSE(QFile::exists(output));
  }
}

TEST(CatalogueBuild, GivesEveryBuildAStampLaterThanTheOnePublished) {
  // A fixed clock, so nextStamp is checked without depending on the time of the run.
  const QDateTime now = QDateTime::fromString(QStringLiteral("202603041530"), QStringLiteral("yyyyMMddHHmm"));
  const struct {
    QString published, expected;
  } cases[] = {
      {"", "202603041530"},              // nothing published yet
      {"202603041529", "202603041530"},  // older: the clock's stamp
      {"202603041530", "202603041531"},  // the same minute: advanced
      {"202603041545", "202603041546"},  // a later one (clock set back): advanced past it
      {"garbage", "202603041530"},
  };
  for (const auto& c : cases) EXPECT_EQ(nextStamp(now, c.published), c.expected) << c.published.toStdString();

  // Two builds in the same minute into the file the service serves.
  QTemporaryDir dir;
  const QString sourcePath = writeSource(dir.path(), smallSource());
  const QString output = dir.path() + "/channels.dat";
  // No --notices, so the build works from the source alone.
  const QStringList args = {"tellvane-catalog", sourcePath, "-o", output};
  ASSERT_EQ(runCatalogBuild(args), 0);
  const QString first = publishedStamp(output);
  ASSERT_EQ(runCatalogBuild(args), 0);
  const QString second = publishedStamp(output);
  EXPECT_EQ(first.size(), 12);
  // Stamps are fixed-width digits, so string order matches time order. Two builds in the same
  // minute must still differ.
  EXPECT_GT(second, first);
  // Replaced in one step: no temporary file is left beside it.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"channels.dat", "source.json"}));
}

TEST(CatalogueSubmissions, ListsSubmittedChannelsAsASourceAMaintainerCanPack) {
  RunningService service;
  ASSERT_EQ(service
                .get("/service/new2.php?&group=2&name=My%20Radio&url=http://radio.example/a?b=1&bitrate=128&type=1"
                     "&homepage=http://radio.example/&country=1&genre=1&comment=best%20of%2080s")
                .status,
            200);
  ASSERT_EQ(service
                .get("/service/new2.php?&group=3&name=Caf%C3%A9%20Clips&url=http://v.example/c.mp4&bitrate=900"
                     "&type=1&homepage=&country=1&genre=1&comment=")
                .status,
            200);

  // Captures what the --json listing prints, for parsing below.
  testing::internal::CaptureStdout();
  const int rc = runCatalogSubmissions(
      {"tellvane-catalog", "--notices", QString::fromStdString(service.databasePath()), "--json"});
  const std::string printed = testing::internal::GetCapturedStdout();
  ASSERT_EQ(rc, 0);
  QJsonObject listed = QJsonDocument::fromJson(QByteArray::fromStdString(printed)).object();
  ASSERT_EQ(listed["radio"].toArray().size(), 1);
  ASSERT_EQ(listed["video"].toArray().size(), 1);
  EXPECT_FALSE(listed.contains("tv"));
  const QJsonObject radio = listed["radio"].toArray()[0].toObject();
  EXPECT_EQ(radio["name"].toString(), "My Radio");
  // The query string inside the url value survives whole. The & before bitrate ends it as a
  // separate parameter.
  EXPECT_EQ(radio["url"].toString(), "http://radio.example/a?b=1");
  EXPECT_EQ(radio["comment"].toString(), "best of 80s");
  // %C3%A9 in the request decodes to the UTF-8 é.
  EXPECT_EQ(listed["video"].toArray()[0].toObject()["name"].toString(), QString::fromUtf8("Caf\xc3\xa9 Clips"));

  // Given ids, the listing packs and loads like any source.
  QJsonArray radios = listed["radio"].toArray();
  // toArray and toObject return copies, so the entry, the array and the object are each written
  // back after the change.
  QJsonObject entry = radios[0].toObject();
  entry["id"] = 500;
  radios[0] = entry;
  listed["radio"] = radios;
  listed["version"] = "202601011200";
  QString error;
  const auto source = catalogueSourceFromJson(listed, &error);
  ASSERT_TRUE(source) << error.toStdString();
  QByteArray bytes = packCatalogue(*source);
  CatalogueModel model;
  loadCatalogueData(model, bytes, CatalogueKeys{});
  const Channel* loaded = findChannel(model, 500);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->name, "My Radio");
  // The category is the group number that was submitted for the radio entry.
  EXPECT_EQ(loaded->category, 2);
  EXPECT_EQ(loaded->bitrate, 128);
}

}  // namespace

namespace {

TEST(DemoCatalogue, BuildsAndLoadsWithChannelsInEveryCategory) {
  QTemporaryDir dir;
  const QString output = dir.path() + "/channels.dat";
  ASSERT_EQ(runCatalogBuild(
                {"tellvane-catalog", QStringLiteral(TELLVANE_SOURCE_DIR "/data/demo/catalogue.json"), "-o", output}),
            0);
  CatalogueModel model;
  const auto result = loadCatalogueFile(model, output, CatalogueKeys{});
  ASSERT_TRUE(result.archiveOpened);
  ASSERT_FALSE(result.error);
  int perGroup[4] = {};
  int local = 0;
  std::set<int> statuses;
  for (const Channel& item : model.catalogue.channels) {
    // Indexes by category directly, so the counts rely on the demo catalogue's categories fitting
    // the four slots.
    ++perGroup[item.category];
    statuses.insert(item.status);
    // Counts channels served from the local demo media path.
    if (item.url.view().startsWith("http://127.0.0.1:8808/media/")) ++local;
    EXPECT_FALSE(nameById(item.genreId, model.catalogue.genres).isEmpty()) << item.name.constData();
    EXPECT_GE(countryIndexById(model.catalogue, item.countryId), 0) << item.name.constData();
  }
  EXPECT_GE(perGroup[kGroupTv], 5);
  EXPECT_GE(perGroup[kGroupRadio], 5);
  EXPECT_GE(perGroup[kGroupVideo], 3);
  EXPECT_GE(local, 5);
  // Six distinct status values must be present among the demo channels.
  EXPECT_EQ(statuses.size(), 6u) << "every flag state appears";
}

}  // namespace
