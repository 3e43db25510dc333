// The screen-saver inhibition over D-Bus, against a private bus daemon of the test's own on
// which the test registers the org.freedesktop.ScreenSaver service.

#include "shell/screen_saver_inhibitor.h"
#include "support/private_session_bus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Stands in for the screen-saver service on the private bus: its public slots are exported under
// the org.freedesktop.ScreenSaver interface, and each call is written to calls as text, so one
// comparison checks which calls came, in what order and with what arguments.
class FakeScreenSaver : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
 public:
  QStringList calls;

 public slots:
  uint Inhibit(const QString& application, const QString& reason) {
    calls << QStringLiteral("Inhibit %1: %2").arg(application, reason);
    // A fixed cookie lets the tests expect exactly "UnInhibit 4711" after every release.
    return 4711;
  }
  void UnInhibit(uint cookie) { calls << QStringLiteral("UnInhibit %1").arg(cookie); }
};

}  // namespace

class ScreenSaverTest : public QObject {
  Q_OBJECT

  PrivateSessionBus bus;
  // Filled by initTestCase from the daemon it starts; both the service and the inhibitor's client
  // connect to this address.
  QString address;

 private slots:
  void initTestCase() {
    // Without the daemon there is no bus to test against, so the whole case is skipped rather than
    // failed.
    if (PrivateSessionBus::daemonProgram().isEmpty()) QSKIP("dbus-daemon is not installed");
    address = bus.start();
    QVERIFY(!address.isEmpty());
  }

  void cleanupTestCase() { bus.stop(); }

  void holdsAndReleasesWhileWanted() {
    // The service gets its own named connection, so the inhibitor's calls reach it as a separate
    // peer on the bus.
    QDBusConnection service = QDBusConnection::connectToBus(address, QStringLiteral("screensaver-service"));
    QVERIFY(service.isConnected());
    FakeScreenSaver fake;
    QVERIFY(
        service.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &fake, QDBusConnection::ExportAllSlots));
    QVERIFY(service.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));

    {
      QDBusConnection client = QDBusConnection::connectToBus(address, QStringLiteral("tellvane-client"));
      ScreenSaverInhibitor inhibitor(client);
      QSignalSpy settled(&inhibitor, &ScreenSaverInhibitor::settled);

      // setHeld only sends the call; settled is emitted once the answer has come back, which is
      // why each change is followed by a wait.
      inhibitor.setHeld(true);
      QVERIFY(settled.wait(5000));
      QVERIFY(inhibitor.inhibited());
      QCOMPARE(inhibitor.cookie(), 4711u);
      // Nothing goes out for this: the final comparison of calls holds exactly two Inhibits, one
      // per real change.
      inhibitor.setHeld(true);  // already held: nothing more is asked

      inhibitor.setHeld(false);
      QVERIFY(settled.wait(5000));
      QVERIFY(!inhibitor.inhibited());

      // Held and released again before the first answer arrives: both calls go out in turn.
      inhibitor.setHeld(true);
      inhibitor.setHeld(false);
      // Two settles came before this pair, one for the hold and one for the release, so four means
      // both calls of the pair have been answered.
      QTRY_COMPARE(settled.count(), 4);
      QVERIFY(!inhibitor.inhibited());
    }
    // The client connection is dropped only after the inhibitor has gone out of scope.
    QDBusConnection::disconnectFromBus(QStringLiteral("tellvane-client"));
    QCOMPARE(fake.calls, QStringList({"Inhibit Tellvane: Playing a channel", "UnInhibit 4711",
                                      "Inhibit Tellvane: Playing a channel", "UnInhibit 4711"}));
    service.unregisterService(QStringLiteral("org.freedesktop.ScreenSaver"));
    QDBusConnection::disconnectFromBus(QStringLiteral("screensaver-service"));
  }

  void aMissingServiceIsNoError() {
    QDBusConnection client = QDBusConnection::connectToBus(address, QStringLiteral("lonely-client"));
    // The previous test unregistered the service, so this client finds no one to answer.
    QVERIFY(!client.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.ScreenSaver")).value());
    ScreenSaverInhibitor inhibitor(client);
    QSignalSpy settled(&inhibitor, &ScreenSaverInhibitor::settled);
    inhibitor.setHeld(true);
    // settled is emitted even when the call fails, and the inhibitor does not count itself as
    // inhibiting.
    QVERIFY(settled.wait(5000));
    QVERIFY(!inhibitor.inhibited());
    // No wait is made here: with nothing inhibited, the release leaves inhibited() false at once.
    inhibitor.setHeld(false);
    QVERIFY(!inhibitor.inhibited());
  }

  void noBusIsNoError() {
    // The connection has never been opened; held() still reports what was wanted while inhibited()
    // stays false.
    ScreenSaverInhibitor inhibitor(QDBusConnection(QStringLiteral("never-connected")));
    inhibitor.setHeld(true);
    QVERIFY(inhibitor.held());
    QVERIFY(!inhibitor.inhibited());
  }
};

QTEST_MAIN(ScreenSaverTest)
#include "screen_saver_test.moc"
