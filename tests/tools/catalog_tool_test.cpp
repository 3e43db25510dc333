/*
 * Runs the built catalogue tool as a child process and checks what it prints and writes. A
 * generate, pack, dump round trip must match the JSON source. A folder source must merge with the
 * user's favorites and own channels. dump must report a broken catalogue without touching the
 * user's files. Writers on a full disk must keep the old files. Each test works inside its own
 * TempData folder.
 */
#include "support/full_disk.h"
#include "support/temp_data.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

namespace {

struct ToolRun {
  int exitCode = -1;
  QByteArray out;
};

// Waits up to two minutes and keeps only standard output, which is where dump prints its JSON.
ToolRun tool(const QStringList& args) {
  QProcess process;
  process.start(QStringLiteral(TELLVANE_CATALOG_BIN), args);
  process.waitForFinished(120000);
  return {process.exitCode(), process.readAllStandardOutput()};
}

void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

}  // namespace

TEST(CatalogTool, GeneratePackDumpRoundTrip) {
  TempData data;
  const QString source = data.path("source.json"), packed = data.path("channels.dat");
  ASSERT_EQ(tool({"generate", "--channels", "300", "--seed", "7", "-o", source}).exitCode, 0);
  ASSERT_EQ(tool({"pack", source, "-o", packed}).exitCode, 0);
  const ToolRun dump = tool({"dump", packed});
  ASSERT_EQ(dump.exitCode, 0);

  const QJsonObject model = QJsonDocument::fromJson(dump.out).object();
  QFile file(source);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QJsonObject src = QJsonDocument::fromJson(file.readAll()).object();
  const QJsonArray channels = model["channels"].toArray();
  // The dump puts the channels of all three source lists into one array, so its size is their sum.
  const qsizetype expected = src["tv"].toArray().size() + src["radio"].toArray().size() + src["video"].toArray().size();
  ASSERT_EQ(channels.size(), expected);
  EXPECT_TRUE(model["error"].isNull());
  EXPECT_EQ(model["stVersion"].toString(), src["version"].toString());
  EXPECT_EQ(model["countries"].toArray().size(), src["countries"].toArray().size());

  // The first TV channel comes back field for field, names decoded.
  const QJsonObject first = channels[0].toObject(), firstSrc = src["tv"].toArray()[0].toObject();
  // rating is left out of this loop and compared below with EXPECT_DOUBLE_EQ instead of exact JSON
  // equality.
  for (const char* field : {"id", "name", "url", "bitrate", "type_id", "homepage", "country_id", "genre_id", "comment",
                            "rated", "workfine", "notworking", "wrong", "duplicate", "spam"})
    EXPECT_EQ(first[field], firstSrc[field]) << field;
  EXPECT_DOUBLE_EQ(first["rating"].toDouble(), firstSrc["rating"].toDouble());
  // These fields come from the program's model rather than the source, so only their presence is
  // checked.
  for (const char* derived : {"rt", "status", "genre", "favorited", "group_id", "sent", "usdef"})
    EXPECT_TRUE(first.contains(derived)) << derived;
  // A versionDate with seconds, local time.
  EXPECT_EQ(model["dtVersion"].toString().size(), 19);

  // --packed writes the same catalogue without the JSON step.
  const QString direct = data.path("direct.dat");
  // Same seed and channel count as the JSON run, so the two catalogues should differ only in their
  // stamps.
  ASSERT_EQ(tool({"generate", "--channels", "300", "--seed", "7", "--packed", "-o", direct}).exitCode, 0);
  const ToolRun directDump = tool({"dump", direct});
  ASSERT_EQ(directDump.exitCode, 0);
  QJsonObject directModel = QJsonDocument::fromJson(directDump.out).object(), viaJson = model;
  for (QJsonObject* m : {&viaJson, &directModel})
    for (const char* stamp : {"stVersion", "dtVersion"}) m->remove(stamp);  // the minute it ran
  EXPECT_EQ(directModel, viaJson);
}

