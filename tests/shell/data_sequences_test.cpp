/*
 * Drives DataSequences through start-up loading, activation, reloads and closing. Each test gets a
 * fresh TempData folder, a SettingsStore on it, RecordingPrompts that capture texts, questions,
 * icons and scripted answers, and WindowHooks that log the window calls the sequences make. The
 * order the tests follow is loadData, then activate, which may ask about an outdated catalogue and
 * open the download dialog, then reloadData or saveBeforeClose. Checks read the shared AppState,
 * the hook log and the exact bytes left on disk, including after damaged, oversized and unwritable
 * cases.
 */
#include "shell/data_sequences.h"
#include "catalogue/user_files.h"
#include "support/full_disk.h"
#include "support/recording_prompts.h"
#include "support/temp_data.h"

#include <QJsonArray>
#include <QtTest>

namespace {

// Stands in for the main window: records what the sequences asked of it.
class WindowHooks : public MainWindowHooks {
 public:
  // Records the direction as it is at the moment of the call, as 0 or 1. This lets a test tell
  // whether the sequences set the direction before or after asking for the sort. It reads through
  // state, so state must be pointed at the test's AppState first, as init does.
  void sortByName() override { calls << "sort:" + QString::number(state->sort.descending); }
  void refreshChannelList() override { calls << "refresh"; }
  // Runs onDownload before returning, so a test can put a new catalogue on disk as a real download
  // would. The return value is whatever the test put in downloadResult.
  DownloadOutcome showDownloadDialog() override {
    calls << "download";
    if (onDownload) onDownload();
    return downloadResult;
  }
  const AppState* state = nullptr;
  QStringList calls;
  DownloadOutcome downloadResult = DownloadOutcome::NotCompleted;
  std::function<void()> onDownload;
};

// The version string is what the tests age, through versionStampDaysAgo. The genre list is fixed
// and the channels come from the caller.
QJsonObject catalogueJson(const QString& version, QJsonArray tv) {
  return QJsonObject{
      {"version", version}, {"genres", QJsonArray{QJsonObject{{"id", 1}, {"name", "News"}}}}, {"tv", tv}};
}

}  // namespace

class DataSequencesTest : public QObject {
  Q_OBJECT

 private:
  // Owned through unique_ptr so init can rebuild each one from scratch for every test.
  std::unique_ptr<TempData> data;
  std::unique_ptr<SettingsStore> settings;
  std::unique_ptr<RecordingPrompts> prompts;
  WindowHooks hooks;
  AppState state;
  // Declared last because it holds state, *settings and hooks. It is destroyed first, before the
  // objects it refers to.
  std::unique_ptr<DataSequences> sequences;

 private slots:
  // Runs before every test. The end request is read through free functions, not through sequences,
  // so it is cleared here; otherwise one test's damaged file would leave programEndRequested true
  // for the next test.
  void init() {
    data = std::make_unique<TempData>();
    settings = std::make_unique<SettingsStore>(data->settingsPath());
    prompts = std::make_unique<RecordingPrompts>();
    hooks = WindowHooks{};
    state = AppState{};
    // Re-pointed after both members are reassigned, because assigning a fresh WindowHooks resets
    // state to nullptr.
    hooks.state = &state;
    clearProgramEndRequest();
    sequences = std::make_unique<DataSequences>(state, *settings, hooks);
  }

  // With no files at all, loading leaves an empty, outdated catalogue. Each activate asks again
  // while the answer is No, and only a scripted Yes leads to the download dialog.
  void firstRunAsksUntilTheUserAgrees() {
    sequences->loadData();
    QVERIFY(state.catalogueOutdated);
    QVERIFY(state.model.catalogue.channels.empty());
    QCOMPARE(hooks.calls, QStringList({"sort:0", "refresh"}));
    sequences->activate();
    QCOMPARE(prompts->questions, QStringList{outdatedQuestion()});
    QCOMPARE(prompts->icons.last(), PromptIcon::Error);
    sequences->activate();  // No leaves it set: asked again
    QCOMPARE(prompts->questions.size(), 2);
    prompts->answers = {true};
    sequences->activate();
    QVERIFY(hooks.calls.contains("download"));
  }

