/*
 * Tests the channel dialog through an EditorWindow helper. The helper starts the main window with
 * optional stored user channels, opens the dialog for a new channel with (true, 0) or for a stored
 * id, fills fields from a Typed value, and presses Add through confirmAndAdd. Prompts and opened
 * addresses are recorded, so each test reads what the dialog showed. The tests cover the labels
 * and lists, the order of validation messages, refused characters and bitrates, duplicate-address
 * detection, the fields of a stored new channel, corrections, the Test Channel link, and key
 * handling in the bitrate and URL fields.
 */
#include "editor/channel_dialog.h"

#include "editor/editor_window.h"
#include "editor/user_channel_edit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <algorithm>
#include <functional>

namespace {

// Item texts of a combo, in list order.
QStringList comboItems(const QComboBox* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
  return items;
}

}  // namespace

class ChannelDialogTest : public QObject {
  Q_OBJECT

  std::unique_ptr<EditorWindow> w;

 private slots:
  void init() { w = std::make_unique<EditorWindow>(); }
  void cleanup() { w.reset(); }

  void controlsListsAndActivation() {
    w->start();
    ChannelDialog* d = w->dialog();
    QCOMPARE(d->windowTitle(), QStringLiteral("Add/Update Channel"));
    // Each caption paired with the object name of the field its label should focus.
    const std::pair<const char*, const char*> labels[] = {
        {"Category*", "CategoryAdvComboBox"}, {"Name*", "NameAdvEdit"},        {"URL*", "UrlAdvEdit"},
        {"Bitrate", "BitrateAdvEdit"},        {"Type*", "TypeAdvComboBox"},    {"Homepage", "HomepageAdvEdit"},
        {"Country*", "CountriesAdvComboBox"}, {"Genre*", "GenresAdvComboBox"}, {"Comment", "CommentAdvEdit"}};
    QStringList seen;
    // Collects caption>objectName for every label that has a buddy, so each pair above can be
    // looked up.
    for (const QLabel* label : d->findChildren<QLabel*>())
      if (label->buddy()) seen << label->text() + QLatin1Char('>') + label->buddy()->objectName();
    for (const auto& [caption, field] : labels)
      QVERIFY2(seen.contains(QLatin1String(caption) + QLatin1Char('>') + QLatin1String(field)), caption);
    QCOMPARE(w->field<QLabel>("TestFilterLabel")->text(), QStringLiteral("Test Channel"));
    QCOMPARE(w->field<QCheckBox>("ConfirmCheckBox")->text(), QStringLiteral("I can confirm that channel is working!"));
    QCOMPARE(w->addButton()->text(), QStringLiteral("Add Channel"));
    QCOMPARE(comboItems(w->field<QComboBox>("CategoryAdvComboBox")), (QStringList{" -----", "TV", "Radio", "Video"}));
    QCOMPARE(comboItems(w->field<QComboBox>("TypeAdvComboBox")),
             (QStringList{" -----", "Media Player", "Real Player"}));
    // Each text field takes at most 255 characters.
    for (const char* edit : {"NameAdvEdit", "UrlAdvEdit", "BitrateAdvEdit", "HomepageAdvEdit", "CommentAdvEdit"})
      QCOMPARE(w->field<QLineEdit>(edit)->maxLength(), 255);
    // The URL and bitrate fields show no context menu.
    for (const char* edit : {"UrlAdvEdit", "BitrateAdvEdit"})
      QCOMPARE(w->field<QLineEdit>(edit)->contextMenuPolicy(), Qt::PreventContextMenu);

    // Every showing starts empty, with the model's first country and genre hidden behind "-----",
    // also after a list refresh has put their names back.
    for (int showing = 0; showing < 2; ++showing) {
      w->open(true, 0);
      QCOMPARE(comboItems(w->field<QComboBox>("CountriesAdvComboBox")), (QStringList{"-----", "Austria", "Brazil"}));
      QCOMPARE(comboItems(w->field<QComboBox>("GenresAdvComboBox")), (QStringList{"-----", "News", "Music"}));
      for (const char* list : {"CategoryAdvComboBox", "TypeAdvComboBox", "CountriesAdvComboBox", "GenresAdvComboBox"})
        QCOMPARE(w->field<QComboBox>(list)->currentIndex(), 0);
      for (const char* edit : {"NameAdvEdit", "UrlAdvEdit", "BitrateAdvEdit", "HomepageAdvEdit", "CommentAdvEdit"})
        QVERIFY(w->field<QLineEdit>(edit)->text().isEmpty());
      // Each showing starts with the focus on the category list.
      QCOMPARE(d->focusWidget(), w->field<QComboBox>("CategoryAdvComboBox"));

      // The button follows the confirmation box, both ways.
      auto* confirm = w->field<QCheckBox>("ConfirmCheckBox");
      QVERIFY(!confirm->isChecked());
      QVERIFY(!w->addButton()->isEnabled());
      // Clicks near the box's left edge at mid height; each click toggles it, and the Add button
      // follows.
      QTest::mouseClick(confirm, Qt::LeftButton, {}, QPoint(8, confirm->height() / 2));
      QVERIFY(w->addButton()->isEnabled());
      QTest::mouseClick(confirm, Qt::LeftButton, {}, QPoint(8, confirm->height() / 2));
      QVERIFY(!w->addButton()->isEnabled());

      // Fills the fields and checks the box before rejecting, so the next showing must prove that
      // it starts empty again.
      w->type(Typed{});
      confirm->setChecked(true);
      d->reject();
      // After a refresh the first country entry reads Any country; the second pass checks that
      // opening shows ----- again.
      w->form->refreshChannelList();
      QCOMPARE(w->field<QComboBox>("CountriesAdvComboBox")->itemText(0), QStringLiteral("Any country"));
    }
  }

