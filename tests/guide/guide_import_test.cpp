/*
 * Tests XMLTV guide import from end to end. Bytes or files go through GuideFolder::import or
 * importGuide into a guide folder, and GuideStore::open reads the result back as schedules,
 * now-and-next rows, a grid, title search and programme details. Helpers print programmes as
 * "title start-stop" in minutes after the fixed instant kBase, so each expectation is one readable
 * string. The cases cover field reading, encodings and gzip, time offsets, repair of disordered
 * programmes, refusal of hostile or oversized input, merging files, cancelling, a killed import,
 * and stores kept open while an import replaces the guide.
 */
#include "guide/guide_store.h"
#include "guide/guide_time.h"

#include "xmltv_files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QFileInfo>

namespace {

// The zero of every minute offset below. Read as UTC, the stamp "20260501100000" is this instant.
const qint64 kBase = utc(2026, 5, 1, 10, 0);

// Writes an explicit "+0000" offset so the stamp means the same instant in any local zone. For
// example, kBase + 3600 gives "20260501110000 +0000".
QByteArray xmltvTime(qint64 utcSeconds) {
  return QDateTime::fromSecsSinceEpoch(utcSeconds, Qt::UTC).toString(QStringLiteral("yyyyMMddhhmmss +0000")).toLatin1();
}

// "title start-stop" per programme, stop as minutes after kBase.
std::string show(const std::vector<GuideProgramme>& programmes) {
  std::string out;
  // Integer division by 60 turns seconds into minutes, so kBase + 1800 to kBase + 3600 prints
  // "30-60". An empty vector prints "".
  for (const GuideProgramme& p : programmes)
    out += (out.empty() ? "" : ", ") + p.title.toStdString() + " " + std::to_string((p.startUtc - kBase) / 60) + "-" +
           std::to_string((p.stopUtc - kBase) / 60);
  return out;
}

// An absent programme prints "none", which the now-and-next checks compare against.
std::string show(const std::optional<GuideProgramme>& programme) {
  return programme ? show(std::vector<GuideProgramme>{*programme}) : "none";
}

// One programme of channel "a" from 0 to 60 minutes, titled as given: the "last good guide".
QByteArray goodGuide(const QByteArray& title) {
  // The titles differ between calls ("Last good", "Old", "New"), so a test can tell which guide a
  // store answers from.
  return guideXml("<channel id=\"a\"><display-name>A</display-name></channel>\n" +
                  programmeXml("a", xmltvTime(kBase), xmltvTime(kBase + 3600), title));
}

// A store is opened on each call, so it reads whatever guide the folder holds at that moment. The
// window of a day on either side of kBase covers every programme these tests compare.
std::string scheduleOf(const QString& folder, const char* channel = "a") {
  std::unique_ptr<GuideStore> store = GuideStore::open(folder);
  return store ? show(store->schedule(QString::fromLatin1(channel), kBase - 86400, kBase + 86400)) : "no guide";
}

}  // namespace

