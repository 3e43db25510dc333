/*
 * Tests the download dialog against a local HTTP server whose reply each test chooses. A test
 * calls serve to set the status, body and delivery. respond runs inside the server's request
 * handler, copies that choice under replyMutex, and sends the body in one of three ways: whole, in
 * timed pieces with a declared length, or chunked with no length. init gives every test a fresh
 * data folder, settings that point at the server, an old channels.dat and a set outdated flag;
 * cleanup stops the server. Most tests call whenFinished before run so that run returns once the
 * download ends. They then check the outcome, status text, stored file and the request target the
 * server saw.
 */
#include "dialogs/download_dialog.h"
#include "catalogue_source.h"
#include "dialogs/update_command.h"
#include "service/download_reply.h"
#include "service/http_get.h"
#include "settings/service_settings.h"
#include "shell/data_sequences.h"
#include "support/full_disk.h"
#include "support/recording_prompts.h"
#include "support/temp_data.h"
#include "test_server.h"

#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <chrono>
#include <mutex>

using namespace std::chrono_literals;

namespace {

// How the fake service hands out its reply.
enum class Delivery { Whole, SlowWithLength, Chunked };

// One reply as the server should give it. respond copies it for each request, so a later serve
// call only affects later requests.
struct ServiceReply {
  int status = 200;
  QByteArray body;
  Delivery delivery = Delivery::Whole;
  std::chrono::milliseconds pause = 60ms;  // before each of three parts when slow or chunked
  // Number of pieces the body is cut into for slow or chunked delivery; 10000 bytes in 10 parts
  // gives writes of 1000 bytes each.
  int parts = 3;
};

// Main-window hooks that do nothing except count list refreshes, so the update test can check that
// the reload refreshed the list exactly once.
class NoHooks : public MainWindowHooks {
 public:
  void sortByName() override {}
  void refreshChannelList() override { ++refreshes; }
  DownloadOutcome showDownloadDialog() override { return DownloadOutcome::NotCompleted; }
  int refreshes = 0;
};

// Builds a source with one country, one genre and one channel per name, with ids counting up from
// 10. It parses the source through catalogueSourceFromJson and returns the packed bytes. A parse
// failure ends the run through qFatal, so a broken fixture cannot let a test continue.
QByteArray packedCatalogue(const QString& version, const QStringList& names) {
  QJsonArray tv;
  int id = 10;
  for (const QString& name : names) tv.append(channelJson(id++, name));
  const QJsonObject source{{"version", version},
                           {"countries", QJsonArray{QJsonObject{{"id", 1}, {"name", "Germany"}}}},
                           {"genres", QJsonArray{QJsonObject{{"id", 1}, {"name", "News"}}}},
                           {"tv", tv}};
  QString error;
  const auto parsed = catalogueSourceFromJson(source, &error);
  if (!parsed) qFatal("bad catalogue source: %s", qPrintable(error));
  return packCatalogue(*parsed);
}

// init writes this as channels.dat, and the failure tests compare the file against it to show it
// was not overwritten.
const QByteArray kOldCatalogue = "the catalogue stored before";

}  // namespace

class DownloadDialogTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TempData> data;
  std::unique_ptr<SettingsStore> settings;
  AppState state;  // the program's, as the download dialog and the sequences share it
  std::unique_ptr<RecordingPrompts> prompts;
  std::unique_ptr<TestServer> server;
  // Guards reply: serve writes it from the test and respond reads it inside the server's request
  // handler.
  std::mutex replyMutex;
  ServiceReply reply;

  void serve(ServiceReply next) {
    std::lock_guard lock(replyMutex);
    reply = std::move(next);
  }
  // Copies the reply inside a short lock scope, so the sleeps below never hold the mutex while
  // serve waits.
  void respond(httplib::Response& res) {
    ServiceReply r;
    {
      std::lock_guard lock(replyMutex);
      r = reply;
    }
    res.status = r.status;
    const std::string body = r.body.toStdString();
    // Piece size, rounded up: 10000 bytes in 10 parts gives 1000; 7 bytes in 3 parts gives 3, so
    // the pieces are 3, 3 and 1.
    const size_t part = (body.size() + r.parts - 1) / r.parts;
    switch (r.delivery) {
      case Delivery::Whole: res.set_content(body, "application/octet-stream"); break;
      case Delivery::SlowWithLength:
        // The declared length lets the client compute a percentage. httplib calls the provider
        // with a growing offset until that length is sent, and each call sleeps and then writes at
        // most one piece. The [=] capture copies body, r and part, because the provider runs after
        // respond has returned.
        res.set_content_provider(body.size(), "application/octet-stream",
                                 [=](size_t offset, size_t, httplib::DataSink& sink) {
                                   std::this_thread::sleep_for(r.pause);
                                   return sink.write(body.data() + offset, std::min(part, body.size() - offset));
                                 });
        break;
      case Delivery::Chunked:
        // No length is declared, so the client cannot compute a percentage. One call writes every
        // piece, stops if a write fails because the client has gone, and ends the chunked stream
        // with done.
        res.set_chunked_content_provider("application/octet-stream", [=](size_t, httplib::DataSink& sink) {
          for (size_t offset = 0; offset < body.size(); offset += part) {
            std::this_thread::sleep_for(r.pause);
            if (!sink.write(body.data() + offset, std::min(part, body.size() - offset))) return false;
          }
          sink.done();
          return true;
        });
        break;
    }
  }

  // The caller owns the returned dialog. It shares this test's state and settings, so it downloads
  // from the test server into the test's data folder.
  DownloadDialog* newForm() { return new DownloadDialog(state, *settings); }
  static QPushButton* button(DownloadDialog& form, const char* name) {
    return form.findChild<QPushButton*>(QLatin1String(name));
  }
  static QProgressBar* bar(DownloadDialog& form) { return form.findChild<QProgressBar*>("UpdateAdvProgressBar"); }
  // Once the download of this showing has ended, runs `then` (by default a click on Close).
  static void whenFinished(DownloadDialog& form, std::function<void()> then = {}) {
    // SingleShotConnection lets the hook fire once. A dialog that runs twice needs whenFinished
    // before each run, as the update test does.
    QObject::connect(
        &form, &DownloadDialog::downloadFinished, &form,
        [&form, then] {
          // Queued with a zero timer so the click happens after the downloadFinished emission has
          // returned, not inside it.
          QTimer::singleShot(0, &form, [&form, then] {
            if (then)
              then();
            else
              QTest::mouseClick(button(form, "CloseAdvGlowButton"), Qt::LeftButton);
          });
        },
        Qt::SingleShotConnection);
  }
  // Target of the most recent request, query string included; it requires that the server has seen
  // at least one request.
  std::string lastTarget() const { return server->seen().back().target; }

 private slots:
  void init() {
    data = std::make_unique<TempData>();
    settings = std::make_unique<SettingsStore>(data->settingsPath());
    prompts = std::make_unique<RecordingPrompts>();
    // Reset so that a catalogue or flag loaded by an earlier test cannot carry over.
    state = AppState{};
    state.dataHome = data->dataHome();
    // Set so the tests can see whether closing with Close clears it.
    state.catalogueOutdated = true;
    data->writeFile(QStringLiteral("channels.dat"), kOldCatalogue);

    server = std::make_unique<TestServer>();
    // Every catalogue request is answered with whatever serve last set.
    server->http().Get("/service/get.php", [this](const httplib::Request&, httplib::Response& res) { respond(res); });
    // The capture holds the rest of the path, so /moved/service/get.php redirects to
    // /service/get.php; redirectFollowed relies on this.
    server->http().Get(R"(/moved(/.*))", [](const httplib::Request& req, httplib::Response& res) {
      res.set_redirect(req.target.substr(std::string("/moved").size()));
    });
    server->start();
    // Points the service address at this test's server; each settings write must report ok.
    QVERIFY(settings->writeString(kServiceGroup, kServiceAddressValue, server->address()).ok());
    QVERIFY(settings->writeString(kServiceGroup, kServiceKeyValue, QStringLiteral("key-1")).ok());
    QVERIFY(
        settings->writeString(kServiceGroup, kProductPageValue, QStringLiteral("https://product.test/tellvane")).ok());
  }
  // Stops the server before the next init starts a new one.
  void cleanup() { server.reset(); }

  // A fresh dialog, before any run, shows its titles, Ready, and a bar ranging from 0 to 100.
  void controls() {
    std::unique_ptr<DownloadDialog> form(newForm());
    QCOMPARE(form->windowTitle(), QStringLiteral("update list ..."));
    QCOMPARE(form->findChild<QLabel*>("StatusLabel")->text(), QStringLiteral("Status:"));
    QCOMPARE(form->statusText(), QStringLiteral("Ready"));
    QCOMPARE(bar(*form)->minimum(), 0);
    QCOMPARE(bar(*form)->maximum(), 100);
    QCOMPARE(button(*form, "CloseAdvGlowButton")->text(), QStringLiteral("Close"));
    QCOMPARE(button(*form, "CancelAdvGlowButton")->text(), QStringLiteral("Cancel"));
  }

  void updateCommandStoresReloadsAndOffersThePage() {
    const QByteArray packed = packedCatalogue(QStringLiteral("202612121530"), {"Alpha", "Beta", "Gamma"});
    const QByteArray framed = framedReply(kReplyCatalogue, packed);
    serve({200, framed, Delivery::SlowWithLength});
    // A loaded catalogue's stamp is sent as the date parameter, as the expected first target
    // shows.
    state.model.catalogue.versionStamp = "202612010000";

    NoHooks hooks;
    DataSequences sequences(state, *settings, hooks);
    std::unique_ptr<DownloadDialog> form(newForm());
    QList<QPair<int, QString>> shown;  // bar and status after each chunk
    // Records the bar and status on each progress signal, while the slow delivery's pieces arrive.
    connect(form.get(), &DownloadDialog::transferProgress, this, [&] {
      shown.append({bar(*form)->value(), form->statusText()});
    });
    // Yes to the question asked after the update, which opens the configured product page.
    prompts->answers = {true};
    whenFinished(*form);
    const DownloadOutcome result =
        runUpdateCommand(*form, *settings, [&] { sequences.reloadData(ReloadVariant::Command); });

    QCOMPARE(result, DownloadOutcome::Completed);
    QCOMPARE(form->statusText(), QStringLiteral("Complete!"));
    QCOMPARE(data->readFile(QStringLiteral("channels.dat")), packed);
    QCOMPARE(lastTarget(), std::string("/service/get.php?key=key-1&date=202612010000"));
    QCOMPARE(server->seen().back().userAgent, std::string("Quorvix/5.1"));
    // Progress: the size texts, ending at the whole reply.
    QVERIFY2(shown.size() >= 2, "the slow reply came in one piece");
    // A first value below 100 shows the bar moved in steps rather than jumping at the end.
    QVERIFY(shown.first().first < 100);
    // The size text counts the whole framed reply, not only the packed catalogue inside it.
    const QString size = sizeText(framed.size());
    QCOMPARE(shown.last(), qMakePair(100, QStringLiteral(" downloading  %1 of %1 ...").arg(size)));
    // Reloaded from the new file.
    QCOMPARE(state.model.catalogue.versionStamp, QByteArray("202612121530"));
    QCOMPARE(state.model.catalogue.channels.size(), size_t{3});
    QCOMPARE(hooks.refreshes, 1);
    // The reload after a completed download clears the outdated flag.
    QVERIFY(!state.catalogueOutdated);
    QCOMPARE(prompts->questions, QStringList{updatedQuestion()});
    QCOMPARE(prompts->icons.last(), PromptIcon::Question);
    QCOMPARE(prompts->opened, QList<QUrl>{QUrl(QStringLiteral("https://product.test/tellvane"))});

    // The same dialog runs a new download at its next showing; No opens nothing.
    serve({200, framedReply(kReplyCatalogue, packedCatalogue(QStringLiteral("202612131530"), {"Delta"}))});
    // No this time, so the count of opened pages must stay at one.
    prompts->answers = {false};
    whenFinished(*form);
    QCOMPARE(runUpdateCommand(*form, *settings, [&] { sequences.reloadData(ReloadVariant::Command); }),
             DownloadOutcome::Completed);
    // The date now carries the first download's stamp, which shows that the reload replaced
    // versionStamp.
    QCOMPARE(lastTarget(), std::string("/service/get.php?key=key-1&date=202612121530"));
    QCOMPARE(state.model.catalogue.channels.size(), size_t{1});
    QCOMPARE(prompts->opened.size(), 1);
  }

  void replyOutcomes_data() {
    QTest::addColumn<int>("httpStatus");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("status");
    QTest::addColumn<DownloadOutcome>("outcome");
    // Rows with code 259 show the body text as the status; only the one reading Complete! counts
    // as Completed.
    QTest::newRow("message") << 200 << framedReply(259, "Service closed for maintenance")
                             << QStringLiteral("Service closed for maintenance") << DownloadOutcome::NotCompleted;
    QTest::newRow("message of 8 bytes") << 200 << framedReply(259, "OK") << QStringLiteral("OK")
                                        << DownloadOutcome::NotCompleted;
    QTest::newRow("message reading Complete!")
        << 200 << framedReply(259, "Complete!") << QStringLiteral("Complete!") << DownloadOutcome::Completed;
    QTest::newRow("unknown code") << 200 << framedReply(260, "payload") << QStringLiteral("Unknown protocol")
                                  << DownloadOutcome::NotCompleted;
    // Short replies, and one whose length argument of 100 disagrees with its payload, all end as
    // Incomplete download.
    QTest::newRow("6 bytes") << 200 << framedReply(258, "") << QStringLiteral("Incomplete download")
                             << DownloadOutcome::NotCompleted;
    QTest::newRow("7 bytes") << 200 << framedReply(258, "x") << QStringLiteral("Incomplete download")
                             << DownloadOutcome::NotCompleted;
    QTest::newRow("length disagrees") << 200 << framedReply(258, "payload", 100)
                                      << QStringLiteral("Incomplete download") << DownloadOutcome::NotCompleted;
    // An HTTP error shows the server's reason phrase, whatever the body holds.
    QTest::newRow("HTTP 404") << 404 << framedReply(258, "payload") << QStringLiteral("server replied: Not Found")
                              << DownloadOutcome::NotCompleted;
  }
  void replyOutcomes() {
    QFETCH(int, httpStatus);
    QFETCH(QByteArray, body);
    QFETCH(QString, status);
    QFETCH(DownloadOutcome, outcome);
    serve({httpStatus, body});
    std::unique_ptr<DownloadDialog> form(newForm());
    whenFinished(*form);
    QCOMPARE(form->run(), outcome);
    // The status may carry a prefix, so only its end is compared; on failure the whole text is
    // printed.
    QVERIFY2(form->statusText().endsWith(status), qPrintable(form->statusText()));
    QCOMPARE(data->readFile(QStringLiteral("channels.dat")), kOldCatalogue);
    QCOMPARE(lastTarget(), std::string("/service/get.php?key=key-1"));  // no catalogue loaded: no date
    QVERIFY(!state.catalogueOutdated);                             // Close clears it whatever the outcome
    // Every row ends with the bar at 100.
    QCOMPARE(bar(*form)->value(), 100);
  }

  void cancelHalfWayLeavesTheFile() {
    // 10000 bytes in 10 pieces, with 100 ms before each, keep the transfer running long enough to
    // cancel after the first piece.
    serve({200, framedReply(kReplyCatalogue, QByteArray(10000, 'c')), Delivery::Chunked, 100ms, 10});
    std::unique_ptr<DownloadDialog> form(newForm());
    QPushButton* cancel = button(*form, "CancelAdvGlowButton");
    QPushButton* close = button(*form, "CloseAdvGlowButton");
    QStringList afterClick;
    // On the first progress signal only, a queued click on Cancel. The status and button
    // visibility are recorded right after the click.
    connect(
        form.get(), &DownloadDialog::transferProgress, this,
        [&] {
          QTimer::singleShot(0, form.get(), [&] {
            QVERIFY(cancel->isVisible() && !close->isVisible());
            QTest::mouseClick(cancel, Qt::LeftButton);
            afterClick << form->statusText() << QString::number(close->isVisible())
                       << QString::number(cancel->isVisible());
          });
        },
        Qt::SingleShotConnection);
    QSignalSpy finished(form.get(), &DownloadDialog::downloadFinished);
    form->show();  // not modal: the test waits for the end itself
    // The wait ends when the transfer stops after the cancel, or fails after 10 s.
    QVERIFY(finished.wait(10000));
    QCOMPARE(afterClick, QStringList({"Interrupted", "1", "0"}));
    // When the transfer ends, the Interrupted status is replaced by the closed-transfer text.
    QCOMPARE(form->statusText(), transferClosedText());
    QCOMPARE(data->readFile(QStringLiteral("channels.dat")), kOldCatalogue);
    QVERIFY(close->isVisible());
    QTest::mouseClick(close, Qt::LeftButton);
    QCOMPARE(form->outcome(), DownloadOutcome::NotCompleted);
  }

  void redirectFollowed() {
    const QByteArray packed = packedCatalogue(QStringLiteral("202612121530"), {"Alpha"});
    serve({200, framedReply(kReplyCatalogue, packed)});
    // The service address gains the /moved prefix, so the first request is answered with a
    // redirect.
    QVERIFY(
        settings->writeString(kServiceGroup, kServiceAddressValue, server->address() + QStringLiteral("/moved")).ok());
    std::unique_ptr<DownloadDialog> form(newForm());
    whenFinished(*form);
    QCOMPARE(form->run(), DownloadOutcome::Completed);
    QCOMPARE(data->readFile(QStringLiteral("channels.dat")), packed);
    const auto seen = server->seen();
    // First the redirected request, then the followed one; neither has a date, since no catalogue
    // is loaded.
    QCOMPARE(seen.front().target, std::string("/moved/service/get.php?key=key-1"));
    QCOMPARE(seen.back().target, std::string("/service/get.php?key=key-1"));
  }

  void withoutLengthTheBarStaysStill() {
    const QByteArray packed = packedCatalogue(QStringLiteral("202612121530"), {"Alpha", "Beta"});
    // Chunked delivery gives no length, so the progress handler never sees the bar leave 0 or the
    // status leave Ready. The set collapses repeats into one entry.
    serve({200, framedReply(kReplyCatalogue, packed), Delivery::Chunked});
    std::unique_ptr<DownloadDialog> form(newForm());
    QSet<QString> shown;
    connect(form.get(), &DownloadDialog::transferProgress, this,
            [&] { shown << QStringLiteral("%1 %2").arg(bar(*form)->value()).arg(form->statusText()); });
    whenFinished(*form);
    QCOMPARE(form->run(), DownloadOutcome::Completed);
    QCOMPARE(shown, QSet<QString>{QStringLiteral("0 Ready")});
    QCOMPARE(form->statusText(), QStringLiteral("Complete!"));
    QCOMPARE(bar(*form)->value(), 100);
    QCOMPARE(data->readFile(QStringLiteral("channels.dat")), packed);
  }

  void closeBoxDuringTransferIsNotCompletedAndKeepsOutdated() {
    const QByteArray packed = packedCatalogue(QStringLiteral("202612121530"), {"Alpha"});
    // The first progress signal queues a close of the window, long before the slow transfer ends.
    serve({200, framedReply(kReplyCatalogue, packed), Delivery::SlowWithLength, 100ms});
    std::unique_ptr<DownloadDialog> form(newForm());
    connect(
        form.get(), &DownloadDialog::transferProgress, this,
        [&] { QTimer::singleShot(0, form.get(), [&] { form->close(); }); }, Qt::SingleShotConnection);
    QCOMPARE(form->run(), DownloadOutcome::NotCompleted);
    // The transfer ran to its end and stored the file; it is loaded only by a later load.
    QCOMPARE(form->statusText(), QStringLiteral("Complete!"));
    QCOMPARE(data->readFile(QStringLiteral("channels.dat")), packed);
    // Closing the window instead of clicking Close leaves the flag set.
    QVERIFY(state.catalogueOutdated);
  }

  void storeFailureIsShownAndNotComplete() {
    // Replaces the folder with an empty file of the same name, so creating the folder fails.
    QDir(data->tellvaneDir()).removeRecursively();
    QFile blocker(data->tellvaneDir());  // a file where the folder belongs
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    serve({200, framedReply(kReplyCatalogue, "payload")});
    std::unique_ptr<DownloadDialog> form(newForm());
    whenFinished(*form);
    QCOMPARE(form->run(), DownloadOutcome::NotCompleted);
    QVERIFY2(form->statusText().startsWith(QStringLiteral("Cannot create the folder")), qPrintable(form->statusText()));
  }

  void fullDiskKeepsTheOldCatalogueAndSaysWhy() {
    serve({200, framedReply(kReplyCatalogue, packedCatalogue(QStringLiteral("202612121530"), {"Alpha"}))});
    std::unique_ptr<DownloadDialog> form(newForm());
    whenFinished(*form);
    DownloadOutcome outcome = DownloadOutcome::Completed;
    {
      // The size limit is the old file's size and applies only during this run; the write of the
      // new file fails with File too large.
      const FileSizeLimit fullDisk(kOldCatalogue.size());
      outcome = form->run();
    }
    QCOMPARE(outcome, DownloadOutcome::NotCompleted);
    QCOMPARE(form->statusText(), "Cannot write " + data->tellvaneDir() + "/channels.dat: File too large");
    QCOMPARE(data->readFile(QStringLiteral("channels.dat")), kOldCatalogue);
    // Only channels.dat remains in the folder, so the failed write left no other file behind.
    QCOMPARE(QDir(data->tellvaneDir()).entryList(QDir::Files), QStringList{"channels.dat"});
  }
};

QTEST_MAIN(DownloadDialogTest)
#include "download_dialog_test.moc"