  // The limit sits between 14 days 23 hours, which is still fresh, and 15 days. A stamp 15.01 days
  // in the future also counts as outdated.
  void catalogueAge_data() {
    QTest::addColumn<double>("daysAgo");
    QTest::addColumn<bool>("outdated");
    QTest::newRow("today") << 0.0 << false;
    QTest::newRow("14 days 23 hours") << 14.0 + 23.0 / 24 << false;
    QTest::newRow("15 days") << 15.0 << true;
    QTest::newRow("15 days ahead") << -15.01 << true;
  }
  void catalogueAge() {
    QFETCH(double, daysAgo);
    QFETCH(bool, outdated);
    data->writeCatalogue(catalogueJson(versionStampDaysAgo(daysAgo), {channelJson(1, "One")}));
    sequences->loadData();
    QCOMPARE(state.catalogueOutdated, outdated);
    QCOMPARE(state.model.catalogue.channels.size(), size_t(1));
    sequences->activate();
    QCOMPARE(prompts->questions.size(), outdated ? 1 : 0);
  }

  // Favourites are saved with the channels in memory first (100005) and then the ids kept from the
  // file that matched nothing loaded (31). The userdef bytes come back unchanged.
  void userFilesComeFirstAndSurviveAStartWithoutCatalogue() {
    // 31 is a catalogue channel's favourite: with no catalogue nothing in memory carries it.
    const QByteArray userdef = "100005|1|0|Mine|http://127.0.0.1/x|0|1||1|1|\r\n";
    data->writeFile("favorites.dat", "31\r\n100005\r\n");
    data->writeFile("userdef.dat", userdef);
    sequences->loadData();
    QVERIFY(state.catalogueOutdated);
    QCOMPARE(state.model.catalogue.channels.size(), size_t(1));
    QCOMPARE(state.model.catalogue.channels[0].favorited, 1);
    sequences->activate();  // No to the download
    QVERIFY(sequences->saveBeforeClose());
    QCOMPARE(data->readFile("userdef.dat"), userdef);
    QCOMPARE(data->readFile("favorites.dat"), QByteArray("100005\r\n31\r\n"));
  }

  // The "x" line makes favorites.dat unreadable. The file is set aside under a .damaged name
  // rather than rewritten, and the program is asked to end.
  void damagedFavouritesEndTheProgramWithoutWriting() {
    data->writeFile("favorites.dat", "1\r\nx\r\n");
    data->writeFile("userdef.dat", "1|1|0|n|u|0|1||1|1\r\n");
    sequences->loadData();
    QCOMPARE(prompts->texts, QStringList{restartMessage()});
    QVERIFY(programEndRequested());
    QVERIFY(!data->exists("favorites.dat"));
    QCOMPARE(data->readFile("favorites.dat.damaged"), QByteArray("1\r\nx\r\n"));
    sequences->activate();  // no download offer once the end is requested
    QVERIFY(prompts->questions.isEmpty());
  }

  // Unlike damaged favourites, a damaged userdef.dat stays where it is with its bytes unchanged.
  // The message carries the file name, a code and the reason.
  void damagedUserChannelsShowTheErrorCodeAndReason() {
    data->writeFile("userdef.dat", "1|1|0\r\n");
    sequences->loadData();
    QCOMPARE(prompts->texts, QStringList{"Error reading userdef.dat 0: line 1 is not a valid user channel"});
    QVERIFY(programEndRequested());
    QCOMPARE(data->readFile("userdef.dat"), QByteArray("1|1|0\r\n"));
  }