TEST(GuideImport, ReadsChannelsProgrammesAndTheirFields) {
  GuideFolder folder;
  // The start 12:00 +0200 is 10:00 UTC, which is kBase. The channel "undeclared" appears only in a
  // programme, yet the import still creates it; that is why channels is 2.
  const QByteArray xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE tv SYSTEM \"xmltv.dtd\">\n"
      "<tv generator-info-name=\"grabber 1.0\">\n"
      "<channel id=\"one.de\"><display-name lang=\"de\">Eins</display-name>"
      "<display-name lang=\"en\">One</display-name><display-name>1</display-name>"
      "<icon src=\"http://logos.example/one.png\"/><url>http://one.example</url></channel>\n"
      "<programme start=\"20260501120000 +0200\" stop=\"20260501130000 +0200\" channel=\"one.de\">"
      "<title lang=\"de\">Tatort</title><title lang=\"en\">Crime Scene</title>"
      "<sub-title>Der  Fall\n X</sub-title><desc lang=\"de\">Ein Fall.\nZweiter Absatz.</desc>"
      "<credits><director>Someone</director><actor role=\"A\">B</actor></credits>"
      "<category>Krimi</category><category>Reihe</category>"
      "<episode-num system=\"xmltv_ns\">2.9.0/1</episode-num><episode-num system=\"onscreen\">S03E10</episode-num>"
      "<episode-num system=\"dd_progid\">EP123</episode-num>"
      "<icon src=\"http://img.example/p.jpg\"/><rating system=\"FSK\"><value>12</value></rating></programme>\n"
      "<programme start=\"20260501130000 +0200\" stop=\"20260501140000 +0200\" channel=\"undeclared\">"
      "<title><![CDATA[Bits & Pieces]]></title></programme>\n"
      "</tv>\n";
  GuideImportOptions options;
  // The source is not taken from the XML. It is stored as given and read back from the store's
  // info.
  options.source = QStringLiteral("http://guide.example/epg.xml.gz");
  const GuideImportResult result = folder.import(xml, options);
  ASSERT_EQ(result.error, QString());
  EXPECT_EQ(result.channels, 2);
  EXPECT_EQ(result.programmes, 2);

  std::unique_ptr<GuideStore> store = GuideStore::open(folder.path());
  ASSERT_TRUE(store);
  EXPECT_EQ(store->info().source, options.source);
  EXPECT_EQ(store->info().generator, QStringLiteral("grabber 1.0"));
  EXPECT_EQ(store->info().programmes, 2);
  EXPECT_EQ(store->info().firstStartUtc, kBase);
  // This is the second programme's stop, 14:00 +0200, which is 12:00 UTC, two hours after kBase.
  EXPECT_EQ(store->info().lastStopUtc, kBase + 7200);
  // importedAtUtc is the wall clock at import time, so it can only be checked to within a minute.
  EXPECT_LE(std::abs(store->info().importedAtUtc - QDateTime::currentSecsSinceEpoch()), 60);

  const std::vector<GuideChannel> channels = store->channels();
  ASSERT_EQ(channels.size(), 2u);
  EXPECT_EQ(channels[0].id, QStringLiteral("one.de"));
  // Display names keep their file order and their lang; the third, which has no lang, gets an
  // empty one.
  ASSERT_EQ(channels[0].displayNames.size(), 3u);
  EXPECT_EQ(channels[0].displayNames[1].name, QStringLiteral("One"));
  EXPECT_EQ(channels[0].displayNames[1].lang, QStringLiteral("en"));
  EXPECT_EQ(channels[0].displayNames[2].lang, QString());
  EXPECT_EQ(channels[0].icon, QStringLiteral("http://logos.example/one.png"));
  // Channels declared in the file come first; the one created from a programme follows.
  EXPECT_EQ(channels[1].id, QStringLiteral("undeclared"));
  EXPECT_TRUE(channels[1].displayNames.empty());

  const std::vector<GuideProgramme> day = store->schedule(QStringLiteral("one.de"), kBase, kBase + 86400);
  ASSERT_EQ(day.size(), 1u);
  // Of several titles the first is kept: the German one, not "Crime Scene".
  EXPECT_EQ(day[0].title, QStringLiteral("Tatort"));
  // Runs of whitespace, newline included, collapse to one space in the sub-title. The description
  // at 445 keeps its newline.
  EXPECT_EQ(day[0].subTitle, QStringLiteral("Der Fall X"));
  const std::optional<GuideProgrammeDetails> details = store->details(day[0].id);
  ASSERT_TRUE(details);
  EXPECT_EQ(details->description, QStringLiteral("Ein Fall.\nZweiter Absatz."));
  EXPECT_EQ(details->categories, QStringList({QStringLiteral("Krimi"), QStringLiteral("Reihe")}));
  EXPECT_EQ(details->episodeXmltvNs, QStringLiteral("2.9.0/1"));
  EXPECT_EQ(details->episodeOnScreen, QStringLiteral("S03E10"));
  EXPECT_EQ(details->icon, QStringLiteral("http://img.example/p.jpg"));
  // The CDATA title keeps its "&" literally, with no entity decoding needed.
  EXPECT_EQ(show(store->schedule(QStringLiteral("undeclared"), kBase, kBase + 86400)), "Bits & Pieces 60-120");
}

