// The program's own download dialog, start-up sequence and notices against the reference
// service on loopback, and a catalogue build that brings the program's notices back to it.

#include "browse/app_state.h"
#include "catalog_build.h"
#include "dialogs/download_dialog.h"
#include "dialogs/update_command.h"
#include "service/service_notices.h"
#include "service_fixture.h"
#include "settings/service_settings.h"
#include "shell/data_sequences.h"
#include "support/recording_prompts.h"
#include "support/temp_data.h"

#include <QFile>
#include <QJsonDocument>
#include <QPushButton>
#include <QtTest>

namespace {

// The main window's part of the load sequences, with the real download dialog.
class DialogHooks : public MainWindowHooks {
 public:
  DialogHooks(AppState& state, DownloadDialog& form) : state_(state), form_(form) {}
  void sortByName() override {}
  void refreshChannelList() override {
    // Every channel visible, in array order.
    CatalogueModel& model = state_.model;
    model.visibleIndex.clear();
    for (size_t i = 0; i < model.catalogue.channels.size(); ++i) model.visibleIndex.push_back(int32_t(i));
  }
  DownloadOutcome showDownloadDialog() override { return form_.run(); }

 private:
  AppState& state_;
  DownloadDialog& form_;
};

// Presses Close once the download of the dialog's next showing has ended.
void closeWhenFinished(DownloadDialog& form) {
  QObject::connect(
      &form, &DownloadDialog::downloadFinished, &form,
      [&form] {
        QTimer::singleShot(0, &form, [&form] {
          QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("CloseAdvGlowButton")), Qt::LeftButton);
        });
      },
      Qt::SingleShotConnection);
}

QByteArray fileContents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int arrayPositionOf(const AppState& state, int32_t id) {
  const auto& channels = state.model.catalogue.channels;
  for (size_t i = 0; i < channels.size(); ++i)
    if (channels[i].id == id) return int(i);
  return -1;
}

}  // namespace

class RefServiceEndToEndTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TempData> data;
  std::unique_ptr<SettingsStore> settings;
  std::unique_ptr<RecordingPrompts> prompts;
  std::unique_ptr<RunningService> service;
  AppState state;

 private slots:
  void init() {
    data = std::make_unique<TempData>();
    settings = std::make_unique<SettingsStore>(data->settingsPath());
    prompts = std::make_unique<RecordingPrompts>();
    state = AppState{};
    service = std::make_unique<RunningService>();
    // Only the address is set: the program's own access key goes out.
    QVERIFY(settings
                ->writeString(kServiceGroup, kServiceAddressValue,
                              QStringLiteral("http://127.0.0.1:%1").arg(service->port()))
                .ok());
  }
  void cleanup() { service.reset(); }

  void firstStartDownloadsThenUpdateSaysUpToDate() {
    DownloadDialog form(state, *settings);
    DialogHooks hooks(state, form);
    DataSequences sequences(state, *settings, hooks);

    // No catalogue yet: the start-up offers the download, the dialog completes it and the
    // list is filled from the service's catalogue.
    sequences.loadData();
    QVERIFY(state.catalogueOutdated);
    prompts->answers = {true};
    closeWhenFinished(form);
    sequences.activate();
    QCOMPARE(prompts->questions, QStringList{outdatedQuestion()});
    QCOMPARE(form.statusText(), QStringLiteral("Complete!"));
    QCOMPARE(fileContents(data->tellvaneDir() + "/channels.dat"), fileContents(service->cataloguePath()));
    QCOMPARE(state.model.catalogue.versionStamp, QByteArray(kSmallStamp));
    QCOMPARE(state.model.catalogue.channels.size(), size_t{4});
    QVERIFY(!state.catalogueOutdated);

    // Update with the current catalogue: the service's message, nothing replaced or reloaded.
    const QByteArray stored = fileContents(data->tellvaneDir() + "/channels.dat");
    closeWhenFinished(form);
    int reloads = 0;
    QCOMPARE(runUpdateCommand(form, *settings, [&] { ++reloads; }), DownloadOutcome::NotCompleted);
    QCOMPARE(form.statusText(), QString::fromLatin1(kUpToDateText.data(), qsizetype(kUpToDateText.size())));
    QCOMPARE(reloads, 0);
    QCOMPARE(fileContents(data->tellvaneDir() + "/channels.dat"), stored);

    // The log saw both downloads with the program's key kept out of it.
    const auto lines = service->logLinesOnce(3);
    int downloads = 0;
    for (const auto& line : lines) {
      if (line.find("/service/get.php 200") != std::string::npos) ++downloads;
      QVERIFY2(line.find(kDefaultAccessKey) == std::string::npos, line.c_str());
    }
    QCOMPARE(downloads, 2);
  }

  void noticesFromTheProgramReturnInTheNextCatalogue() {
    DownloadDialog form(state, *settings);
    DialogHooks hooks(state, form);
    DataSequences sequences(state, *settings, hooks);
    sequences.loadData();
    prompts->answers = {true};
    closeWhenFinished(form);
    sequences.activate();
    QCOMPARE(state.model.catalogue.channels.size(), size_t{4});

    // A channel the user added, with text the program sends unescaped.
    Channel own;
    own.id = kUserIdFloor + 1;
    own.category = kGroupRadio;
    own.name = "My Radio";
    own.url = "http://radio.example/live?id=4+5";
    own.bitrate = 96;
    own.playerType = 1;
    own.countryId = 1;
    own.genreId = 1;
    own.comment = "best of 80s";
    own.userDefined = 1;
    state.model.catalogue.channels.push_back(own);
    hooks.refreshChannelList();

    CatalogueModel& model = state.model;
    const int news = arrayPositionOf(state, 10), radio = arrayPositionOf(state, 20);
    sendRating(model, news, "5", *settings);
    sendRating(model, news, "2", *settings);
    sendFlag(model, news, "wrong", *settings);
    sendFlag(model, radio, "bad", *settings);
    sendBadChannelReport(model, radio, *settings);  // rows are positions here
    sendNewChannel(model, int(state.model.catalogue.channels.size()) - 1, *settings);
    // A report for the user's own channel is refused: the catalogue does not hold it.
    sendBadChannelReport(model, int(state.model.catalogue.channels.size()) - 1, *settings);

    QCOMPARE(service->rowCounts(), (std::array<int64_t, 4>{2, 2, 1, 1}));
    std::string error;
    const auto submissions = service->openStore()->submissions(&error);
    QVERIFY(submissions && submissions->size() == 1);
    QCOMPARE(submissions->front().notice.name, std::string("My Radio"));
    QCOMPARE(submissions->front().notice.url, std::string("http://radio.example/live?id=4+5"));
    QCOMPARE(submissions->front().notice.comment, std::string("best of 80s"));
    QCOMPARE(submissions->front().notice.group, 2);

    // The next catalogue, put where the service serves it; the program's Update fetches it.
    QFile source(service->dir() + "/source.json");
    QVERIFY(source.open(QIODevice::WriteOnly));
    source.write(QJsonDocument(smallSource()).toJson());
    source.close();
    QCOMPARE(runCatalogBuild({"tellvane-catalog", source.fileName(), "--notices",
                              QString::fromStdString(service->databasePath()), "-o", service->cataloguePath()}),
             0);
    prompts->answers = {false};
    closeWhenFinished(form);
    QCOMPARE(runUpdateCommand(form, *settings, [&] { sequences.reloadData(ReloadVariant::Command); }),
             DownloadOutcome::Completed);
    QVERIFY(state.model.catalogue.versionStamp > QByteArray(kSmallStamp));

    const Channel& newsItem = state.model.catalogue.channels[size_t(arrayPositionOf(state, 10))];
    // The rating and the flags sent reach the list through the next catalogue.
    QCOMPARE(newsItem.meanRating, (13.5 + 7) / (3 + 2));
    QCOMPARE(int32_t(newsItem.status), computeStatus(1, 0, 1, 0, 0));
    const Channel& radioItem = state.model.catalogue.channels[size_t(arrayPositionOf(state, 20))];
    QCOMPARE(int32_t(radioItem.status), int32_t(kStatusNotWorking));
  }
};

QTEST_MAIN(RefServiceEndToEndTest)
#include "end_to_end_test.moc"
