// The program as a process: --help and --version, one copy per data folder, the end on SIGTERM,
// SIGHUP and SIGINT (and, for contrast, SIGKILL) after an edit, signals it was started ignoring,
// and SIGTERM when the save fails. Each case runs on its own temporary data, settings and runtime
// folders.
//
// The edits are made inside a real run of the program: this test binary started again with
// kChildVariable set runs the program's own start-up, and a driver scheduled at its start marks a
// favourite through the window's command, then prints "ready".

#include "app/startup.h"
#include "browse/channel_table_model.h"
#include "shell/channel_commands.h"
#include "shell/main_window.h"
#include "support/recording_prompts.h"
#include "support/temp_data.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QProcess>
#include <QTableView>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <cstdio>

namespace {

constexpr char kChildVariable[] = "TELLVANE_TEST_CHILD";

// In the child: once the program's own event loop runs (not a processEvents of the start-up),
// answers Yes to the favourite question, marks the first row's channel, then reports.
void driveChild() {
  MainWindow* window = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* found = qobject_cast<MainWindow*>(widget); found && found->isVisible()) window = found;
  if (!window || QThread::currentThread()->loopLevel() != 1) {
    QTimer::singleShot(50, qApp, driveChild);
    return;
  }
  window->channelList().view->selectRow(0);
  window->findChild<ChannelCommands*>()->addToFavorites();
  std::printf("ready\n");
  std::fflush(stdout);
}

void childDriver() {
  if (!qEnvironmentVariableIsSet(kChildVariable)) return;
  static RecordingPrompts answers;
  answers.defaultAnswer = true;
  QTimer::singleShot(0, qApp, driveChild);
}
Q_COREAPP_STARTUP_FUNCTION(childDriver)

QJsonObject oneChannelCatalogue() {
  return QJsonObject{{"version", versionStampDaysAgo(1)},
                     {"genres", QJsonArray{QJsonObject{{"id", 1}, {"name", "News"}}}},
                     {"tv", QJsonArray{channelJson(1, "Delta News")}}};
}

// A user channel written with bare LF line ends, as an older copy or a hand edit leaves it; the
// program reads it and writes it back with CR LF only when it saves.
const QByteArray kLegacyUserDef = "100001|1|0|Mine|http://127.0.0.1/mine|200|1||1|1|mine\n";

// Every file under a folder with its size and modification time.
QStringList folderSnapshot(const QString& folder) {
  QStringList entries;
  QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo info(it.next());
    entries << QStringLiteral("%1 %2 %3")
                   .arg(info.filePath())
                   .arg(info.size())
                   .arg(info.lastModified().toMSecsSinceEpoch());
  }
  entries.sort();
  return entries;
}

class Run {
 public:
  TempData data;

  Run() {
    QDir().mkpath(configHome());
    QDir().mkpath(runtimeDir());
    QFile(runtimeDir()).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  // Signals the processes start with ignored (as nohup or a shell's background job leave them);
  // all others start with their default action, whatever this test was started with.
  QList<int> ignoredSignals;

  QString configHome() const { return data.path(QStringLiteral("config")); }
  QString runtimeDir() const { return data.path(QStringLiteral("runtime")); }

  // A process of the program (or of this test's child mode) on this run's folders.
  std::unique_ptr<QProcess> start(const QString& program, const QStringList& arguments = {}, bool child = false) {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), data.dataHome());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tellvane.instance.info=true"));
    if (child) env.insert(QLatin1String(kChildVariable), QStringLiteral("1"));
    process->setProcessEnvironment(env);
    process->setChildProcessModifier([ignored = ignoredSignals] {
      for (int signalNumber : {SIGTERM, SIGHUP, SIGINT})
        std::signal(signalNumber, ignored.contains(signalNumber) ? SIG_IGN : SIG_DFL);
    });
    process->start(program, arguments);
    return process;
  }
  std::unique_ptr<QProcess> startChild() { return start(QCoreApplication::applicationFilePath(), {}, true); }
};