TEST(GuideImport, ReadsLatin1AndUtf8PlainAndGzipped) {
  // The title is Latin-1 bytes (0xE4, 0xF6). The first document declares ISO-8859-1; the second
  // wraps the UTF-8 form of the same text. Stamps without an offset read as UTC, hence "0-60".
  const QByteArray body = programmeXml("a", "20260501100000", "20260501110000", "K\xE4se &amp; Br\xF6t");
  const QByteArray latin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<tv>" + body + "</tv>";
  const QByteArray utf8 = guideXml(QString::fromLatin1(body).toUtf8());
  for (const QByteArray& xml : {latin1, utf8}) {
    for (const bool gzip : {false, true}) {
      GuideFolder folder;
      const GuideImportResult result = folder.import(gzip ? gzipped(xml) : xml);
      ASSERT_EQ(result.error, QString()) << gzip;
      // All four combinations must give the same UTF-8 title, with &amp; decoded to "&".
      EXPECT_EQ(scheduleOf(folder.path()), "K\xC3\xA4se & Br\xC3\xB6t 0-60") << gzip << xml.left(40).constData();
    }
  }
}

TEST(GuideImport, StoresTimesAsUtcAndShowsThemInLocalTime) {
  // Offsets as guides write them, each the same instant; and Berlin's autumn night, when 02:30
  // comes twice (the test program runs in Europe/Berlin, see guide_time_test.cpp).
  const QByteArray body = programmeXml("a", "20260501100000 +0000", "20260501103000", "utc") +
                          programmeXml("a", "202605011600 +0530", "20260501053000 -0600", "offsets") +
                          programmeXml("b", "20261025023000 +0200", "20261025023000 +0100", "twice");
  GuideFolder folder;
  ASSERT_EQ(folder.import(guideXml(body)).error, QString());
  // "202605011600 +0530", which has no seconds, is 16:00 at +05:30, or 10:30 UTC: minute 30.
  // "20260501053000 -0600" is 11:30 UTC: minute 90.
  EXPECT_EQ(scheduleOf(folder.path()), "utc 0-30, offsets 30-90");
  std::unique_ptr<GuideStore> store = GuideStore::open(folder.path());
  const std::vector<GuideProgramme> night =
      store->schedule(QStringLiteral("b"), utc(2026, 10, 24, 0, 0), utc(2026, 10, 26, 0, 0));
  ASSERT_EQ(night.size(), 1u);
  // The same wall time 02:30 is 00:30 UTC at +0200 and 01:30 UTC at +0100, so the programme lasts
  // an hour.
  EXPECT_EQ(night[0].startUtc, utc(2026, 10, 25, 0, 30));
  EXPECT_EQ(night[0].stopUtc, utc(2026, 10, 25, 1, 30));
  // Only the zone abbreviations tell the two 02:30s apart; an en dash joins them.
  EXPECT_EQ(formatLocalTimeRange(night[0].startUtc, night[0].stopUtc, QLocale(QLocale::German, QLocale::Germany)),
            QStringLiteral("02:30 CEST\u201302:30 CET"));
}

