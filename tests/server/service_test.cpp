// The reference service over loopback: the catalogue download, the notices it records and
// refuses, its limits, its stream files and its log.

#include "service_fixture.h"

#include "catalogue/catalogue_loader.h"
#include "catalogue_file.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

#include <chrono>
#include <ctime>
#include <thread>

namespace {

// Returns an empty string when the file cannot be opened, which the download test rejects with
// ASSERT_FALSE.
std::string readFileBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  return bytes.toStdString();
}

// Returns the first header stored under name, or an empty string when there is none.
std::string headerValue(const RunningService::Reply& reply, const std::string& name) {
  const auto it = reply.headers.find(name);
  return it == reply.headers.end() ? std::string() : it->second;
}

// The date parameter is compared with the catalogue's version stamp. Any date that is missing,
// malformed or earlier gets the packed catalogue. An equal or later date gets the up-to-date
// message. A missing or empty key gets the missing-key message whatever the date.
TEST(ServiceDownload, SendsTheCatalogueToOlderListsAndAMessageToCurrentOnes) {
  RunningService service;
  const std::string catalogue = readFileBytes(service.cataloguePath());
  ASSERT_FALSE(catalogue.empty());

  const struct {
    std::string query;
    int code;
    std::string message;  // for 259
  } cases[] = {
      {"key=k1", kReplyCatalogue, ""},                    // no catalogue held yet
      {"key=k1&date=202512312359", kReplyCatalogue, ""},  // older
      {"key=k1&date=202601011159", kReplyCatalogue, ""},  // one minute older
      {"key=k1&date=2026", kReplyCatalogue, ""},          // not a stamp: cannot be current
      {"key=k1&date=" + std::string(kSmallStamp), kReplyMessage, std::string(kUpToDateText)},
      {"key=k1&date=202701010000", kReplyMessage, std::string(kUpToDateText)},
      {"date=202512312359", kReplyMessage, std::string(kMissingKeyText)},
      {"key=&date=202512312359", kReplyMessage, std::string(kMissingKeyText)},
  };
  // Every case is an HTTP 200; the outcome is carried only in the framed code.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.query);
    const auto reply = service.get("/service/get.php?" + c.query);
    ASSERT_EQ(reply.status, 200);
    const Framed framed = unframe(reply.body);
    EXPECT_EQ(framed.code, c.code);
    // The total field counts the whole body, header included. A catalogue of N bytes therefore
    // gives a total of N + 6.
    EXPECT_EQ(framed.total, int64_t(reply.body.size()));
    if (c.code == kReplyCatalogue)
      EXPECT_EQ(framed.payload, catalogue);
    else
      EXPECT_EQ(framed.payload, c.message);
  }
}

TEST(ServiceDownload, PicksUpACatalogueReplacedOnDisk) {
  RunningService service;
  QJsonObject next = smallSource();
  next["version"] = "202602021530";
  // The file is replaced while the service runs, with no restart. The old stamp is now older than
  // the file's version and gets the new bytes; the new stamp gets the message.
  writeCatalogueFile(service.cataloguePath(), next);

  Framed framed = unframe(service.get("/service/get.php?key=k&date=" + std::string(kSmallStamp)).body);
  EXPECT_EQ(framed.code, kReplyCatalogue);
  EXPECT_EQ(framed.payload, readFileBytes(service.cataloguePath()));
  framed = unframe(service.get("/service/get.php?key=k&date=202602021530").body);
  EXPECT_EQ(framed.code, kReplyMessage);

  // Without a catalogue there is nothing to send, and no channel to take notices for.
  QFile::remove(service.cataloguePath());
  // After removal even a request with no date gets a message. Rating channel 10 answers 404
  // because no catalogue lists it any more.
  framed = unframe(service.get("/service/get.php?key=k").body);
  EXPECT_EQ(framed.code, kReplyMessage);
  EXPECT_EQ(framed.payload, kNoCatalogueText);
  EXPECT_EQ(service.get("/service/rate.php?rating=5&id=10").status, 404);
}

