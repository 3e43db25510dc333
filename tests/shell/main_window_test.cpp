/*
 * Qt Test cases that drive the main window through a MainWindowFixture, using real mouse and key
 * events, and check both what the window shows and what it stores or sends to the player. init
 * builds a new fixture before each test and cleanup releases it afterwards; each test then calls
 * start, sometimes with its own catalogue and user channels. Assertions find widgets by object
 * name and also read the table model's cells, the fixture's recorded player calls and prompts, and
 * the settings file. The helpers at the top turn list coordinates into presses, open and close the
 * channel menu, find menu actions by name and collect the rating column. initTestCase sets an
 * 11-pixel application font so that the layout test can compare against the drawn geometry.
 */
#include "shell/main_window.h"
#include "player/player.h"

#include "dialogs/filter_dialog.h"
#include "dialogs/find_dialog.h"
#include "editor/channel_dialog.h"
#include "shell/main_window_fixture.h"
#include "shell/screen_saver_inhibitor.h"
#include "support/full_disk.h"
#include "ui/svg_pictures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSlider>

namespace {

// The channel label's text when no channel is chosen: right-aligned paragraph markup, which
// several tests compare verbatim.
const QString kNoChannel = QStringLiteral("<P align=\"right\">No channel</P>");

// Geometry is relative to the widget's parent, so the layout test compares places and sizes in
// each parent's coordinates.
QRect geometryOf(QWidget* w) { return w->geometry(); }

}  // namespace