  void validationStopsAtTheFirstMissingField() {
    w->start();
    const size_t channels = w->catalogue().channels.size();
    w->open(true, 0);
    // Builds deferred fillers that capture the name and value by copy, so the steps table can hold
    // them.
    auto combo = [this](const char* name, int item) {
      return [=, this] { w->field<QComboBox>(name)->setCurrentIndex(item); };
    };
    auto edit = [this](const char* name, const QString& text) {
      return [=, this] { w->field<QLineEdit>(name)->setText(text); };
    };
    // Each step fills one more field; the message is always the first one still missing.
    const std::pair<std::function<void()>, QString> steps[] = {
        {[] {}, selectCategoryMessage()},
        {combo("CategoryAdvComboBox", kGroupRadio), enterNameMessage()},
        {edit("NameAdvEdit", QStringLiteral("   ")), enterNameMessage()},
        {edit("NameAdvEdit", QStringLiteral("Station")), enterUrlMessage()},
        {edit("UrlAdvEdit", QStringLiteral(" \t ")), enterUrlMessage()},
        {edit("UrlAdvEdit", QStringLiteral("http://127.0.0.1/station")), selectTypeMessage()},
        {combo("TypeAdvComboBox", 1), selectCountryMessage()},
        {combo("CountriesAdvComboBox", 1), selectGenreMessage()},
    };
    for (const auto& [fill, message] : steps) {
      fill();
      // Clears the prompts before each Add so that only this press's message is compared.
      w->prompts.texts.clear();
      w->prompts.icons.clear();
      w->confirmAndAdd();
      QCOMPARE(w->prompts.texts, QStringList{message});
      QCOMPARE(w->prompts.icons.first(), PromptIcon::Error);
      QVERIFY(w->dialog()->isVisible());
      // A refused Add keeps the dialog open and adds no channel.
      QCOMPARE(w->catalogue().channels.size(), channels);
    }
    // Bitrate, homepage and comment are optional.
    w->prompts.texts.clear();
    // With the genre set last, every required field is filled, so Add stores the channel and
    // closes the dialog.
    combo("GenresAdvComboBox", 1)();
    w->confirmAndAdd();
    QCOMPARE(w->prompts.texts, QStringList());
    QVERIFY(!w->dialog()->isVisible());
    QCOMPARE(w->dialog()->result(), int(QDialog::Accepted));
    QCOMPARE(w->catalogue().channels.size(), channels + 1);
    // An empty bitrate is stored as 0.
    QCOMPARE(w->channel("Station").bitrate, 0);
  }

