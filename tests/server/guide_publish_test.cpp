// The service's programme guide: built by the catalogue tool from an XMLTV guide (channels matched
// by an id map and by name, the rest dropped), read by the program's import under catalogue ids,
// and served by the reference service and by the nginx front with revalidation (304).

#include "catalogue/catalogue_loader.h"
#include "deploy_harness.h"
#include "guide/guide_bytes.h"
#include "guide/guide_import.h"
#include "guide/guide_store.h"
#include "guide/programme_guide.h"
#include "guide/xmltv_reader.h"
#include "service_fixture.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// "News One HD" matches catalogue channel 10 by name (country: .de, the catalogue's Germany),
// "Jazz Radio" channel 20; "Sport 2" only through the map, for 11 and 30; "Other" nothing.
const QByteArray kSourceGuide =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv generator-info-name=\"grabber\">\n"
    "<channel id=\"news1.de\"><display-name>News One HD</display-name></channel>\n"
    "<channel id=\"sport.de\"><display-name>Sport 2</display-name><icon src=\"http://logo/s.png\"/></channel>\n"
    "<channel id=\"jazz.de\"><display-name>Jazz Radio</display-name></channel>\n"
    "<channel id=\"other.fr\"><display-name>Other</display-name></channel>\n"
    "<programme start=\"20260501100000 +0000\" stop=\"20260501110000 +0000\" channel=\"news1.de\">"
    "<title>Morning News</title></programme>\n"
    "<programme start=\"20260501100000 +0000\" stop=\"20260501120000 +0000\" channel=\"sport.de\">"
    "<title lang=\"en\">Cup &amp; Final</title><desc>Live.</desc><credits><commentator>Ann</commentator></credits>"
    "<category>Sport</category><episode-num system=\"onscreen\">S01E02</episode-num></programme>\n"
    "<programme start=\"20260501100000 +0000\" stop=\"20260501110000 +0000\" channel=\"jazz.de\">"
    "<title>Jazz Hour</title></programme>\n"
    "<programme start=\"20260501100000 +0000\" stop=\"20260501110000 +0000\" channel=\"other.fr\">"
    "<title>Elsewhere</title></programme>\n"
    "</tv>\n";

// ASSERT_TRUE in a helper only returns from the helper, so a failed open or a short write marks
// the test failed without stopping the caller; the write must return the full size to pass.
void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// An unopenable or missing file gives an empty array, so a comparison against it fails rather than
// throwing.
QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file inflated, through the same reader the program uses; empty with a failure when it is
// not whole gzip.
QByteArray gunzip(const QByteArray& bytes) {
  // The gzip magic bytes; without them the reader below would report an error, and this check
  // names the cause first.
  EXPECT_TRUE(bytes.startsWith("\x1f\x8b"));
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  GuideBytes reader(buffer, 1 << 24);
  QByteArray out;
  // Pieces are appended until the reader hands back an empty one; an empty piece also ends the
  // loop on error, which is why the error is checked after the loop and not inside it.
  for (QByteArray piece = reader.next(); !piece.isEmpty(); piece = reader.next()) out += piece;
  EXPECT_EQ(reader.error(), QString());
  return out;
}

// The guide built once for every test here, with the catalogue it was matched against.
class GuidePublish : public ::testing::Test {
 protected:
  // Runs once before the suite's tests, so all three tests see the same guide.xml.gz. The tool's
  // exit code and output are stored, not asserted here, so each test reports a failed build
  // itself.
  static void SetUpTestSuite() {
    // Allocated on the heap so the directory outlives each test and is removed only in
    // TearDownTestSuite.
    dir_ = new QTemporaryDir;
    ::chmod(dir_->path().toLocal8Bit().constData(), 0755);  // nginx's workers read the guide
    writeCatalogueFile(path("channels.dat"), smallSource());
    writeFile(path("source.xml"), kSourceGuide);
    // The comment and blank lines must be accepted. The two lines give one guide channel two
    // catalogue ids, 11 and 30.
    writeFile(path("ids.tsv"), "# guide id, catalogue id\nsport.de\t11\nsport.de\t30\n\n");
    QProcess tool;
    tool.start(QStringLiteral(TELLVANE_CATALOG_BIN), {"guide", path("source.xml"), "--map", path("ids.tsv"),
                                                      "--catalogue", path("channels.dat"), "-o", path("guide.xml.gz")});
    tool.waitForFinished(60000);
    exitCode_ = tool.exitCode();
    output_ = tool.readAllStandardOutput() + tool.readAllStandardError();
  }
  static void TearDownTestSuite() { delete dir_; }
  static QString path(const QString& name) { return dir_->path() + QLatin1Char('/') + name; }