TEST(GuideImport, RepairsProgrammesThatAreOutOfOrderOverlapOrLackAStop) {
  struct In {
    char channel;
    int start, stop;  // minutes after kBase; stop -1: none
    const char* title;
  };
  // Each case gives the input programmes, the resulting schedules of channels a and b, and the
  // GuideImportResult counter it exercises with the expected count.
  const struct Case {
    const char* what;
    std::vector<In> in;
    const char* a;  // channel a afterwards
    const char* b;
    // A pointer to member lets one table check a different counter per case. nullptr marks the
    // sorting case, which has none.
    qint64 GuideImportResult::*counter;
    qint64 count;
  } cases[] = {
      {"unsorted",
       {{'a', 60, 90, "C"}, {'a', 0, 30, "A"}, {'a', 30, 60, "B"}},
       "A 0-30, B 30-60, C 60-90",
       "",
       nullptr,
       0},
      {"duplicate start: the first kept",
       {{'a', 0, 30, "A"}, {'a', 30, 60, "B"}, {'a', 0, 45, "A again"}},
       "A 0-30, B 30-60",
       "",
       &GuideImportResult::duplicates,
       1},
      {"overlap: the earlier ends at the next start",
       {{'a', 0, 40, "A"}, {'a', 30, 60, "B"}},
       "A 0-30, B 30-60",
       "",
       &GuideImportResult::overlapsTrimmed,
       1},
      {"zero-length and negative dropped",
       {{'a', 0, 0, "Zero"}, {'a', 20, 10, "Negative"}, {'a', 0, 30, "A"}},
       "A 0-30",
       "",
       &GuideImportResult::notAfterStart,
       2},
      {"missing stops: the next start",
       {{'a', 0, -1, "A"}, {'a', 30, -1, "B"}, {'a', 60, 90, "C"}},
       "A 0-30, B 30-60, C 60-90",
       "",
       &GuideImportResult::stopsFilled,
       2},
      {"the last of a channel without a stop is dropped",
       {{'a', 0, 30, "A"}, {'a', 30, -1, "B"}},
       "A 0-30",
       "",
       &GuideImportResult::noStopAtEnd,
       1},
      {"channels interleaved do not touch each other",
       {{'a', 0, -1, "A"}, {'b', 10, 20, "X"}, {'a', 30, 60, "B"}, {'b', 0, 10, "W"}},
       "A 0-30, B 30-60",
       "W 0-10, X 10-20",
       &GuideImportResult::stopsFilled,
       1},
  };
  for (const Case& c : cases) {
    QByteArray body;
    for (const In& p : c.in)
      body += programmeXml(QByteArray(1, p.channel), xmltvTime(kBase + p.start * 60),
                           p.stop < 0 ? QByteArray() : xmltvTime(kBase + p.stop * 60), p.title);
    GuideFolder folder;
    const GuideImportResult result = folder.import(guideXml(body));
    ASSERT_EQ(result.error, QString()) << c.what;
    EXPECT_EQ(scheduleOf(folder.path(), "a"), c.a) << c.what;
    EXPECT_EQ(scheduleOf(folder.path(), "b"), c.b) << c.what;
    if (c.counter) {
      EXPECT_EQ(result.*c.counter, c.count) << c.what;
    }
  }
}

TEST(GuideImport, SkipsAndCountsProgrammesWithBadDatesOrNoChannel) {
  // Three programmes fail on time: a dashed start, day 32 in the stop, and an empty start. So
  // badTimes is 3. The missing channel is counted on its own in noChannel.
  const QByteArray body = programmeXml("a", "2026-05-01 10:00", "20260501110000", "bad start") +
                          programmeXml("a", "20260501100000", "20260532110000", "bad stop") +
                          programmeXml("a", "", "20260501110000", "no start") +
                          programmeXml("", "20260501100000", "20260501110000", "no channel") +
                          programmeXml("a", "20260501100000", "20260501110000", "good");
  GuideFolder folder;
  const GuideImportResult result = folder.import(guideXml(body));
  ASSERT_EQ(result.error, QString());
  EXPECT_EQ(result.badTimes, 3);
  EXPECT_EQ(result.noChannel, 1);
  EXPECT_EQ(scheduleOf(folder.path()), "good 0-60");
}

