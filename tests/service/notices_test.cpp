/*
 * Drives the rate, flag, bad-channel and new-channel notices against a real local HTTP server and
 * checks the exact request targets it receives. init() starts a fresh server that answers every
 * /service/ path, writes its address into a fresh settings file, and builds a model whose three
 * channels are listed through visibleIndex in a shuffled order. That order lets each test tell a
 * list row from a catalogue position. Tests compare the recorded targets, the decoded query
 * parameters and the user agent, and read the model's ratedPositions and flaggedPositions to see
 * what was kept locally.
 */
#include "service/service_notices.h"
#include "settings/service_settings.h"
#include "shell/notice_menus.h"
#include "support/recording_prompts.h"
#include "support/temp_data.h"
#include "test_server.h"
#include "ui/prompts.h"

#include <QAction>
#include <QMenu>
#include <QtTest>

namespace {

// Fields other than id and name are fixed, so the expected queries below can spell out bitrate
// 128, type 1, country 3 and genre 4.
Channel makeChannel(int32_t id, const char* name) {
  Channel item;
  item.id = id;
  item.name = name;
  item.category = kGroupRadio;
  item.url = "http://127.0.0.1/stream";
  item.bitrate = 128;
  item.playerType = 1;
  item.countryId = 3;
  item.genreId = 4;
  return item;
}

}  // namespace

class NoticesTest : public QObject {
  Q_OBJECT

 private:
  // Recreated in init() for every test, so each starts with an empty settings file, no recorded
  // prompts and a server that has seen nothing.
  std::unique_ptr<TempData> data;
  std::unique_ptr<SettingsStore> settings;
  std::unique_ptr<RecordingPrompts> prompts;
  std::unique_ptr<TestServer> server;
  CatalogueModel model;

  // The notice code reads the address from the settings at each send, so a new address applies to
  // the very next request.
  void pointAt(const QString& address) {
    QVERIFY(settings->writeString(kServiceGroup, kServiceAddressValue, address).ok());
  }
  // Keeps only the raw path-and-query strings, in arrival order, so whole request lists compare at
  // once.
  std::vector<std::string> targets() const {
    std::vector<std::string> out;
    for (const auto& seen : server->seen()) out.push_back(seen.target);
    return out;
  }