  // One bad line in the raw radio.dat is reported by file and line number, but the rest still
  // loads. The catalogue stays outdated so the next activate offers the download again.
  void malformedCatalogueIsNamedAndOfferedAgain() {
    QJsonObject json = catalogueJson(versionStampDaysAgo(1), {channelJson(1, "One")});
    json["raw"] = QJsonObject{{"radio.dat", "not|a|channel\r\n"}};
    data->writeCatalogue(json);
    data->writeFile("userdef.dat", "100001|1|0|Mine|u|0|1||1|1|\r\n");
    sequences->loadData();
    QCOMPARE(prompts->texts.size(), 1);
    QVERIFY(prompts->texts[0].contains("radio.dat, line 1"));
    QVERIFY(state.catalogueOutdated);
    QCOMPARE(state.model.catalogue.channels.size(), size_t(2));  // the user channel and the TV line
    QVERIFY(!programEndRequested());
    QCOMPARE(data->readFile("userdef.dat"), QByteArray("100001|1|0|Mine|u|0|1||1|1|\r\n"));
  }

  // A catalogue too large for the computer is told in its own words and not offered for download
  // again, also when it is old and when a reload meets it: a new download would be as large.
  void tooLargeCatalogueIsToldAndNotOfferedAgain() {
    data->writeCatalogue(catalogueJson(versionStampDaysAgo(30), {channelJson(1, "One"), channelJson(2, "Two")}));
    data->writeFile("userdef.dat", "100001|1|0|Mine|u|0|1||1|1|\r\n");
    // A share that holds the file and nothing more.
    sequences->setCatalogueLoadLimits(CatalogueLoadLimits{QFileInfo(data->tellvaneDir() + "/channels.dat").size()});
    sequences->loadData();
    QCOMPARE(prompts->texts, QStringList{"The channel list is too large for this computer: 2 channels."});
    QCOMPARE(prompts->icons.last(), PromptIcon::Error);
    QVERIFY(!state.catalogueOutdated);
    QCOMPARE(state.model.catalogue.channels.size(), size_t(1));  // the user channel alone
    QCOMPARE(state.model.catalogue.channels[0].id, 100001);
    sequences->activate();
    QVERIFY(prompts->questions.isEmpty());
    // The hook log is unchanged after activate, so the download dialog never opened.
    QVERIFY(hooks.calls == QStringList({"sort:0", "refresh"}));

    // A reload meets the same limit and shows the same text a second time. It still leaves nothing
    // to offer.
    sequences->reloadData(ReloadVariant::Activation);
    QCOMPARE(prompts->texts.size(), 2);
    QCOMPARE(prompts->texts[1], prompts->texts[0]);
    sequences->activate();
    QVERIFY(prompts->questions.isEmpty());
    QVERIFY(!programEndRequested());

    // With the computer's own share the same file loads.
    sequences->setCatalogueLoadLimits(CatalogueLoadLimits{});
    // Default limits load all three channels: the user's one plus the two from the catalogue.
    sequences->loadData();
    QCOMPARE(prompts->texts.size(), 2);
    QCOMPARE(state.model.catalogue.channels.size(), size_t(3));
    QVERIFY(state.catalogueOutdated);  // and, 30 days old, is offered anew
  }

  // The in-memory favourites are flipped after loading. The reload brings back what favorites.dat
  // held, where only channel 1 is a favourite.
  void reloadRestoresStartUpFavouritesAndSortDirection() {
    data->writeCatalogue(catalogueJson(versionStampDaysAgo(20), {channelJson(1, "One"), channelJson(2, "Two")}));
    data->writeFile("favorites.dat", "1\r\n");
    sequences->loadData();
    state.sort.descending = true;  // as the start-up sort leaves it
    state.model.catalogue.channels[0].favorited = 0;
    state.model.catalogue.channels[1].favorited = 1;
    hooks.calls.clear();

    // The direction is set to descending, yet the sort is logged as 0. This shows that the reload
    // puts the direction back before it sorts.
    sequences->reloadData(ReloadVariant::Command);
    QCOMPARE(hooks.calls, QStringList({"sort:0", "refresh"}));  // inverted before the sort
    QCOMPARE(state.model.catalogue.channels[0].favorited, 1);
    QCOMPARE(state.model.catalogue.channels[1].favorited, 0);
    QVERIFY(state.catalogueOutdated);  // not recomputed by a reload

    hooks.calls.clear();
    sequences->reloadData(ReloadVariant::Activation);
    QCOMPARE(hooks.calls, QStringList({"sort:0", "refresh"}));
  }