  static QTemporaryDir* dir_;
  static int exitCode_;
  static QByteArray output_;
};

QTemporaryDir* GuidePublish::dir_ = nullptr;
int GuidePublish::exitCode_ = -1;
QByteArray GuidePublish::output_;

TEST_F(GuidePublish, ToolKeepsMatchedChannelsUnderCatalogueIdsWithTheirProgrammesUnchanged) {
  ASSERT_EQ(exitCode_, 0) << output_.constData();
  // Traced from kSourceGuide: news1.de, sport.de and jazz.de match (3) for catalogue ids 10, 11,
  // 30 and 20 (4). Their programmes number 4 because Sport's is written once per id. other.fr is
  // the 1 dropped.
  EXPECT_TRUE(output_.contains("3 guide channels for 4 catalogue channels, 4 programmes; 1 guide channels"))
      << output_.constData();
  const QByteArray xml = gunzip(readFile(path("guide.xml.gz")));
  // The map's guide channel under both its catalogue ids, its programme's children as they were.
  for (const char* id : {"11", "30"}) {
    // Each mapped id gets its own copy of the channel element and of the programme, with the
    // programme's children byte for byte as in the source.
    EXPECT_TRUE(xml.contains("<channel id=\"" + QByteArray(id) +
                             "\"><display-name>Sport 2</display-name><icon src=\"http://logo/s.png\"/></channel>"))
        << id;
    EXPECT_TRUE(xml.contains(
        "<programme start=\"20260501100000 +0000\" stop=\"20260501120000 +0000\" channel=\"" + QByteArray(id) +
        "\"><title lang=\"en\">Cup &amp; Final</title><desc>Live.</desc><credits><commentator>Ann</commentator>"
        "</credits><category>Sport</category><episode-num system=\"onscreen\">S01E02</episode-num></programme>"))
        << id;
  }
  EXPECT_TRUE(xml.contains("channel=\"10\"><title>Morning News</title>"));
  EXPECT_TRUE(xml.contains("channel=\"20\"><title>Jazz Hour</title>"));
  EXPECT_TRUE(xml.contains("<tv generator-info-name=\"grabber\">"));
  // Neither the source ids nor the dropped channel's programme may survive anywhere in the output.
  for (const char* gone : {"news1.de", "sport.de", "jazz.de", "other.fr", "Elsewhere"})
    EXPECT_FALSE(xml.contains(gone)) << gone;

  // The program's import reads it, and a catalogue channel finds its guide channel by its id
  // ("Sport Two" would not match "Sport 2" by name).
  QTemporaryDir programDir;
  // Imported into a fresh directory so the store below holds only what this guide gave.
  const GuideImportResult imported = importGuide(path("guide.xml.gz"), programDir.path());
  ASSERT_EQ(imported.error, QString());
  EXPECT_EQ(imported.programmes, 4);
  std::unique_ptr<GuideStore> store = GuideStore::open(programDir.path());
  ASSERT_TRUE(store);
  QStringList ids;
  for (const GuideChannel& channel : store->channels()) ids << channel.id;
  EXPECT_EQ(ids, QStringList({"10", "11", "30", "20"}));
  // The range 0 to the largest qint32 takes in every start time, so the one Sport programme under
  // id 30 must be the only entry.
  ASSERT_EQ(store->schedule(QStringLiteral("30"), 0, std::numeric_limits<qint32>::max()).size(), 1u);

  CatalogueModel model;
  resetModel(model);
  ASSERT_FALSE(loadCatalogueFile(model, path("channels.dat"), {}).error);
  ProgrammeGuide guide(programDir.path(), programDir.path() + QStringLiteral("/choices.dat"));
  QStringList matched;
  for (const Channel& channel : model.catalogue.channels) matched << guide.guideChannelOf(model, channel);
  // In catalogue order each channel finds the guide channel carrying its own id: 11 and 30 through
  // the map's output, 10 and 20 by the name match the tool already made.
  EXPECT_EQ(matched, QStringList({"10", "11", "20", "30"}));
}

TEST_F(GuidePublish, ToolRefusesABadMapLineAndABrokenGuide) {
  // A space instead of the tab between the two fields makes the map line malformed; the guide is
  // cut at half its length, so its XML is unfinished.
  writeFile(path("bad.tsv"), "sport.de 11\n");
  writeFile(path("broken.xml"), kSourceGuide.left(kSourceGuide.size() / 2));
  for (const QStringList& args :
       {QStringList{"guide", path("source.xml"), "--map", path("bad.tsv"), "-o", path("x.gz")},
        QStringList{"guide", path("broken.xml"), "--map", path("ids.tsv"), "-o", path("x.gz")}}) {
    QProcess tool;
    tool.start(QStringLiteral(TELLVANE_CATALOG_BIN), args);
    tool.waitForFinished(60000);
    EXPECT_NE(tool.exitCode(), 0) << args.join(' ').toStdString();
    // Both runs write to x.gz, so this holds for each: a refused run leaves no output file behind.
    EXPECT_FALSE(QFile::exists(path("x.gz")));
  }
}

