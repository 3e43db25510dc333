// The main window with its real player: a channel plays from a loopback server, and a channel
// that fails shows the error and reaches the service as a bad-channel report.

#include "player/loopback_media.h"
#include "app/program.h"
#include "player/player.h"
#include "settings/service_settings.h"
#include "shell/main_window.h"
#include "shell/window_start.h"
#include "support/mapped_libraries.h"
#include "support/recording_prompts.h"
#include "support/temp_data.h"

#include <QJsonArray>
#include <QLabel>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

namespace {

// Serves the tone and records the service requests it receives.
class LoopbackService {
 public:
  // Registers two routes: the tone, built anew by makeWav for each request, and any path under
  // /service/, whose target (path with its query) is kept so the test can check which reports
  // arrived.
  LoopbackService() {
    server_.Get("/tone.wav", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(makeWav(30), "audio/wav");
    });
    // This handler runs on the server's own thread, so the list is guarded by the same mutex that
    // requests() takes.
    server_.Get("/service/.*", [this](const httplib::Request& request, httplib::Response& response) {
      std::lock_guard lock(mutex_);
      requests_.push_back(request.target);
      response.set_content("ok", "text/plain");
    });
    // Binding first fixes the port before any request, so url() can be used at once;
    // listen_after_bind then serves on its own thread until the destructor calls stop().
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  ~LoopbackService() {
    // stop() makes listen_after_bind return, so the join does not wait forever.
    server_.stop();
    thread_.join();
  }
  QString url(const char* path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(path); }
  // Copies the targets under the lock, so the test can poll this while the server thread appends.
  QStringList requests() {
    std::lock_guard lock(mutex_);
    QStringList out;
    for (const std::string& r : requests_) out << QString::fromStdString(r);
    return out;
  }

 private:
  httplib::Server server_;
  std::mutex mutex_;
  std::vector<std::string> requests_;
  int port_ = 0;
  std::thread thread_;
};

}  // namespace

class MainWindowPlaybackTest : public QObject {
  Q_OBJECT

 private slots:
  void playsAChannelAndReportsOneThatFails() {
    LoopbackService service;
    TempData data;
    RecordingPrompts prompts;
    clearProgramEndRequest();
    // Points the program's service at this server, so a bad-channel report lands in requests().
    QVERIFY(SettingsStore(data.settingsPath()).writeString(kServiceGroup, kServiceAddressValue, service.url("")).ok());
    data.writeCatalogue(
        QJsonObject{{"version", versionStampDaysAgo(1)},
                    {"tv", QJsonArray{channelJson(1, "Tone", 128, 1, 1, service.url("/tone.wav")),
                                      channelJson(2, "Missing", 128, 1, 1, service.url("/missing.wav"))}}});

    Program program(ProgramOptions{.settingsPath = data.settingsPath()});
    MainWindow& form = program.window();
    QVERIFY(program.player());
    QVERIFY(startWindow(form));

    auto* list = form.findChild<QTableView*>(QStringLiteral("MainAdvListView"));
    auto* status = form.findChild<QLabel*>(QStringLiteral("StatusHTMLabel"));
    auto* start = form.findChild<QToolButton*>(QStringLiteral("StartAdvGlowButton"));
    QVERIFY(list && status && start);

    // The media engine is loaded by the first channel chosen, not by the start.
    QVERIFY(libraryMapped("libQt6Core.so"));
    QVERIFY(!libraryMapped("libmpv.so"));
    list->selectRow(1);  // "Tone" after the sort by name
    QVERIFY(libraryMapped("libmpv.so"));
    QTRY_VERIFY_WITH_TIMEOUT(status->text().contains(QStringLiteral("Ready")), 10000);
    start->click();
    QTRY_VERIFY_WITH_TIMEOUT(status->text().contains(QStringLiteral("Playing")), 10000);
    QCOMPARE(start->text(), QStringLiteral("STOP CHANNEL"));

    list->selectRow(0);  // "Missing"
    form.playCurrent();
    // The missing file gets a 404 from the server; the error text must name it, and the report
    // must carry channel id 2.
    QTRY_VERIFY_WITH_TIMEOUT(!prompts.texts.isEmpty(), 10000);
    QVERIFY2(prompts.texts.first().contains(QStringLiteral("404")), qPrintable(prompts.texts.first()));
    QTRY_VERIFY_WITH_TIMEOUT(service.requests().contains(QStringLiteral("/service/bad.php?channel_id=2")), 10000);
  }
};

QTEST_MAIN(MainWindowPlaybackTest)
#include "main_window_playback_test.moc"
