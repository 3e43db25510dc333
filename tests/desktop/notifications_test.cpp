// Desktop notifications against a stand-in notification server on a private session bus: the
// notifier alone (what it sends, replacing instead of stacking, its action), then the program's
// title notifications over the real window (only while the window is not active, and only with
// the setting on).

#include "app/program.h"
#include "app/title_notifications.h"
#include "desktop/desktop_notifier.h"
#include "settings/desktop_settings.h"
#include "shell/main_window_fixture.h"
#include "support/private_session_bus.h"

#include <QApplication>
#include <QDBusConnection>
#include <QtTest>

namespace {

const QString kServerConnection = QStringLiteral("notification-server");

// What a notification server is asked, as org.freedesktop.Notifications on the bus.
class NotificationServer : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
 public:
  struct Received {
    QString app;
    uint replaces = 0;
    QString icon;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
  };
  QList<Received> received;
  uint lastId = 0;

 public slots:
  uint Notify(const QString& app, uint replaces, const QString& icon, const QString& summary, const QString& body,
              const QStringList& actions, const QVariantMap& hints, int) {
    received.append({app, replaces, icon, summary, body, actions, hints});
    return replaces ? replaces : ++lastId;
  }
  void CloseNotification(uint id) { emit NotificationClosed(id, 3); }
  QStringList GetCapabilities() { return {QStringLiteral("actions"), QStringLiteral("body")}; }
  QString GetServerInformation(QString& vendor, QString& version, QString& specVersion) {
    vendor = QStringLiteral("tests");
    version = QStringLiteral("1");
    specVersion = QStringLiteral("1.2");
    return QStringLiteral("stand-in");
  }

 signals:
  void ActionInvoked(uint id, const QString& key);
  void NotificationClosed(uint id, uint reason);
};

}  // namespace

class NotificationsTest : public QObject {
  Q_OBJECT

  NotificationServer server;

 private slots:
  void initTestCase() {
    QDBusConnection bus =
        QDBusConnection::connectToBus(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"), kServerConnection);
    QVERIFY(bus.isConnected());
    QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server,
                               QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
    QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.Notifications")));
  }

  void init() { server.received.clear(); }

  void cleanupTestCase() { QDBusConnection::disconnectFromBus(kServerConnection); }

  void replacesTheOneShownAndCallsTheActionBack() {
    DesktopNotifier notifier;
    notifier.show(QStringLiteral("Alpha Radio"), QStringLiteral("First Song"));
    QTRY_COMPARE(server.received.size(), 1);
    const NotificationServer::Received first = server.received.first();
    QCOMPARE(first.app, QStringLiteral("Tellvane"));
    QCOMPARE(first.icon, QStringLiteral("net.tellvane.Tellvane"));
    QCOMPARE(first.summary, QStringLiteral("Alpha Radio"));
    QCOMPARE(first.body, QStringLiteral("First Song"));
    QCOMPARE(first.replaces, 0u);
    QCOMPARE(first.actions, QStringList());
    QCOMPARE(first.hints.value("desktop-entry").toString(), QStringLiteral("net.tellvane.Tellvane"));
    QTRY_COMPARE(notifier.shownId(), server.lastId);
    const uint id = notifier.shownId();

    // Asked for faster than the server answers: each replaces the one shown, and of those
    // waiting for an answer only the latest is sent.
    notifier.show(QStringLiteral("Alpha Radio"), QStringLiteral("Second"));
    notifier.show(QStringLiteral("Alpha Radio"), QStringLiteral("Third"));
    notifier.show(QStringLiteral("Alpha Radio"), QStringLiteral("Fourth"));
    QTRY_COMPARE(server.received.size(), 3);
    QTest::qWait(100);
    QCOMPARE(server.received.size(), 3);
    QCOMPARE(server.received[1].body, QStringLiteral("Second"));
    QCOMPARE(server.received[2].body, QStringLiteral("Fourth"));
    QCOMPARE(server.received[1].replaces, id);
    QCOMPARE(server.received[2].replaces, id);

    // One action: called back for its own key and notification only.
    int played = 0;
    notifier.show(QStringLiteral("News at 8"), QStringLiteral("Starts in 5 minutes"),
                  DesktopNotifier::Action{QStringLiteral("Play"), [&played] { ++played; }});
    QTRY_COMPARE(server.received.size(), 4);
    QCOMPARE(server.received[3].actions.size(), 2);
    QCOMPARE(server.received[3].actions[1], QStringLiteral("Play"));
    // The server's answer (the id the action belongs to) reaches the notifier before the signals.
    const QString key = server.received[3].actions[0];
    emit server.ActionInvoked(id + 1, key);
    emit server.ActionInvoked(id, QStringLiteral("other"));
    emit server.ActionInvoked(id, key);
    QTRY_COMPARE(played, 1);
    QTest::qWait(100);
    QCOMPARE(played, 1);

    // Closed on the desktop: the next one is new, and the old action is over.
    emit server.NotificationClosed(id, 2);
    QTRY_COMPARE(notifier.shownId(), 0u);
    emit server.ActionInvoked(id, key);
    notifier.show(QStringLiteral("Alpha Radio"), QStringLiteral("Fifth"));
    QTRY_COMPARE(server.received.size(), 5);
    QCOMPARE(server.received[4].replaces, 0u);
    QCOMPARE(played, 1);
  }

  void titlesNotifyWhileTheWindowIsNotActiveAndTheSettingIsOn() {
    MainWindowFixture f;
    f.start(QJsonObject{{"version", versionStampDaysAgo(1)},
                        {"tv", QJsonArray{channelJson(1, "Alpha Radio"), channelJson(2, "Bravo Radio")}}});
    QVERIFY(f.form.program->notifications());
    QVERIFY(!f.form.program->tray());  // offscreen: no tray, so closes go on as ever
    f.selectRow(0);
    f.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));

    // While the user looks at the window, it shows the title itself.
    f.engine().announceTitle(QStringLiteral("Seen in the window"));
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    f.engine().announceTitle(QStringLiteral("Artist - Song"));
    QTRY_COMPARE(server.received.size(), 1);
    QCOMPARE(server.received[0].summary, QStringLiteral("Alpha Radio"));
    QCOMPARE(server.received[0].body, QStringLiteral("Artist - Song"));
    QCOMPARE(server.received[0].replaces, 0u);
    QTRY_COMPARE(f.form.program->notifications()->notifier().shownId(), server.lastId);
    const uint shown = server.lastId;

    // Turned off, then on again: the next title replaces the one shown before.
    const SettingsStore store(f.data.settingsPath());
    QVERIFY(DesktopSettings(store).saveNotifications(false).ok());
    f.engine().announceTitle(QStringLiteral("Not announced"));
    f.engine().announceTitle(QString());  // the stream says nothing
    QVERIFY(DesktopSettings(store).saveNotifications(true).ok());
    f.engine().announceTitle(QStringLiteral("Next Song"));
    QTRY_COMPARE(server.received.size(), 2);
    QCOMPARE(server.received[1].body, QStringLiteral("Next Song"));
    QCOMPARE(server.received[1].replaces, shown);
    QVERIFY(f.prompts.texts.isEmpty());
  }
};

int main(int argc, char** argv) {
  // The private bus is the session bus before anything connects to one.
  PrivateSessionBus bus;
  if (PrivateSessionBus::daemonProgram().isEmpty()) qFatal("dbus-daemon is not installed");
  const QString address = bus.start();
  if (address.isEmpty()) qFatal("the private session bus did not start");
  qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
  QApplication app(argc, argv);
  NotificationsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "notifications_test.moc"
