// The guide's views in the real window over a guide imported in the test (Berlin time, set by
// the test itself): a channel's schedule in local time with the running programme marked, the
// grid's keys, title search, and reminders raised at the start and kept across a restart.

#include "shell/guide/guide_views.h"
#include "guide/guide_import.h"
#include "guide/guide_time.h"
#include "guide/programme_guide.h"
#include "main_window_fixture.h"
#include "shell/guide/guide_days.h"
#include "shell/guide/guide_grid.h"
#include "shell/guide/guide_grid_dialog.h"
#include "shell/guide/programme_search_dialog.h"
#include "shell/guide/schedule_dialog.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTextBrowser>
#include <QTreeWidget>

#include <cstdlib>
#include <ctime>

namespace {

// Sets TZ and calls tzset during static initialisation, before any test converts a time to local.
// This makes every local day a Berlin day on any machine. The flag is only checked to be true.
const bool kBerlin = [] {
  setenv("TZ", "Europe/Berlin", 1);
  tzset();
  return true;
}();

// Formats UTC seconds as an XMLTV timestamp with an explicit +0000 offset. For example, 1777629600
// becomes "20260501100000 +0000".
QByteArray xmltvTime(qint64 utc) {
  return QDateTime::fromSecsSinceEpoch(utc, Qt::UTC).toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + " +0000";
}

// The desc element is left out entirely when the description is empty, rather than written empty.
QByteArray programme(const QByteArray& channel, qint64 start, qint64 stop, const QByteArray& title,
                     const QByteArray& description = {}) {
  return "<programme start=\"" + xmltvTime(start) + "\" stop=\"" + xmltvTime(stop) + "\" channel=\"" + channel +
         "\"><title>" + title + "</title>" +
         (description.isEmpty() ? QByteArray() : "<desc>" + description + "</desc>") + "</programme>\n";
}

// Local midnight today in Berlin.
qint64 todayStart() { return localDay(QDate::currentDate()).startUtc; }

// Catalogue channels with addresses of their own, so the played one can be told.
QJsonObject guideCatalogue() {
  // Keeps the rest of smallCatalogue and replaces only its TV channels. Each channel gets a
  // distinct loopback address so played() can tell which one was started.
  QJsonObject catalogue = smallCatalogue();
  QJsonArray tv;
  tv.append(channelJson(1, QStringLiteral("Delta News"), 300, 1, 10, QStringLiteral("http://127.0.0.1/delta")));
  tv.append(channelJson(2, QStringLiteral("Alpha TV"), 128, 2, 20, QStringLiteral("http://127.0.0.1/alpha")));
  tv.append(channelJson(3, QStringLiteral("Charlie Sport"), 512, 3, 10, QStringLiteral("http://127.0.0.1/charlie")));
  catalogue["tv"] = tv;
  return catalogue;
}

// Hourly programmes on the three channels from yesterday's midnight for three days ("Delta 0"
// starts at midnight, each with a description), plus a few to search for.
QByteArray guideXml() {
  // Titles are the lowercase channel name plus the number of whole hours since today's local
  // midnight. So 23:00 yesterday is "delta -1" and 14:00 today is "delta 14", counted in elapsed
  // hours even on clock-change days.
  QByteArray body;
  for (const char* id : {"delta.de", "alpha.de", "charlie.de", "other.de"}) {
    const QByteArray name = QByteArray(id) == "delta.de"     ? "Delta News"
                            : QByteArray(id) == "alpha.de"   ? "Alpha TV"
                            : QByteArray(id) == "charlie.de" ? "Charlie Sport"
                                                             : "Other One";
    body += "<channel id=\"" + QByteArray(id) + "\"><display-name>" + name + "</display-name></channel>\n";
  }
  // The loop covers yesterday, today and tomorrow: from yesterday's local midnight up to, but not
  // including, the start of the day after tomorrow.
  const qint64 first = localDay(QDate::currentDate().addDays(-1)).startUtc;
  const qint64 last = localDay(QDate::currentDate().addDays(2)).startUtc;
  for (const QByteArray& channel : {QByteArray("delta"), QByteArray("alpha"), QByteArray("charlie")}) {
    int n = 0;
    for (qint64 start = first; start < last; start += 3600, ++n) {
      // The starts are whole hours from a local midnight, so the division is exact, even for
      // negative values.
      const qint64 fromToday = (start - todayStart()) / 3600;
      const QByteArray title = channel + ' ' + QByteArray::number(fromToday);
      body += programme(channel + ".de", start, start + 3600, title, "About " + title);
    }
  }
  const qint64 tomorrow = localDay(QDate::currentDate().addDays(1)).startUtc;
  // The two "other.de" programmes have accented titles and a channel that no list channel matches.
  // They exist only for the search test.
  body += programme("other.de", tomorrow + 20 * 3600, tomorrow + 21 * 3600, "T\xc3\xa4tort: Reifezeit");
  body += programme("other.de", tomorrow + 22 * 3600, tomorrow + 23 * 3600, "Nachtcaf\xc3\xa9");
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n" + body + "</tv>\n";
}

// The window with the guide imported and the views added; notifications recorded.
struct GuideWindow {
  MainWindowFixture f;
  // Belongs to the running program and is re-read on each start, since restart destroys the window
  // that owns it.
  ProgrammeGuide* guide = nullptr;  // the program's
  GuideViews* views = nullptr;
  struct Notice {
    QString summary, body;
    std::function<void()> play;
  };
  std::vector<Notice> notices;

