// The main window from the keyboard: the Tab order, the keys of the list and the window, the
// mute button's state and the labels' texts as a screen reader reads them.

#include "dialogs/find_dialog.h"
#include "shell/main_window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>

class WindowKeysTest : public QObject {
  Q_OBJECT

  std::unique_ptr<MainWindowFixture> f;

  void focusList() {
    f->form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f->form.get()));
    f->list()->setFocus();
    QTRY_VERIFY(f->list()->hasFocus());
  }

 private slots:
  void init() { f = std::make_unique<MainWindowFixture>(); }
  void cleanup() { f.reset(); }

  void tabVisitsEveryControlInOrder() {
    f->start();
    f->form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f->form.get()));
    f->control("FavoritesAdvGlowButton")->setFocus();
    const QStringList expected{"CategoryComboBox",        "SearchAdvGlowButton",   "FilterAdvGlowButton",
                               "UpdateAdvGlowButton",     "AddAdvGlowButton",      "CountriesAdvComboBox",
                               "SourcesComboBox",         "MainAdvListView",       "SiteLabel",
                               "FullscreenAdvGlowButton", "StartAdvGlowButton",    "PreviousChannelButton",
                               "NextChannelButton",       "VolumeAdvTrackBar",     "MuteAdvGlowButton",
                               "SleepTimerButton",        "FavoritesAdvGlowButton"};
    for (const QString& name : expected) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget()->objectName(), name);
    }
    // Shift+Tab walks back out of the list, not through its cells.
    f->list()->setFocus();
    QTest::keyClick(f->list(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("SourcesComboBox"));
    // While a filter is on, the "Clear Filter" link follows the list.
    f->control("ClearFilterLabel")->show();
    f->list()->setFocus();
    QTest::keyClick(f->list(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("ClearFilterLabel"));
  }

  void keysReachThePlayer_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("playing");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("Return plays") << int(Qt::Key_Return) << 0 << false << QStringList{"play"};
    QTest::newRow("Enter plays") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false << QStringList{"play"};
    QTest::newRow("Space starts") << int(Qt::Key_Space) << 0 << false << QStringList{"play"};
    QTest::newRow("Space stops") << int(Qt::Key_Space) << 0 << true << QStringList{"stop"};
    QTest::newRow("F11 full screen") << int(Qt::Key_F11) << 0 << true << QStringList{"fullscreen:1"};
    QTest::newRow("F full screen") << int(Qt::Key_F) << 0 << true << QStringList{"fullscreen:1"};
    QTest::newRow("M mutes") << int(Qt::Key_M) << 0 << false << QStringList{"volume:0"};
  }

  void keysReachThePlayer() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, playing);
    QFETCH(QStringList, calls);
    f->start();
    focusList();
    f->selectRow(2);
    if (playing) f->form->playCurrent();
    f->player.calls.clear();
    QTest::keyClick(f->list(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Only the player call: the row stays selected (Space does not touch the selection).
    f->player.calls.removeAll(QStringLiteral("url:http://127.0.0.1/stream"));
    QCOMPARE(f->player.calls, calls);
    QCOMPARE(f->form->currentRow(), 2);
  }

  void lettersStayInTextFields() {
    f->start();
    f->finder()->showFind();
    auto* text = f->finder()->dialog()->findChild<QLineEdit*>("FindText");
    f->finder()->dialog()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f->finder()->dialog()));
    text->setFocus();
    f->player.calls.clear();
    QTest::keyClicks(text, "fm");
    QCOMPARE(text->text(), QStringLiteral("fm"));
    QVERIFY(f->player.calls.isEmpty());
    // A text field in the main window itself keeps them too.
    f->finder()->dialog()->hide();
    auto* field = new QLineEdit(f->form->centralWidget());
    field->show();
    focusList();
    field->setFocus();
    QTest::keyClicks(field, "fm");
    QCOMPARE(field->text(), QStringLiteral("fm"));
    QVERIFY(f->player.calls.isEmpty());
  }

  void menuKeysOpenTheChannelMenuOfTheCurrentRow_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("menu key") << int(Qt::Key_Menu) << 0;
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
  }

  void menuKeysOpenTheChannelMenuOfTheCurrentRow() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    f->start();
    focusList();
    const int row = f->rowOf("Charlie Sport");
    f->selectRow(row);
    QTest::keyClick(f->list(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QMenu* menu = f->channelMenu();
    QTRY_VERIFY(menu->isVisible());
    // At the row, and offering the row's channel (Watch/Listen is enabled only with a channel).
    const QRect rowPlace = f->list()->visualRect(f->model()->index(row, 0));
    // (its left edge is kept on the screen)
    QCOMPARE(menu->pos().y(), f->list()->viewport()->mapToGlobal(rowPlace.bottomLeft()).y());
    bool watchOffered = false;
    for (QAction* action : menu->actions())
      if (action->objectName() == QLatin1String("Watch1")) watchOffered = action->isEnabled();
    QVERIFY(watchOffered);
    menu->hide();
  }

  void muteButtonFollowsTheSound() {
    f->start();
    auto* mute = f->control<QAbstractButton>("MuteAdvGlowButton");
    auto* volume = f->control<QSlider>("VolumeAdvTrackBar");
    QVERIFY(mute->isCheckable());
    QVERIFY(!mute->isChecked());
    const QImage soundOn = mute->icon().pixmap(28, QIcon::Normal, QIcon::Off).toImage();
    const QImage soundOff = mute->icon().pixmap(28, QIcon::Normal, QIcon::On).toImage();
    QVERIFY(!soundOn.isNull() && !soundOff.isNull());
    QVERIFY(soundOn != soundOff);  // the crossed-out picture only while muted

    // Mute sets the volume to 0, as the controller does; the button is then checked.
    f->form->setVolumePosition(0);
    QVERIFY(mute->isChecked());
    volume->setValue(5);
    QVERIFY(!mute->isChecked());
    // Without a player a click mutes nothing, and the button stays as the sound is.
    AppState bareState;
    MainWindow bare(bareState, nullptr, f->data.settingsPath());
    auto* bareMute = bare.findChild<QAbstractButton*>(QStringLiteral("MuteAdvGlowButton"));
    QTest::mouseClick(bareMute, Qt::LeftButton);
    QVERIFY(!bareMute->isChecked());
  }

  void labelsTellTheirTextToScreenReaders() {
    f->start();
    auto* status = f->control<QLabel>("StatusHTMLabel");
    auto* channel = f->control<QLabel>("ChannelHTMLabel");
    QCOMPARE(status->accessibleDescription(), QStringLiteral("Stopped"));
    QCOMPARE(channel->accessibleDescription(), QStringLiteral("No channel"));
    f->selectRow(f->rowOf("Charlie Sport"));
    f->form->showPlayerState(PlayerState::of(PlayerState::Kind::Playing));
    QCOMPARE(status->accessibleDescription(), QStringLiteral("Playing"));
    QCOMPARE(channel->accessibleDescription(), QStringLiteral("Charlie Sport"));
    // The names a screen reader finds them by stay.
    QCOMPARE(status->accessibleName(), QStringLiteral("Status"));
    QCOMPARE(channel->accessibleName(), QStringLiteral("Channel"));
    QCOMPARE(f->control("CountriesAdvComboBox")->accessibleName(), QStringLiteral("Countries"));
    QCOMPARE(f->control("CountriesAdvComboBox")->accessibleDescription(), QStringLiteral("Country filter"));
  }
};

QTEST_MAIN(WindowKeysTest)
#include "window_keys_test.moc"