// Holds the fixture in f. Because init replaces it before every test function, each test begins
// with a newly built window and its own recording player and prompts.
class MainWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<MainWindowFixture> f;

  // A press in the list's client coordinates (inside its border), sent through the window.
  void pressOnList(int x, int y) {
    QTableView* list = f->list();
    // Adding the frame width on both axes makes (0, 0) the first pixel inside the border.
    // headerPresses_data measures from that origin, taking y = 0 as the header's top, and the
    // point is then mapped into window coordinates.
    const QPoint at = f->inWindow(list, QPoint(x, y) + QPoint(list->frameWidth(), list->frameWidth()));
    QTest::mousePress(f->window(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(f->window(), Qt::LeftButton, {}, at);
  }

  // Centre of the row's first-column cell, in viewport coordinates, which is where the clicks on
  // the viewport land.
  QPoint rowCenter(int row) const { return f->list()->visualRect(f->model()->index(row, 0)).center(); }

  void rightClickRow(int row) {
    QWidget* viewport = f->list()->viewport();
    // A negative row aims 20 pixels in from the left and 5 above the viewport's bottom. That is
    // the empty area below the last row, as long as the few rows do not fill the viewport.
    const QPoint at = row >= 0 ? rowCenter(row) : QPoint(20, viewport->height() - 5);
    QTest::mouseClick(f->window(), Qt::RightButton, {}, f->inWindow(viewport, at));
    // The menu pops up from the event, so QTRY waits for it. Hiding it afterwards leaves each
    // action's enabled and visible state as this right-click set it, for item() to read.
    QTRY_VERIFY(f->channelMenu()->isVisible());
    f->channelMenu()->hide();
  }

  // Finds a channel-menu action by object name. A missing name stops the whole test program
  // through qFatal instead of returning null.
  QAction* item(const char* name) const {
    for (QAction* action : f->channelMenu()->actions())
      if (action->objectName() == QLatin1String(name)) return action;
    qFatal("no menu item %s", name);
  }

  // Rating-column texts in display order, used to check the order a rating sort produces.
  QStringList ratings() const {
    QStringList result;
    for (int row = 0; row < f->rows(); ++row) result << f->cell(row, ChannelTableModel::kRating);
    return result;
  }

 private slots:
  // The 11-pixel text the layout was drawn for: the places below are the drawn ones.
  void initTestCase() {
    QFont font = QApplication::font();
    font.setPixelSize(11);
    // initTestCase runs once, before init builds any window, so every window and every header size
    // hint in this program uses this font.
    QApplication::setFont(font);
  }
  // A new fixture for every test function, so no window state carries over from one test to the
  // next.
  void init() { f = std::make_unique<MainWindowFixture>(); }
  // Destroys the window and fixture before the next init runs.
  void cleanup() { f.reset(); }

  void controlsCarryTheirNamesTextsAndHints() {
    f->start();
    struct Expected {
      const char* name;
      QString accessible;
      QString hint;
    };
    // Object name, accessible name and tooltip for each of the eight buttons. Every button must
    // also show a pointing-hand cursor.
    const Expected expected[] = {
        {"FavoritesAdvGlowButton", "Favorites", "Display favorites"},
        {"SearchAdvGlowButton", "Search", "Search (Ctrl+F)"},
        {"FilterAdvGlowButton", "Filter", "Filter"},
        {"UpdateAdvGlowButton", "Update", "Update channels"},
        {"AddAdvGlowButton", "Add", "Submit channel"},
        {"FullscreenAdvGlowButton", "Enter to full screen", "Enter to full screen (F11)"},
        {"StartAdvGlowButton", "STOP CHANNEL", "Stop & Start Channel (Space)"},
        {"MuteAdvGlowButton", "Mute", "Mute (M)"},
    };
    for (const Expected& e : expected) {
      auto* button = f->control<QAbstractButton>(e.name);
      QCOMPARE(button->accessibleName(), e.accessible);
      QCOMPARE(button->toolTip(), e.hint);
      QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
      // Every button but the Start button shows a picture.
      QCOMPARE(button->icon().isNull(), QLatin1String(e.name) == QLatin1String("StartAdvGlowButton"));
    }
    // Favorites is the one button that toggles, and favoritesToggle depends on its checked state.
    QVERIFY(f->control<QAbstractButton>("FavoritesAdvGlowButton")->isCheckable());
    QCOMPARE(f->control<QLabel>("RightClickLabel")->text(), QStringLiteral("use right-click menu"));
    QCOMPARE(f->control<QLabel>("ClearFilterLabel")->text(), QStringLiteral("Clear Filter"));
    QCOMPARE(f->control<QLabel>("StatusHTMLabel")->text(), QStringLiteral("Stopped"));
    QCOMPARE(f->control<QLabel>("ChannelHTMLabel")->text(), kNoChannel);
    QCOMPARE(f->control<QLabel>("SiteLabel")->text(), QStringLiteral("http://127.0.0.1:8808/"));
    // The slider moves in steps of 5 on the player's scale: position 6 is volume 30 (see the
    // "volume:30" call in selectionLoadsAndFilterChangesStop), 3 is 15, and 20 is 100.
    QCOMPARE(f->control<QSlider>("VolumeAdvTrackBar")->maximum(), 20);
    QCOMPARE(f->control<QSlider>("VolumeAdvTrackBar")->value(), 6);
    QHeaderView* header = f->list()->horizontalHeader();
    const QStringList captions{"Channel", "Genre", "Rating", "Bitrate", "Comments"};
    // Column widths as drawn, in pixels; the header may widen a column to fit its caption's size
    // hint.
    const int widths[] = {140, 75, 45, 40, 110};
    for (int column = 0; column < 5; ++column) {
      QCOMPARE(f->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(), captions[column]);
      // As drawn, or wider where the caption needs it (never cut).
      QVERIFY(header->sectionSize(column) >= widths[column]);
      QVERIFY(header->sectionSize(column) >= header->sectionSizeHint(column));
    }
    QVERIFY(header->sectionsClickable());  // a click on a caption sorts
    // The title is built as "name - version - category"; the category part changes with the
    // category or Favorites view (Tv, Radio, Video, Favorites).
    QCOMPARE(f->form->windowTitle(), QStringLiteral("Tellvane - 8.1 - Tv"));
  }

  void layoutFollowsTheWindowSize() {
    f->start();
    // The central widget starts at 1050 by 484, the size the places below were measured in.
    QCOMPARE(f->form->centralWidget()->size(), QSize(1050, 484));
    auto place = [this](const char* name) { return geometryOf(f->control(name)); };
    // The list is wider by what its captions need beyond the drawn widths; the player panel
    // gives that room.
    const int grown = f->list()->width() - 429;
    // Example: if the captions push the list to 439 pixels, grown is 10. The panel then starts at
    // x 473 with width 567, and the inner video is 547 wide.
    QVERIFY(grown >= 0);
    QCOMPARE(place("MainAdvListView"), QRect(16, 109, 429 + grown, 355));
    QCOMPARE(place("PlayerAdvPanel"), QRect(463 + grown, 8, 577 - grown, 419));
    QCOMPARE(place("PlayerInsideAdvPanel"), QRect(10, 24, 557 - grown, 374));
    QCOMPARE(place("StatusHTMLabel").top(), 402);
    // Places that add grown lie to the right of the list and shift with it. Places that subtract
    // grown move left as the player panel narrows. Mute and Volume do not depend on grown.
    QCOMPARE(place("ChannelHTMLabel").topLeft(), QPoint(502 - grown, 402));
    QCOMPARE(place("SiteLabel").left(), 381 - grown);
    QCOMPARE(place("FullscreenAdvGlowButton").left(), 525 - grown);
    QCOMPARE(place("MuteAdvGlowButton").topLeft(), QPoint(1005, 438));
    QCOMPARE(place("VolumeAdvTrackBar").topLeft(), QPoint(802, 438));
    QCOMPARE(place("StartAdvGlowButton").topLeft(), QPoint(447 + grown, 438));
    QCOMPARE(place("RightClickLabel").top(), 466);
    QCOMPARE(place("ClearFilterLabel").top(), 466);

    QStringList names{"MuteAdvGlowButton",       "VolumeAdvTrackBar",     "StartAdvGlowButton",   "RightClickLabel",
                      "ClearFilterLabel",        "StatusHTMLabel",        "ChannelHTMLabel",      "SiteLabel",
                      "FullscreenAdvGlowButton", "PlayerAdvPanel",        "PlayerInsideAdvPanel", "MainAdvListView",
                      "CountriesAdvComboBox",    "FavoritesAdvGlowButton"};
    // Places are recorded before the resize, so the loop below can check each control's change by
    // name.
    QMap<QString, QRect> before;
    for (const QString& name : names) before[name] = place(name.toLatin1().constData());
    f->selectRow(0);  // the player's engine exists from the first channel on
    // Counts how often the fake player was fitted to its panel; the resize must raise it.
    const int fitsBefore = f->player.fits;

    // Grows the window by 100 by 50, which the dx, dy, dw and dh values below are measured
    // against.
    f->form->resize(1150, 534);
    // The layout follows resize events, so QTRY waits until the central widget reaches the new
    // size.
    QTRY_COMPARE(f->form->centralWidget()->size(), QSize(1150, 534));

    // (name, moves right, moves down, grows wider, grows taller)
    struct Change {
      const char* name;
      int dx, dy, dw, dh;
    };
    // Controls in the bottom strip move down 50; those on the right move right 100; the two player
    // panels grow in both directions; the list only grows taller; the country list and Favorites
    // stay where they were.
    const Change changes[] = {
        {"MuteAdvGlowButton", 100, 50, 0, 0},      {"VolumeAdvTrackBar", 100, 50, 0, 0},
        {"StartAdvGlowButton", 0, 50, 0, 0},       {"RightClickLabel", 0, 50, 0, 0},
        {"ClearFilterLabel", 0, 50, 0, 0},         {"StatusHTMLabel", 0, 50, 0, 0},
        {"ChannelHTMLabel", 100, 50, 0, 0},        {"SiteLabel", 100, 0, 0, 0},
        {"FullscreenAdvGlowButton", 100, 0, 0, 0}, {"PlayerAdvPanel", 0, 0, 100, 50},
        {"PlayerInsideAdvPanel", 0, 0, 100, 50},   {"MainAdvListView", 0, 0, 0, 50},
        {"CountriesAdvComboBox", 0, 0, 0, 0},      {"FavoritesAdvGlowButton", 0, 0, 0, 0},
    };
    for (const Change& c : changes) {
      const QRect was = before[QLatin1String(c.name)];
      const QRect now = place(c.name);
      // QVERIFY2 prints the control's name when its place differs.
      QVERIFY2(now == QRect(was.x() + c.dx, was.y() + c.dy, was.width() + c.dw, was.height() + c.dh), c.name);
    }
    QVERIFY(f->player.fits > fitsBefore);  // the video follows its panel
  }

  void headerPresses_data() {
    // x: pixels from the left edge of column `edge` (kNow, hidden here: the right end of the last);
    // y: from the header's top (-1: 4 pixels below the header).
    QTest::addColumn<int>("edge");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("sortedColumn");  // -1: the press is not taken
    // Each row gives the column whose left edge x counts from (edge), then the point, then the
    // column that should be sorted.
    QTest::newRow("over Rating") << 2 << 20 << 6 << 2;
    QTest::newRow("over Channel") << 0 << 50 << 2 << 0;
    QTest::newRow("over Comments") << 4 << 50 << 12 << 4;
    // Three pixels left or right of Genre's left edge is on the Channel/Genre divider; a press
    // there sorts nothing.
    QTest::newRow("divider, left side") << 1 << -3 << 6 << -1;
    QTest::newRow("divider, right side") << 1 << 3 << 6 << -1;
    QTest::newRow("divider after Bitrate") << 4 << 2 << 6 << -1;
    // Edge 5 is past the visible columns, so x counts from the header's full length and the press
    // lands on empty header space.
    QTest::newRow("right of the last column") << 5 << 10 << 6 << -1;
    QTest::newRow("below the header") << 2 << 20 << -1 << -1;
    QTest::newRow("on a row") << 2 << 20 << 40 << -1;
  }

  void headerPresses() {
    QFETCH(int, edge);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, sortedColumn);
    f->start();
    QHeaderView* header = f->list()->horizontalHeader();
    // Example: "over Rating" presses at Rating's section position + 20, y 6. "right of the last
    // column" presses at header->length() + 10.
    x += edge < ChannelTableModel::kNow ? header->sectionPosition(edge) : header->length();
    // -1 becomes 4 pixels below the header's bottom, which is inside the first row area.
    if (y < 0) y = header->height() + 4;
    const QStringList before = f->names();
    // The start-up order is by name ignoring case (alpha before Bravo), with the descending flag
    // set.
    QCOMPARE(before, QStringList({"alpha tv", "Bravo Music", "Charlie Sport", "Delta News", "TV Polska"}));
    QVERIFY(f->state().sort.descending);  // the start-up sort by name turned it on
    // A row is chosen first so the test can see a sort clear it and stop the player.
    f->selectRow(2);

    pressOnList(x, y);

    // A press that is not taken leaves the order, the sort column (0, the name) and the flag as
    // they were at start-up.
    if (sortedColumn < 0) {
      QCOMPARE(f->names(), before);
      QCOMPARE(f->state().sort.column, 0);
      QVERIFY(f->state().sort.descending);
      return;
    }
    QCOMPARE(f->state().sort.column, sortedColumn);
    // A press that is taken clears the descending flag. For Channel this reverses the start-up
    // order, as the next checks show.
    QVERIFY(!f->state().sort.descending);
    if (sortedColumn == 2) QCOMPARE(ratings(), QStringList({"0.00", "3.00", "3.50", "4.00", "5.00"}));
    if (sortedColumn == 0)
      QCOMPARE(f->names(), QStringList({"TV Polska", "Delta News", "Charlie Sport", "Bravo Music", "alpha tv"}));
    // Every sort rebuilds the list: no channel is chosen and the player is stopped.
    QCOMPARE(f->form->currentRow(), -1);
    QCOMPARE(f->control<QLabel>("ChannelHTMLabel")->text(), kNoChannel);
    QCOMPARE(f->player.calls.last(), QStringLiteral("url:"));
  }

  void headerPressWithoutRowsDoesNothing() {
    f->start();
    f->state().model.catalogue.filter.nameOn = true;  // an empty name text matches nothing
    // Applies the filter set directly in the state; with no rows the header is still there to
    // press.
    f->form->refreshChannelList();
    QCOMPARE(f->rows(), 0);
    // The same point that sorts Channel in "over Channel"; with no rows the sort state must stay
    // as it is.
    pressOnList(50, 6);
    QVERIFY(f->state().sort.descending);
    QCOMPARE(f->state().sort.column, 0);
  }

  void ctrlFOpensTheSearch_data() {
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("opens");
    // Ctrl with or without extra modifiers opens the search; without Ctrl the key does nothing.
    QTest::newRow("Ctrl+F") << int(Qt::ControlModifier) << true;
    QTest::newRow("Ctrl+Shift+F") << int(Qt::ControlModifier | Qt::ShiftModifier) << true;
    QTest::newRow("Ctrl+Alt+F") << int(Qt::ControlModifier | Qt::AltModifier) << true;
    QTest::newRow("F alone") << int(Qt::NoModifier) << false;
    QTest::newRow("Shift+F") << int(Qt::ShiftModifier) << false;
  }

  void ctrlFOpensTheSearch() {
    QFETCH(int, modifiers);
    QFETCH(bool, opens);
    f->start();
    // Leave the remembered row away from 0 first.
    f->finder()->showFind();
    f->finder()->dialog()->findChild<QLineEdit*>("FindText")->setText("Delta");
    f->finder()->findNext();
    // "Delta News" is row 3, so the remembered position is 4: one past the match in the Up
    // direction.
    QCOMPARE(f->finder()->searchPos(), 4);
    f->finder()->dialog()->hide();
    f->form->activateWindow();
    // Focus goes back to the main window's list so the key press reaches the window, not the
    // hidden dialog.
    f->list()->setFocus();

    QTest::keyClick(f->window(), Qt::Key_F, Qt::KeyboardModifiers(modifiers));

    QCOMPARE(f->finder()->dialog()->isVisible(), opens);
    // Opening the search resets the remembered position to 0; a plain F leaves it at 4.
    QCOMPARE(f->finder()->searchPos(), opens ? 0 : 4);
  }

  void selectionLoadsAndFilterChangesStop() {
    f->start();
    const int row = f->rowOf("Delta News");
    // Only calls caused by the click below remain to compare.
    f->player.calls.clear();
    QTest::mouseClick(f->list()->viewport(), Qt::LeftButton, {}, rowCenter(row));
    QCOMPARE(f->form->currentRow(), row);
    QCOMPARE(f->control<QLabel>("ChannelHTMLabel")->text(), QStringLiteral("<P align=\"right\">Delta News</P>"));
    // Loaded but not playing: the Start button offers to start.
    QCOMPARE(f->control<QAbstractButton>("StartAdvGlowButton")->text(), QStringLiteral("START CHANNEL"));
    // The engine is made by the first channel, at the player's level.
    QCOMPARE(f->player.calls, QStringList({"volume:30", "url:http://127.0.0.1/stream"}));
    QCOMPARE(f->player.headers, QStringList({"|"}));  // a catalogue channel asks for no request headers

    // The user picks "Brazil" (id 20) in the country list.
    auto* countries = f->control<QComboBox>("CountriesAdvComboBox");
    // Three entries; Key_Down moves from index 0 to Brazil at index 1.
    QCOMPARE(countries->count(), 3);
    countries->setFocus();
    QTest::keyClick(countries, Qt::Key_Down);
    QCOMPARE(countries->currentIndex(), 1);
    // "country_f" = "1" records that the country filter is on; "country" holds the chosen id.
    QCOMPARE(f->stored("country_f"), QStringLiteral("1"));
    QCOMPARE(f->stored("country"), QStringLiteral("20"));
    QCOMPARE(f->names(), QStringList({"alpha tv", "TV Polska"}));
    // A filter change drops the chosen channel, resets the Start caption and sends an empty
    // address to the player.
    QCOMPARE(f->control<QLabel>("ChannelHTMLabel")->text(), kNoChannel);
    QCOMPARE(f->control<QAbstractButton>("StartAdvGlowButton")->text(), QStringLiteral("STOP CHANNEL"));
    QCOMPARE(f->player.calls.last(), QStringLiteral("url:"));
    // While a filter is on, the Clear Filter link takes the place of the right-click hint.
    QVERIFY(f->control("ClearFilterLabel")->isVisible());
    QVERIFY(!f->control("RightClickLabel")->isVisible());

    // The first entry stands for all countries.
    QTest::keyClick(countries, Qt::Key_Up);
    QVERIFY(!f->isStored("country_f"));
    QCOMPARE(f->stored("country"), QStringLiteral("20"));  // kept for the next time
    // Back to index 0: the filter is off and all five channels are listed.
    QCOMPARE(f->rows(), 5);
    QVERIFY(!f->control("ClearFilterLabel")->isVisible());

    // Clear Filter turns every flag off and stops a playing channel too.
    QTest::keyClick(countries, Qt::Key_Down);
    f->state().model.catalogue.filter.bitrateOn = true;
    f->state().model.catalogue.filter.bitrate = 100;
    // A bitrate filter set straight in the state; the refresh applies it together with the country
    // filter.
    f->form->refreshChannelList();
    QCOMPARE(f->names(), QStringList({"alpha tv", "TV Polska"}));
    // A channel is loaded so the test can see Clear Filter stop it.
    f->selectRow(1);
    QTest::mouseClick(f->control("ClearFilterLabel"), Qt::LeftButton);
    QVERIFY(!f->isStored("country_f"));
    QCOMPARE(f->rows(), 5);
    QCOMPARE(f->control<QLabel>("ChannelHTMLabel")->text(), kNoChannel);
    QCOMPARE(f->player.calls.last(), QStringLiteral("url:"));
    QVERIFY(!f->control("ClearFilterLabel")->isVisible());
    QVERIFY(f->control("RightClickLabel")->isVisible());
    // Clear Filter also puts the country list back on its first entry.
    QCOMPARE(countries->currentIndex(), 0);
  }

  void channelNameIsShownAsText() {
    QJsonObject catalogue = smallCatalogue();
    QJsonArray tv = catalogue["tv"].toArray();
    tv.append(ratedChannel(8, "<b>Bold</b> & Co", 100, 1, 10, 0, 0));
    catalogue["tv"] = tv;
    f->start(catalogue);
    f->selectRow(f->rowOf("<b>Bold</b> & Co"));
    // The name is HTML-escaped, so markup in a channel name appears as literal text in the
    // rich-text label.
    QCOMPARE(f->control<QLabel>("ChannelHTMLabel")->text(),
             QStringLiteral("<P align=\"right\">&lt;b&gt;Bold&lt;/b&gt; &amp; Co</P>"));
    // The label keeps its right edge on the video's right edge.
    QWidget* label = f->control("ChannelHTMLabel");
    QWidget* video = f->control("PlayerInsideAdvPanel");
    QCOMPARE(label->geometry().right(), video->geometry().right());
  }

  void doubleClickPlays() {
    f->start();
    const int row = f->rowOf("Charlie Sport");
    // The single click loads the channel; the calls it caused are cleared before the double-click.
    QTest::mouseClick(f->list()->viewport(), Qt::LeftButton, {}, rowCenter(row));
    f->player.calls.clear();
    QTest::mouseDClick(f->list()->viewport(), Qt::LeftButton, {}, rowCenter(row));
    // A double-click sends the address again and then asks to play.
    QCOMPARE(f->player.calls, QStringList({"url:http://127.0.0.1/stream", "play"}));

    // On the empty part of the list: no channel, and the play request finds no address.
    const QPoint empty(20, f->list()->viewport()->height() - 5);
    QTest::mouseClick(f->list()->viewport(), Qt::LeftButton, {}, empty);
    QCOMPARE(f->form->currentRow(), -1);
    f->player.calls.clear();
    QTest::mouseDClick(f->list()->viewport(), Qt::LeftButton, {}, empty);
    QCOMPARE(f->player.calls, QStringList({"url:", "play"}));
    // The player keeps no address after the empty double-click.
    QVERIFY(f->mediaPlayer().address().isEmpty());
    QCOMPARE(f->control<QLabel>("ChannelHTMLabel")->text(), kNoChannel);
    QCOMPARE(f->control<QAbstractButton>("StartAdvGlowButton")->text(), QStringLiteral("STOP CHANNEL"));
  }

  void playbackControlsReachThePlayer() {
    f->start();
    f->selectRow(f->rowOf("Delta News"));
    f->player.calls.clear();
    QTest::mouseClick(f->control("StartAdvGlowButton"), Qt::LeftButton);       // plays
    QTest::mouseClick(f->control("FullscreenAdvGlowButton"), Qt::LeftButton);  // under way: full screen
    QTest::mouseClick(f->control("MuteAdvGlowButton"), Qt::LeftButton);
    f->control<QSlider>("VolumeAdvTrackBar")->setValue(10);
    QTest::mouseClick(f->control("StartAdvGlowButton"), Qt::LeftButton);  // stops
    // Mute sends volume 0; slider 10 then sends 50 (steps of 5); the second Start press stops.
    QCOMPARE(f->player.calls, QStringList({"play", "fullscreen:1", "volume:0", "volume:50", "stop"}));
    // Full screen is refused once stopped; leaving it always works.
    f->mediaPlayer().toggleFullScreen();
    // The first toggle after the stop leaves the full screen that was entered while playing; the
    // second toggle sends nothing.
    QCOMPARE(f->player.calls.last(), QStringLiteral("fullscreen:0"));
    f->player.calls.clear();
    f->mediaPlayer().toggleFullScreen();
    QVERIFY(f->player.calls.isEmpty());

    // The controls as the player drives them: the status text and the Start caption follow
    // the announced state.
    f->form->setVolumePosition(0);
    // setVolumePosition takes a slider position, so 0 reaches the player as volume 0.
    QCOMPARE(f->player.calls.last(), QStringLiteral("volume:0"));
    auto* status = f->control<QLabel>("StatusHTMLabel");
    auto* start = f->control<QAbstractButton>("StartAdvGlowButton");
    PlayerState buffering = PlayerState::of(PlayerState::Kind::Buffering);
    buffering.bufferPercent = 45;
    // For each announced state: the status text and the Start caption. The caption reads START for
    // Ready, Paused, Stopped and Error, and STOP for the others; Buffering shows its percentage.
    const struct {
      PlayerState state;
      const char* status;
      const char* caption;
    } cases[] = {
        {PlayerState::of(PlayerState::Kind::Idle), "Stopped", "STOP CHANNEL"},
        {PlayerState::of(PlayerState::Kind::Ready), "Ready", "START CHANNEL"},
        {PlayerState::of(PlayerState::Kind::Opening), "Opening media", "STOP CHANNEL"},
        {buffering, "Buffering (45%)", "STOP CHANNEL"},
        {PlayerState::of(PlayerState::Kind::Playing), "Playing", "STOP CHANNEL"},
        {PlayerState::of(PlayerState::Kind::Paused), "Paused", "START CHANNEL"},
        {PlayerState::of(PlayerState::Kind::Stopped), "Stopped", "START CHANNEL"},
        {PlayerState::of(PlayerState::Kind::Reconnecting), "Reconnecting ...", "STOP CHANNEL"},
        {PlayerState::of(PlayerState::Kind::Error), "Stopped", "START CHANNEL"},
    };
    for (const auto& c : cases) {
      f->form->showPlayerState(c.state);
      QCOMPARE(status->text(), QString::fromLatin1(c.status));
      QCOMPARE(start->text(), QString::fromLatin1(c.caption));
      QCOMPARE(start->accessibleName(), QString::fromLatin1(c.caption));
      // The status label is at least as wide as its text needs for every state, so no status text
      // is cut.
      QVERIFY(status->width() >= status->sizeHint().width());
    }

    // Without a player (no usable engine) every player operation is skipped.
    AppState bareState;
    // A window built with a null player, using the fixture's settings path.
    MainWindow bare(bareState, nullptr, f->data.settingsPath());
    QVERIFY(startWindow(bare));
    f->player.calls.clear();
    QTest::mouseClick(bare.findChild<QWidget*>("StartAdvGlowButton"), Qt::LeftButton);
    bare.channelList().view->selectRow(0);
    bare.playCurrent();
    bare.refreshChannelList();
    // None of these operations reach the recording player when the window has no player.
    QVERIFY(f->player.calls.isEmpty());
    QCOMPARE(bare.findChild<QLabel*>("StatusHTMLabel")->text(), QStringLiteral("Stopped"));
  }

  void rowsShowTheirChannel() {
    // A user channel with id 100001 is added to the small catalogue, so both kinds of row are
    // present.
    f->start(smallCatalogue(), {makeUserChannel(100001, "My Own")});
    const int user = f->rowOf("My Own");
    const int alpha = f->rowOf("alpha tv");
    const int delta = f->rowOf("Delta News");
    const int charlie = f->rowOf("Charlie Sport");
    ChannelTableModel* model = f->model();
    // User channels have no rating and show "no"; catalogue channels show two decimals.
    QCOMPARE(f->cell(user, ChannelTableModel::kRating), QStringLiteral("no"));
    QCOMPARE(f->cell(alpha, ChannelTableModel::kRating), QStringLiteral("0.00"));
    QCOMPARE(f->cell(delta, ChannelTableModel::kRating), QStringLiteral("3.50"));
    QCOMPARE(f->cell(delta, ChannelTableModel::kGenre), QStringLiteral("News"));
    QCOMPARE(f->cell(alpha, ChannelTableModel::kGenre), QStringLiteral("Music"));
    QCOMPARE(f->cell(delta, ChannelTableModel::kBitrate), QStringLiteral("300"));
    QCOMPARE(f->cell(delta, ChannelTableModel::kComments), QStringLiteral("comment"));
    // User rows get a fixed background colour in the Rating column; catalogue rows return no
    // background.
    QCOMPARE(model->data(model->index(user, 2), Qt::BackgroundRole).value<QColor>(), QColor(192, 220, 192));
    QVERIFY(!model->data(model->index(alpha, 2), Qt::BackgroundRole).isValid());  // the list's base colour
    // State images by flag state: user channels 0, no flags yet 2, mostly "not working" 1.
    const QList<QIcon> images = statusImageList();
    auto picture = [](const QIcon& icon) { return icon.pixmap(16, 16).toImage(); };
    auto image = [&](int row) { return picture(model->data(model->index(row, 0), Qt::DecorationRole).value<QIcon>()); };
    // Images are compared as 16 by 16 renderings because icons cannot be compared directly.
    QCOMPARE(image(user), picture(images[0]));
    QCOMPARE(image(alpha), picture(images[2]));
    QCOMPARE(image(charlie), picture(images[1]));
    QVERIFY(picture(images[1]) != picture(images[2]));
    QCOMPARE(f->model()->nameAt(delta), QStringLiteral("Delta News"));
    QCOMPARE(f->model()->homepageAt(delta), QStringLiteral("http://example.org/"));
    // Row -1 (no selection) gives an empty name and homepage and is not a favorite.
    QCOMPARE(f->model()->nameAt(-1), QString());
    QCOMPARE(f->model()->homepageAt(-1), QString());
    QVERIFY(!f->model()->isFavoriteAt(-1));
  }

  void channelMenuFollowsTheChannel() {
    f->start(smallCatalogue(), {makeUserChannel(100001, "My Own")});
    // The seven actions that need a chosen channel; a right-click below the rows disables all of
    // them.
    const char* seven[] = {"Watch1", "AddtoFavorites1", "Homepage1", "Rate1", "Flag1", "Update1", "RemoveChannel1"};
    // Before the first right-click the menu is in its built state: Watch off, the
    // remove-from-favorites and N2 items hidden, Remove Channel enabled.
    QVERIFY(!item("Watch1")->isEnabled());
    QVERIFY(!item("RemovefromFavorites1")->isVisible());
    QVERIFY(!item("N2")->isVisible());
    QVERIFY(item("RemoveChannel1")->isEnabled());

    rightClickRow(f->rowOf("My Own"));
    QCOMPARE(f->form->currentRow(), f->rowOf("My Own"));  // the right-click selects the row
    // For a user channel everything except rating and flagging is enabled.
    for (const char* name : {"Watch1", "AddtoFavorites1", "Homepage1", "Update1", "RemoveChannel1"})
      QVERIFY2(item(name)->isEnabled(), name);
    QVERIFY(!item("Rate1")->isEnabled());
    QVERIFY(!item("Flag1")->isEnabled());

    rightClickRow(f->rowOf("Bravo Music"));  // a catalogue channel without homepage
    QVERIFY(item("Rate1")->isEnabled());
    QVERIFY(item("Flag1")->isEnabled());
    // Catalogue channels cannot be removed, and without a homepage there is nothing to visit.
    QVERIFY(!item("RemoveChannel1")->isEnabled());
    QVERIFY(!item("Homepage1")->isEnabled());

    f->commands()->setFavoriteAt(f->rowOf("Bravo Music"), true);  // adding does not refill the list
    QCOMPARE(f->form->currentRow(), f->rowOf("Bravo Music"));
    rightClickRow(f->rowOf("Bravo Music"));
    // A channel that is already a favorite keeps the Add item visible but disabled.
    QVERIFY(item("AddtoFavorites1")->isVisible());
    QVERIFY(!item("AddtoFavorites1")->isEnabled());

    rightClickRow(-1);  // below the last row
    for (const char* name : seven) QVERIFY2(!item(name)->isEnabled(), name);
    QVERIFY(item("AddtoFavorites1")->isVisible());
    QVERIFY(!item("RemovefromFavorites1")->isVisible());

    // In the Favorites category the menu offers "Remove from Fav"; clearing the mark drops the row.
    QTest::mouseClick(f->control("FavoritesAdvGlowButton"), Qt::LeftButton);
    // Only Bravo Music was marked, so the Favorites view lists one row.
    QCOMPARE(f->names(), QStringList({"Bravo Music"}));
    rightClickRow(0);
    QVERIFY(!item("AddtoFavorites1")->isVisible());
    QVERIFY(item("RemovefromFavorites1")->isVisible());
    // In the Favorites view, clearing the mark refills the list and the row disappears.
    f->commands()->setFavoriteAt(0, false);
    QCOMPARE(f->rows(), 0);
  }

  void favoritesToggle() {
    f->start();
    // A filter is on, and two channels of different categories are marked.
    auto* countries = f->control<QComboBox>("CountriesAdvComboBox");
    countries->setFocus();
    QTest::keyClick(countries, Qt::Key_Down);
    QVERIFY(f->isStored("country_f"));
    // Marks are set straight in the catalogue: one TV channel and one radio channel.
    for (Channel& c : f->state().model.catalogue.channels)
      if (c.name == "Delta News" || c.name == "Echo Radio") c.favorited = 1;

    auto* favorites = f->control<QAbstractButton>("FavoritesAdvGlowButton");
    QTest::mouseClick(favorites, Qt::LeftButton);
    QVERIFY(favorites->isChecked());
    // The Favorites view stores "selected" = "0" and "favorited" = "1", and turns the country
    // filter off while keeping the chosen id.
    QCOMPARE(f->stored("selected"), QStringLiteral("0"));
    QCOMPARE(f->stored("favorited"), QStringLiteral("1"));
    QVERIFY(!f->isStored("country_f"));
    QCOMPARE(f->stored("country"), QStringLiteral("20"));
    QCOMPARE(f->form->windowTitle(), QStringLiteral("Tellvane - 8.1 - Favorites"));
    QCOMPARE(f->names(), QStringList({"Delta News", "Echo Radio"}));
    // The country filter is off while favorites are shown, so the Clear Filter link is hidden.
    QVERIFY(!f->control("ClearFilterLabel")->isVisible());

    QTest::mouseClick(favorites, Qt::LeftButton);
    QVERIFY(!favorites->isChecked());
    // Leaving Favorites removes both keys; the country filter does not come back, so all five TV
    // rows are listed.
    QVERIFY(!f->isStored("selected"));
    QVERIFY(!f->isStored("favorited"));
    QCOMPARE(f->form->windowTitle(), QStringLiteral("Tellvane - 8.1 - Tv"));
    QCOMPARE(f->rows(), 5);
  }

  void storedRadioCategoryComesBackAfterFavorites() {
    {
      QSettings file(f->data.settingsPath(), QSettings::IniFormat);
      // The category key is written into the settings file before start, so the window begins in
      // Radio.
      file.setValue("SOFTWARE/Tellvane/selected", "2");
    }
    f->start();
    QCOMPARE(f->form->windowTitle(), QStringLiteral("Tellvane - 8.1 - Radio"));
    QCOMPARE(f->names(), QStringList({"Echo Radio", "Foxtrot FM"}));
    auto* favorites = f->control<QAbstractButton>("FavoritesAdvGlowButton");
    QVERIFY(!favorites->isChecked());  // whatever category the settings give
    QTest::mouseClick(favorites, Qt::LeftButton);
    // Pressed twice: into Favorites and back out of it.
    QTest::mouseClick(favorites, Qt::LeftButton);
    QCOMPARE(f->form->windowTitle(), QStringLiteral("Tellvane - 8.1 - Radio"));
    QCOMPARE(f->rows(), 2);
    // Leaving Favorites restores the category from before, not TV.
    QCOMPARE(f->stored("selected"), QStringLiteral("2"));
  }

  void categoryDropDownChoosesStoresAndSurvivesFavorites() {
    f->start();
    auto* category = f->control<QComboBox>("CategoryComboBox");
    QCOMPARE(category->accessibleName(), QStringLiteral("Category"));
    QCOMPARE(category->currentText(), QStringLiteral("TV"));  // the first start
    QVERIFY(!f->isStored("selected"));
    // Chosen with the keyboard: (key, title, rows, "selected" as stored)
    struct Step {
      Qt::Key key;
      const char* title;
      int rows;
      const char* stored;
    };
    category->setFocus();
    // Steps: Down to Radio, Down to Video (no rows), Up to Radio, Up to TV. For TV the expected
    // stored value is empty, as on the first start when the key is absent.
    for (const Step& step : {Step{Qt::Key_Down, "Radio", 2, "2"}, Step{Qt::Key_Down, "Video", 0, "3"},
                             Step{Qt::Key_Up, "Radio", 2, "2"}, Step{Qt::Key_Up, "Tv", 5, ""}}) {
      QTest::keyClick(category, step.key);
      QCOMPARE(f->form->windowTitle(), QStringLiteral("Tellvane - 8.1 - ") + QLatin1String(step.title));
      QCOMPARE(f->rows(), step.rows);
      QCOMPARE(f->stored("selected"), QLatin1String(step.stored));
    }
    // Radio is chosen again so the test can check that Favorites returns to it.
    QTest::keyClick(category, Qt::Key_Down);  // Radio

    auto* favorites = f->control<QAbstractButton>("FavoritesAdvGlowButton");
    QTest::mouseClick(favorites, Qt::LeftButton);
    QCOMPARE(f->form->windowTitle(), QStringLiteral("Tellvane - 8.1 - Favorites"));
    // The category list is disabled while favorites are shown.
    QVERIFY(!category->isEnabled());
    QCOMPARE(f->stored("selected"), QStringLiteral("0"));
    QTest::mouseClick(favorites, Qt::LeftButton);
    QCOMPARE(f->form->windowTitle(), QStringLiteral("Tellvane - 8.1 - Radio"));
    QVERIFY(category->isEnabled());
    QCOMPARE(f->names(), QStringList({"Echo Radio", "Foxtrot FM"}));
    QCOMPARE(f->stored("selected"), QStringLiteral("2"));
    QVERIFY(!f->isStored("favorited"));

    // Destroying the window and starting a new one reads the stored category back.
    f->form.reset();
    f->start();  // the next start shows Radio again
    QCOMPARE(f->form->windowTitle(), QStringLiteral("Tellvane - 8.1 - Radio"));
    QCOMPARE(f->control<QComboBox>("CategoryComboBox")->currentText(), QStringLiteral("Radio"));
  }

  // A settings file that cannot be written: each handler that saves the view shows the store's
  // message through the prompts and stops before the filter changes; the window works on. This
  // program runs under a plain QApplication, with no guard that would catch an exception.
  void unwritableSettingsAreShownByTheHandlerThatSaves() {
    f->start();
    QFile::remove(f->data.settingsPath());
    // A directory where the settings file belongs makes every save fail.
    QVERIFY(QDir().mkpath(f->data.settingsPath()));  // a folder where the file belongs
    const QString failure = QStringLiteral("Failed to create key \\SOFTWARE\\Tellvane\\");
    const ChannelFilter& filter = f->state().model.catalogue.filter;

    QTest::mouseClick(f->control("FavoritesAdvGlowButton"), Qt::LeftButton);
    auto* category = f->control<QComboBox>("CategoryComboBox");
    category->setFocus();
    QTest::keyClick(category, Qt::Key_Down);  // Radio
    auto* countries = f->control<QComboBox>("CountriesAdvComboBox");
    countries->setFocus();
    QTest::keyClick(countries, Qt::Key_End);  // Chile

    // Three handlers each tried to save and each showed the same error prompt.
    QCOMPARE(f->prompts.texts, QStringList({failure, failure, failure}));
    QCOMPARE(f->prompts.icons, QList<PromptIcon>({PromptIcon::Error, PromptIcon::Error, PromptIcon::Error}));
    // Each handler stopped before changing the filter: still TV, no favorites, no country filter,
    // all rows.
    QCOMPARE(filter.category, uint16_t(kGroupTv));
    QCOMPARE(filter.favorited, uint16_t(0));
    QVERIFY(!filter.countryOn);
    QCOMPARE(f->form->windowTitle(), QStringLiteral("Tellvane - 8.1 - Tv"));
    QCOMPARE(f->rows(), 5);

    // The window works on, and saves again once the file can be written.
    f->finder()->showFind();
    f->finder()->dialog()->findChild<QLineEdit*>("FindText")->setText("Delta");
    QTest::mouseClick(f->finder()->dialog()->findChild<QAbstractButton*>("FindNext"), Qt::LeftButton);
    QCOMPARE(f->model()->nameAt(f->form->currentRow()), QStringLiteral("Delta News"));
    f->finder()->dialog()->hide();
    // Removing the directory makes the settings path writable again.
    QVERIFY(QDir().rmdir(f->data.settingsPath()));
    category->setFocus();
    QTest::keyClick(category, Qt::Key_Down);  // Video
    QCOMPARE(f->form->windowTitle(), QStringLiteral("Tellvane - 8.1 - Video"));
    QCOMPARE(f->stored("selected"), QStringLiteral("3"));
    // The successful save adds no prompt.
    QCOMPARE(f->prompts.texts.size(), 3);
  }

  void nextAndPreviousWalkTheFilteredList() {
    f->start();
    auto* countries = f->control<QComboBox>("CountriesAdvComboBox");
    countries->setFocus();
    QTest::keyClick(countries, Qt::Key_Down);  // Brazil
    QCOMPARE(f->names(), QStringList({"alpha tv", "TV Polska"}));
    auto current = [this] {
      return f->form->currentRow() < 0 ? QString() : f->cell(f->form->currentRow(), ChannelTableModel::kChannel);
    };
    // Ctrl+Down and Ctrl+Up move to the next and previous row of the filtered list.
    auto press = [this](int key) { QTest::keyClick(f->window(), static_cast<Qt::Key>(key), Qt::ControlModifier); };

    // Nothing plays: the selection moves (it stops at the list's end), nothing is played.
    f->player.calls.clear();
    press(Qt::Key_Down);
    QCOMPARE(current(), QStringLiteral("alpha tv"));
    press(Qt::Key_Down);
    QCOMPARE(current(), QStringLiteral("TV Polska"));
    press(Qt::Key_Down);
    // At the last row Ctrl+Down leaves the choice where it is.
    QCOMPARE(current(), QStringLiteral("TV Polska"));
    QVERIFY(!f->player.calls.contains("play"));

    // Playing: the next row plays at once; the buttons do the same as the keys.
    f->form->playCurrent();
    f->player.calls.clear();
    press(Qt::Key_Up);
    QCOMPARE(current(), QStringLiteral("alpha tv"));
    // Exactly one play per move.
    QCOMPARE(f->player.calls.count("play"), 1);
    f->control<QAbstractButton>("NextChannelButton")->click();
    QCOMPARE(current(), QStringLiteral("TV Polska"));
    QCOMPARE(f->player.calls.count("play"), 2);
    QCOMPARE(f->control<QAbstractButton>("PreviousChannelButton")->accessibleName(),
             QStringLiteral("Previous channel"));
  }

  void volumeMuteAndChannelSurviveARestart() {
    f->start();
    f->control<QSlider>("VolumeAdvTrackBar")->setValue(3);  // volume 15
    f->selectRow(f->rowOf("Charlie Sport"));
    f->form.reset();
    f->start();
    // The slider comes back at 3, and the player gets 15.
    QCOMPARE(f->control<QSlider>("VolumeAdvTrackBar")->value(), 3);
    QCOMPARE(f->mediaPlayer().volume(), 15);
    QCOMPARE(f->cell(f->form->currentRow(), ChannelTableModel::kChannel), QStringLiteral("Charlie Sport"));
    QVERIFY(f->player.calls.contains("url:http://127.0.0.1/stream"));  // selected and loaded, not played
    QVERIFY(!f->player.calls.contains("play"));

    // Mute is pressed and the window restarted, so the muted state must be read back from the
    // file.
    f->control<QAbstractButton>("MuteAdvGlowButton")->click();
    f->form.reset();
    f->start();
    // A muted start shows the slider at 0, while the file keeps the level from before the mute.
    QCOMPARE(f->control<QSlider>("VolumeAdvTrackBar")->value(), 0);
    QSettings file(f->data.settingsPath(), QSettings::IniFormat);
    QCOMPARE(file.value("Playback/volume").toString(), QStringLiteral("15"));  // the level before Mute
    QCOMPARE(file.value("Playback/muted").toString(), QStringLiteral("1"));
    QVERIFY(!f->isStored("volume"));  // the view settings keep exactly their values
  }

  void refreshFillsEveryRegisteredList() {
    f->start();
    // Emptied first, so the refresh alone must fill the add/update dialog's lists.
    auto* channelDialog = f->part<ChannelDialog>();
    // Clearing them first means a non-empty list can only come from the refresh.
    channelDialog->countriesComboBox()->clear();
    channelDialog->genresComboBox()->clear();
    f->form->refreshChannelList();
    const QStringList countries{"Austria", "Brazil", "Chile"};
    const QStringList genres{"News", "Music", "Sport"};
    auto items = [](QComboBox* combo) {
      QStringList result;
      for (int i = 0; i < combo->count(); ++i) result << combo->itemText(i);
      return result;
    };
    QCOMPARE(items(f->control<QComboBox>("CountriesAdvComboBox")), countries);
    QCOMPARE(items(f->part<FilterDialog>()->countriesComboBox()), countries);
    QCOMPARE(items(f->part<FilterDialog>()->genresComboBox()), genres);
    QCOMPARE(items(channelDialog->countriesComboBox()), countries);
    QCOMPARE(items(channelDialog->genresComboBox()), genres);

    // The main list selects the filtered country; with the filter off, the first entry.
    f->state().model.catalogue.filter.countryOn = true;
    f->state().model.catalogue.filter.countryId = 30;
    f->form->refreshChannelList();
    // Country id 30 is the third entry (Chile), at index 2.
    QCOMPARE(f->control<QComboBox>("CountriesAdvComboBox")->currentIndex(), 2);
    f->state().model.catalogue.filter.countryOn = false;
    f->form->refreshChannelList();
    QCOMPARE(f->control<QComboBox>("CountriesAdvComboBox")->currentIndex(), 0);
  }

  void searchesInBothDirections() {
    f->start();
    FindDialog* dialog = f->finder()->dialog();
    QTest::mouseClick(f->control("SearchAdvGlowButton"), Qt::LeftButton);
    QVERIFY(dialog->isVisible());
    // Up is the dialog's initial direction.
    QVERIFY(dialog->findChild<QRadioButton*>("Up")->isChecked());
    auto* text = dialog->findChild<QLineEdit*>("FindText");
    auto* findNext = dialog->findChild<QAbstractButton*>("FindNext");
    auto* matchCase = dialog->findChild<QAbstractButton*>("MatchCase");
    text->setText("tv");

    // Up (the initial choice) scans toward the end of the list.
    QTest::mouseClick(findNext, Qt::LeftButton);
    QCOMPARE(f->form->currentRow(), 0);  // "alpha tv"
    // The match is row 0, and the remembered position moves one past it, to 1.
    QCOMPARE(f->finder()->searchPos(), 1);
    QCOMPARE(f->control<QLabel>("ChannelHTMLabel")->text(), QStringLiteral("<P align=\"right\">alpha tv</P>"));
    QTest::mouseClick(findNext, Qt::LeftButton);
    QCOMPARE(f->form->currentRow(), 4);  // "TV Polska"
    QCOMPARE(f->finder()->searchPos(), 5);
    QVERIFY(f->prompts.texts.isEmpty());
    QTest::mouseClick(findNext, Qt::LeftButton);
    // Nothing matches after row 4: a prompt appears, and the row and position stay as they were.
    QCOMPARE(f->prompts.texts, QStringList({"Could not find \"tv\""}));
    QCOMPARE(f->finder()->searchPos(), 5);
    QCOMPARE(f->form->currentRow(), 4);

    // Down scans toward the top, from the remembered row.
    dialog->findChild<QRadioButton*>("Down")->setChecked(true);
    QTest::mouseClick(findNext, Qt::LeftButton);
    QCOMPARE(f->form->currentRow(), 4);
    // Down starts from the remembered row 5 and checks downward from there, so row 4 matches again
    // and the position becomes 3.
    QCOMPARE(f->finder()->searchPos(), 3);
    QTest::mouseClick(findNext, Qt::LeftButton);
    QCOMPARE(f->form->currentRow(), 0);
    // After the match at row 0 the position is -1; the next Up search starts again from row 0.
    QCOMPARE(f->finder()->searchPos(), -1);
    // A start before the first row begins at row 0.
    dialog->findChild<QRadioButton*>("Up")->setChecked(true);
    QTest::mouseClick(findNext, Qt::LeftButton);
    QCOMPARE(f->form->currentRow(), 0);
    QCOMPARE(f->finder()->searchPos(), 1);

    // Match case: "tv" is only in "alpha tv".
    QTest::mouseClick(matchCase, Qt::LeftButton);
    // Opening the search again sets the position back to 0.
    QTest::mouseClick(f->control("SearchAdvGlowButton"), Qt::LeftButton);
    QCOMPARE(f->finder()->searchPos(), 0);
    QTest::mouseClick(findNext, Qt::LeftButton);
    QCOMPARE(f->form->currentRow(), 0);
    f->prompts.texts.clear();
    QTest::mouseClick(findNext, Qt::LeftButton);
    // With match case on, "TV Polska" no longer matches, so the second search finds nothing.
    QCOMPARE(f->prompts.texts, QStringList({"Could not find \"tv\""}));

    // A fresh search with Down tests only row 0.
    QTest::mouseClick(matchCase, Qt::LeftButton);
    text->setText("Polska");
    dialog->findChild<QRadioButton*>("Down")->setChecked(true);
    f->finder()->showFind();
    f->prompts.texts.clear();
    // A Down search starting from position 0 checks only row 0, and "alpha tv" lacks "Polska".
    QTest::mouseClick(findNext, Qt::LeftButton);
    QCOMPARE(f->prompts.texts, QStringList({"Could not find \"Polska\""}));
  }

  void visitHomepageOpensOnlyWebPages_data() {
    QTest::addColumn<QString>("homepage");
    QTest::addColumn<QString>("opened");  // empty: nothing is opened
    QTest::newRow("http") << "http://example.org/"
                          << "http://example.org/";
    QTest::newRow("https") << "https://example.org/a?b=c"
                           << "https://example.org/a?b=c";
    QTest::newRow("no scheme") << "www.example.org"
                               << "http://www.example.org";
    QTest::newRow("file") << "file:///etc/passwd"
                          << "";
    QTest::newRow("local path") << "/usr/share/applications/evil.desktop"
                                << "";
    QTest::newRow("other scheme") << "smb://host/share"
                                  << "";
    QTest::newRow("script") << "javascript:alert(1)"
                            << "";
  }

  void visitHomepageOpensOnlyWebPages() {
    QFETCH(QString, homepage);
    QFETCH(QString, opened);
    f->start();
    const int row = f->rowOf("Delta News");
    // position maps the displayed row to the channel's index in the catalogue, where its homepage
    // is replaced.
    f->state().model.catalogue.channels[static_cast<size_t>(f->model()->position(row))].homepage = homepage.toUtf8();
    f->selectRow(row);
    // The right-click refreshes the menu's enabled states for this channel.
    rightClickRow(row);
    QVERIFY(item("Homepage1")->isEnabled());
    item("Homepage1")->trigger();
    // prompts.opened records each address the window asked to open.
    if (opened.isEmpty())
      QVERIFY(f->prompts.opened.isEmpty());
    else
      QCOMPARE(f->prompts.opened, QList<QUrl>({QUrl(opened)}));
  }

  void siteLinkOpensTheProductPage() {
    {
      QSettings file(f->data.settingsPath(), QSettings::IniFormat);
      // A product page in the Service group replaces the default site text and is the address the
      // link opens.
      file.setValue("Service/product_page", "https://tellvane.example.net/");
    }
    f->start();
    QCOMPARE(f->control<QLabel>("SiteLabel")->text(), QStringLiteral("https://tellvane.example.net/"));
    QTest::mouseClick(f->control("SiteLabel"), Qt::LeftButton);
    QCOMPARE(f->prompts.opened, QList<QUrl>({QUrl("https://tellvane.example.net/")}));
  }

  void screenSaverIsHeldWhileVideoPlays() {
    f->start();
    ScreenSaverInhibitor* inhibitor = f->form.program->screenSaver();
    QVERIFY(inhibitor);
    f->form->activateWindow();
    QTRY_VERIFY(f->form->isActiveWindow());
    QVERIFY(!inhibitor->held());  // an active window with nothing playing holds nothing

    f->selectRow(0);
    // The fixture's player engine is a RecordingEngine; announce feeds it states as if playback
    // had reported them.
    auto* engine = static_cast<RecordingEngine*>(f->mediaPlayer().engine());
    PlayerState video = PlayerState::of(PlayerState::Kind::Playing);
    video.video = true;
    engine->announce(video);
    // Video that is playing holds the screen saver off.
    QVERIFY(inhibitor->held());
    f->finder()->showFind();  // the find dialog takes the activation
    QTRY_VERIFY(!f->form->isActiveWindow());
    QVERIFY(inhibitor->held());  // whichever window has the focus

    PlayerState paused = video;
    paused.kind = PlayerState::Kind::Paused;
    PlayerState audio = PlayerState::of(PlayerState::Kind::Playing);
    // Paused video, audio-only playback and Stopped each release the hold. Video is announced
    // again before each one, so every release starts from a held state.
    for (const PlayerState& released : {paused, audio, PlayerState::of(PlayerState::Kind::Stopped)}) {
      engine->announce(video);
      QVERIFY(inhibitor->held());
      engine->announce(released);
      QVERIFY(!inhibitor->held());
    }
  }

  // A channel with a logo shows it beside its name in the list and large over the player while
  // no pictures play.
  void channelLogoInTheListAndOverThePlayer() {
    f->start();
    QImage image(60, 30, QImage::Format_RGB32);
    image.fill(Qt::darkMagenta);
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    image.save(&out, "PNG");
    const int row = 0;
    ChannelAttributes attributes;
    // A 60 by 30 PNG, embedded as a data address in the channel's logo attribute and keyed by the
    // channel's id.
    attributes.tvgLogo = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
    f->state().model.attributes[f->model()->channel(row)->id] = attributes;

    f->selectRow(row);
    auto* logo = f->control<QLabel>("ChannelLogoLabel");
    QCOMPARE(logo->accessibleName(), QStringLiteral("Channel logo"));
    QTRY_VERIFY(logo->isVisible());
    // The logo is shown at its own size, centred in the video panel.
    QCOMPARE(logo->size(), QSize(60, 30));
    QCOMPARE(logo->geometry().center(), f->control("PlayerInsideAdvPanel")->rect().center());
    // A row with a logo is decorated with the logo pixmap; other rows keep their state icon.
    QCOMPARE(f->model()->data(f->model()->index(row, ChannelTableModel::kChannel), Qt::DecorationRole).userType(),
             QMetaType::QPixmap);
    QCOMPARE(f->model()->data(f->model()->index(row + 1, ChannelTableModel::kChannel), Qt::DecorationRole).userType(),
             QMetaType::QIcon);

    auto* engine = static_cast<RecordingEngine*>(f->mediaPlayer().engine());
    PlayerState video = PlayerState::of(PlayerState::Kind::Playing);
    video.video = true;
    engine->announce(video);
    // Playing video hides the logo; stopping shows it again; a channel without a logo hides it.
    QVERIFY(!logo->isVisible());
    engine->announce(PlayerState::of(PlayerState::Kind::Stopped));
    QVERIFY(logo->isVisible());
    f->selectRow(row + 1);  // no logo
    QVERIFY(!logo->isVisible());
  }

  void closeOntoAFullDiskSaysWhyAndStaysOpen() {
    // The favorites file already holds content, so the test can check that a failed write leaves
    // it intact.
    f->data.writeFile("favorites.dat", "3\r\n");
    f->start();
    bool closed = true;
    {
      // While this limit is in scope, writing any file larger than the limit fails with "File too
      // large"; the limit ends at the closing brace.
      const FileSizeLimit fullDisk(1);
      closed = f->form->close();
    }
    // The close is refused, the window stays open, the prompt names the file, and the file keeps
    // its old content.
    QVERIFY(!closed);
    QVERIFY(f->form->isVisible());
    QCOMPARE(f->prompts.texts, QStringList{"Cannot write " + f->data.tellvaneDir() + "/favorites.dat: File too large"});
    QCOMPARE(f->data.readFile("favorites.dat"), QByteArray("3\r\n"));
    // With the limit gone, the same close writes the file and succeeds.
    QVERIFY(f->form->close());  // room again: the same close saves and ends
    QCOMPARE(f->data.readFile("favorites.dat"), QByteArray("3\r\n"));
  }
};

// Creates the QApplication and runs every private slot of the class, with init and cleanup around
// each test.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