  QString folder() const { return f.data.path(QStringLiteral("guide")); }

  // The notifier is installed before f.start so reminders raised during start-up are captured too.
  // Any setup failure stops the whole run with qFatal instead of failing one check.
  void start(bool importGuideFile = true) {
    f.reminderNotify = [this](const QString& summary, const QString& body, std::function<void()> play) {
      notices.push_back({summary, body, std::move(play)});
    };
    f.start(guideCatalogue());
    if (importGuideFile) {
      const QString xml = f.data.path(QStringLiteral("guide.xml"));
      QFile file(xml);
      if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write the guide");
      file.write(guideXml());
      file.close();
      // The import writes straight into the guide folder. The reload below then makes the
      // program's guide pick up what was imported before it.
      const GuideImportResult imported = importGuide(xml, folder());
      if (!imported.error.isEmpty()) qFatal("import: %s", qPrintable(imported.error));
    }
    guide = &f.form.program->programmeGuide();
    guide->reload();
    views = f.form->findChild<GuideViews*>();
    if (!views) qFatal("no guide views");
  }
  // Destroys the window and starts a new one without importing again. The guide folder and
  // reminders file written by the first start are what the new window reads.
  void restart() {
    f.form.reset();
    guide = nullptr;
    start(false);
  }

  void trigger(const char* action) const {
    auto* item = f.form->findChild<QAction*>(QString::fromLatin1(action));
    if (!item) qFatal("no action %s", action);
    item->trigger();
  }
  template <class T>
  T* dialog() const {
    T* found = f.form->findChild<T*>();
    if (!found) qFatal("no %s", T::staticMetaObject.className());
    return found;
  }
  // Counts a play only when a "play" call follows the last "url:" entry for that address. An
  // earlier play of another channel therefore does not count.
  bool played(const QString& url) const {
    const int at = f.player.calls.lastIndexOf(QStringLiteral("url:") + url);
    return at >= 0 && f.player.calls.indexOf(QStringLiteral("play"), at) > at;
  }
};

// Uses the same numbering as the titles, so 14:30 on an ordinary day gives 14 and the running
// programme is "delta 14".
int localHourNow() { return static_cast<int>((QDateTime::currentSecsSinceEpoch() - todayStart()) / 3600); }

}  // namespace

class GuideViewsTest : public QObject {
  Q_OBJECT

