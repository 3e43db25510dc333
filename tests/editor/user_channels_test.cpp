// The channel commands in the real window for the user's own channels: add, update, favourites
// and removal, and what reaches favorites.dat and userdef.dat after each change and through exit
// and restart.

#include "editor/channel_actions.h"
#include "editor/editor_window.h"
#include "settings/settings_store.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <set>

namespace {

const QString kDefaultUpdateText = QStringLiteral(
    "You can only delete or modify the user-defined channels, but you can send us updates, corrections by email "
    "support@tellvane.example.  Update will automatically update your channels over the next several days with the "
    "requisites updates.");

std::set<QByteArray> lineSet(const QByteArray& file) {
  std::set<QByteArray> lines;
  for (const QByteArray& line : file.split('\n'))
    if (!line.isEmpty()) lines.insert(line);
  return lines;
}

}  // namespace

class UserChannelsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<EditorWindow> w;

  // Chooses a channel menu item as the user does: a right-click on the current row sets the
  // items' states first, and a disabled item does nothing.
  void trigger(const char* item) const {
    w->commands()->prepareMenu(w->form->currentRow());
    for (QAction* action : w->form->findChild<QMenu*>(QStringLiteral("AdvPopupMenu"))->actions())
      if (action->objectName() == QLatin1String(item)) {
        action->trigger();
        return;
      }
    qFatal("no menu item %s", item);
  }

  // Adds a channel through the dialog in add mode; the channel's address is made from its name.
  void addThroughDialog(const QString& name) const {
    w->open(true, 0);
    Typed typed;
    typed.name = name;
    typed.url = QStringLiteral("http://127.0.0.1/") + name;
    w->type(typed);
    w->confirmAndAdd();
    if (w->dialog()->isVisible()) qFatal("the channel %s was refused", qPrintable(name));
  }

  void removeChannel(const QString& name) const {
    w->select(name);
    w->prompts.answers = {true};
    trigger("RemoveChannel1");
  }

 private slots:
  void init() { w = std::make_unique<EditorWindow>(); }
  void cleanup() { w.reset(); }

  void addButtonOpensTheDialogForANewChannel() {
    w->start();
    w->open(false, 0);  // leave the dialog in the other mode first
    w->dialog()->reject();
    bool ran = false;
    w->whenDialogShown(
        [this] {
          QVERIFY(w->dialog()->addingNew);
          QCOMPARE(w->dialog()->editedId, 0);
          QVERIFY(w->field<QLineEdit>("NameAdvEdit")->text().isEmpty());
          w->type(Typed{});
          w->confirmAndAdd();
        },
        &ran);
    QTest::mouseClick(w->form->centralWidget()->findChild<QAbstractButton*>("AddAdvGlowButton"), Qt::LeftButton);
    QVERIFY(ran);
    QCOMPARE(w->prompts.texts, QStringList());
    QCOMPARE(w->channel("My Channel").id, kUserIdFloor + 1);
    QVERIFY(w->names().contains(QStringLiteral("My Channel")));
  }

  void updateCommandCorrectsOnlyUserChannels() {
    w->start({storedUserChannel(100003, "Mine")});
    bool ran = false;
    w->whenDialogShown([] {}, &ran);
    w->select(QStringLiteral("Alpha TV"));
    trigger("Update1");
    QCOMPARE(w->prompts.texts, QStringList{kDefaultUpdateText});
    QCOMPARE(w->prompts.icons, QList<PromptIcon>{PromptIcon::Information});
    QCoreApplication::processEvents();
    QVERIFY(!ran);

    // The support address is a settings value.
    QVERIFY(SettingsStore(w->data.settingsPath())
                .writeString(kServiceGroup, kSupportEmailValue, QStringLiteral("help@example.net"))
                .ok());
    w->prompts.texts.clear();
    trigger("Update1");
    QCOMPARE(w->prompts.texts, QStringList{catalogueChannelUpdateText(QStringLiteral("help@example.net"))});
    QVERIFY(w->prompts.texts.first().contains(QStringLiteral("email help@example.net.  Update")));

    w->prompts.texts.clear();
    w->select(QStringLiteral("Mine"));
    w->whenDialogShown(
        [this] {
          QVERIFY(!w->dialog()->addingNew);
          QCOMPARE(w->dialog()->editedId, 100003);
          QCOMPARE(w->field<QLineEdit>("NameAdvEdit")->text(), QStringLiteral("Mine"));
        },
        &ran);
    trigger("Update1");
    QVERIFY(ran);
    QCOMPARE(w->prompts.texts, QStringList());
  }

  void favouriteAddedInTvAndRemovedInFavorites() {
    w->start();
    const QStringList tv = w->names();
    w->select(QStringLiteral("Charlie"));
    const int row = w->form->currentRow();

    w->prompts.answers = {false};
    trigger("AddtoFavorites1");
    QCOMPARE(w->prompts.questions, QStringList{"Would you like to add Charlie to your favorites?"});
    QCOMPARE(w->channel("Charlie").favorited, 0);

    w->prompts.answers = {true};
    trigger("AddtoFavorites1");
    QCOMPARE(w->channel("Charlie").favorited, 1);
    QCOMPARE(w->names(), tv);  // the list is not refilled
    QCOMPARE(w->form->currentRow(), row);

    QTest::mouseClick(w->form->centralWidget()->findChild<QAbstractButton*>("FavoritesAdvGlowButton"), Qt::LeftButton);
    QCOMPARE(w->names(), QStringList{"Charlie"});
    w->select(QStringLiteral("Charlie"));
    w->prompts.questions.clear();
    w->prompts.answers = {false};
    trigger("RemovefromFavorites1");
    QCOMPARE(w->prompts.questions.size(), 1);
    QVERIFY(w->prompts.questions.first().contains(QStringLiteral("Charlie")));
    QCOMPARE(w->names(), QStringList{"Charlie"});

    w->prompts.answers = {true};
    trigger("RemovefromFavorites1");
    QCOMPARE(w->channel("Charlie").favorited, 0);
    QCOMPARE(w->names(), QStringList());  // leaves the Favorites list at once
  }

  void commandsWithoutACurrentRowDoNothing() {
    w->start({storedUserChannel(100001, "Mine")}, "100001\r\n");
    const std::vector<int32_t> ids = w->ids();
    w->list()->clearSelection();
    QCOMPARE(w->form->currentRow(), -1);
    bool ran = false;
    w->whenDialogShown([] {}, &ran);
    w->prompts.defaultAnswer = true;
    // The menu offers nothing here; the commands themselves must not act either.
    w->commands()->addToFavorites();
    w->commands()->removeFromFavorites();
    w->commands()->removeChannel();
    w->commands()->updateChannel();
    QCoreApplication::processEvents();
    QCOMPARE(w->prompts.texts, QStringList());
    QVERIFY(!ran);
    QCOMPARE(w->ids(), ids);
    QCOMPARE(w->channel("Mine").favorited, 1);
  }

  void removeChannelDeletesOnlyUserChannels() {
    w->start({storedUserChannel(100001, "Mine A"), storedUserChannel(100002, "Mine B")}, "100002\r\n");
    CatalogueModel& model = w->state->model;
    model.ratedPositions = {0, 1};
    model.flaggedPositions = {2};

    // A catalogue channel (the menu does not offer the item; the command is run anyway): the
    // question, then nothing more.
    const std::vector<int32_t> all = w->ids();
    w->select(QStringLiteral("Alpha TV"));
    w->prompts.answers = {true};
    w->commands()->removeChannel();
    QCOMPARE(w->prompts.texts, QStringList{deleteChannelQuestion()});
    QCOMPARE(w->prompts.icons, QList<PromptIcon>{PromptIcon::Information});
    QCOMPARE(w->ids(), all);

    // "No" keeps the channel.
    w->select(QStringLiteral("Mine B"));
    w->prompts.answers = {false};
    trigger("RemoveChannel1");
    QCOMPARE(w->ids(), all);

    removeChannel(QStringLiteral("Mine B"));
    std::vector<int32_t> rest = all;
    rest.erase(std::find(rest.begin(), rest.end(), 100002));
    QCOMPARE(w->ids(), rest);  // the others keep their order
    QVERIFY(!w->names().contains(QStringLiteral("Mine B")));
    QCOMPARE(w->catalogue().highestUserId, 100002);
    QCOMPARE(model.favoriteIds, std::vector<int32_t>{100002});
    QCOMPARE(model.ratedPositions, (std::vector<int32_t>{0, 1}));
    QCOMPARE(model.flaggedPositions, std::vector<int32_t>{2});
  }

  void deletingTheLastChannelOfTheArray() {
    w->start({storedUserChannel(100001, "Zulu")});
    if (w->listPositionOf("Zulu") != static_cast<int>(w->catalogue().channels.size()) - 1)
      w->form->sortByColumn(0);  // sort by name the other way
    QCOMPARE(w->listPositionOf("Zulu"), static_cast<int>(w->catalogue().channels.size()) - 1);
    std::vector<int32_t> rest = w->ids();
    rest.pop_back();
    const int rows = w->rows();
    removeChannel(QStringLiteral("Zulu"));
    QCOMPARE(w->ids(), rest);
    QCOMPARE(w->rows(), rows - 1);
  }

  void idsAfterDeletionAndRestart() {
    w->start();
    addThroughDialog(QStringLiteral("First"));
    addThroughDialog(QStringLiteral("Second"));
    QCOMPARE(w->channel("Second").id, 100002);
    removeChannel(QStringLiteral("Second"));
    addThroughDialog(QStringLiteral("Third"));
    QCOMPARE(w->channel("Third").id, 100003);  // not the deleted id

    QVERIFY(w->exitAndRestart());
    QCOMPARE(w->catalogue().highestUserId, 100003);
    QCOMPARE(w->channel("First").id, 100001);
    QCOMPARE(w->channel("Third").id, 100003);
    QCOMPARE(w->positionOf("Second"), -1);

    // After a restart numbering continues above the highest stored id, so a deleted one returns.
    removeChannel(QStringLiteral("Third"));
    QVERIFY(w->exitAndRestart());
    QCOMPARE(w->catalogue().highestUserId, 100001);
    addThroughDialog(QStringLiteral("Fourth"));
    QCOMPARE(w->channel("Fourth").id, 100002);
  }

  // Every change reaches the files at once, so a crash or power loss after it loses nothing:
  // the files are read here while the window is still open and has never been closed.
  void everyChangeIsSavedAtOnce() {
    w->start({storedUserChannel(100001, "Mine")});
    auto favorites = [this] { return lineSet(w->data.readFile(QStringLiteral("favorites.dat"))); };
    auto userIds = [this] {
      std::set<QByteArray> ids;
      for (const QByteArray& line : lineSet(w->data.readFile(QStringLiteral("userdef.dat"))))
        ids.insert(line.left(line.indexOf('|')));
      return ids;
    };
    QVERIFY(!w->data.exists(QStringLiteral("favorites.dat")));

    w->select(QStringLiteral("Charlie"));
    w->prompts.answers = {true};
    trigger("AddtoFavorites1");
    QCOMPARE(favorites(), (std::set<QByteArray>{"3\r"}));

    bool ran = false;
    w->whenDialogShown(
        [this] {
          w->type(Typed{});
          w->confirmAndAdd();
        },
        &ran);
    QTest::mouseClick(w->form->centralWidget()->findChild<QAbstractButton*>("AddAdvGlowButton"), Qt::LeftButton);
    QVERIFY(ran);
    QCOMPARE(userIds(), (std::set<QByteArray>{"100001", "100002"}));

    w->select(QStringLiteral("Mine"));
    w->whenDialogShown(
        [this] {
          w->field<QLineEdit>("NameAdvEdit")->setText(QStringLiteral("Mine again"));
          w->confirmAndAdd();
        },
        &ran);
    trigger("Update1");
    QVERIFY(ran);
    QVERIFY(w->data.readFile(QStringLiteral("userdef.dat")).contains("|Mine again|"));

    // A dialog closed without storing writes nothing.
    const QByteArray stored = w->data.readFile(QStringLiteral("userdef.dat"));
    QFile::remove(w->data.tellvaneDir() + QStringLiteral("/userdef.dat"));
    w->whenDialogShown([] {}, &ran);
    QTest::mouseClick(w->form->centralWidget()->findChild<QAbstractButton*>("AddAdvGlowButton"), Qt::LeftButton);
    QVERIFY(ran);
    QVERIFY(!w->data.exists(QStringLiteral("userdef.dat")));
    w->data.writeFile(QStringLiteral("userdef.dat"), stored);

    removeChannel(QStringLiteral("Mine again"));
    QCOMPARE(userIds(), (std::set<QByteArray>{"100002"}));

    w->select(QStringLiteral("Charlie"));
    w->prompts.answers = {true};
    trigger("RemovefromFavorites1");
    QCOMPARE(favorites(), std::set<QByteArray>());
    QCOMPARE(w->prompts.texts.filter(QStringLiteral("Cannot")), QStringList());
  }

  // A save that fails after a change says why; the change stays in the window (a later save
  // may still succeed) and the files on disk stay as they were.
  void failedSaveAfterAChangeIsShownAndKeepsTheOldFiles() {
    w->start({storedUserChannel(100001, "Mine")}, "2\r\n");
    const QString folder = w->data.tellvaneDir();
    QVERIFY(QDir().rename(folder, folder + QStringLiteral(".kept")));
    QFile blocker(folder);  // a file where the folder was
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    w->select(QStringLiteral("Charlie"));
    w->prompts.answers = {true};
    trigger("AddtoFavorites1");
    QCOMPARE(w->prompts.icons.last(), PromptIcon::Error);
    QCOMPARE(w->prompts.texts.last(), QStringLiteral("Cannot create folder ") + folder);
    QCOMPARE(w->channel("Charlie").favorited, 1);
    removeChannel(QStringLiteral("Mine"));
    QCOMPARE(w->prompts.texts.last(), QStringLiteral("Cannot create folder ") + folder);

    QFile kept(folder + QStringLiteral(".kept/favorites.dat"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("2\r\n"));
    QFile keptUser(folder + QStringLiteral(".kept/userdef.dat"));
    QVERIFY(keptUser.open(QIODevice::ReadOnly));
    QVERIFY(keptUser.readAll().startsWith("100001|"));
    // The folder back in its place: the close saves what the window holds.
    QVERIFY(QFile::remove(folder));
    QVERIFY(QDir().rename(folder + QStringLiteral(".kept"), folder));
    QVERIFY(w->exitAndRestart());
    QCOMPARE(w->channel("Charlie").favorited, 1);
    QCOMPARE(w->positionOf("Mine"), -1);
  }

  void roundTripThroughExitAndRestart() {
    w->start({storedUserChannel(100001, "Mine", 1), storedUserChannel(100002, "Doomed")}, "2\r\n100002\r\n");
    QCOMPARE(w->channel("Alpha TV").favorited, 1);

    // Added (UTF-8 name, empty bitrate and comment), corrected, marked and deleted.
    w->open(true, 0);
    Typed typed;
    typed.name = QString::fromUtf8("Café Ü");
    typed.url = QStringLiteral("http://127.0.0.1/cafe");
    typed.bitrate = QString();
    typed.homepage = QString();
    typed.comment = QString();
    w->type(typed);
    w->confirmAndAdd();
    w->select(QString::fromUtf8("Café Ü"));
    w->prompts.answers = {true};
    trigger("AddtoFavorites1");
    w->select(QStringLiteral("Charlie"));
    w->prompts.answers = {true};
    trigger("AddtoFavorites1");
    w->open(false, 100001);
    w->field<QComboBox>("GenresAdvComboBox")->setCurrentIndex(2);
    w->confirmAndAdd();
    removeChannel(QStringLiteral("Doomed"));
    QCOMPARE(w->prompts.texts.filter(QStringLiteral("Please")), QStringList());

    const std::vector<Channel> before = w->catalogue().channels;
    QVERIFY(w->exitAndRestart());

    QCOMPARE(lineSet(w->data.readFile(QStringLiteral("favorites.dat"))),
             (std::set<QByteArray>{"2\r", "3\r", "100003\r"}));
    QCOMPARE(lineSet(w->data.readFile(QStringLiteral("userdef.dat"))),
             (std::set<QByteArray>{
                 "100001|1|1|Mine|http://127.0.0.1/user/100001|200|1|https://user.example.org/|10|2|mine\r",
                 "100003|1|0|Caf\xC3\xA9 \xC3\x9C|http://127.0.0.1/cafe|0|1||20|2|\r"}));
    QVERIFY(w->data.readFile(QStringLiteral("userdef.dat")).endsWith("\r\n"));

    // The restarted program holds the same channels with the same fields and marks.
    QCOMPARE(w->prompts.texts.filter(QStringLiteral("Error reading")), QStringList());
    QCOMPARE(w->catalogue().channels.size(), before.size());
    for (const Channel& was : before) {
      const Channel& now = w->channel(was.name);
      QCOMPARE(now.id, was.id);
      QCOMPARE(now.favorited, was.favorited);
      QCOMPARE(now.userDefined, was.userDefined);
      if (was.userDefined != 1) continue;
      QCOMPARE(now.category, was.category);
      QCOMPARE(now.sent, was.sent);
      QCOMPARE(now.url, was.url);
      QCOMPARE(now.bitrate, was.bitrate);
      QCOMPARE(now.playerType, was.playerType);
      QCOMPARE(now.homepage, was.homepage);
      QCOMPARE(now.countryId, was.countryId);
      QCOMPARE(now.genreId, was.genreId);
      QCOMPARE(now.genre, was.genre);
      QCOMPARE(now.comment, was.comment);
    }
    QCOMPARE(w->catalogue().highestUserId, 100003);
  }
};

QTEST_MAIN(UserChannelsTest)
#include "user_channels_test.moc"
