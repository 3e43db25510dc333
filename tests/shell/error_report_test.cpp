// The application's error report: an exception that escapes an event handler shows its text
// and ends only that handler; the program goes on.

#include "app/tellvane_application.h"
#include "dialogs/find_dialog.h"
#include "shell/main_window_fixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <stdexcept>

namespace {

class Receiver : public QObject {
 public:
  static constexpr QEvent::Type kThrow = QEvent::User;
  static constexpr QEvent::Type kCount = static_cast<QEvent::Type>(QEvent::User + 1);
  int counted = 0;
  bool event(QEvent* e) override {
    if (e->type() == kThrow) throw std::runtime_error("the handler failed");
    if (e->type() == kCount) {
      ++counted;
      return true;
    }
    return QObject::event(e);
  }
};

}  // namespace

class ErrorReportTest : public QObject {
  Q_OBJECT

 private slots:
  void anEscapingExceptionIsShownAndTheLoopGoesOn() {
    RecordingPrompts prompts;
    Receiver receiver;
    QCoreApplication::postEvent(&receiver, new QEvent(Receiver::kCount));
    QCoreApplication::postEvent(&receiver, new QEvent(Receiver::kThrow));
    QCoreApplication::postEvent(&receiver, new QEvent(Receiver::kCount));
    QCoreApplication::processEvents();
    QCOMPARE(prompts.texts, QStringList({"the handler failed"}));
    QCOMPARE(prompts.icons.value(0), PromptIcon::Error);
    QCOMPARE(receiver.counted, 2);
  }

  void aFailingSettingsWriteEndsOnlyItsHandler() {
    MainWindowFixture f;
    f.start();
    // The settings file can no longer be written: a folder stands in its place.
    QFile::remove(f.data.settingsPath());
    QVERIFY(QDir().mkpath(f.data.settingsPath()));

    QTest::mouseClick(f.control("FavoritesAdvGlowButton"), Qt::LeftButton);
    QCOMPARE(f.prompts.texts, QStringList({"Failed to create key \\SOFTWARE\\Tellvane\\"}));
    // Stopped before the category changed and before the refresh.
    QCOMPARE(f.state().model.catalogue.filter.category, uint16_t(kGroupTv));
    QCOMPARE(f.form->windowTitle(), QStringLiteral("Tellvane - 8.1 - Tv"));
    QCOMPARE(f.rows(), 5);

    // The window works on.
    f.finder()->showFind();
    f.finder()->dialog()->findChild<QLineEdit*>("FindText")->setText("Delta");
    QTest::mouseClick(f.finder()->dialog()->findChild<QAbstractButton*>("FindNext"), Qt::LeftButton);
    QCOMPARE(f.model()->nameAt(f.form->currentRow()), QStringLiteral("Delta News"));
    QCOMPARE(f.prompts.texts.size(), 1);
  }
};

int main(int argc, char** argv) {
  TellvaneApplication app(argc, argv);
  ErrorReportTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "error_report_test.moc"