  // The download hook swaps the catalogue on disk while the dialog is open. A Completed result
  // must then load the new file, giving two channels with the first renamed.
  void completedDownloadReloads() {
    data->writeCatalogue(catalogueJson(versionStampDaysAgo(30), {channelJson(1, "Old")}));
    sequences->loadData();
    prompts->answers = {true};
    hooks.downloadResult = DownloadOutcome::Completed;
    hooks.onDownload = [this] {
      data->writeCatalogue(catalogueJson(versionStampDaysAgo(0), {channelJson(1, "New"), channelJson(2, "Two")}));
    };
    sequences->activate();
    QCOMPARE(state.model.catalogue.channels.size(), size_t(2));
    QCOMPARE(state.model.catalogue.channels[0].name, QByteArray("New"));
  }

  // Loading with no files creates no folder. Saving must create it, then write both files,
  // including fields the channel leaves unset as empty or 0.
  void closeWritesFavouritesThenUserChannelsCreatingTheFolder() {
    sequences->loadData();
    QVERIFY(!QDir(data->tellvaneDir()).exists());
    Channel mine;
    mine.id = 100001;
    mine.userDefined = 1;
    mine.favorited = 1;
    mine.name = "Mine";
    state.model.catalogue.channels.push_back(mine);
    QVERIFY(sequences->saveBeforeClose());
    QCOMPARE(data->readFile("favorites.dat"), QByteArray("100001\r\n"));
    QCOMPARE(data->readFile("userdef.dat"), QByteArray("100001|0|0|Mine||0|0||0|0|\r\n"));
  }

  // The file stands exactly where the folder should go, so creating the folder fails.
  // saveBeforeClose then reports false after exactly one message.
  void closeFailureKeepsTheWindowOpen() {
    sequences->loadData();
    // A regular file where the data folder belongs.
    QDir().mkpath(data->dataHome());
    QFile blocker(data->tellvaneDir());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QVERIFY(!sequences->saveBeforeClose());
    QCOMPARE(prompts->texts.size(), 1);
  }

  // Renaming the user channel makes the new userdef longer than the old one.
  void closeOntoAFullDiskKeepsTheFilesAndTheWindow() {
    data->writeFile("favorites.dat", "31\r\n");
    data->writeFile("userdef.dat", "100001|1|0|Mine|u|0|1||1|1|\r\n");
    sequences->loadData();
    state.model.catalogue.channels[0].name = "Renamed to something longer";
    bool closed = true;
    {
      // The limit lasts only for this scope, so reading the files back afterwards is not limited.
      // The first write, favorites.dat, already fails, and both old files must keep their previous
      // bytes.
      const FileSizeLimit fullDisk(2);
      closed = sequences->saveBeforeClose();
    }
    QVERIFY(!closed);
    QCOMPARE(prompts->texts, QStringList{"Cannot write " + data->tellvaneDir() + "/favorites.dat: File too large"});
    QCOMPARE(data->readFile("favorites.dat"), QByteArray("31\r\n"));
    QCOMPARE(data->readFile("userdef.dat"), QByteArray("100001|1|0|Mine|u|0|1||1|1|\r\n"));
  }
};

// QTEST_MAIN supplies main, creating the application object the widgets and prompts need.
QTEST_MAIN(DataSequencesTest)
#include "data_sequences_test.moc"