TEST(ServiceNotices, RecordsEachAcceptedNoticeWithItsTime) {
  RunningService service;
  // before and after bracket every request in whole seconds, so each stored receive time must fall
  // between them.
  const int64_t before = std::time(nullptr);
  // The expected results follow from this list. Channel 10 is rated twice, with a rating sum of 8.
  // Channel 11 gets two flags, channel 20 one bad.php notice, and there is one submission.
  const char* requests[] = {
      "/service/rate.php?rating=5&id=10",
      "/service/rate.php?rating=3&id=10",
      "/service/flag.php?flag=duplicate&id=11",
      "/service/flag.php?flag=ok&id=11",
      "/service/bad.php?channel_id=20",
      // As the program sends it: "?&", blanks as %20, everything else unescaped, including a
      // second "?", a "+" and a "|" in the comment; non-ASCII letters percent-encoded.
      "/service/new2.php?&group=2&name=Caf%C3%A9%20Radio&url=http://radio.example/live?id=4+5&bitrate=128"
      "&type=1&homepage=&country=1&genre=1&comment=best%20|%20of%2080s",
  };
  for (const char* path : requests) {
    SCOPED_TRACE(path);
    const auto reply = service.get(path);
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, "OK\n");
  }
  const int64_t after = std::time(nullptr);

  // One row for each request kind, in the order ratings, flags, bad notices, submissions.
  EXPECT_EQ(service.rowCounts(), (std::array<int64_t, 4>{2, 2, 1, 1}));
  const auto store = service.openStore();
  std::string error;
  // With before - 1 as the cut-off nothing is counted, and with after everything is. Each notice's
  // stamp therefore lies within the bracket.
  EXPECT_TRUE(store->totals(before - 1, &error)->empty()) << "nothing is stamped before it arrived";
  const auto totals = *store->totals(after, &error);
  ASSERT_EQ(totals.size(), 3u);
  EXPECT_EQ(totals.at(10).ratingSum, 8);
  EXPECT_EQ(totals.at(10).ratingCount, 2);
  // The two flags fill slots 0 and 3, and the bad.php notice fills slot 1.
  EXPECT_EQ(totals.at(11).counters, (std::array<int64_t, 5>{1, 0, 0, 1, 0}));
  EXPECT_EQ(totals.at(20).counters, (std::array<int64_t, 5>{0, 1, 0, 0, 0}));

  const auto submissions = *store->submissions(&error);
  ASSERT_EQ(submissions.size(), 1u);
  const SubmissionNotice& s = submissions[0].notice;
  EXPECT_EQ(s.group, 2);
  EXPECT_EQ(s.name, "Caf\xc3\xa9 Radio");
  // The "+" after the second "?" survives as a literal plus rather than turning into a space.
  EXPECT_EQ(s.url, "http://radio.example/live?id=4+5");
  EXPECT_EQ(s.bitrate, 128);
  EXPECT_EQ(s.type, 1);
  EXPECT_EQ(s.homepage, "");
  // A "|" is accepted in the comment, although the case table refuses one in the URL.
  EXPECT_EQ(s.comment, "best | of 80s");
  EXPECT_GE(submissions[0].receivedAt, before);
  EXPECT_LE(submissions[0].receivedAt, after);
}

TEST(ServiceNotices, RefusesInvalidOnesAndRecordsNothing) {
  RunningService service;
  const std::string submission =
      "/service/new2.php?&group=1&name=N&url=http://s/x&bitrate=64&type=1&homepage=&country=1&genre=1&comment=c";
  // Replaces the first occurrence of from in the valid submission. from must occur, because
  // std::string::replace throws std::out_of_range when find returns npos.
  auto replace = [&](const std::string& from, const std::string& to) {
    std::string s = submission;
    return s.replace(s.find(from), from.size(), to);
  };
  // 400 means the request is malformed or out of bounds. 404 means it is well-formed but names a
  // channel that the catalogue lacks. Ids 12 and 31 are absent, and 99999999999 does not fit in 32
  // bits.
  const struct {
    std::string path;
    int status;
  } cases[] = {
      {"/service/rate.php?rating=0&id=10", 400},
      {"/service/rate.php?rating=6&id=10", 400},
      {"/service/rate.php?rating=five&id=10", 400},
      {"/service/rate.php?rating=5", 400},
      {"/service/rate.php?id=10", 400},
      {"/service/rate.php?rating=5&id=-10", 400},
      {"/service/rate.php?rating=5&id=1e1", 400},
      {"/service/rate.php?rating=5&id=99999999999", 400},
      {"/service/rate.php?rating=5&id=12", 404},  // not in the catalogue
      {"/service/flag.php?flag=OK&id=10", 400},
      {"/service/flag.php?flag=works&id=10", 400},
      {"/service/flag.php?flag=spam", 400},
      {"/service/flag.php?flag=spam&id=31", 404},
      {"/service/bad.php?id=10", 400},
      {"/service/bad.php?channel_id=ten", 400},
      {replace("&url=http://s/x", ""), 400},
      {replace("name=N", "name="), 400},
      {replace("name=N", "name=" + std::string(256, 'n')), 400},
      {replace("url=http://s/x", "url=http://s/" + std::string(1100, 'x')), 400},
      {replace("group=1", "group=4"), 400},
      {replace("group=1", "group=0"), 400},
      {replace("type=1", "type=3"), 400},
      {replace("bitrate=64", "bitrate=-64"), 400},
      {replace("url=http://s/x", "url=http://s/a|b"), 400},
      {replace("comment=c", "comment=line%0Aline"), 400},
      {replace("name=N", "name=N%00"), 400},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.substr(0, 120));
    EXPECT_EQ(service.get(c.path).status, c.status);
  }
  // None of the refusals left a row behind.
  EXPECT_EQ(service.rowCounts(), (std::array<int64_t, 4>{0, 0, 0, 0}));
  // The same submission with its fields in bounds is taken.
  EXPECT_EQ(service.get(replace("name=N", "name=" + std::string(255, 'n'))).status, 200);
  EXPECT_EQ(service.rowCounts()[3], 1);
}