 private slots:
  // Local days are midnight to midnight, 23 and 25 hours long on Berlin's clock-change nights.
  void localDaysFollowTheClockChanges() {
    // The first two dates are the nights Berlin's clocks change in 2026. The summer date is an
    // ordinary 24-hour day for comparison.
    QVERIFY(kBerlin);
    struct Case {
      QDate date;
      qint64 hours;
    } cases[] = {{QDate(2026, 3, 29), 23}, {QDate(2026, 10, 25), 25}, {QDate(2026, 7, 1), 24}};
    for (const Case& c : cases) {
      const GuideDay day = localDay(c.date);
      QCOMPARE((day.endUtc - day.startUtc) / 3600, c.hours);
      QCOMPARE(QDateTime::fromSecsSinceEpoch(day.startUtc).time(), QTime(0, 0));
    }
    // Today first, then as far as the guide goes (at most the limit).
    const qint64 now = localDay(QDate(2026, 3, 28)).startUtc + 12 * 3600;
    // From noon on 28 March to a guide ending 60 seconds into 30 March gives 28, 29 and 30 March.
    // Each day's end equals the next day's start.
    const std::vector<GuideDay> days = guideDays(now, localDay(QDate(2026, 3, 30)).startUtc + 60);
    QCOMPARE(days.size(), size_t{3});
    QCOMPARE(days.front().date, QDate(2026, 3, 28));
    QCOMPARE(days[1].endUtc, days[2].startUtc);
    // A guide end of 0 still yields today alone, and the third argument caps a 100-day guide at 14
    // days.
    QCOMPARE(guideDays(now, 0).size(), size_t{1});
    QCOMPARE(guideDays(now, now + 100 * 86400, 14).size(), size_t{14});
  }

  void scheduleShowsTodayInLocalTimeAndPlays() {
    GuideWindow w;
    w.start();
    w.f.selectRow(w.f.rowOf(QStringLiteral("Delta News")));
    // The schedule item is enabled from the row selected when the menu opens, so the menu is
    // popped up before checking.
    w.f.channelMenu()->popup(QPoint());  // as the user opens it: the item follows the row
    QVERIFY(w.f.form->findChild<QAction*>(QStringLiteral("ScheduleAction"))->isEnabled());
    w.f.channelMenu()->hide();
    w.trigger("ScheduleAction");
    auto* schedule = w.dialog<ScheduleDialog>();
    QVERIFY(schedule->isVisible());
    auto* days = schedule->findChild<QTabBar*>(QStringLiteral("ScheduleDays"));
    QCOMPARE(days->tabText(0), QStringLiteral("Today"));
    QCOMPARE(days->tabText(1), QStringLiteral("Tomorrow"));

    // Today's programmes from local midnight ("delta 0"), not from UTC's.
    auto* list = schedule->findChild<QTreeWidget*>(QStringLiteral("ScheduleList"));
    // The count ranges from 23 to 25 because today may itself be a clock-change day.
    QVERIFY(list->topLevelItemCount() >= 23 && list->topLevelItemCount() <= 25);
    QCOMPARE(list->topLevelItem(0)->text(ScheduleDialog::kProgramme), QStringLiteral("delta 0"));
    QVERIFY2(list->topLevelItem(0)->text(ScheduleDialog::kTime).startsWith(QStringLiteral("00:00")),
             qPrintable(list->topLevelItem(0)->text(ScheduleDialog::kTime)));

    // The running one marked, bold and selected, its description shown.
    const QString running = QStringLiteral("delta %1").arg(localHourNow());
    QTreeWidgetItem* current = list->currentItem();
    QVERIFY(current);
    QCOMPARE(current->text(ScheduleDialog::kProgramme), running);
    QCOMPARE(current->text(ScheduleDialog::kMark), QStringLiteral("Now"));
    QVERIFY(current->font(ScheduleDialog::kProgramme).bold());
    // Counts every row marked "Now" to show that exactly one programme is marked as running.
    int marked = 0;
    for (int row = 0; row < list->topLevelItemCount(); ++row)
      marked += list->topLevelItem(row)->text(ScheduleDialog::kMark) == QStringLiteral("Now");
    QCOMPARE(marked, 1);
    auto* details = schedule->findChild<QTextBrowser*>(QStringLiteral("ScheduleDetails"));
    QVERIFY(details->toPlainText().contains(QStringLiteral("About ") + running));

    // Running: no reminder; the next one takes one.
    auto* remind = schedule->findChild<QPushButton*>(QStringLiteral("RemindButton"));
    QVERIFY(!remind->isEnabled());
    // In the last hour of the day there is no next row today, so the reminder part is skipped.
    const int row = list->indexOfTopLevelItem(current);
    if (row + 1 < list->topLevelItemCount()) {
      list->setCurrentItem(list->topLevelItem(row + 1));
      QVERIFY(remind->isEnabled());
      remind->click();
      QCOMPARE(remind->text(), QStringLiteral("Cancel reminder"));
      QCOMPARE(list->topLevelItem(row + 1)->text(ScheduleDialog::kMark), QStringLiteral("Reminder"));
      QVERIFY(w.f.data.readFile(QString::fromLatin1(kRemindersFileName)).contains("delta"));
    }

    // Tomorrow starts at its midnight.
    days->setCurrentIndex(1);
    // Tomorrow's first title is the hours between the two midnights: 24 on most days, 23 or 25
    // around a clock change.
    QCOMPARE(
        list->topLevelItem(0)->text(ScheduleDialog::kProgramme),
        QStringLiteral("delta %1").arg((localDay(QDate::currentDate().addDays(1)).startUtc - todayStart()) / 3600));

    // Play plays the schedule's channel, also once another row is selected.
    w.f.selectRow(w.f.rowOf(QStringLiteral("Alpha TV")));
    QTest::mouseClick(schedule->findChild<QPushButton*>(QStringLiteral("PlayButton")), Qt::LeftButton);
    QVERIFY2(w.played(QStringLiteral("http://127.0.0.1/delta")), qPrintable(w.f.player.calls.join(' ')));
    QCOMPARE(w.f.cell(w.f.list()->currentIndex().row(), ChannelTableModel::kChannel), QStringLiteral("Delta News"));
  }