TEST(CatalogTool, FolderSourceWithUserFiles) {
  TempData data;
  const QString folder = data.path("src");
  QDir().mkpath(folder);
  writeBytes(folder + "/version.dat", "202612011200\r\n");
  writeBytes(folder + "/genres.dat", "7|News\r\n");
  // The name is written as UTF-8 bytes and must come back as "Café TV". This line's rating 9 and
  // rated 2 are the values behind the rt of 4.5 checked below.
  writeBytes(folder + "/tv.dat", "5|Caf\xC3\xA9 TV|http://a|300|1|http://h|1|7|plain comment|9|2|0|0|0|0|0\r\n");
  // favorites.dat and userdef.dat sit outside the packed folder and are given only to dump, not to
  // pack.
  writeBytes(data.path("favorites.dat"), "5\r\n");
  writeBytes(data.path("userdef.dat"), "100007|1|0|Mine|http://m|0|1||1|7|\r\n");
  ASSERT_EQ(tool({"pack", folder, "-o", data.path("channels.dat")}).exitCode, 0);

  const ToolRun dump = tool({"dump", data.path("channels.dat"), "--favorites", data.path("favorites.dat"), "--userdef",
                             data.path("userdef.dat")});
  ASSERT_EQ(dump.exitCode, 0);
  const QJsonObject model = QJsonDocument::fromJson(dump.out).object();
  const QJsonArray channels = model["channels"].toArray();
  ASSERT_EQ(channels.size(), 2);
  // The user's own channel is listed ahead of the catalogue's.
  EXPECT_EQ(channels[0].toObject()["name"].toString(), "Mine");
  EXPECT_EQ(channels[0].toObject()["genre"].toString(), "News");  // filled once genres load
  EXPECT_EQ(channels[1].toObject()["name"].toString(), QString::fromUtf8("Café TV"));
  EXPECT_EQ(channels[1].toObject()["comment"].toString(), "plain comment");
  // favorited is 1 because favorites.dat names id 5, the tv line's id.
  EXPECT_EQ(channels[1].toObject()["favorited"].toInt(), 1);
  EXPECT_EQ(channels[1].toObject()["rt"].toDouble(), 4.5);
  // ud_max reports the userdef line's id, 100007.
  EXPECT_EQ(model["ud_max"].toInt(), 100007);
}

TEST(CatalogTool, DumpReportsWhatTheProgramWouldShow) {
  TempData data;
  // Neither file is valid: the catalogue is plain text, and the favorites line holds no number.
  writeBytes(data.path("channels.dat"), "not a catalogue");
  writeBytes(data.path("favorites.dat"), "x\r\n");
  const ToolRun bad = tool({"dump", data.path("channels.dat"), "--favorites", data.path("favorites.dat")});
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_EQ(QJsonDocument::fromJson(bad.out).object()["error"].toString(), "Please, restart application");
  QFile favorites(data.path("favorites.dat"));  // the tool only reads the user's file
  ASSERT_TRUE(favorites.open(QIODevice::ReadOnly));
  EXPECT_EQ(favorites.readAll(), "x\r\n");

  // Without --favorites the same broken catalogue still fails, and the printed JSON still carries
  // an empty channel list.
  const ToolRun undecryptable = tool({"dump", data.path("channels.dat")});
  EXPECT_EQ(undecryptable.exitCode, 1);
  EXPECT_TRUE(QJsonDocument::fromJson(undecryptable.out).object()["channels"].toArray().isEmpty());
}

// The tool's writers replace a file only once all of it is on the disk.
TEST(CatalogTool, WritersKeepTheOldFileOnAFullDisk) {
  TempData data;
  const QString source = data.path("source.json"), packed = data.path("channels.dat");
  ASSERT_EQ(tool({"generate", "--channels", "50", "--seed", "7", "-o", source}).exitCode, 0);
  writeBytes(packed, "old");
  writeBytes(data.path("again.json"), "old");
  ToolRun pack, generate;
  {
    // The limit ends at the closing brace, so only these two runs are limited and the checks after
    // it run normally.
    const FileSizeLimit fullDisk(3);  // inherited by the tool's process
    pack = tool({"pack", source, "-o", packed});
    // No --seed is given here; this output must not survive, so its content does not matter.
    generate = tool({"generate", "--channels", "50", "-o", data.path("again.json")});
  }
  EXPECT_EQ(pack.exitCode, 2);
  EXPECT_EQ(generate.exitCode, 2);
  for (const QString& path : {packed, data.path("again.json")}) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "old") << path.toStdString();
  }
  // data.path("") is the TempData root, and QDir::Files leaves out its data subfolder, so a
  // temporary file left behind by either writer would show up in this list.
  EXPECT_EQ(QDir(data.path("")).entryList(QDir::Files).join(' ').toStdString(), "again.json channels.dat source.json");
}
