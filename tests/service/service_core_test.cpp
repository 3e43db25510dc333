/*
 * Unit-tests the pure helpers behind the service: size and progress texts, the download reply
 * framing, the query and URL builders, and the service settings with their defaults. Most tests
 * run a table of cases through one function and compare the result exactly, naming the case in the
 * failure message. Only the settings test touches disk, through a temporary data folder, and it
 * shows that values are read from the store at each call.
 */
#include "service/download_reply.h"
#include "service/service_urls.h"
#include "settings/service_settings.h"
#include "settings/view_settings.h"
#include "support/temp_data.h"

#include <gtest/gtest.h>
#include <QtEndian>

namespace {

// Lays out a 2-byte little-endian code, a 4-byte little-endian total length and the payload; the
// total defaults to the real one, 6 plus the payload, so code 258 with "abcd" states 10, and a
// case can pass a wrong total on purpose.
QByteArray framedBytes(uint16_t code, const QByteArray& payload, std::optional<int32_t> total = std::nullopt) {
  QByteArray reply(6, '\0');
  qToLittleEndian<uint16_t>(code, reply.data());
  qToLittleEndian<int32_t>(total.value_or(static_cast<int32_t>(6 + payload.size())), reply.data() + 2);
  return reply + payload;
}

}  // namespace

// Under 1024 bytes the text is bytes; from 1024 to 999999 it is whole kilobytes of 1024 (999999 /
// 1024 = 976.6 gives 977); from 1000000 it is megabytes of 1000000 with two decimals (268435456
// gives 268.44).
TEST(SizeText, FollowsTheThreeSteps) {
  const struct {
    int64_t bytes;
    const char* text;
  } cases[] = {
      {0, "0 b"},         {512, "512 b"},       {1023, "1023 b"},     {1024, "1 Kb"},
      {1536, "2 Kb"},     {2048, "2 Kb"},       {2560, "2 Kb"},  // "%.0f": halves go to even
      {999999, "977 Kb"}, {1000000, "1.00 Mb"}, {2500000, "2.50 Mb"}, {268435456, "268.44 Mb"},
  };
  for (const auto& c : cases) EXPECT_EQ(sizeText(c.bytes), QString::fromLatin1(c.text)) << c.bytes;
}

TEST(SizeText, ProgressTextFraming) {
  // Both sizes go through sizeText; the leading space and the double space are part of the
  // expected text.
  EXPECT_EQ(progressStatusText(512, 2500000), QStringLiteral(" downloading  512 b of 2.50 Mb ..."));
}

