// The desktop integration in one process: who owns a data folder and how a later start reaches
// the owner, the close on a termination signal (waiting for a load, messages to standard
// error), and the icon and desktop file name.

#include "desktop/desktop_identity.h"
#include "desktop/graceful_termination.h"
#include "desktop/single_instance.h"
#include "desktop/window_activation.h"
#include "support/recording_prompts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <csignal>

namespace {

// A window whose close runs a given save, as the main window's does.
class SavingWindow : public QWidget {
 public:
  std::function<bool()> save;
  int closes = 0;

 protected:
  void closeEvent(QCloseEvent* event) override {
    ++closes;
    if (save())
      event->accept();
    else
      event->ignore();
  }
};

}  // namespace

class DesktopIntegrationTest : public QObject {
  Q_OBJECT

 private slots:
  void oneOwnerPerDataFolder() {
    QTemporaryDir dir;
    const QString runtime = dir.filePath(QStringLiteral("runtime"));
    const QString data = dir.filePath(QStringLiteral("data/Tellvane"));
    QVERIFY(QDir().mkpath(data));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("data")), dir.filePath(QStringLiteral("alias"))));

    SingleInstance owner(data, runtime);
    QCOMPARE(owner.claim(), SingleInstance::Claim::Owner);
    QSignalSpy raised(&owner, &SingleInstance::raiseRequested);

    // The same folder under another spelling belongs to the same owner, which gets the later
    // copy's activation token with the request.
    SingleInstance later(dir.filePath(QStringLiteral("alias/Tellvane/")), runtime);
    QCOMPARE(later.socketPath(), owner.socketPath());
    QCOMPARE(later.claim(QStringLiteral("launcher-token_1")), SingleInstance::Claim::RaisedOther);
    QVERIFY(raised.wait(5000));
    QCOMPARE(raised.last().at(0).toString(), QStringLiteral("launcher-token_1"));

    // The owner answers every request on its socket.
    QLocalSocket client;
    client.connectToServer(owner.socketPath());
    QVERIFY(client.waitForConnected(5000));
    client.write(SingleInstance::kRaiseRequest);
    QTRY_VERIFY(client.canReadLine());
    QCOMPARE(client.readLine(), QByteArray(SingleInstance::kRaisedReply));
    QCOMPARE(raised.size(), 2);
    QCOMPARE(raised.last().at(0).toString(), QString());  // none given: none made up
    // A token goes with the next request on its connection only.
    client.write(QByteArray(SingleInstance::kTokenPrefix) + "second\n" + SingleInstance::kRaiseRequest +
                 SingleInstance::kRaiseRequest);
    QTRY_COMPARE(raised.size(), 4);
    QCOMPARE(raised.at(2).at(0).toString(), QStringLiteral("second"));
    QCOMPARE(raised.at(3).at(0).toString(), QString());

    // The owner offers the token to Qt for that one raise (Qt's Wayland plugin reads it from the
    // environment when the window asks for activation) and withdraws it afterwards.
    QString offered;
    raiseWithActivationToken(QStringLiteral("second"),
                             [&] { offered = qEnvironmentVariable("XDG_ACTIVATION_TOKEN"); });
    QCOMPARE(offered, QStringLiteral("second"));
    QVERIFY(!qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"));

    // Another data folder has an owner of its own.
    SingleInstance elsewhere(dir.filePath(QStringLiteral("other/Tellvane")), runtime);
    QCOMPARE(elsewhere.claim(), SingleInstance::Claim::Owner);
    QVERIFY(elsewhere.socketPath() != owner.socketPath());
  }

  // A lock whose owner no longer runs is taken over, with the socket the dead owner left.
  void staleLockAndSocketAreTakenOver() {
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("data/Tellvane"));
    SingleInstance probe(data, dir.path());
    QFile lock(probe.lockPath());
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write("999999999\ntellvane\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();
    QFile socket(probe.socketPath());
    QVERIFY(socket.open(QIODevice::WriteOnly));
    socket.close();
    QCOMPARE(probe.claim(), SingleInstance::Claim::Owner);
  }

  void raisingShowsOnlyAShownWindow() {
    QWidget window;
    raiseWindow(window);
    QVERIFY(!window.isVisible());
    window.showMinimized();
    QVERIFY(QTest::qWaitForWindowExposed(&window) || window.isVisible());
    raiseWindow(window);
    QVERIFY(window.isVisible());
    QVERIFY(!window.isMinimized());
  }

  // SIGTERM closes through the window's own close; while a load runs it waits for its end.
  void signalClosesTheWindowAfterTheLoad() {
    RecordingPrompts recorded;
    SavingWindow window;
    QStringList saved;
    window.save = [&] {
      saved << QStringLiteral("saved");
      return true;
    };
    window.show();
    bool loading = true;
    GracefulTermination termination(window, {[&] { return loading; }, [] { return true; }});
    std::raise(SIGTERM);
    QTest::qWait(3 * GracefulTermination::kRetryWhileLoadingMs);
    QCOMPARE(window.closes, 0);
    QVERIFY(window.isVisible());
    loading = false;
    QTRY_COMPARE(window.closes, 1);
    QCOMPARE(saved, QStringList{"saved"});
    QVERIFY(!window.isVisible());
    std::raise(SIGHUP);  // a second request while ending changes nothing
    QTest::qWait(2 * GracefulTermination::kRetryWhileLoadingMs);
    QCOMPARE(window.closes, 1);
    QCOMPARE(&prompts(), &recorded);
  }

  // Nobody may be there to answer at such a moment: the save's message goes to standard error,
  // never to a message box.
  void failedSaveOnASignalGoesToStandardError() {
    RecordingPrompts recorded;
    SavingWindow window;
    window.save = [] {
      prompts().tell(PromptIcon::Error, QStringLiteral("Cannot write favorites.dat"));
      return false;
    };
    window.show();
    GracefulTermination termination(window, {[] { return false; }, [] { return true; }});
    termination.endOnSignal(SIGTERM);
    QCOMPARE(window.closes, 1);
    QVERIFY(window.isVisible());
    QCOMPARE(recorded.texts, QStringList());
    QCOMPARE(&prompts(), &recorded);
  }

  void windowIconAndDesktopFileName() {
    applyDesktopIdentity();
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("net.tellvane.Tellvane"));
    QWidget window;
    for (int size : {16, 32, 256}) {
      const QPixmap pixmap = window.windowIcon().pixmap(size, size);
      QVERIFY(!pixmap.isNull());
      QCOMPARE(pixmap.width(), size);
    }
  }
};

QTEST_MAIN(DesktopIntegrationTest)
#include "desktop_integration_test.moc"