  // The rows are sorted by name, so row 0 is Alpha TV, row 1 Charlie Sport and row 2 Delta News.
  // The selection starts on the programme running now on the first row.
  void gridKeysMoveAndEnterPlays() {
    GuideWindow w;
    w.start();
    w.trigger("GuideGridAction");
    auto* grid = w.dialog<GuideGridDialog>()->grid();
    QVERIFY(grid->isVisible());
    // No favourites: the list's rows, in its order (by name), those the guide knows.
    QCOMPARE(grid->rows().size(), size_t{3});
    QCOMPARE(grid->rows()[0].channel.name, QStringLiteral("Alpha TV"));
    QCOMPARE(grid->accessibleName(), QStringLiteral("Programme guide"));

    const int hour = localHourNow();
    auto title = [&] { return grid->selectedProgramme() ? grid->selectedProgramme()->title : QString(); };
    QCOMPARE(title(), QStringLiteral("alpha %1").arg(hour));
    QVERIFY(grid->followsClock());
    QVERIFY2(grid->accessibleDescription().contains(QStringLiteral("alpha %1").arg(hour)),
             qPrintable(grid->accessibleDescription()));
    QVERIFY(grid->accessibleDescription().startsWith(QStringLiteral("Alpha TV, ")));

    // Right and Left move between programmes on one channel, and Down keeps the time while
    // changing the row. PageDown reaches the last row (2) and PageUp the first (0).
    QTest::keyClick(grid, Qt::Key_Right);
    QCOMPARE(title(), QStringLiteral("alpha %1").arg(hour + 1));
    QVERIFY(grid->accessibleDescription().contains(QStringLiteral("alpha %1").arg(hour + 1)));
    QTest::keyClick(grid, Qt::Key_Down);  // the same time on the next channel
    QCOMPARE(title(), QStringLiteral("charlie %1").arg(hour + 1));
    QTest::keyClick(grid, Qt::Key_Left);
    QCOMPARE(title(), QStringLiteral("charlie %1").arg(hour));
    QTest::keyClick(grid, Qt::Key_PageDown);
    QCOMPARE(grid->selected().row, 2);
    QCOMPARE(title(), QStringLiteral("delta %1").arg(hour));
    QTest::keyClick(grid, Qt::Key_Up);
    QTest::keyClick(grid, Qt::Key_PageUp);
    QCOMPARE(grid->selected().row, 0);
    QTest::keyClick(grid, Qt::Key_Home);
    QCOMPARE(title(), QStringLiteral("alpha %1").arg(hour));

    // Scrolled away the clock no longer moves it; Home follows again.
    grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->value() + 500);
    QVERIFY(!grid->followsClock());
    QTest::keyClick(grid, Qt::Key_Home);
    QVERIFY(grid->followsClock());

    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Return);
    QVERIFY2(w.played(QStringLiteral("http://127.0.0.1/charlie")), qPrintable(w.f.player.calls.join(' ')));

    // A click selects the programme under it, a double click plays its channel.
    const int y = GuideGrid::kHeaderHeight + 2 * GuideGrid::kRowHeight + GuideGrid::kRowHeight / 2;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(grid->xOf(QDateTime::currentSecsSinceEpoch()), y));
    QCOMPARE(title(), QStringLiteral("delta %1").arg(hour));
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, QPoint(grid->xOf(QDateTime::currentSecsSinceEpoch()), y));
    QVERIFY(w.played(QStringLiteral("http://127.0.0.1/delta")));
  }

  // Uppercase and unaccented typing must still find the accented titles. A title that matches
  // nothing leaves the list empty.
  void searchFindsTitlesIgnoringCaseAndAccents() {
    GuideWindow w;
    w.start();
    w.trigger("SearchProgrammesAction");
    auto* search = w.dialog<ProgrammeSearchDialog>();
    auto* text = search->findChild<QLineEdit*>(QStringLiteral("ProgrammeSearchText"));
    auto* results = search->findChild<QTreeWidget*>(QStringLiteral("ProgrammeSearchResults"));
    auto* play = search->findChild<QPushButton*>(QStringLiteral("PlayButton"));

    struct Case {
      const char* typed;
      QStringList titles;
    } cases[] = {{"TATORT", {QStringLiteral("T\u00e4tort: Reifezeit")}},
                 {"nachtcafe", {QStringLiteral("Nachtcaf\u00e9")}},
                 {"no such title", {}}};
    for (const Case& c : cases) {
      text->clear();
      QTest::keyClicks(text, QString::fromUtf8(c.typed));
      QTest::keyClick(text, Qt::Key_Return);
      QStringList found;
      for (int row = 0; row < results->topLevelItemCount(); ++row)
        found << results->topLevelItem(row)->text(ProgrammeSearchDialog::kTitle);
      QCOMPARE(found, c.titles);
    }
    // A guide channel no list channel has: its guide name, no Play.
    text->setText(QStringLiteral("tatort"));
    // Calls search directly rather than pressing Return. The result's channel has no list channel,
    // so Play stays disabled.
    search->search();
    QCOMPARE(results->topLevelItem(0)->text(ProgrammeSearchDialog::kChannel), QStringLiteral("Other One"));
    QCOMPARE(results->topLevelItem(0)->text(ProgrammeSearchDialog::kDay), QStringLiteral("Tomorrow"));
    QCOMPARE(results->topLevelItem(0)->text(ProgrammeSearchDialog::kTime).left(5), QStringLiteral("20:00"));
    QVERIFY(!play->isEnabled());

    // Only what has not ended; Return on a hit plays its channel.
    text->setText(QStringLiteral("DELTA"));
    search->search();
    QCOMPARE(results->topLevelItem(0)->text(ProgrammeSearchDialog::kTitle),
             QStringLiteral("delta %1").arg(localHourNow()));
    QCOMPARE(results->topLevelItem(0)->text(ProgrammeSearchDialog::kChannel), QStringLiteral("Delta News"));
    results->setFocus();
    QTest::keyClick(results, Qt::Key_Return);
    QVERIFY2(w.played(QStringLiteral("http://127.0.0.1/delta")), qPrintable(w.f.player.calls.join(' ')));
  }

  void reminderFiresAtStartAndSurvivesRestart() {
    GuideWindow w;
    w.start();
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // A start 2 seconds ahead is accepted. A start 1 second in the past is refused because that
    // programme has already begun.
    QVERIFY(
        w.views->reminders().add({3, now + 2, now + 600, QStringLiteral("Charlie Sport"), QStringLiteral("Kick-off")}));
    QVERIFY(
        !w.views->reminders().add({3, now - 1, now + 600, QStringLiteral("Charlie Sport"), QStringLiteral("Late")}));
    // The restart comes before the start time, so the reminder must be read back from the file and
    // fire in the new window.
    w.restart();
    QVERIFY(w.views->reminders().has(3, now + 2));
    QVERIFY(w.notices.empty());

    // Waits up to 6 seconds for the notice. The reminder falls due about 2 seconds after it was
    // added.
    QTRY_COMPARE_WITH_TIMEOUT(w.notices.size(), size_t{1}, 6000);
    QCOMPARE(w.notices[0].summary, QStringLiteral("Kick-off"));
    QVERIFY2(w.notices[0].body.startsWith(QStringLiteral("Charlie Sport, ")), qPrintable(w.notices[0].body));
    w.notices[0].play();
    QVERIFY2(w.played(QStringLiteral("http://127.0.0.1/charlie")), qPrintable(w.f.player.calls.join(' ')));
    // Raised once, and gone from the file.
    QTest::qWait(300);
    QCOMPARE(w.notices.size(), size_t{1});
    QVERIFY(w.views->reminders().all().empty());
    QVERIFY(!w.f.data.readFile(QString::fromLatin1(kRemindersFileName)).contains("Kick-off"));
  }

  // Due while the program was closed: raised once at start when a moment late, else dropped.
  void remindersMissedWhileClosed() {
    // The file holds a programme that has ended ("Long ago"), one that began 60 seconds ago ("Just
    // now"), one an hour ahead ("Later") and a junk line. Only "Just now" raises a notice.
    GuideWindow w;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    w.f.data.writeFile(
        QString::fromLatin1(kRemindersFileName),
        remindersText({{1, now - 3600, now - 60, QStringLiteral("Delta News"), QStringLiteral("Long ago")},
                       {1, now - 60, now + 3000, QStringLiteral("Delta News"), QStringLiteral("Just now")},
                       {2, now + 3600, now + 7200, QStringLiteral("Alpha TV"), QStringLiteral("Later")}}) +
            "not a reminder\n");
    w.start(false);
    QTRY_COMPARE(w.notices.size(), size_t{1});
    QCOMPARE(w.notices[0].summary, QStringLiteral("Just now"));
    QCOMPARE(w.views->reminders().all().size(), size_t{1});
    QCOMPARE(w.views->reminders().all()[0].title, QStringLiteral("Later"));
    // The file is rewritten at start with "Later" alone. The ended entry, the raised one and the
    // unreadable line are all gone.
    const std::vector<Reminder> stored = parseReminders(w.f.data.readFile(QString::fromLatin1(kRemindersFileName)));
    QCOMPARE(stored.size(), size_t{1});
    QCOMPARE(stored[0].title, QStringLiteral("Later"));
  }
};

// QTEST_MAIN supplies main, creating the application the windows need. The Berlin zone is already
// set by then through static initialisation.
QTEST_MAIN(GuideViewsTest)
#include "guide_views_test.moc"