  void refusedInputStoresNothing_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // A bar or line break in any text field gets the forbidden-character message naming that
    // field. A bitrate beyond 32 bits, or one that is not a number, gets the range message.
    QTest::newRow("bar in name") << "NameAdvEdit"
                                 << "News | Sport" << forbiddenCharacterMessage("Name");
    QTest::newRow("line break in name") << "NameAdvEdit"
                                        << "two\nlines" << forbiddenCharacterMessage("Name");
    QTest::newRow("bar in url") << "UrlAdvEdit"
                                << "http://127.0.0.1/a|b" << forbiddenCharacterMessage("URL");
    QTest::newRow("bar in homepage") << "HomepageAdvEdit"
                                     << "https://x.example.org/|" << forbiddenCharacterMessage("Homepage");
    QTest::newRow("bar in comment") << "CommentAdvEdit"
                                    << "good|bad" << forbiddenCharacterMessage("Comment");
    QTest::newRow("carriage return in comment") << "CommentAdvEdit"
                                                << "good\rbad" << forbiddenCharacterMessage("Comment");
    QTest::newRow("bitrate above 32 bits") << "BitrateAdvEdit"
                                           << "2147483648" << bitrateRangeMessage();
    QTest::newRow("bitrate of 20 digits") << "BitrateAdvEdit"
                                          << "99999999999999999999" << bitrateRangeMessage();
    QTest::newRow("bitrate not a number") << "BitrateAdvEdit"
                                          << "12 kbit" << bitrateRangeMessage();
  }

  void refusedInputStoresNothing() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    w->start({storedUserChannel(100007, "Mine")});
    const std::vector<Channel> before = w->catalogue().channels;
    const std::vector<int32_t> listedBefore = w->ids();
    // Highest user id before the refused Add; it must not advance.
    const int32_t udMax = w->catalogue().highestUserId;

    // A new channel: nothing appended, the dialog keeps what was typed.
    w->open(true, 0);
    // Fills the fields, then replaces one with the refused text.
    w->type(Typed{});
    w->field<QLineEdit>(field.toLatin1().constData())->setText(text);
    w->confirmAndAdd();
    QCOMPARE(w->prompts.texts, QStringList{message});
    QVERIFY(w->dialog()->isVisible());
    QCOMPARE(w->field<QLineEdit>(field.toLatin1().constData())->text(), text);
    QCOMPARE(w->catalogue().channels.size(), before.size());
    QCOMPARE(w->catalogue().highestUserId, udMax);
    w->dialog()->reject();

    // A correction: the stored channel keeps every field.
    w->prompts.texts.clear();
    // Opens the stored channel 100007 for correction with the same refused text.
    w->open(false, 100007);
    w->field<QLineEdit>(field.toLatin1().constData())->setText(text);
    w->confirmAndAdd();
    QCOMPARE(w->prompts.texts, QStringList{message});
    const Channel& mine = w->channel("Mine");
    // The copy taken before the attempt, at Mine's position in the channel array.
    const Channel& was = before[static_cast<size_t>(w->positionOf("Mine"))];
    QCOMPARE(mine.url, was.url);
    QCOMPARE(mine.bitrate, was.bitrate);
    QCOMPARE(mine.homepage, was.homepage);
    QCOMPARE(mine.comment, was.comment);
    QCOMPARE(w->ids(), listedBefore);
  }

  void duplicateUrlIgnoresAsciiCaseAndBlanks_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("duplicateOf");  // empty: stored
    // An empty duplicateOf means the address is accepted and appended.
    QTest::newRow("same") << "http://127.0.0.1/Alpha"
                          << "Alpha TV";
    QTest::newRow("upper case, blanks around") << "  HTTP://127.0.0.1/ALPHA  "
                                               << "Alpha TV";
    QTest::newRow("lower case, tab after") << "http://127.0.0.1/alpha\t"
                                           << "Alpha TV";
    QTest::newRow("a user channel's") << "HTTP://127.0.0.1/USER/100009"
                                      << "Mine";
    QTest::newRow("one more character") << "http://127.0.0.1/Alpha/"
                                        << "";
    QTest::newRow("non-ASCII letters keep their case") << QString::fromUtf8("http://127.0.0.1/Écho") << "";
    QTest::newRow("ASCII letters around them do not") << QString::fromUtf8("HTTP://127.0.0.1/éCHO") << "Echo Radio";
  }

  void duplicateUrlIgnoresAsciiCaseAndBlanks() {
    QFETCH(QString, url);
    QFETCH(QString, duplicateOf);
    w->start({storedUserChannel(100009, "Mine")});
    // The catalogue's radio channel gets an address with a non-ASCII letter.
    w->catalogue().channels[static_cast<size_t>(w->positionOf("Echo Radio"))].url =
        "http://127.0.0.1/\xC3\xA9"
        "cho";
    const size_t channels = w->catalogue().channels.size();
    w->open(true, 0);
    Typed typed;
    typed.url = url;
    w->type(typed);
    w->confirmAndAdd();
    // Accepted: no prompt and one more channel.
    if (duplicateOf.isEmpty()) {
      QCOMPARE(w->prompts.texts, QStringList());
      QCOMPARE(w->catalogue().channels.size(), channels + 1);
    } else {
      // Refused: the prompt names the channel that already holds the address, and nothing is
      // added.
      QCOMPARE(w->prompts.texts, QStringList{duplicatePrefix() + duplicateOf});
      QCOMPARE(w->prompts.icons.first(), PromptIcon::Error);
      QVERIFY(w->dialog()->isVisible());
      QCOMPARE(w->catalogue().channels.size(), channels);
    }
  }

  void duplicateMessageNamesTheFirstInArrayOrder() {
    // "Zeta" has Charlie's address in other letter case; the array order decides which is named.
    Channel zeta = storedUserChannel(100001, "Zeta");
    zeta.url = "HTTP://127.0.0.1/CHARLIE";
    w->start({zeta});
    for (int direction = 0; direction < 2; ++direction) {
      // Whichever of the two comes first in list order is expected in the message; sortByColumn(0)
      // reverses the order for the second pass.
      const QString first = w->listPositionOf("Charlie") < w->listPositionOf("Zeta") ? "Charlie" : "Zeta";
      w->prompts.texts.clear();
      w->open(true, 0);
      Typed typed;
      typed.url = QStringLiteral("http://127.0.0.1/Charlie");
      w->type(typed);
      w->confirmAndAdd();
      QCOMPARE(w->prompts.texts, QStringList{duplicatePrefix() + first});
      w->dialog()->reject();
      w->form->sortByColumn(0);  // the other direction
    }
  }

  void addStoresANewUserChannelAndRepeatsTheLastSort() {
    w->start();
    w->form->sortByColumn(3);  // by bitrate
    // Bitrates in the order the list shows them.
    auto bitrates = [this] {
      std::vector<int32_t> values;
      forEachInListOrder(w->catalogue(), [&](size_t i) { values.push_back(w->catalogue().channels[i].bitrate); });
      return values;
    };
    const std::vector<int32_t> sortedBefore = bitrates();
    const bool ascending = sortedBefore.front() <= sortedBefore.back();
    // The first and last must differ so the sort direction can be read from them.
    QVERIFY(sortedBefore.front() != sortedBefore.back());

    w->open(true, 0);
    Typed typed;
    typed.name = QStringLiteral("  Zulu Mine  ");
    typed.url = QStringLiteral(" http://127.0.0.1/zulu ");
    typed.bitrate = QStringLiteral(" 200 ");  // between the catalogue's bitrates
    typed.type = kTypeRealPlayer;
    typed.homepage = QStringLiteral(" https://zulu.example.org/ ");
    typed.comment = QString();
    w->type(typed);
    w->confirmAndAdd();
    QCOMPARE(w->prompts.texts, QStringList());
    QVERIFY(!w->dialog()->isVisible());
    QCOMPARE(w->dialog()->result(), int(QDialog::Accepted));

    const Channel& c = w->channel("Zulu Mine");
    // The first new user channel takes the id above kUserIdFloor, and the catalogue's highest user
    // id follows it.
    QCOMPARE(c.id, kUserIdFloor + 1);
    QCOMPARE(w->catalogue().highestUserId, kUserIdFloor + 1);
    QCOMPARE(c.category, kGroupTv);
    QCOMPARE(c.sent, 0);
    QCOMPARE(c.favorited, 0);
    // Name, URL and homepage are stored with the surrounding blanks trimmed.
    QCOMPARE(c.url, QByteArray("http://127.0.0.1/zulu"));
    QCOMPARE(c.bitrate, 200);
    QCOMPARE(c.playerType, kTypeMediaPlayer);  // "Real Player" was chosen
    QCOMPARE(c.homepage, QByteArray("https://zulu.example.org/"));
    QCOMPARE(c.countryId, 20);
    QCOMPARE(c.genreId, 2);
    QCOMPARE(c.genre, QByteArray("Music"));
    QCOMPARE(c.comment, QByteArray());
    QCOMPARE(c.userDefined, uint16_t(1));
    QCOMPARE(c.meanRating, 0.0);
    QCOMPARE(c.status, 0);
    QVERIFY(w->names().contains(QStringLiteral("Zulu Mine")));

    // The bitrate sort was repeated in the same direction over the enlarged array.
    const std::vector<int32_t> sortedAfter = bitrates();
    // The sort was repeated in the same direction over the array, new channel included.
    QVERIFY(ascending ? std::is_sorted(sortedAfter.begin(), sortedAfter.end())
                      : std::is_sorted(sortedAfter.rbegin(), sortedAfter.rend()));
    QCOMPARE(w->state->sort.column, 3);

    // A long name in UTF-8 is cut to 255 bytes on a character boundary; ids keep counting.
    w->open(true, 0);
    typed = Typed{};
    // 200 characters of two UTF-8 bytes each make 400 bytes; cutting to 255 on a character
    // boundary keeps 127 characters, which is 254 bytes.
    typed.name = QString(200, QChar(0xE9));
    w->type(typed);
    w->confirmAndAdd();
    QCOMPARE(w->prompts.texts, QStringList());
    const QByteArray cut = QString(127, QChar(0xE9)).toUtf8();
    // The second new channel takes the next id.
    QCOMPARE(w->channel(cut).id, kUserIdFloor + 2);

    // Reopened for correction, the stored type reads "Media Player".
    w->open(false, kUserIdFloor + 1);
    QCOMPARE(w->field<QComboBox>("TypeAdvComboBox")->currentText(), QStringLiteral("Media Player"));
    QCOMPARE(w->field<QLineEdit>("BitrateAdvEdit")->text(), QStringLiteral("200"));
    QCOMPARE(w->field<QComboBox>("CountriesAdvComboBox")->currentText(), QStringLiteral("Brazil"));
    QCOMPARE(w->field<QComboBox>("GenresAdvComboBox")->currentText(), QStringLiteral("Music"));
  }

  void correctionChangesFieldsWithoutResortOrResubmit() {
    w->start({storedUserChannel(100005, "Mine", 1), storedUserChannel(100006, "Other")}, "100005\r\n");
    const std::vector<int32_t> order = w->ids();
    const int position = w->positionOf("Mine");

    w->open(false, 100005);
    QCOMPARE(w->field<QComboBox>("CategoryAdvComboBox")->currentText(), QStringLiteral("TV"));
    QCOMPARE(w->field<QLineEdit>("NameAdvEdit")->text(), QStringLiteral("Mine"));
    QCOMPARE(w->field<QLineEdit>("UrlAdvEdit")->text(), QStringLiteral("http://127.0.0.1/user/100005"));
    QCOMPARE(w->field<QLineEdit>("BitrateAdvEdit")->text(), QStringLiteral("200"));
    QCOMPARE(w->field<QComboBox>("TypeAdvComboBox")->currentText(), QStringLiteral("Media Player"));
    QCOMPARE(w->field<QLineEdit>("HomepageAdvEdit")->text(), QStringLiteral("https://user.example.org/"));
    QCOMPARE(w->field<QComboBox>("CountriesAdvComboBox")->currentText(), QStringLiteral("Austria"));
    QCOMPARE(w->field<QComboBox>("GenresAdvComboBox")->currentText(), QStringLiteral("News"));
    QCOMPARE(w->field<QLineEdit>("CommentAdvEdit")->text(), QStringLiteral("mine"));
    // The Add button stays disabled until the box is confirmed, also for a correction.
    QVERIFY(!w->addButton()->isEnabled());

    // A name that sorts first, another category and genre, and a catalogue channel's address:
    // a correction is not checked for duplicates.
    w->field<QLineEdit>("NameAdvEdit")->setText(QStringLiteral("AAA first"));
    w->field<QComboBox>("CategoryAdvComboBox")->setCurrentIndex(kGroupRadio);
    w->field<QComboBox>("GenresAdvComboBox")->setCurrentIndex(2);
    w->field<QLineEdit>("UrlAdvEdit")->setText(QStringLiteral("http://127.0.0.1/delta"));
    w->confirmAndAdd();
    QCOMPARE(w->prompts.texts, QStringList());
    QVERIFY(!w->dialog()->isVisible());

    QCOMPARE(w->ids(), order);  // no re-sort, nothing added
    const Channel& c = w->catalogue().channels[static_cast<size_t>(position)];
    QCOMPARE(c.name, QByteArray("AAA first"));
    QCOMPARE(c.category, kGroupRadio);
    QCOMPARE(c.genreId, 2);
    QCOMPARE(c.genre, QByteArray("Music"));
    QCOMPARE(c.url, QByteArray("http://127.0.0.1/delta"));
    QCOMPARE(c.id, 100005);
    QCOMPARE(c.sent, 1);  // already submitted: not sent again
    QCOMPARE(c.favorited, 1);
    // A correction does not move the highest user id.
    QCOMPARE(w->catalogue().highestUserId, 100006);
  }

  void testChannelOpensOnlyStreamAddresses_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QUrl>("opened");  // empty: not opened
    QTest::addColumn<bool>("told");
    // http, mms and rtsp addresses open, trimmed and with the scheme in lower case. A file URL or
    // a plain path opens nothing and prompts once. A blank field does neither.
    QTest::newRow("http, blanks around") << "  http://127.0.0.1:8000/live  " << QUrl("http://127.0.0.1:8000/live")
                                         << false;
    QTest::newRow("mms") << "mms://media.example.org/tv" << QUrl("mms://media.example.org/tv") << false;
    QTest::newRow("rtsp in capitals") << "RTSP://cam.example.org/1" << QUrl("rtsp://cam.example.org/1") << false;
    QTest::newRow("local file") << "file:///etc/passwd" << QUrl() << true;
    QTest::newRow("plain path") << "/usr/bin/xterm" << QUrl() << true;
    QTest::newRow("blank") << "   " << QUrl() << false;
  }

  void testChannelOpensOnlyStreamAddresses() {
    QFETCH(QString, url);
    QFETCH(QUrl, opened);
    QFETCH(bool, told);
    w->start();
    w->open(true, 0);
    w->field<QLineEdit>("UrlAdvEdit")->setText(url);
    // A click on the Test Channel label tests the address in the URL field.
    QTest::mouseClick(w->field<QLabel>("TestFilterLabel"), Qt::LeftButton);
    QCOMPARE(w->prompts.opened, opened.isEmpty() ? QList<QUrl>() : QList<QUrl>{opened});
    QCOMPARE(w->prompts.texts.size(), told ? 1 : 0);
    // Testing never closes the dialog.
    QVERIFY(w->dialog()->isVisible());
  }

  void bitrateFieldTakesDigitsOnly() {
    w->start();
    w->open(true, 0);
    auto* bitrate = w->field<QLineEdit>("BitrateAdvEdit");
    bitrate->setFocus();
    // Typed non-digits are dropped, leaving only the digits.
    QTest::keyClicks(bitrate, QStringLiteral("1a2-3 4.5"));
    QCOMPARE(bitrate->text(), QStringLiteral("12345"));
    QTest::keyClick(bitrate, Qt::Key_Backspace);
    QCOMPARE(bitrate->text(), QStringLiteral("1234"));
    QGuiApplication::clipboard()->setText(QStringLiteral("999"));
    // Neither Ctrl+V nor Shift+Insert pastes into the field.
    QTest::keyClick(bitrate, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(bitrate, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(bitrate->text(), QStringLiteral("1234"));
    // Moving and deleting type nothing and pass.
    QTest::keyClick(bitrate, Qt::Key_Home);
    // Home then Delete removes the first digit.
    QTest::keyClick(bitrate, Qt::Key_Delete);
    QCOMPARE(bitrate->text(), QStringLiteral("234"));
  }

  void urlKeyReleaseEmptiesClipboard() {
    w->start();
    w->open(true, 0);
    auto* url = w->field<QLineEdit>("UrlAdvEdit");
    url->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("http://127.0.0.1/copied"));
    // The key still types its character, and its release empties the clipboard.
    QTest::keyClick(url, Qt::Key_H);
    QCOMPARE(url->text(), QStringLiteral("h"));
    QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
  }
};

QTEST_MAIN(ChannelDialogTest)
#include "channel_dialog_test.moc"
