// The tray icon of the real program under X, as a StatusNotifierItem: a stand-in
// StatusNotifierWatcher on a private session bus lets Qt register the item, which is then read
// over the bus as a desktop's tray reads it (tooltip, menu). Closes come from the window system
// (WM_DELETE_WINDOW), as a window manager's close button sends them.

#include "app/program.h"
#include "app/tray_wiring.h"
#include "desktop/tray_icon.h"
#include "shell/main_window_fixture.h"
#include "support/private_session_bus.h"

#include <xcb/xcb.h>
#include <QAction>
#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QFile>
#include <QMutex>
#include <QSlider>
#include <QThread>
#include <QtTest>
#include <cstdlib>
#include <cstring>

namespace {

const QString kWatcherConnection = QStringLiteral("tray-watcher");
const QString kClientConnection = QStringLiteral("tray-client");
const QString kItemInterface = QStringLiteral("org.kde.StatusNotifierItem");

// A desktop's tray as Qt looks for it: it only records the items that register. It runs on a
// thread of its own, because Qt asks it with blocking calls from the window's thread.
class StatusNotifierWatcher : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
  Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
  Q_PROPERTY(int ProtocolVersion READ protocolVersion)
  Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)
 public:
  bool hostRegistered() const { return true; }
  int protocolVersion() const { return 0; }
  QStringList items() const {
    QMutexLocker lock(&mutex_);
    return items_;
  }

 public slots:
  void RegisterStatusNotifierItem(const QString& service) {
    QMutexLocker lock(&mutex_);
    items_.append(service);
  }
  void RegisterStatusNotifierHost(const QString&) {}

 private:
  mutable QMutex mutex_;
  QStringList items_;
};

// The window manager's close: WM_DELETE_WINDOW to the window, which the window system then
// delivers as the user's close.
void closeFromDesktop(QWidget& window) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11->connection();
  auto atom = [connection](const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
  };
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = static_cast<xcb_window_t>(window.winId());
  message.type = atom("WM_PROTOCOLS");
  message.data.data32[0] = atom("WM_DELETE_WINDOW");
  message.data.data32[1] = XCB_CURRENT_TIME;
  xcb_send_event(connection, 0, message.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
  xcb_flush(connection);
}

// The labels of a dbusmenu layout's entries below the root, separators left out.
QStringList menuLabels(const QDBusArgument& layout) {
  QStringList labels;
  int id = 0;
  QVariantMap properties;
  layout.beginStructure();
  layout >> id >> properties;
  layout.beginArray();
  while (!layout.atEnd()) {
    QDBusVariant child;
    layout >> child;
    const QDBusArgument entry = child.variant().value<QDBusArgument>();
    QVariantMap entryProperties;
    entry.beginStructure();
    entry >> id >> entryProperties;
    if (entryProperties.value("type").toString() != QLatin1String("separator"))
      labels << entryProperties.value("label").toString();
  }
  layout.endArray();
  layout.endStructure();
  return labels;
}

QJsonObject radios() {
  return QJsonObject{{"version", versionStampDaysAgo(1)},
                     {"tv", QJsonArray{channelJson(1, "Alpha Radio"), channelJson(2, "Bravo Radio"),
                                       channelJson(3, "Charlie Radio")}}};
}

}  // namespace

class TrayTest : public QObject {
  Q_OBJECT

  QThread watcherThread;
  StatusNotifierWatcher* watcher = nullptr;