TEST(ProgressPercent, RoundsHalvesToEvenAndNeedsAnExpectedSize) {
  const struct {
    int64_t received;
    int32_t expected;
    std::optional<int> percent;
  } cases[] = {
      {0, 100, 0}, {1, 200, 0}, {3, 200, 2}, {5, 200, 2}, {2, 3, 67}, {100, 100, 100}, {50, 0, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(progressPercent(c.received, c.expected), c.percent) << c.received << "/" << c.expected;
}

// Replies of 6 and 7 bytes are Incomplete even when their total matches, as is any stated total
// other than the real length; code 258 is a catalogue, 259 a message decoded as Windows-1252, any
// other code Unknown.
TEST(ParseDownloadReply, FramingRules) {
  const struct {
    const char* name;
    QByteArray reply;
    DownloadReplyKind kind;
    QString status;
  } cases[] = {
      {"empty", {}, DownloadReplyKind::Incomplete, downloadIncompleteText()},
      {"6 bytes, length matches", framedBytes(258, {}), DownloadReplyKind::Incomplete, downloadIncompleteText()},
      {"7 bytes, length matches", framedBytes(258, "x"), DownloadReplyKind::Incomplete, downloadIncompleteText()},
      {"length too large", framedBytes(258, "abcd", 11), DownloadReplyKind::Incomplete, downloadIncompleteText()},
      {"length too small", framedBytes(258, "abcd", 9), DownloadReplyKind::Incomplete, downloadIncompleteText()},
      {"negative length", framedBytes(258, "abcd", -10), DownloadReplyKind::Incomplete, downloadIncompleteText()},
      {"catalogue", framedBytes(258, "abcd"), DownloadReplyKind::Catalogue, downloadCompleteText()},
      {"message of 8 bytes", framedBytes(259, "OK"), DownloadReplyKind::Message, QStringLiteral("OK")},
      {"message in Windows-1252", framedBytes(259, "Caf\xe9"), DownloadReplyKind::Message, QStringLiteral("Caf\u00e9")},
      {"unknown code", framedBytes(257, "abcd"), DownloadReplyKind::Unknown, unknownProtocolText()},
  };
  for (const auto& c : cases) {
    const DownloadReply reply = parseDownloadReply(c.reply);
    EXPECT_EQ(reply.kind, c.kind) << c.name;
    EXPECT_EQ(statusTextFor(reply), c.status) << c.name;
  }
  // The payload is returned byte for byte after the 6-byte header, zero bytes included.
  EXPECT_EQ(parseDownloadReply(framedBytes(258, QByteArray("\0\1\2", 3))).payload, QByteArray("\0\1\2", 3));
}

// Values are percent-encoded so that only letters, digits and '-', '.', '_', '~' stay as they are;
// a space becomes %20 rather than '+', and UTF-8 bytes are encoded one by one.
TEST(ServiceUrls, PathsAndQueries) {
  Channel channel;
  channel.category = 2;
  channel.name = "My Radio";
  channel.url = "http://host/a b?x=1&y=2#top";
  channel.bitrate = 128;
  channel.playerType = 1;
  channel.homepage = "";
  channel.countryId = 3;
  channel.genreId = 44;
  channel.comment = "best of 80s";
  const struct {
    QByteArray built;
    const char* expected;
  } cases[] = {
      {ratingQuery("5", 17), "/service/rate.php?rating=5&id=17"},
      {flagQuery("duplicate", 100001), "/service/flag.php?flag=duplicate&id=100001"},
      {badChannelQuery(7), "/service/bad.php?channel_id=7"},
      {newChannelQuery(channel),
       "/service/new2.php?&group=2&name=My%20Radio&url=http%3A%2F%2Fhost%2Fa%20b%3Fx%3D1%26y%3D2%23top&bitrate=128"
       "&type=1&homepage=&country=3&genre=44&comment=best%20of%2080s"},
      {downloadQuery("k-1", ""), "/service/get.php?key=k-1"},
      {downloadQuery("k-1", "202612121530"), "/service/get.php?key=k-1&date=202612121530"},
      {downloadQuery("a&b c", "2026"), "/service/get.php?key=a%26b%20c&date=2026"},
      {datePart("1234567890123"), "&date=123456789012"},
      {encodeQueryValue("AZaz09-._~ +/&#=%\xc3\xa9"), "AZaz09-._~%20%2B%2F%26%23%3D%25%C3%A9"},
  };
  // An empty date drops the date parameter, and datePart keeps only the first 12 characters, so 13
  // digits in give 12 out.
  for (const auto& c : cases) EXPECT_EQ(c.built, QByteArray(c.expected));
}

TEST(ServiceUrls, AddressKeepsTheEncodedQuery) {
  // The path is appended after the address's own /base, and the already-encoded query is kept as
  // is, neither decoded nor encoded twice.
  const QUrl url = serviceUrl(QStringLiteral("http://127.0.0.1:8808/base"), "/service/x.php?a=%26%20%23&b=%C3%A9");
  ASSERT_TRUE(url.isValid());
  EXPECT_EQ(url.toEncoded(), QByteArray("http://127.0.0.1:8808/base/service/x.php?a=%26%20%23&b=%C3%A9"));
}

// Unset values fall back to built-in defaults; a stored address loses its trailing slash, and one
// of only spaces counts as unset.
TEST(ServiceSettings, DefaultsAndStoredValuesReadAtUse) {
  TempData data;
  const SettingsStore settings(data.settingsPath());
  EXPECT_EQ(serviceAddress(settings), QStringLiteral("http://127.0.0.1:8808"));
  EXPECT_EQ(serviceAccessKey(settings), QString::fromLatin1(kDefaultAccessKey));
  EXPECT_EQ(productPageUrl(settings), QUrl(QString::fromLatin1(kDefaultProductPage)));

  ASSERT_TRUE(settings.writeString(kServiceGroup, kServiceAddressValue, QStringLiteral("http://svc.test:81/tv/")).ok());
  ASSERT_TRUE(settings.writeString(kServiceGroup, kServiceKeyValue, QStringLiteral("secret-1")).ok());
  ASSERT_TRUE(settings.writeString(kServiceGroup, kProductPageValue, QStringLiteral("https://product.test/page")).ok());
  EXPECT_EQ(serviceAddress(settings), QStringLiteral("http://svc.test:81/tv"));
  EXPECT_EQ(serviceAccessKey(settings), QStringLiteral("secret-1"));
  EXPECT_EQ(productPageUrl(settings), QUrl(QStringLiteral("https://product.test/page")));
  // Kept apart from the view settings.
  EXPECT_FALSE(settings.groupExists(kViewGroup));

  ASSERT_TRUE(settings.writeString(kServiceGroup, kServiceAddressValue, QStringLiteral("  ")).ok());
  EXPECT_EQ(serviceAddress(settings), QStringLiteral("http://127.0.0.1:8808"));
}