// A GET, then the same GET with each validator the first reply gave.
void expectRevalidation(const std::function<RunningService::Reply(const httplib::Headers&)>& get,
                        const QByteArray& expected) {
  // The first reply must carry both ETag and Last-Modified, since each is replayed separately
  // below.
  const RunningService::Reply first = get({});
  ASSERT_EQ(first.status, 200);
  EXPECT_EQ(QByteArray::fromStdString(first.body), expected);
  const auto etag = first.headers.find("ETag");
  const auto lastModified = first.headers.find("Last-Modified");
  ASSERT_NE(etag, first.headers.end());
  ASSERT_NE(lastModified, first.headers.end());
  const RunningService::Reply byTag = get({{"If-None-Match", etag->second}});
  EXPECT_EQ(byTag.status, 304);
  EXPECT_EQ(byTag.body, "");
  EXPECT_EQ(get({{"If-Modified-Since", lastModified->second}}).status, 304);
  // A tag that does not match must get the full 200 reply, not a 304.
  EXPECT_EQ(get({{"If-None-Match", "\"another\""}}).status, 200);
}

TEST_F(GuidePublish, ServiceAndNginxServeTheGuideWithRevalidationAnd404WithoutOne) {
  ASSERT_EQ(exitCode_, 0);
  RunningService service;
  const std::string guidePath = kGuideRequestPath;
  // Until a guide file exists in the service's folder the path is not served.
  EXPECT_EQ(service.get(guidePath).status, 404);
  const QByteArray bytes = readFile(path("guide.xml.gz"));
  writeFile(service.dir() + QStringLiteral("/guide.xml.gz"), bytes);
  expectRevalidation([&](const httplib::Headers& headers) { return service.get(guidePath, headers); }, bytes);

  // A replaced guide has new validators: the old tag gets the new bytes.
  const std::string oldTag = service.get(guidePath).headers.find("ETag")->second;
  // Two extra bytes change both the content and the size, so the old ETag must no longer match and
  // the full new bytes come back.
  const QByteArray newer = bytes + QByteArray("\x1f\x8b", 2);
  writeFile(service.dir() + QStringLiteral("/guide.xml.gz"), newer);
  const RunningService::Reply replaced = service.get(guidePath, {{"If-None-Match", oldTag}});
  EXPECT_EQ(replaced.status, 200);
  EXPECT_EQ(QByteArray::fromStdString(replaced.body), newer);

  // The service half above has already run; only the nginx half depends on nginx being installed.
  if (::access("/usr/sbin/nginx", X_OK) != 0) GTEST_SKIP() << "nginx is not installed (scripts/deps installs it)";
  const std::string dir = dir_->path().toStdString();
  // Return values are ignored, so folders that already exist do not stop the test.
  for (const char* sub : {"/framed", "/media", "/front"}) ::mkdir((dir + sub).c_str(), 0755);
  FrontSettings settings;
  settings.templatePath = TELLVANE_SOURCE_DIR "/deploy/tellvane-front.conf";
  settings.dir = dir + "/front";
  settings.servicePorts = {service.port()};
  settings.framedDir = dir + "/framed";
  settings.mediaDir = dir + "/media";
  // The guide in the suite folder, made world-readable by the chmod in SetUpTestSuite so nginx's
  // workers can open it.
  settings.guideFile = dir + "/guide.xml.gz";
  NginxFront front;
  std::string whyNot;
  ASSERT_TRUE(front.start(settings, &whyNot)) << whyNot;
  // A new client for each call, so every request, conditional or not, goes through nginx on its
  // HTTP port.
  auto viaFront = [&](const httplib::Headers& headers) {
    httplib::Client client("127.0.0.1", front.httpPort());
    RunningService::Reply reply;
    if (auto result = client.Get(guidePath, headers)) {
      reply.status = result->status;
      reply.body = result->body;
      reply.headers = result->headers;
    }
    return reply;
  };
  expectRevalidation(viaFront, bytes);
  // With the file renamed away nginx must answer 404 as the service does.
  ASSERT_EQ(::rename(settings.guideFile.c_str(), (settings.guideFile + ".gone").c_str()), 0);
  EXPECT_EQ(viaFront({}).status, 404);
  ::rename((settings.guideFile + ".gone").c_str(), settings.guideFile.c_str());
}

}  // namespace