  QDBusMessage call(const QString& service, const QString& path, const QString& interface, const QString& method,
                    const QVariantList& arguments) {
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    QDBusPendingCall pending = QDBusConnection(kClientConnection).asyncCall(message, 5000);
    if (!QTest::qWaitFor([&] { return pending.isFinished(); }, 6000)) qWarning() << "no answer to" << method;
    return pending.reply();
  }
  QVariant itemProperty(const QString& item, const QString& name) {
    const QDBusMessage reply =
        call(item, QStringLiteral("/StatusNotifierItem"), QStringLiteral("org.freedesktop.DBus.Properties"),
             QStringLiteral("Get"), {kItemInterface, name});
    return reply.arguments().value(0).value<QDBusVariant>().variant();
  }
  // The ToolTip property's text (icon name, icon pictures, title, text: the title carries it).
  QString toolTipOverBus(const QString& item) {
    const QDBusArgument tip = itemProperty(item, QStringLiteral("ToolTip")).value<QDBusArgument>();
    QString iconName, title, text;
    tip.beginStructure();
    tip >> iconName;
    tip.beginArray();
    while (!tip.atEnd()) {
      int width = 0, height = 0;
      QByteArray pixels;
      tip.beginStructure();
      tip >> width >> height >> pixels;
      tip.endStructure();
    }
    tip.endArray();
    tip >> title >> text;
    tip.endStructure();
    return text.isEmpty() ? title : title + u'|' + text;
  }
  QAction* trayAction(MainWindowFixture& f, const char* name) {
    auto* action = f.form.program->tray()->icon().menu()->findChild<QAction*>(QLatin1String(name));
    if (!action) qFatal("no tray action %s", name);
    return action;
  }