// Each hostile or broken file ends the import with its message; the guide imported before it
// still answers, in a store opened before and in one opened after, and nothing is left behind.
TEST(GuideImport, RefusesHostileAndBrokenFilesAndKeepsTheLastGoodGuide) {
  // Nine entity levels, each ten copies of the one before, would expand &lol9; to 10^9 copies of
  // "lol". The expected message shows the import refuses the declarations themselves.
  QByteArray laughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE tv [\n<!ENTITY lol \"lol\">\n";
  for (int i = 1; i <= 9; ++i)
    laughs += "<!ENTITY lol" + QByteArray::number(i) + " \"" +
              QByteArray("&lol" + (i > 1 ? QByteArray::number(i - 1) : QByteArray()) + ";").repeated(10) + "\">\n";
  laughs += "]>\n<tv>" + programmeXml("a", xmltvTime(kBase), xmltvTime(kBase + 60), "&lol9;") + "</tv>";
  // An external entity naming a local file gets the same refusal as any declared entity.
  const QByteArray external =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE tv [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>\n<tv>" +
      programmeXml("a", xmltvTime(kBase), xmltvTime(kBase + 60), "&x;") + "</tv>";
  // 100000 nested elements, far past the 32 levels the message names.
  const QByteArray deep = "<tv>" + QByteArray("<x>").repeated(100000) + QByteArray("</x>").repeated(100000) + "</tv>";
  QByteArray manyProgrammes;
  for (int i = 0; i < 3; ++i)
    manyProgrammes += programmeXml("a", xmltvTime(kBase + i * 60), xmltvTime(kBase + i * 60 + 60), "P");
  // Three programmes, which the bounded cases below use: maxProgrammes 2 is one too few.
  const QByteArray valid = guideXml(manyProgrammes);
  QByteArray badGzip = gzipped(valid);
  badGzip[10] = char(0xFF);  // the first deflate block gets the reserved block type
  // A 1 MiB description, refused once maxElementBytes is 64 KiB.
  const QByteArray hugeText = guideXml(
      programmeXml("a", xmltvTime(kBase), xmltvTime(kBase + 60), "T", "<desc>" + QByteArray(1 << 20, 'x') + "</desc>"));
  const QByteArray twoChannels = guideXml("<channel id=\"a\"/><channel id=\"b\"/>");

  const struct {
    const char* what;
    QByteArray bytes;
    // {} keeps the default limits; the bounded cases set one field by designated initializer.
    XmltvLimits limits;
    const char* message;
  } cases[] = {
      {"billion laughs", laughs, {}, "declares entities"},
      {"external entity", external, {}, "declares entities"},
      {"deep nesting", deep, {}, "deeper than 32 levels"},
      {"broken gzip", badGzip, {}, "gzip data is damaged"},
      {"truncated gzip", gzipped(valid).left(gzipped(valid).size() / 2), {}, "gzip data ends early"},
      {"truncated XML", valid.left(valid.size() * 2 / 3), {}, "ends early after line"},
      {"not well-formed", "<tv><programme></tv>", {}, "not well-formed XML at line 1"},
      {"not XMLTV", "<html><body/></html>", {}, "root element is <html>"},
      {"no element at all", "<?xml version=\"1.0\"?>", {}, "no <tv> element"},
      {"empty", "", {}, "empty"},
      {"too many programmes", valid, {.maxProgrammes = 2}, "more than 2 programmes"},
      {"too large unpacked", gzipped(valid), {.maxInflatedBytes = 256}, "larger than 256 bytes unpacked"},
      {"an element too large", hugeText, {.maxElementBytes = 64 * 1024}, "larger than 64 KiB"},
      {"too many channels", twoChannels, {.maxChannels = 1}, "more than 1 channels"},
  };
  for (const auto& c : cases) {
    GuideFolder folder;
    // Every case starts from a fresh folder that already holds a good guide.
    ASSERT_EQ(folder.import(goodGuide("Last good")).error, QString());
    // This store is opened before the failing import and must still answer after it.
    std::unique_ptr<GuideStore> before = GuideStore::open(folder.path());
    ASSERT_TRUE(before);
    GuideImportOptions options;
    options.limits = c.limits;
    const GuideImportResult result = folder.import(c.bytes, options);
    // Messages are matched as substrings because they carry details, such as the line number after
    // "ends early after line".
    EXPECT_TRUE(result.error.contains(QString::fromLatin1(c.message))) << c.what << ": " << result.error.toStdString();
    EXPECT_EQ(show(before->schedule(QStringLiteral("a"), kBase, kBase + 60)), "Last good 0-60") << c.what;
    EXPECT_EQ(scheduleOf(folder.path()), "Last good 0-60") << c.what;
    EXPECT_EQ(folder.others(), QStringList()) << c.what;
  }
}

TEST(GuideImport, MergesSeveralFilesTheFirstFilesProgrammesWinning) {
  GuideFolder folder;
  // "a" in both files (the first's programmes win, names not doubled); "b" declared by the
  // first, programmes only in the second; "c" only in the second.
  const QString first = folder.write(QStringLiteral("first.xml"),
                                     guideXml("<channel id=\"a\"><display-name>A</display-name></channel>\n"
                                              "<channel id=\"b\"><display-name>B</display-name></channel>\n" +
                                              programmeXml("a", xmltvTime(kBase), xmltvTime(kBase + 3600), "First A")));
  const QString second = folder.write(
      QStringLiteral("second.xml.gz"),
      gzipped(guideXml("<channel id=\"a\"><display-name>A</display-name><display-name>Other</display-name></channel>\n"
                       "<channel id=\"c\"><display-name>C</display-name></channel>\n" +
                       programmeXml("a", xmltvTime(kBase), xmltvTime(kBase + 1800), "Second A") +
                       programmeXml("a", xmltvTime(kBase + 1800), xmltvTime(kBase + 3600), "Second A2") +
                       programmeXml("b", xmltvTime(kBase), xmltvTime(kBase + 3600), "Second B") +
                       programmeXml("c", xmltvTime(kBase), xmltvTime(kBase + 3600), "Second C"))));
  std::vector<std::pair<qint64, qint64>> progress;
  GuideImportOptions options;
  options.progress = [&](qint64 done, qint64 total) { progress.push_back({done, total}); };
  // importGuide reads files by path. The ".gz" file is gunzipped, the plain one read as is.
  const GuideImportResult result = importGuide(QStringList{first, second}, folder.path(), options);
  ASSERT_EQ(result.error, QString());
  EXPECT_EQ(result.channels, 3);
  EXPECT_EQ(result.programmes, 3);
  // The three programmes are First A, Second B and Second C. Second A and Second A2 are shadowed
  // because the first file already has programmes for a.
  EXPECT_EQ(result.shadowed, 2);
  EXPECT_EQ(scheduleOf(folder.path(), "a"), "First A 0-60");
  EXPECT_EQ(scheduleOf(folder.path(), "b"), "Second B 0-60");
  EXPECT_EQ(scheduleOf(folder.path(), "c"), "Second C 0-60");
  std::unique_ptr<GuideStore> store = GuideStore::open(folder.path());
  ASSERT_TRUE(store);
  ASSERT_EQ(store->channels().size(), 3u);
  // Channel a keeps the first file's one name; the second file's "A" and "Other" are not added.
  EXPECT_EQ(store->channels()[0].displayNames.size(), 1u);
  // Progress runs over both files towards their summed size.
  const qint64 total = QFileInfo(first).size() + QFileInfo(second).size();
  ASSERT_FALSE(progress.empty());
  // The total is the files' sizes on disk, compressed size for the gzip one, and the last call
  // reports it fully read.
  EXPECT_EQ(progress.back(), std::make_pair(total, total));

  // A broken second file names itself and leaves the merged guide in place; so does a programme
  // bound that the two files pass only together.
  const QString broken = folder.write(QStringLiteral("broken.xml.gz"), gzipped(goodGuide("New")).left(30));
  const GuideImportResult failed = importGuide(QStringList{first, broken}, folder.path());
  // failedFile is the index in the list, here the second file.
  EXPECT_EQ(failed.failedFile, 1);
  EXPECT_NE(failed.error, QString());
  GuideImportOptions bounded;
  bounded.limits.maxProgrammes = 4;
  // The first file has one programme and the second four; each passes a bound of 4 alone, but the
  // five together do not.
  EXPECT_NE(importGuide(QStringList{first, second}, folder.path(), bounded).error, QString());
  EXPECT_EQ(scheduleOf(folder.path(), "b"), "Second B 0-60");
  // A file that does not exist is reported the same way, by its index.
  EXPECT_EQ(importGuide(QStringList{first, folder.file(QStringLiteral("missing.xml"))}, folder.path()).failedFile, 1);
}

TEST(GuideImport, CancelKeepsTheLastGoodGuide) {
  GuideFolder folder;
  ASSERT_EQ(folder.import(goodGuide("Last good")).error, QString());
  std::atomic<bool> cancel{false};
  GuideImportOptions options;
  options.cancel = &cancel;
  qint64 lastRead = -1, total = -1;
  // The flag is raised on the first progress call. The import must still end as cancelled, even
  // after reading the whole input.
  options.progress = [&](qint64 read, qint64 of) {
    lastRead = read;
    total = of;
    cancel = true;
  };
  const QByteArray xml = goodGuide("New");
  const GuideImportResult result = folder.import(xml, options);
  EXPECT_TRUE(result.cancelled);
  EXPECT_EQ(result.error, QStringLiteral("The guide import was cancelled."));
  EXPECT_EQ(total, xml.size());
  EXPECT_EQ(lastRead, xml.size());  // the whole small file was one chunk
  EXPECT_EQ(scheduleOf(folder.path()), "Last good 0-60");
  EXPECT_EQ(folder.others(), QStringList());
}

// An import killed halfway leaves the last good guide in place; the next import replaces it and
// clears what the killed one left.
TEST(GuideImport, AKilledImportKeepsTheLastGoodGuide) {
  GuideFolder folder;
  ASSERT_EQ(folder.import(goodGuide("Last good")).error, QString());
  QByteArray body;
  // 20000 programmes with 120-byte descriptions give a file big enough that progress passes half
  // before the end.
  for (int i = 0; i < 20000; ++i)
    body += programmeXml("a", xmltvTime(kBase + i * 60), xmltvTime(kBase + i * 60 + 60), "Programme",
                         "<desc>" + QByteArray("words ").repeated(20) + "</desc>");
  const QString big = folder.write(QStringLiteral("big.xml"), guideXml(body));
  ASSERT_FALSE(big.isEmpty());

  // The import runs in a child process so SIGKILL ends it with no chance to clean up, while the
  // parent checks the folder.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    GuideImportOptions options;
    options.progress = [](qint64 read, qint64 total) {
      if (read * 2 >= total) raise(SIGKILL);
    };
    importGuide(big, folder.path(), options);
    _exit(3);  // not killed: the check below fails
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
  EXPECT_EQ(scheduleOf(folder.path()), "Last good 0-60");
  EXPECT_FALSE(folder.others().isEmpty());  // the half-written guide, beside the good one

  const GuideImportResult next = importGuide(big, folder.path());
  ASSERT_EQ(next.error, QString());
  EXPECT_EQ(next.programmes, 20000);
  EXPECT_EQ(folder.others(), QStringList());
}

TEST(GuideStore, AnswersNowAndNextTheGridAndTitleSearch) {
  const auto at = [](int minutes) { return xmltvTime(kBase + minutes * 60); };
  const QByteArray body =
      "<channel id=\"c\"><display-name>C</display-name></channel>" + programmeXml("a", at(0), at(60), "Tatort") +
      programmeXml("a", at(60), at(120), "K\xC3\xA4se &amp; Co") + programmeXml("a", at(180), at(240), "Late") +
      programmeXml("b", at(30), at(150), "TATORT: Reprise");
  GuideFolder folder;
  ASSERT_EQ(folder.import(guideXml(body)).error, QString());
  std::unique_ptr<GuideStore> store = GuideStore::open(folder.path());
  ASSERT_TRUE(store);
  const QStringList ids = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("unknown"), QStringLiteral("c")};

  // At minute 90, a's next skips the gap from 120 to 180 and is Late. Channel "unknown" is not in
  // the guide, and "c" is declared without programmes, so both give none/none. Rows keep the order
  // of ids.
  std::vector<NowAndNext> rows = store->nowAndNext(ids, kBase + 90 * 60);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(show(rows[0].now) + " / " + show(rows[0].next), "K\xC3\xA4se & Co 60-120 / Late 180-240");
  EXPECT_EQ(show(rows[1].now) + " / " + show(rows[1].next), "TATORT: Reprise 30-150 / none");
  EXPECT_EQ(show(rows[2].now) + " / " + show(rows[2].next), "none / none");
  EXPECT_EQ(show(rows[3].now) + " / " + show(rows[3].next), "none / none");
  rows = store->nowAndNext(ids, kBase + 150 * 60);  // a is in a gap
  EXPECT_EQ(show(rows[0].now) + " / " + show(rows[0].next), "none / Late 180-240");
  // A programme's stop is exclusive: at minute 150, b's 30-150 no longer runs.
  EXPECT_EQ(show(rows[1].now), "none");  // b's last programme ended exactly then

  // The grid window is 30 to 180. Tatort is included because it is still running at 30; Late is
  // left out because it starts exactly at the end.
  const std::vector<std::vector<GuideProgramme>> grid = store->programmes(ids, kBase + 30 * 60, kBase + 180 * 60);
  ASSERT_EQ(grid.size(), 4u);
  EXPECT_EQ(show(grid[0]), "Tatort 0-60, K\xC3\xA4se & Co 60-120");  // running at the start; Late starts at the end
  EXPECT_EQ(show(grid[1]), "TATORT: Reprise 30-150");
  EXPECT_TRUE(grid[2].empty() && grid[3].empty());
  // Nothing lies between Käse's stop at 120 and Late's start at 180, and neither touching
  // programme counts.
  EXPECT_EQ(show(store->schedule(QStringLiteral("a"), kBase + 120 * 60, kBase + 180 * 60)), "");

  // Joins hits as "channel:title", starting the search at the given minute, with at most limit
  // hits.
  const auto titles = [&](const char* text, int fromMinutes, int limit) {
    std::string out;
    for (const GuideSearchHit& hit : store->searchTitles(QString::fromUtf8(text), kBase + fromMinutes * 60, limit))
      out += (out.empty() ? "" : ", ") + hit.channelId.toStdString() + ":" + hit.programme.title.toStdString();
    return out;
  };
  // The match ignores case and finds the query anywhere in the title.
  EXPECT_EQ(titles("tatort", 0, 10), "a:Tatort, b:TATORT: Reprise");
  // Spaces around the query are trimmed.
  EXPECT_EQ(titles("  TATORT ", 60, 10), "b:TATORT: Reprise");  // a's ended at 60
  // With limit 1, only the first of the two hits is returned.
  EXPECT_EQ(titles("tatort", 0, 1), "a:Tatort");
  // "KASE" finds "Käse": accents are folded as well as case.
  EXPECT_EQ(titles("KASE", 0, 10), "a:K\xC3\xA4se & Co");
  EXPECT_EQ(titles("k\xC3\xA4se &", 0, 10), "a:K\xC3\xA4se & Co");
  // An empty query gives no hits rather than every title.
  EXPECT_EQ(titles("", 0, 10), "");
  EXPECT_EQ(titles("nothing", 0, 10), "");
}

TEST(GuideStore, AnOpenStoreKeepsItsGuideWhileAnImportReplacesTheFile) {
  GuideFolder folder;
  QString error = QStringLiteral("unset");
  // With no guide yet, open returns null and clears the error it was given.
  EXPECT_FALSE(GuideStore::open(folder.path(), &error));
  EXPECT_EQ(error, QString());  // no guide yet is no error
  ASSERT_EQ(folder.import(goodGuide("Old")).error, QString());
  std::unique_ptr<GuideStore> old = GuideStore::open(folder.path());
  ASSERT_EQ(folder.import(goodGuide("New")).error, QString());
  // The store opened on the old guide keeps answering from it after the import replaced the guide.
  EXPECT_EQ(show(old->schedule(QStringLiteral("a"), kBase, kBase + 60)), "Old 0-60");
  EXPECT_EQ(scheduleOf(folder.path()), "New 0-60");

  // A file at the store's path that is not a database makes open fail with a readable error.
  folder.write(QStringLiteral("guide/guide.sqlite"), "not a database, but long enough to be read as a header....");
  EXPECT_FALSE(GuideStore::open(folder.path(), &error));
  EXPECT_TRUE(error.contains(QStringLiteral("cannot be read"))) << error.toStdString();
}
