// The MPRIS2 service of the real program objects (main window, real libmpv playing a loopback
// radio stream with ICY titles), driven over a private bus daemon by a client connection of
// its own, with real method calls, property reads and writes, and PropertiesChanged signals.

#include "app/mpris_wiring.h"
#include "app/program.h"
#include "browse/channel_table_model.h"
#include "desktop/mpris_metadata.h"
#include "player/player.h"
#include "shell/main_window.h"
#include "shell/window_start.h"
#include "support/live_stream_server.h"
#include "support/private_session_bus.h"
#include "support/recording_prompts.h"
#include "support/temp_data.h"

#include <QAbstractButton>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QDir>
#include <QJsonArray>
#include <QSlider>
#include <QTableView>
#include <QtTest>

namespace {

// Object path and interface names fixed by the MPRIS2 specification and the D-Bus properties
// interface.
const QString kPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString kRoot = QStringLiteral("org.mpris.MediaPlayer2");
const QString kPlayer = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

// Records the service's PropertiesChanged signals as the client receives them.
class ChangeLog : public QObject {
  Q_OBJECT
 public:
  // Each entry is the changed-properties map of one PropertiesChanged signal, in arrival order.
  QList<QVariantMap> changes;
  // The latest announced value of a property ("" QVariant when never announced).
  QVariant last(const QString& name) const {
    // Searches from the newest signal back, so a value announced several times gives its latest
    // value.
    for (auto it = changes.crbegin(); it != changes.crend(); ++it)
      if (it->contains(name)) return it->value(name);
    return {};
  }

 public slots:
  // Only Player interface changes are logged; the invalidated-properties list is ignored.
  void changed(const QString& interface, const QVariantMap& values, const QStringList&) {
    if (interface == kPlayer) changes.append(values);
  }
};

// Over the bus a dictionary such as Metadata arrives as a QDBusArgument that needs qdbus_cast; any
// other value converts directly.
QVariantMap asMap(const QVariant& value) {
  if (value.canConvert<QDBusArgument>()) return qdbus_cast<QVariantMap>(value.value<QDBusArgument>());
  return value.toMap();
}

}  // namespace

class MprisTest : public QObject {
  Q_OBJECT

  PrivateSessionBus bus;
  // Address of the private bus daemon; the client and service connections both use it.
  QString address;

  // A call over the bus, answered while this thread's event loop runs the service.
  QDBusMessage call(const QString& service, const QString& interface, const QString& method,
                    const QVariantList& arguments = {}) {
    // The named connection opened in initTestCase, separate from the service's own connection.
    QDBusConnection client = QDBusConnection(QStringLiteral("mpris-client"));
    QDBusMessage message = QDBusMessage::createMethodCall(service, kPath, interface, method);
    message.setArguments(arguments);
    // The call is asynchronous because the service answers from this same thread; a blocking call
    // would stall the loop that must produce the reply.
    QDBusPendingCall pending = client.asyncCall(message, 10000);
    // The wait is longer than the 10-second call timeout, so a timeout normally comes back as an
    // error reply rather than an unfinished call.
    if (!QTest::qWaitFor([&] { return pending.isFinished(); }, 12000)) qWarning() << "no answer to" << method;
    return pending.reply();
  }
  QVariant get(const QString& service, const QString& interface, const QString& name) {
    const QDBusMessage reply = call(service, kProperties, QStringLiteral("Get"), {interface, name});
    if (reply.type() != QDBusMessage::ReplyMessage) qWarning() << reply.errorMessage();
    // Get returns the value wrapped in a D-Bus variant; an error reply has no arguments and yields
    // an invalid QVariant.
    return reply.arguments().value(0).value<QDBusVariant>().variant();
  }

 private slots:
  void initTestCase() {
    if (PrivateSessionBus::daemonProgram().isEmpty()) QSKIP("dbus-daemon is not installed");
    // The daemon must run before either connection exists, and cleanupTestCase disconnects both
    // before stopping it.
    address = bus.start();
    QVERIFY(QDBusConnection::connectToBus(address, QStringLiteral("mpris-client")).isConnected());
  }

  void cleanupTestCase() {
    QDBusConnection::disconnectFromBus(QStringLiteral("mpris-client"));
    QDBusConnection::disconnectFromBus(QStringLiteral("mpris-service"));
    bus.stop();
  }

