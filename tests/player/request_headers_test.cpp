// A channel's request headers with the real libmpv (null outputs) and a loopback server that
// refuses a guarded address (403) without the user agent, referrer, origin and cookie it wants:
// one flow through the metafile reader, a metafile's mirrors and mpv, then the same address and
// an open one without headers, which must get nothing of the channel before them.

#include "loopback_media.h"
#include "player/mpv_player.h"
#include "player/player.h"

#include <QTest>
#include <set>

namespace {

constexpr int kWait = 15000;

const QByteArray kAgent = "TestAgent/2.1 (compatible; Tellvane)";
const QByteArray kReferrer = "http://portal.example/watch?id=7";
const QByteArray kOrigin = "http://portal.example";
const QByteArray kCookie = "session=a1, theme=dark";  // a comma must not split the header

std::string valueOf(const httplib::Headers& headers, const char* name) {
  const auto it = headers.find(name);
  return it == headers.end() ? "(none)" : it->second;
}

bool hasAny(const httplib::Headers& headers, std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (headers.count(name)) return true;
  return false;
}

}  // namespace

class RequestHeadersTest : public QObject {
  Q_OBJECT

 private slots:
  void headersGoWithTheirChannelOnly();

 private:
  // Loads and plays path until it plays or fails; lastRequests_ then holds the headers of the
  // requests it caused.
  PlayerState::Kind playUntilSettled(const std::string& path, const StreamHeaders& headers);

  LoopbackMediaServer server_;
  std::unique_ptr<Player> player_;
  std::vector<httplib::Headers> lastRequests_;
};

PlayerState::Kind RequestHeadersTest::playUntilSettled(const std::string& path, const StreamHeaders& headers) {
  const size_t before = server_.requestHeaders().size();
  player_->load(QString::fromStdString(server_.url(path)), StopAction::Stop, headers);
  player_->play();
  // The caller compares the state it ends in.
  (void)QTest::qWaitFor(
      [&] {
        const PlayerState::Kind kind = player_->state().kind;
        return kind == PlayerState::Kind::Playing || kind == PlayerState::Kind::Error;
      },
      kWait);
  const std::vector<httplib::Headers> all = server_.requestHeaders();
  lastRequests_.assign(all.begin() + qsizetype(before), all.end());
  return player_->state().kind;
}

void RequestHeadersTest::headersGoWithTheirChannelOnly() {
  using Kind = PlayerState::Kind;
  server_.serve("/open.wav", makeWav(30), "audio/wav");
  server_.serve("/guarded.wav", makeWav(30), "audio/wav");
  // A metafile whose first mirror is gone: both mirrors must be asked with the headers.
  server_.serve("/guarded.asx",
                "<asx><entry><ref href=\"" + server_.url("/gone.wav") + "\"/><ref href=\"" +
                    server_.url("/guarded.wav") + "\"/></entry></asx>",
                "video/x-ms-asf");
  const httplib::Headers wanted = {{"User-Agent", kAgent.toStdString()},
                                   {"Referer", kReferrer.toStdString()},
                                   {"Origin", kOrigin.toStdString()},
                                   {"Cookie", kCookie.toStdString()}};
  server_.requireHeaders("/guarded.asx", wanted);
  server_.requireHeaders("/guarded.wav", wanted);

  MpvPlayerOptions options;
  options.audioOutput = QStringLiteral("null");
  options.video = false;
  options.networkTimeoutSeconds = 5;
  options.reconnectDelaysMs = {};
  player_ = std::make_unique<Player>([options] { return MpvPlayer::create(options); });

  auto agents = [](const std::vector<httplib::Headers>& requests) {
    std::set<std::string> seen;
    for (const httplib::Headers& headers : requests) seen.insert(valueOf(headers, "User-Agent"));
    return seen;
  };

  // Before any channel with headers: the user agents the reader and mpv send of their own.
  QCOMPARE(playUntilSettled("/open.wav", {}), Kind::Playing);
  const std::set<std::string> ownAgents = agents(lastRequests_);
  QVERIFY(!ownAgents.empty());

  StreamHeaders channel;
  channel.userAgent = kAgent;
  channel.referrer = kReferrer;
  channel.others = {{"Origin", kOrigin}, {"Cookie", kCookie}, {"X-Note", "first\r\nX-Injected: 1"}};
  QCOMPARE(playUntilSettled("/guarded.asx", channel), Kind::Playing);
  QCOMPARE(player_->state().errorText, QString());
  QVERIFY(!server_.requests("/gone.wav").empty());
  QVERIFY(!server_.requests("/guarded.wav").empty());
  for (const httplib::Headers& headers : lastRequests_) {
    for (const auto& [name, value] : wanted) QCOMPARE(valueOf(headers, name.c_str()), value);
    // The value with a line break is dropped whole: neither it nor what it would smuggle in.
    QVERIFY(!hasAny(headers, {"X-Note", "X-Injected"}));
  }

  // The same address without the headers is refused, and nothing of the channel goes along.
  QCOMPARE(playUntilSettled("/guarded.wav", {}), Kind::Error);
  QVERIFY2(player_->state().errorText.contains(QLatin1String("403")), qPrintable(player_->state().errorText));
  QVERIFY(!lastRequests_.empty());
  for (const httplib::Headers& headers : lastRequests_) QVERIFY(!hasAny(headers, {"Referer", "Origin", "Cookie"}));
  QCOMPARE(agents(lastRequests_), ownAgents);

  QCOMPARE(playUntilSettled("/open.wav", {}), Kind::Playing);
  for (const httplib::Headers& headers : lastRequests_) QVERIFY(!hasAny(headers, {"Referer", "Origin", "Cookie"}));
  QCOMPARE(agents(lastRequests_), ownAgents);
  player_.reset();
}

QTEST_MAIN(RequestHeadersTest)
#include "request_headers_test.moc"
