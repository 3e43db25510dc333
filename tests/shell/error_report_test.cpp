// The application's last guard: an exception that escapes an event handler all the same (the
// program's own failures come back as values and never get here) is logged, its text shown,
// and only that handler ends; the program goes on.

#include "app/tellvane_application.h"
#include "support/recording_prompts.h"

#include <QtTest>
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
  void anEscapingExceptionIsLoggedShownAndTheLoopGoesOn() {
    RecordingPrompts prompts;
    Receiver receiver;
    QTest::ignoreMessage(QtCriticalMsg, "Unexpected error escaped an event handler: the handler failed");
    QCoreApplication::postEvent(&receiver, new QEvent(Receiver::kCount));
    QCoreApplication::postEvent(&receiver, new QEvent(Receiver::kThrow));
    QCoreApplication::postEvent(&receiver, new QEvent(Receiver::kCount));
    QCoreApplication::processEvents();
    QCOMPARE(prompts.texts, QStringList({"the handler failed"}));
    QCOMPARE(prompts.icons.value(0), PromptIcon::Error);
    QCOMPARE(receiver.counted, 2);
  }
};

int main(int argc, char** argv) {
  TellvaneApplication app(argc, argv);
  ErrorReportTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "error_report_test.moc"