  void drivesTheRealPlayerOverTheBus() {
    // An empty result means ffmpeg could not make the audio, which is the skip reason below.
    const std::string tone = makeMp3(6);
    if (tone.empty()) QSKIP("ffmpeg is not installed");
    LiveStreamServer radio(radioStreamOptions(tone, 2000));
    // The ICY title uses "Artist - Song" form, which the service splits into artist and title.
    radio.setTitle("Artist One - First Song");

    TempData data;
    RecordingPrompts prompts;
    // Clears any earlier end request, so the final check shows that Quit set it.
    clearProgramEndRequest();
    const QString stream = QString::fromStdString(radio.url());
    // All three channels use one stream and differ only in the query, so player->address() shows
    // which row is playing.
    data.writeCatalogue(QJsonObject{{"version", versionStampDaysAgo(1)},
                                    {"tv", QJsonArray{channelJson(1, "Alpha Radio", 32, 1, 1, stream + "?a"),
                                                      channelJson(2, "Bravo Radio", 32, 1, 1, stream + "?b"),
                                                      channelJson(3, "Charlie Radio", 32, 1, 1, stream + "?c")}}});
    // The installed icon, where the desktop looks for it.
    const QString iconDir = data.dataHome() + QStringLiteral("/icons/hicolor/scalable/apps");
    QVERIFY(QDir().mkpath(iconDir));
    QFile icon(iconDir + QStringLiteral("/net.tellvane.Tellvane.svg"));
    QVERIFY(icon.open(QIODevice::WriteOnly));
    icon.write("<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
    icon.close();

    Program program(ProgramOptions{.settingsPath = data.settingsPath()});
    MainWindow& form = program.window();
    Player* player = program.player();
    QVERIFY(player);
    QVERIFY(startWindow(form));
    QCOMPARE(form.channelList().model->rows(), 3);

    // A second named connection gives the service its own peer on the bus, distinct from the
    // client's.
    QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("mpris-service"));
    MainWindowMpris mpris(form, player, bus);
    const QString name = QStringLiteral("org.mpris.MediaPlayer2.tellvane");
    QCOMPARE(mpris.service().serviceName(), name);
    QDBusConnection client(QStringLiteral("mpris-client"));
    QVERIFY(client.interface()->isServiceRegistered(name).value());
    ChangeLog log;
    // The old-style SLOT signature must match the D-Bus signal's arguments (sa{sv}as) for the
    // connection to succeed.
    QVERIFY(client.connect(name, kPath, kProperties, QStringLiteral("PropertiesChanged"), &log,
                           SLOT(changed(QString, QVariantMap, QStringList))));

    // The root interface.
    QCOMPARE(get(name, kRoot, "Identity").toString(), QStringLiteral("Tellvane"));
    QCOMPARE(get(name, kRoot, "DesktopEntry").toString(), QStringLiteral("net.tellvane.Tellvane"));
    QCOMPARE(get(name, kRoot, "CanRaise").toBool(), true);
    QCOMPARE(get(name, kRoot, "CanQuit").toBool(), true);

    // Nothing chosen: stopped, nothing to play or pause, no track.
    QCOMPARE(get(name, kPlayer, "PlaybackStatus").toString(), QStringLiteral("Stopped"));
    QCOMPARE(get(name, kPlayer, "CanPlay").toBool(), false);
    QCOMPARE(get(name, kPlayer, "CanPause").toBool(), false);
    QCOMPARE(asMap(get(name, kPlayer, "Metadata")).value("mpris:trackid").value<QDBusObjectPath>().path(),
             QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack"));

    // A chosen channel plays through Play; the ICY title becomes artist and title.
    form.channelList().view->selectRow(0);
    QCOMPARE(get(name, kPlayer, "CanPlay").toBool(), true);
    QCOMPARE(get(name, kPlayer, "CanGoPrevious").toBool(), false);
    QCOMPARE(get(name, kPlayer, "CanGoNext").toBool(), true);
    // Play returns before playback starts, so the status is polled for up to 15 seconds.
    QCOMPARE(call(name, kPlayer, "Play").type(), QDBusMessage::ReplyMessage);
    QTRY_COMPARE_WITH_TIMEOUT(get(name, kPlayer, "PlaybackStatus").toString(), QStringLiteral("Playing"), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(asMap(get(name, kPlayer, "Metadata")).value("xesam:title").toString(),
                              QStringLiteral("First Song"), 15000);
    // "Artist One - First Song" gives artist ["Artist One"] and title "First Song"; album is the
    // channel name, and trackid is built from catalogue channel id 1.
    QVariantMap metadata = asMap(get(name, kPlayer, "Metadata"));
    QCOMPARE(metadata.value("xesam:artist").toStringList(), QStringList{"Artist One"});
    QCOMPARE(metadata.value("xesam:album").toString(), QStringLiteral("Alpha Radio"));
    QCOMPARE(metadata.value("mpris:artUrl").toString(), QUrl::fromLocalFile(icon.fileName()).toString());
    QCOMPARE(metadata.value("mpris:trackid").value<QDBusObjectPath>().path(),
             QStringLiteral("/net/tellvane/Tellvane/channel/catalogue_1"));
    QCOMPARE(log.last("PlaybackStatus").toString(), QStringLiteral("Playing"));
    QCOMPARE(get(name, kPlayer, "CanPause").toBool(), true);

    // A new title on the air reaches the desktop as a signal.
    radio.setTitle("Artist Two - Second Song");
    QTRY_COMPARE_WITH_TIMEOUT(asMap(log.last("Metadata")).value("xesam:title").toString(),
                              QStringLiteral("Second Song"), 15000);
    QCOMPARE(asMap(log.last("Metadata")).value("xesam:artist").toStringList(), QStringList{"Artist Two"});

    // Volume in step with the window's slider, both ways.
    auto* slider = form.findChild<QSlider*>(QStringLiteral("VolumeAdvTrackBar"));
    QVERIFY(slider);
    // Volume 0.5 moves the slider to 10 of its 20 steps and sets the player to 50; slider step 4
    // reads back as 0.2.
    QCOMPARE(call(name, kProperties, "Set", {kPlayer, "Volume", QVariant::fromValue(QDBusVariant(0.5))}).type(),
             QDBusMessage::ReplyMessage);
    QCOMPARE(slider->value(), 10);
    QCOMPARE(player->volume(), 50);
    slider->setValue(4);
    QCOMPARE(get(name, kPlayer, "Volume").toDouble(), 0.2);
    QTRY_COMPARE_WITH_TIMEOUT(log.last("Volume").toDouble(), 0.2, 5000);
    // Values above 1.0 are clamped, so 7.0 puts the slider at its full 20.
    call(name, kProperties, "Set", {kPlayer, "Volume", QVariant::fromValue(QDBusVariant(7.0))});
    QCOMPARE(slider->value(), 20);  // clamped to full

    // Next plays the next row at once, because something was playing.
    QCOMPARE(call(name, kPlayer, "Next").type(), QDBusMessage::ReplyMessage);
    QCOMPARE(form.currentRow(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(asMap(log.last("Metadata")).value("xesam:album").toString(),
                              QStringLiteral("Bravo Radio"), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(playerStatusText(player->state()), QStringLiteral("Playing"), 15000);
    QCOMPARE(player->address(), stream + "?b");
    QCOMPARE(call(name, kPlayer, "Previous").type(), QDBusMessage::ReplyMessage);
    QCOMPARE(form.currentRow(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(playerStatusText(player->state()), QStringLiteral("Playing"), 15000);

    // Pause stops a live channel (as the window's own button does); PlayPause starts it again.
    call(name, kPlayer, "Pause");
    QTRY_COMPARE_WITH_TIMEOUT(get(name, kPlayer, "PlaybackStatus").toString(), QStringLiteral("Stopped"), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(log.last("PlaybackStatus").toString(), QStringLiteral("Stopped"), 5000);
    call(name, kPlayer, "PlayPause");
    QTRY_COMPARE_WITH_TIMEOUT(get(name, kPlayer, "PlaybackStatus").toString(), QStringLiteral("Playing"), 15000);
    call(name, kPlayer, "Stop");
    QTRY_COMPARE_WITH_TIMEOUT(get(name, kPlayer, "PlaybackStatus").toString(), QStringLiteral("Stopped"), 5000);
    QCOMPARE(form.findChild<QAbstractButton*>(QStringLiteral("StartAdvGlowButton"))->text(),
             QStringLiteral("START CHANNEL"));

    // Next while stopped only moves the selection.
    call(name, kPlayer, "Next");
    QCOMPARE(form.currentRow(), 1);
    // The short wait gives a wrongly started player time to change state before the check that it
    // stayed Ready.
    QTest::qWait(300);
    QCOMPARE(playerStatusText(player->state()), QStringLiteral("Ready"));

    // Raise brings the window back from the background; Quit closes it the way its close
    // button does and ends the program.
    form.sendToBackground();
    QCOMPARE(call(name, kRoot, "Raise").type(), QDBusMessage::ReplyMessage);
    QVERIFY(form.isVisible());
    QCOMPARE(call(name, kRoot, "Quit").type(), QDBusMessage::ReplyMessage);
    QTRY_VERIFY_WITH_TIMEOUT(!form.isVisible(), 5000);
    // Quit goes through the window's close, which also records the program's end request.
    QVERIFY(programEndRequested());
  }

  void splitsStreamTitles() {
    const struct {
      const char* text;
      const char* artist;
      const char* title;
    } cases[] = {
        {"Artist - Song", "Artist", "Song"}, {"  A - B - C ", "A", "B - C"}, {"No separator", "", "No separator"},
        {" - Song", "", "- Song"},           {"Artist - ", "", "Artist -"},  {"", "", ""},
    };
    for (const auto& c : cases) {
      const StreamTitleParts parts = splitStreamTitle(QString::fromUtf8(c.text));
      QCOMPARE(parts.artist, QString::fromUtf8(c.artist));
      QCOMPARE(parts.title, QString::fromUtf8(c.title));
    }
  }
};

QTEST_MAIN(MprisTest)
#include "mpris_test.moc"