 private slots:
  void initTestCase() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) QSKIP("the tray test runs under X (xvfb-run)");
    const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    watcherThread.start();
    watcher = new StatusNotifierWatcher;
    watcher->moveToThread(&watcherThread);
    QDBusConnection bus = QDBusConnection::connectToBus(address, kWatcherConnection);
    QVERIFY(bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), watcher,
                               QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties));
    QVERIFY(bus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher")));
    QVERIFY(QDBusConnection::connectToBus(address, kClientConnection).isConnected());
    QVERIFY(TrayIcon::available());
  }

  void cleanupTestCase() {
    QDBusConnection::disconnectFromBus(kClientConnection);
    QDBusConnection::disconnectFromBus(kWatcherConnection);
    watcherThread.quit();
    watcherThread.wait();
    delete watcher;
  }

  void trayShowsWhatPlaysDrivesTheWindowAndQuitsWithTheSaves() {
    MainWindowFixture f;
    f.start(radios());
    QVERIFY(f.form.program->tray());
    QTRY_COMPARE(watcher->items().size(), 1);
    const QString item = watcher->items().first();
    QCOMPARE(toolTipOverBus(item), QStringLiteral("Tellvane"));

    // The menu as the desktop shows it.
    const auto menuPath = itemProperty(item, QStringLiteral("Menu")).value<QDBusObjectPath>();
    const QDBusMessage layout = call(item, menuPath.path(), QStringLiteral("com.canonical.dbusmenu"),
                                     QStringLiteral("GetLayout"), {0, -1, QStringList()});
    QCOMPARE(layout.type(), QDBusMessage::ReplyMessage);
    QCOMPARE(menuLabels(layout.arguments().value(1).value<QDBusArgument>()),
             (QStringList{"Play", "Previous channel", "Next channel", "Mute", "Hide window", "Quit"}));

    // Play: the channel and then the title on the air in the tooltip.
    f.selectRow(0);
    trayAction(f, "TrayPlayStopAction")->trigger();
    QCOMPARE(f.player.calls.last(), QStringLiteral("play"));
    QCOMPARE(trayAction(f, "TrayPlayStopAction")->text(), QStringLiteral("Stop"));
    f.engine().announceTitle(QStringLiteral("Artist - Song"));
    QTRY_COMPARE(toolTipOverBus(item), QStringLiteral("Alpha Radio\nArtist - Song"));

    // Next and previous as the window steps; Mute as its button.
    trayAction(f, "TrayNextAction")->trigger();
    QCOMPARE(f.form->currentRow(), 1);
    QCOMPARE(f.player.calls.last(), QStringLiteral("play"));
    QTRY_COMPARE(toolTipOverBus(item), QStringLiteral("Bravo Radio\nArtist - Song"));
    trayAction(f, "TrayPreviousAction")->trigger();
    QCOMPARE(f.form->currentRow(), 0);
    trayAction(f, "TrayMuteAction")->trigger();
    QCOMPARE(f.control<QSlider>("VolumeAdvTrackBar")->value(), 0);
    QCOMPARE(f.player.calls.last(), QStringLiteral("volume:0"));

    // Hide and show.
    trayAction(f, "TrayShowHideAction")->trigger();
    QVERIFY(!f.form->isVisible());
    QVERIFY(f.form->inBackground());
    QCOMPARE(trayAction(f, "TrayShowHideAction")->text(), QStringLiteral("Show window"));
    trayAction(f, "TrayShowHideAction")->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    QVERIFY(!f.form->inBackground());

    // The first close while a radio plays asks; Yes keeps it playing in the background and is
    // remembered, so the next close asks nothing.
    f.prompts.answers = {true};
    closeFromDesktop(*f.form);
    QTRY_VERIFY(f.form->inBackground());
    QCOMPARE(f.prompts.questions, QStringList{keepPlayingInTrayQuestion()});
    QCOMPARE(f.player.calls.last(), QStringLiteral("volume:0"));  // nothing stopped
    QVERIFY(!programEndRequested());
    QCOMPARE(QSettings(f.data.settingsPath(), QSettings::IniFormat).value("Desktop/keep_playing_in_tray").toString(),
             QStringLiteral("1"));
    trayAction(f, "TrayShowHideAction")->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    closeFromDesktop(*f.form);
    QTRY_VERIFY(f.form->inBackground());
    QCOMPARE(f.prompts.questions.size(), 1);

    // Quit from the background saves as the window's close does, and ends the program.
    const QString favorites = f.data.tellvaneDir() + QStringLiteral("/favorites.dat");
    QFile::remove(favorites);
    QVERIFY(!QFile::exists(favorites));
    trayAction(f, "TrayQuitAction")->trigger();
    QVERIFY(QFile::exists(favorites));
    QVERIFY(programEndRequested());
    QVERIFY(QSettings(f.data.settingsPath(), QSettings::IniFormat).contains("Window/geometry"));
  }

  // Which closes from the desktop go to the background; the others end the program as before.
  void onlySoundGoesOnInTheBackground() {
    struct Case {
      const char* name;
      const char* stored;  // keep_playing_in_tray before the close; nullptr: never asked
      bool answer;
      PlayerState state;
      bool asked;
      bool background;
    };
    PlayerState pictures = PlayerState::of(PlayerState::Kind::Playing);
    pictures.video = true;
    const Case cases[] = {
        {"answered No", nullptr, false, PlayerState::of(PlayerState::Kind::Playing), true, false},
        {"pictures", "1", true, pictures, false, false},
        {"stopped", "1", true, PlayerState::of(PlayerState::Kind::Stopped), false, false},
        {"remembered No", "0", true, PlayerState::of(PlayerState::Kind::Buffering), false, false},
        {"reconnecting", "1", false, PlayerState::of(PlayerState::Kind::Reconnecting), false, true},
    };
    for (const Case& c : cases) {
      MainWindowFixture f;
      if (c.stored) {
        QSettings file(f.data.settingsPath(), QSettings::IniFormat);
        file.setValue("Desktop/keep_playing_in_tray", c.stored);
      }
      f.start(radios());
      f.selectRow(0);
      f.engine().announce(c.state);
      f.prompts.answers = {c.answer};
      closeFromDesktop(*f.form);
      QTRY_VERIFY2(f.form->inBackground() || !f.form->isVisible(), c.name);
      QCOMPARE(f.form->inBackground(), c.background);
      QCOMPARE(f.prompts.questions.size(), c.asked ? 1 : 0);
      f.form.reset();
    }
  }
};

int main(int argc, char** argv) {
  // The private bus is the session bus before Qt looks for a tray on it.
  PrivateSessionBus bus;
  if (PrivateSessionBus::daemonProgram().isEmpty()) qFatal("dbus-daemon is not installed");
  const QString address = bus.start();
  if (address.isEmpty()) qFatal("the private session bus did not start");
  qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
  QApplication app(argc, argv);
  TrayTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tray_test.moc"