TEST(ServiceLimits, RefusesAClientBeyondItsRateAndRecordsNothingForIt) {
  ServiceOptions options;
  options.ratePerSecond = 1;
  options.rateBurst = 3;
  RunningService service(smallSource(), options);
  // With a burst of 3 and a refill of 1 per second, three back-to-back requests pass. The fourth
  // arrives before a token is refilled and is refused. The rating count of 3 shows that it was not
  // stored.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(service.get("/service/rate.php?rating=4&id=10").status, 200);
  const auto refused = service.get("/service/rate.php?rating=4&id=10");
  EXPECT_EQ(refused.status, 429);
  EXPECT_EQ(service.rowCounts()[0], 3);
}

TEST(ServiceLimits, RefusesOversizedRequestLines) {
  RunningService service;
  // A 9000-character comment makes the request line too long, so it gets 414 and no submission
  // row.
  const std::string longComment(9000, 'c');
  EXPECT_EQ(service
                .get("/service/new2.php?&group=1&name=N&url=u&bitrate=1&type=1&homepage=&country=1&genre=1&comment=" +
                     longComment)
                .status,
            414);
  EXPECT_EQ(service.rowCounts()[3], 0);
}

TEST(ServiceMedia, ServesFilesWholeAndByRangeAndNothingOutsideTheFolder) {
  RunningService service;
  QDir().mkpath(service.dir() + "/media");
  QByteArray bytes;
  // char(i * 7) wraps past 127, so the file holds every byte value, including non-ASCII ones.
  for (int i = 0; i < 5000; ++i) bytes.append(char(i * 7));
  QFile file(service.dir() + "/media/tone.wav");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
  file.close();

  auto whole = service.get("/media/tone.wav");
  ASSERT_EQ(whole.status, 200);
  EXPECT_EQ(whole.body, bytes.toStdString());
  EXPECT_EQ(headerValue(whole, "Content-Type"), "audio/wav");
  EXPECT_EQ(headerValue(whole, "Content-Length"), "5000");

  // An HTTP range is inclusive, so 1000-1999 covers 1000 bytes, which is bytes.mid(1000, 1000).
  auto part = service.get("/media/tone.wav", {{"Range", "bytes=1000-1999"}});
  ASSERT_EQ(part.status, 206);
  EXPECT_EQ(part.body, bytes.mid(1000, 1000).toStdString());
  EXPECT_EQ(headerValue(part, "Content-Range"), "bytes 1000-1999/5000");

  EXPECT_EQ(service.get("/media/missing.wav").status, 404);
  // Because the client does not escape, both the encoded "..%2F" and the raw "../" reach the
  // server. Both must stay inside the media folder, as must a dot-file.
  EXPECT_EQ(service.get("/media/..%2Fnotices.sqlite").status, 404);
  EXPECT_EQ(service.get("/media/.hidden").status, 404);
  EXPECT_EQ(service.get("/media/../channels.dat").status, 404);
}

TEST(ServiceLog, WritesOneLineForEveryRequestWithoutTheQuery) {
  RunningService service;
  // Any lines the service logged at startup are counted first, so the three request lines are
  // indexed from startLines.
  const size_t startLines = service.logLinesOnce(1).size();
  service.get("/service/get.php?key=secret-key-123");
  service.get("/service/rate.php?rating=9&id=10");
  service.get("/nothing-here");
  auto lines = service.logLinesOnce(startLines + 3);
  ASSERT_EQ(lines.size(), startLines + 3);
  // and no more than one each
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(service.logLines().size(), startLines + 3);
  EXPECT_NE(lines[startLines].find("/service/get.php 200"), std::string::npos) << lines[startLines];
  // A rating of 9 is out of range, hence 400.
  EXPECT_NE(lines[startLines + 1].find("/service/rate.php 400"), std::string::npos) << lines[startLines + 1];
  EXPECT_NE(lines[startLines + 2].find("/nothing-here 404"), std::string::npos) << lines[startLines + 2];
  for (const auto& line : lines) EXPECT_EQ(line.find("secret-key-123"), std::string::npos) << line;
}

}  // namespace