bool waitForOutput(QProcess& process, const QByteArray& text, QByteArray& seen, int timeoutMs = 20000) {
  QDeadlineTimer deadline(timeoutMs);
  while (!seen.contains(text)) {
    if (deadline.hasExpired() || process.state() == QProcess::NotRunning) return false;
    process.waitForReadyRead(100);
    seen += process.readAllStandardOutput() + process.readAllStandardError();
  }
  return true;
}

}  // namespace

class ProcessTest : public QObject {
  Q_OBJECT

 private slots:
  // Answered before any window, display or file: run with no display at all.
  void informationOptions_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("--version") << QStringList{"--version"} << 0 << QByteArray("tellvane 8.1\n");
    QTest::newRow("-v") << QStringList{"-v"} << 0 << QByteArray("tellvane 8.1\n");
    QTest::newRow("--help") << QStringList{"--help"} << 0
                            << QByteArray("  -v, --version  Displays version information.\n");
    QTest::newRow("-h") << QStringList{"-h"} << 0
                        << QByteArray("Browse a catalogue of internet TV, radio and video channels");
    QTest::newRow("unknown") << QStringList{"--bogus"} << 2 << QByteArray("tellvane: Unknown option 'bogus'.\n");
  }
  void informationOptions() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, expected);
    Run run;
    auto process = run.start(QStringLiteral(TELLVANE_BINARY), arguments);
    if (exitCode == 0) {  // no display of any kind
      process->kill();
      process->waitForFinished();
      QProcessEnvironment env = process->processEnvironment();
      for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) env.remove(QLatin1String(name));
      process->setProcessEnvironment(env);
      process->start(QStringLiteral(TELLVANE_BINARY), arguments);
    }
    QVERIFY(process->waitForFinished(20000));
    QCOMPARE(process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(process->exitCode(), exitCode);
    const QByteArray out = process->readAllStandardOutput() + process->readAllStandardError();
    QVERIFY2(out.contains(expected), out.constData());
    if (arguments.first() == QLatin1String("--version")) QCOMPARE(out, expected);
    QCOMPARE(folderSnapshot(run.data.dataHome()), QStringList());
    QCOMPARE(folderSnapshot(run.configHome()), QStringList());
    QCOMPARE(folderSnapshot(run.runtimeDir()), QStringList());
  }

  void secondCopyRaisesTheFirstAndTouchesNothing() {
    Run run;
    run.data.writeCatalogue(oneChannelCatalogue());
    run.data.writeFile(QStringLiteral("favorites.dat"), "1\r\n");
    auto first = run.start(QStringLiteral(TELLVANE_BINARY));
    QByteArray firstOut;
    QVERIFY2(waitForOutput(*first, "listening on", firstOut), firstOut.constData());
    QTest::qWait(1500);  // past the start-up: the first copy may write settings of its own
    const QStringList before = folderSnapshot(run.data.path(QString()));

    auto second = run.start(QStringLiteral(TELLVANE_BINARY));
    QVERIFY(second->waitForFinished(20000));
    QCOMPARE(second->exitCode(), 0);
    const QByteArray secondOut = second->readAllStandardError();
    QVERIFY2(secondOut.contains("tellvane: already running for " + run.data.tellvaneDir().toUtf8() +
                                "; its window was raised\n"),
             secondOut.constData());
    QVERIFY2(secondOut.contains("owner answered raised"), secondOut.constData());
    QVERIFY2(waitForOutput(*first, "raise requested by a second start", firstOut), firstOut.constData());
    QCOMPARE(first->state(), QProcess::Running);
    QCOMPARE(folderSnapshot(run.data.path(QString())), before);

    // A copy that died leaves its lock and socket; the next start takes them over.
    first->kill();
    QVERIFY(first->waitForFinished(20000));
    auto third = run.start(QStringLiteral(TELLVANE_BINARY));
    QByteArray thirdOut;
    QVERIFY2(waitForOutput(*third, "listening on", thirdOut), thirdOut.constData());
    QVERIFY(third->state() == QProcess::Running);
    third->kill();
    QVERIFY(third->waitForFinished(20000));
  }

  // The edit is on disk before any signal (favorites.dat is saved when the mark is made).
  // SIGTERM, SIGHUP and SIGINT (Ctrl+C) then close the window as the user does, whose save also
  // writes userdef.dat (it comes back with CR LF); SIGKILL ends the process where it stands.
  void signalAfterAnEdit_data() {
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGKILL") << int(SIGKILL);
  }
  void signalAfterAnEdit() {
    QFETCH(int, signalNumber);
    Run run;
    run.data.writeCatalogue(oneChannelCatalogue());
    run.data.writeFile(QStringLiteral("userdef.dat"), kLegacyUserDef);
    auto child = run.startChild();
    QByteArray out;
    QVERIFY2(waitForOutput(*child, "ready\n", out), out.constData());
    const QByteArray marked = run.data.readFile(QStringLiteral("favorites.dat"));
    QVERIFY2(marked == "1\r\n" || marked == "100001\r\n", marked.constData());

    ::kill(static_cast<pid_t>(child->processId()), signalNumber);
    QVERIFY(child->waitForFinished(20000));
    out += child->readAllStandardError();
    QCOMPARE(run.data.readFile(QStringLiteral("favorites.dat")), marked);
    if (signalNumber == SIGKILL) {
      QCOMPARE(child->exitStatus(), QProcess::CrashExit);
      QCOMPARE(run.data.readFile(QStringLiteral("userdef.dat")), kLegacyUserDef);
    } else {
      QCOMPARE(child->exitStatus(), QProcess::NormalExit);
      QVERIFY2(child->exitCode() == 0, out.constData());
      QCOMPARE(run.data.readFile(QStringLiteral("userdef.dat")), QByteArray(kLegacyUserDef).replace("\n", "\r\n"));
      QVERIFY(QDir(run.runtimeDir()).isEmpty());  // lock and socket removed at the end
    }
  }

  // Started under nohup in a shell's background job: the hang-up and Ctrl+C of that terminal
  // are not meant for it; SIGTERM still ends it, saving.
  void signalsIgnoredAtStartStayIgnored() {
    Run run;
    run.ignoredSignals = {SIGHUP, SIGINT};
    run.data.writeCatalogue(oneChannelCatalogue());
    auto child = run.startChild();
    QByteArray out;
    QVERIFY2(waitForOutput(*child, "ready\n", out), out.constData());
    ::kill(static_cast<pid_t>(child->processId()), SIGHUP);
    ::kill(static_cast<pid_t>(child->processId()), SIGINT);
    QVERIFY(!child->waitForFinished(1500));
    QCOMPARE(child->state(), QProcess::Running);
    ::kill(static_cast<pid_t>(child->processId()), SIGTERM);
    QVERIFY(child->waitForFinished(20000));
    out += child->readAllStandardError();
    QCOMPARE(child->exitStatus(), QProcess::NormalExit);
    QVERIFY2(child->exitCode() == 0, out.constData());
  }

  // Told to end, the program ends even when it cannot save: the reason on standard error, exit
  // code 1, and the old files untouched.
  void sigtermWhenTheSaveFails() {
    Run run;
    run.data.writeCatalogue(oneChannelCatalogue());
    run.data.writeFile(QStringLiteral("userdef.dat"), kLegacyUserDef);
    auto child = run.startChild();
    QByteArray out;
    QVERIFY2(waitForOutput(*child, "ready\n", out), out.constData());
    const QString folder = run.data.tellvaneDir();
    QVERIFY(QDir().rename(folder, folder + QStringLiteral(".kept")));
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    ::kill(static_cast<pid_t>(child->processId()), SIGTERM);
    QVERIFY(child->waitForFinished(20000));
    out += child->readAllStandardError();
    QCOMPARE(child->exitStatus(), QProcess::NormalExit);
    QCOMPARE(child->exitCode(), 1);
    QVERIFY2(out.contains("tellvane: Cannot create folder " + folder.toUtf8() + "\n"), out.constData());
    QVERIFY2(out.contains("tellvane: ending on SIGTERM without saving; the previous files are kept\n"),
             out.constData());
    QFile kept(folder + QStringLiteral(".kept/userdef.dat"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), kLegacyUserDef);
  }
};

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsSet(kChildVariable)) return runTellvane(argc, argv);
  QCoreApplication app(argc, argv);
  ProcessTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "process_test.moc"
