// The programme guide in the real window: a small XMLTV written here and imported into the
// program's guide folder; the catalogue's "Delta News" and "Bravo Music" match guide channels by
// name (and country, where two have the name). The player panel shows the programme now on with its local time range
// and moves on when it ends; the list's Now column is off until chosen from the header menu, shows titles, moves on
// with the programme and is remembered; "Choose guide channel..." overrides the match, is remembered, says when it
// cannot be saved, and "Automatic" gives it up. Runs with TZ=Asia/Kathmandu (UTC+05:45, no summer time) and an English
// (UK) locale.

#include "main_window_fixture.h"

#include "dialogs/guide_channel_dialog.h"
#include "guide/guide_import.h"
#include "guide/programme_guide.h"

#include <QAccessible>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <functional>

namespace {

struct Programme {
  const char* channel;
  qint64 start, stop;  // seconds from the test's now
  const char* title;
};

QByteArray xmltvTime(qint64 utc) {
  return QDateTime::fromSecsSinceEpoch(utc, Qt::UTC).toString(QStringLiteral("yyyyMMddhhmmss +0000")).toLatin1();
}

// Writes the guide around now and imports it into folder.
void importAround(qint64 now, const QString& folder, const QString& scratch, std::initializer_list<Programme> list) {
  QByteArray xml =
      "<?xml version=\"1.0\"?>\n<tv>\n"
      "<channel id=\"delta.at\"><display-name>Delta News</display-name></channel>\n"
      "<channel id=\"bravo.at\"><display-name>Bravo Music</display-name></channel>\n"
      "<channel id=\"bravo.cl\"><display-name>Bravo Music</display-name></channel>\n"
      "<channel id=\"other.at\"><display-name>Other Channel</display-name></channel>\n";
  for (const Programme& p : list)
    xml += "<programme start=\"" + xmltvTime(now + p.start) + "\" stop=\"" + xmltvTime(now + p.stop) + "\" channel=\"" +
           p.channel + "\"><title>" + p.title + "</title></programme>\n";
  xml += "</tv>\n";
  QFile file(scratch);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(xml);
  file.close();
  const GuideImportResult result = importGuide(scratch, folder);
  QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
}

// "HH:mm" in Kathmandu time, worked out here rather than through the program's own formatting.
QString kathmandu(qint64 utc) {
  return QDateTime::fromSecsSinceEpoch(utc + (5 * 60 + 45) * 60, Qt::UTC).toString(QStringLiteral("HH:mm"));
}

QString accessible(QWidget* widget, QAccessible::Text text) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face ? face->text(text) : QString();
}

}  // namespace

class ProgrammeGuideWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindowFixture> f;

  QLabel* nowLabel() const { return f->control<QLabel>("ProgrammeNowLabel"); }
  QLabel* nextLabel() const { return f->control<QLabel>("ProgrammeNextLabel"); }
  QString nowText() const { return nowLabel()->accessibleDescription(); }
  void select(const char* name) const { f->selectRow(f->rowOf(QString::fromLatin1(name))); }
  QString guideScratch() const { return f->data.path(QStringLiteral("guide.xml")); }
  QString choicesPath() const {
    return f->data.tellvaneDir() + QLatin1Char('/') + QLatin1String(kGuideChoicesFileName);
  }

  // Opens "Choose guide channel..." for the current row and answers the dialog with answer.
  void chooseGuideChannel(const std::function<void(GuideChannelDialog&)>& answer) {
    bool answered = false;
    QTimer::singleShot(0, this, [&] {
      auto* dialog = qobject_cast<GuideChannelDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      answered = true;
      answer(*dialog);
      if (dialog->isVisible()) dialog->reject();
    });
    auto* item = f->channelMenu()->findChild<QAction*>(QStringLiteral("ChooseGuideChannelAction"));
    QVERIFY(item);
    QCOMPARE(item->text(), QStringLiteral("Choose guide channel..."));
    emit f->channelMenu()->aboutToShow();
    QVERIFY(item->isEnabled());
    item->trigger();
    QVERIFY(answered);
  }

 private slots:
  void initTestCase() {
    // The environment CTest gives, checked: the times below are worked out for it.
    QCOMPARE(QDateTime::currentDateTime().offsetFromUtc(), (5 * 60 + 45) * 60);
  }
  void init() { f = std::make_unique<MainWindowFixture>(); }
  void cleanup() { f.reset(); }

  void panelAndNowColumnFollowTheProgrammes() {
    f->start();
    ProgrammeGuide& guide = f->form.program->programmeGuide();
    QCOMPARE(guide.folder(), f->guideFolder());
    QVERIFY(!guide.store());
    select("Delta News");
    QWidget* line = f->control("ProgrammeNowPanel");
    QVERIFY(!line->isVisible());  // no guide yet
    auto* nowItem = f->control<QMenu>("ListHeaderMenu")->findChild<QAction*>(QStringLiteral("NowColumnAction"));
    QVERIFY(nowItem && nowItem->isCheckable());
    QCOMPARE(nowItem->text(), QStringLiteral("Now"));
    QVERIFY(!nowItem->isChecked());
    QVERIFY(f->list()->isColumnHidden(ChannelTableModel::kNow));
    const int videoHeight = f->control("PlayerInsideAdvPanel")->height();

    // A guide arrives while the window is up: Delta's first programme ends two seconds from now.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    importAround(now, f->guideFolder(), guideScratch(),
                 {{"delta.at", -30, 2, "Alpha Show"},
                  {"delta.at", 2, 3600, "Bravo Hour"},
                  {"bravo.at", -600, 3600, "Wrong Country"},
                  {"bravo.cl", -600, 3600, "Music Hour"}});
    guide.reload();
    QVERIFY(line->isVisible());
    const QString range = kathmandu(now - 30) + QChar(0x2013) + kathmandu(now + 2);
    QVERIFY2(nowLabel()->toolTip() == range + QStringLiteral("  Alpha Show"), qPrintable(nowLabel()->toolTip()));
    QVERIFY2(nowText().startsWith(QStringLiteral("Alpha Show, ") + range + QStringLiteral(", ")),
             qPrintable(nowText()));
    QCOMPARE(nextLabel()->toolTip(), QStringLiteral("Next: Bravo Hour"));
    QCOMPARE(accessible(nowLabel(), QAccessible::Name), QStringLiteral("Now playing programme"));
    QCOMPARE(accessible(nowLabel(), QAccessible::Description), nowText());
    QCOMPARE(accessible(nextLabel(), QAccessible::Name), QStringLiteral("Next programme"));
    auto* progress = f->control<QProgressBar>("ProgrammeProgressBar");
    QCOMPARE(accessible(progress, QAccessible::Name), QStringLiteral("Programme progress"));
    QCOMPARE(progress->maximum(), 1);  // 32 seconds: one minute begun
    // At the default size the line sits under the labels, inside the panel, and takes from the
    // video no more than its own height.
    QWidget* panel = f->control("PlayerAdvPanel");
    QVERIFY(panel->rect().contains(line->geometry()));
    QVERIFY(line->geometry().top() >= f->control("ChannelHTMLabel")->geometry().bottom());
    QVERIFY(f->control("PlayerInsideAdvPanel")->height() >= videoHeight - line->height());
    select("alpha tv");  // no guide channel: no line
    QVERIFY(!line->isVisible());
    select("Delta News");

    // The Now column from the header menu: remembered, wider list, titles of the rows shown.
    const int listWidth = f->list()->width();
    nowItem->trigger();
    QVERIFY(!f->list()->isColumnHidden(ChannelTableModel::kNow));
    QCOMPARE(f->list()->horizontalHeader()->sectionSizeHint(ChannelTableModel::kNow) > 0, true);
    QCOMPARE(
        QSettings(f->data.settingsPath(), QSettings::IniFormat).value(QStringLiteral("Window/nowcolumn")).toString(),
        QStringLiteral("1"));
    QTRY_VERIFY(f->list()->width() > listWidth);
    const int delta = f->rowOf(QStringLiteral("Delta News"));
    QCOMPARE(f->cell(delta, ChannelTableModel::kNow), QStringLiteral("Alpha Show"));
    // Two guide channels have its name: its country (Chile) picks the second.
    QCOMPARE(f->cell(f->rowOf(QStringLiteral("Bravo Music")), ChannelTableModel::kNow), QStringLiteral("Music Hour"));
    QCOMPARE(f->cell(f->rowOf(QStringLiteral("alpha tv")), ChannelTableModel::kNow), QString());
    // A click on its caption sorts nothing.
    const QStringList order = f->names();
    emit f->list()->horizontalHeader()->sectionClicked(ChannelTableModel::kNow);
    QCOMPARE(f->names(), order);
    QCOMPARE(f->state().sort.column, 0);

    // Alpha Show ends: the panel and the column move on without being asked.
    QSignalSpy changed(f->model(), &QAbstractItemModel::dataChanged);
    QTRY_VERIFY_WITH_TIMEOUT(nowText().startsWith(QStringLiteral("Bravo Hour, ")), 5000);
    QVERIFY(nextLabel()->toolTip().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(std::any_of(changed.cbegin(), changed.cend(),
                                         [](const QList<QVariant>& signal) {
                                           return signal[0].toModelIndex().column() == ChannelTableModel::kNow;
                                         }),
                             3000);
    QCOMPARE(f->cell(delta, ChannelTableModel::kNow), QStringLiteral("Bravo Hour"));

    // A restart: the column is shown again, the guide read from the folder.
    f->form.reset();
    f->start();
    QVERIFY(!f->list()->isColumnHidden(ChannelTableModel::kNow));
    QVERIFY(f->control<QMenu>("ListHeaderMenu")->findChild<QAction*>(QStringLiteral("NowColumnAction"))->isChecked());
    QCOMPARE(f->cell(f->rowOf(QStringLiteral("Delta News")), ChannelTableModel::kNow), QStringLiteral("Bravo Hour"));
    // And off again, remembered as off.
    f->control<QMenu>("ListHeaderMenu")->findChild<QAction*>(QStringLiteral("NowColumnAction"))->trigger();
    QVERIFY(f->list()->isColumnHidden(ChannelTableModel::kNow));
    QCOMPARE(
        QSettings(f->data.settingsPath(), QSettings::IniFormat).value(QStringLiteral("Window/nowcolumn")).toString(),
        QStringLiteral("0"));
  }

  void chosenGuideChannelOverridesTheMatchAndIsKept() {
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QVERIFY(QDir().mkpath(f->guideFolder()));
    importAround(now, f->guideFolder(), guideScratch(),
                 {{"delta.at", -600, 3600, "Delta Programme"}, {"other.at", -600, 3600, "Other Programme"}});
    f->start();
    select("Delta News");
    QVERIFY(nowText().startsWith(QStringLiteral("Delta Programme, ")));

    chooseGuideChannel([](GuideChannelDialog& dialog) {
      QCOMPARE(dialog.windowTitle(), QStringLiteral("Choose guide channel"));
      auto* current = dialog.findChild<QLabel*>(QStringLiteral("CurrentGuideChannelLabel"));
      QVERIFY2(current->text().contains(QStringLiteral("Delta News (delta.at), found automatically")),
               qPrintable(current->text()));
      QVERIFY(!dialog.findChild<QPushButton*>(QStringLiteral("GuideChannelAutomaticButton"))->isEnabled());
      QCOMPARE(dialog.listedIds(), (QStringList{"delta.at", "bravo.at", "bravo.cl", "other.at"}));
      QCOMPARE(accessible(dialog.findChild<QWidget*>(QStringLiteral("GuideChannelsView")), QAccessible::Name),
               QStringLiteral("Guide channels"));
      dialog.setFilter(QStringLiteral("OTHER"));  // by name or id, any case
      QCOMPARE(dialog.listedIds(), QStringList{"other.at"});
      QVERIFY(dialog.selectId(QStringLiteral("other.at")));
      dialog.findChild<QPushButton*>(QStringLiteral("GuideChannelOkButton"))->click();
    });
    QVERIFY2(f->prompts.texts.isEmpty(), qPrintable(f->prompts.texts.join('\n')));
    QVERIFY(nowText().startsWith(QStringLiteral("Other Programme, ")));

    // Kept across a restart.
    f->form.reset();
    f->start();
    select("Delta News");
    QVERIFY(nowText().startsWith(QStringLiteral("Other Programme, ")));

    // A choice that cannot be saved is told, and nothing changes.
    QVERIFY(QFile::remove(choicesPath()));
    QVERIFY(QDir().mkpath(choicesPath()));
    auto automatic = [](GuideChannelDialog& dialog) {
      QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("CurrentGuideChannelLabel"))
                  ->text()
                  .contains(QStringLiteral("Other Channel (other.at), as you chose")));
      dialog.findChild<QPushButton*>(QStringLiteral("GuideChannelAutomaticButton"))->click();
    };
    chooseGuideChannel(automatic);
    QCOMPARE(f->prompts.texts.size(), 1);
    QVERIFY2(f->prompts.texts.first().startsWith(QStringLiteral("The guide channel could not be saved: ")),
             qPrintable(f->prompts.texts.first()));
    QVERIFY(nowText().startsWith(QStringLiteral("Other Programme, ")));

    // "Automatic" gives the choice up: the match by name holds again.
    QVERIFY(QDir(choicesPath()).removeRecursively());
    f->prompts.texts.clear();
    chooseGuideChannel(automatic);
    QVERIFY2(f->prompts.texts.isEmpty(), qPrintable(f->prompts.texts.join('\n')));
    QVERIFY(nowText().startsWith(QStringLiteral("Delta Programme, ")));
    QVERIFY(!f->data.readFile(QLatin1String(kGuideChoicesFileName)).contains("other.at"));
  }
};

QTEST_MAIN(ProgrammeGuideWindowTest)
#include "programme_guide_window_test.moc"