 private slots:
  // QtTest runs init() before and cleanup() after each test slot, so every test gets its own
  // server, port and settings file.
  void init() {
    data = std::make_unique<TempData>();
    settings = std::make_unique<SettingsStore>(data->settingsPath());
    prompts = std::make_unique<RecordingPrompts>();
    server = std::make_unique<TestServer>();
    // The handler only answers; the server's pre-routing hook has already recorded the request.
    server->http().Get(R"(/service/.*)", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("thanks", "text/plain");
    });
    server->start();
    // Must follow start(): address() is built from the port that start() binds.
    pointAt(server->address());
    model = CatalogueModel{};
    Channel own = makeChannel(100001, "My Radio");
    own.userDefined = 1;
    // The '?', '&', '=' and '#' in the URL and the '&' in the comment check that each text is
    // encoded as one query value.
    own.url = "http://radio.test/live?a=1&b=2#x";
    own.homepage = "";
    own.comment = "best of 80s & more";
    model.catalogue.channels = {makeChannel(17, "ABC"), makeChannel(42, "Caf\xc3\xa9 TV"), own};
    // Row r shows channels[visibleIndex[r]]: row 0 is position 1 (id 42), row 1 is position 2 (the
    // user's channel, id 100001), row 2 is position 0 (id 17).
    model.visibleIndex = {1, 2, 0};  // rows map to positions in another order
  }
  void cleanup() { server.reset(); }

  void menuItemsSendForTheCurrentRow() {
    QWidget parent;
    int currentRow = 0;  // position 1, id 42
    // The menus read the row through a callback at trigger time, so changing currentRow later
    // changes what every action sends.
    QMenu* rate = createRateMenu(
        &parent, model, [&] { return currentRow; }, *settings);
    QMenu* flag = createFlagMenu(
        &parent, model, [&] { return currentRow; }, *settings);
    QCOMPARE(rate->objectName(), QStringLiteral("Rate1"));
    QCOMPARE(rate->title(), QStringLiteral("Rate Channel"));
    QCOMPARE(flag->objectName(), QStringLiteral("Flag1"));
    QCOMPARE(flag->title(), QStringLiteral("Flag Channel"));

    const struct {
      QMenu* menu;
      const char* item;
      const char* caption;
      const char* target;
    } cases[] = {
        {rate, "N5stars1", "5 stars", "/service/rate.php?rating=5&id=42"},
        {rate, "N4stars1", "4 stars", "/service/rate.php?rating=4&id=42"},
        {rate, "N3stars1", "3 stars", "/service/rate.php?rating=3&id=42"},
        {rate, "N2stars1", "2 stars", "/service/rate.php?rating=2&id=42"},
        {rate, "N1star1", "1 star", "/service/rate.php?rating=1&id=42"},
        {flag, "Workfine1", "Work fine", "/service/flag.php?flag=ok&id=42"},
        {flag, "Notworking1", "Not working", "/service/flag.php?flag=bad&id=42"},
        {flag, "Wronginfo1", "Wrong info", "/service/flag.php?flag=wrong&id=42"},
        {flag, "Duplicate1", "Duplicate", "/service/flag.php?flag=duplicate&id=42"},
        {flag, "Spam1", "Spam", "/service/flag.php?flag=spam&id=42"},
    };
    std::vector<std::string> expected;
    // Each action is found by object name, its caption checked, then triggered; expected grows in
    // the same order, so targets() must show exactly one request per trigger.
    for (const auto& c : cases) {
      auto* action = c.menu->findChild<QAction*>(QLatin1String(c.item));
      QVERIFY2(action, c.item);
      QCOMPARE(action->text(), QLatin1String(c.caption));
      action->trigger();
      expected.push_back(c.target);
    }
    QCOMPARE(targets(), expected);
    // Every request carries the same fixed user agent.
    for (const auto& seen : server->seen()) QCOMPARE(seen.userAgent, std::string("Quorvix/8.1"));
    // Every rating and every flag leaves the position, repeats included.
    QCOMPARE(model.ratedPositions, (std::vector<int32_t>(5, 1)));
    // Five triggers of each menu give five entries of position 1: the row is mapped through
    // visibleIndex before recording, and repeats are not merged.
    QCOMPARE(model.flaggedPositions, (std::vector<int32_t>(5, 1)));

    // Without a current row nothing is sent and nothing recorded.
    currentRow = -1;
    // Compared below against the counts reached above, so any request or record made with row -1
    // would show.
    for (QAction* action : rate->actions()) action->trigger();
    for (QAction* action : flag->actions()) action->trigger();
    QCOMPARE(server->seen().size(), expected.size());
    QCOMPARE(model.ratedPositions.size(), size_t{5});
    QCOMPARE(model.flaggedPositions.size(), size_t{5});
  }

  void reportAndSubmissionForARow() {
    sendBadChannelReport(model, 2, *settings);  // row 2 -> position 0, id 17
    sendNewChannel(model, 1, *settings);        // row 1 -> the user's channel
    const auto seen = server->seen();
    QCOMPARE(seen.size(), size_t{2});
    QCOMPARE(seen[0].target, std::string("/service/bad.php?channel_id=17"));
    // The query starts with "?&" and sends an empty homepage; spaces become %20 and the URL's ':',
    // '/', '?', '=', '&' and '#' are percent-encoded so none splits the query.
    QCOMPARE(seen[1].target,
             std::string("/service/new2.php?&group=2&name=My%20Radio&url=http%3A%2F%2Fradio.test%2Flive%3Fa%3D1%26b%3D2"
                         "%23x&bitrate=128&type=1&homepage=&country=3&genre=4&comment=best%20of%2080s%20%26%20more"));
    // Each text reaches the service as one whole parameter.
    const httplib::Params& params = seen[1].params;
    QCOMPARE(params.find("name")->second, std::string("My Radio"));
    QCOMPARE(params.find("url")->second, std::string("http://radio.test/live?a=1&b=2#x"));
    QCOMPARE(params.find("comment")->second, std::string("best of 80s & more"));
    // No "b" key proves the '&' inside the URL did not split off a parameter of its own.
    QCOMPARE(params.count("b"), size_t{0});
    for (const auto& s : seen) QCOMPARE(s.userAgent, std::string("Quorvix/8.1"));

    // Rows outside the list send nothing.
    sendBadChannelReport(model, -1, *settings);
    // Row 3 is one past the last of the three rows, so the upper bound is checked as well as -1.
    sendNewChannel(model, 3, *settings);
    QCOMPARE(server->seen().size(), size_t{2});
  }

  // Each send must fail quietly with no prompt while ratings and flags are still recorded in the
  // model.
  void unreachableServiceIsSwallowed() {
    pointAt(QStringLiteral("http://127.0.0.1:%1").arg(closedPort()));  // read at use
    // sendRating and sendFlag take a catalogue position, not a row: position 2 is the user's
    // channel, as the id=100001 target below confirms.
    sendRating(model, 2, "4", *settings);
    sendFlag(model, 0, "spam", *settings);
    sendBadChannelReport(model, 0, *settings);
    sendNewChannel(model, 1, *settings);
    QCOMPARE(model.ratedPositions, std::vector<int32_t>{2});
    QCOMPARE(model.flaggedPositions, std::vector<int32_t>{0});
    QVERIFY(prompts->texts.isEmpty());
    QVERIFY(server->seen().empty());

    // Nothing is restarted; the next send reaches the server only because the address is read
    // again.
    pointAt(server->address());
    sendRating(model, 2, "4", *settings);
    QCOMPARE(targets(), std::vector<std::string>{"/service/rate.php?rating=4&id=100001"});
  }
};

QTEST_MAIN(NoticesTest)
#include "notices_test.moc"
