// Recording a live loopback stream with the real libmpv: the file is read back with ffprobe;
// a folder that cannot be made gives the message and records nothing; writes that really fail
// (a full tmpfs, a file size limit) stop the recording with the message and keep the file.

#include "player/stream_recorder.h"
#include "player/mpv_player.h"
#include "support/full_disk.h"
#include "support/live_stream_server.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

namespace {

// Another program filling the disk: writes until the file system refuses.
void fillDisk(const QString& path) {
  QFile filler(path);
  if (!filler.open(QIODevice::WriteOnly)) return;
  const QByteArray block(4096, 'x');
  while (filler.write(block) == block.size() && filler.flush()) {
  }
}

}  // namespace

class StreamRecorderTest : public QObject {
  Q_OBJECT

  static std::unique_ptr<Player> playing(const std::string& url) {
    MpvPlayerOptions options;
    options.audioOutput = QStringLiteral("null");
    options.networkTimeoutSeconds = 5;
    auto player = std::make_unique<Player>([options] { return MpvPlayer::create(options); });
    player->load(QString::fromStdString(url));
    player->play();
    if (!QTest::qWaitFor([&] { return player->state().kind == PlayerState::Kind::Playing; }, 15000)) return nullptr;
    return player;
  }

 private slots:
  void recordsTheStreamUntilStopped() {
    const std::string tone = makeMp3(10);
    if (tone.empty()) QSKIP("ffmpeg is not installed");
    LiveStreamServer radio(radioStreamOptions(tone, 0));
    auto player = playing(radio.url());
    QVERIFY(player);

    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Music/new"));  // made on the way
    StreamRecorder recorder(*player);
    QSignalSpy changes(&recorder, &StreamRecorder::changed);
    QCOMPARE(recorder.start(folder, QStringLiteral("Jazz/Blues: \"Live\""), true), QString());
    QVERIFY(recorder.isRecording());
    const QString path = recorder.filePath();
    QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(folder).absoluteFilePath());
    QVERIFY2(QFileInfo(path).fileName().startsWith(QStringLiteral("Jazz_Blues_ _Live_ ")), qPrintable(path));
    QVERIFY(path.endsWith(QStringLiteral(".mka")));

    QTest::qWait(3500);
    QVERIFY(recorder.elapsedSeconds() >= 3);
    QVERIFY(changes.count() >= 4);  // the start and one per second
    recorder.stop();
    QVERIFY(!recorder.isRecording());
    QTest::qWait(500);  // the engine closes the file on its own thread

    const std::string probe =
        commandOutput("ffprobe -v error -show_entries stream=codec_name:format=duration -of default=nw=1 '" +
                      path.toStdString() + "'");
    QVERIFY2(probe.find("codec_name=mp3") != std::string::npos, probe.c_str());
    const size_t at = probe.find("duration=");
    QVERIFY2(at != std::string::npos, probe.c_str());
    const double seconds = std::stod(probe.substr(at + 9));
    QVERIFY2(seconds >= 2.0 && seconds <= 8.0, probe.c_str());

    // Once stopped, the file no longer grows.
    const qint64 size = QFileInfo(path).size();
    QTest::qWait(1000);
    QCOMPARE(QFileInfo(path).size(), size);
  }

  void stopsWhenPlaybackEnds() {
    const std::string tone = makeMp3(10);
    if (tone.empty()) QSKIP("ffmpeg is not installed");
    LiveStreamServer radio(radioStreamOptions(tone, 0));
    auto player = playing(radio.url());
    QVERIFY(player);
    QTemporaryDir dir;
    StreamRecorder recorder(*player);
    QCOMPARE(recorder.start(dir.path(), QStringLiteral("Radio"), false), QString());
    QVERIFY(recorder.filePath().endsWith(QStringLiteral(".mkv")));
    player->stop();
    QVERIFY(!recorder.isRecording());
    QVERIFY(QFileInfo::exists(recorder.filePath()));  // kept
  }

  void anUnwritableFolderGivesTheMessage() {
    const std::string tone = makeMp3(10);
    if (tone.empty()) QSKIP("ffmpeg is not installed");
    LiveStreamServer radio(radioStreamOptions(tone, 0));
    auto player = playing(radio.url());
    QVERIFY(player);
    QTemporaryDir dir;
    // A plain file where the folder should be: no folder can be made under it (even as root).
    QFile blocker(dir.filePath(QStringLiteral("Music")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString folder = dir.filePath(QStringLiteral("Music/Radio"));
    StreamRecorder recorder(*player);
    QCOMPARE(recorder.start(folder, QStringLiteral("Radio"), true),
             QStringLiteral("Cannot record: the folder %1 cannot be created.").arg(folder));
    QVERIFY(!recorder.isRecording());
  }

  // Writes that really fail: the engine's write fills a 64 KiB tmpfs (needs root), or meets a
  // file size limit. The engine writes in blocks of 256 KiB, so the failure comes with a block.
  void aFailedWriteStopsTheRecordingAndKeepsTheFile_data() {
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<QString>("reason");
    QTest::newRow("full tmpfs") << true << QStringLiteral("No space left on device");
    QTest::newRow("file size limit") << false << QStringLiteral("Failed writing packet.");
  }

  void aFailedWriteStopsTheRecordingAndKeepsTheFile() {
    QFETCH(bool, fullDisk);
    QFETCH(QString, reason);
    const std::string tone = makeMp3(30);
    if (tone.empty()) QSKIP("ffmpeg is not installed");
    SmallTmpfs disk("64k");
    if (fullDisk && !disk.mounted()) QSKIP("skipped: no 64 KiB tmpfs could be mounted (needs root with mount rights)");

    LiveStreamServer::Options options = radioStreamOptions(tone, 0);
    options.bytesPerSecond = 64000;  // a first block within seconds
    LiveStreamServer radio(options);
    auto player = playing(radio.url());
    QVERIFY(player);
    StreamRecorder recorder(*player);
    QSignalSpy failures(&recorder, &StreamRecorder::failed);
    QString started;
    bool stopped = false;
    {
      std::optional<FileSizeLimit> limit;
      if (!fullDisk) limit.emplace(16 * 1024);
      started = recorder.start(disk.path(), QStringLiteral("Radio"), true);
      stopped = QTest::qWaitFor([&] { return !recorder.isRecording(); }, 40000);
    }
    QCOMPARE(started, QString());
    QVERIFY(stopped);
    const QString path = recorder.filePath();
    QCOMPARE(failures.count(), 1);
    QCOMPARE(failures.at(0).at(0).toString(),
             QStringLiteral("Recording stopped: %1 could not be written (%2). What was recorded is kept.")
                 .arg(path, reason));
    QCOMPARE(player->state().kind, PlayerState::Kind::Playing);  // listening goes on
    QTest::qWait(500);                                           // the engine closes the file on its own thread

    const std::string probe = commandOutput(
        "ffprobe -v error -show_entries stream=codec_name:format=duration "
        "-of default=nw=1 '" +
        path.toStdString() + "'");
    QVERIFY2(probe.find("codec_name=mp3") != std::string::npos, probe.c_str());
    const size_t at = probe.find("duration=");
    QVERIFY2(at != std::string::npos, probe.c_str());
    QVERIFY2(std::stod(probe.substr(at + 9)) >= 1.0, probe.c_str());

    if (fullDisk) {  // on the full disk a recording does not start, and leaves no empty file
      const QStringList before = QDir(disk.path()).entryList(QDir::Files);
      QCOMPARE(recorder.start(disk.path(), QStringLiteral("Again"), true).section(u':', -1),
               QStringLiteral(" No space left on device"));
      QVERIFY(!recorder.isRecording());
      QCOMPARE(QDir(disk.path()).entryList(QDir::Files), before);
    }
  }

  // The disk fills up before the engine's first block: at 4,000 bytes a second its first write
  // would come after a minute, so only the recorder's own look at the free space stops it.
  void aDiskFilledMeanwhileStopsTheRecording() {
    const std::string tone = makeMp3(30);
    if (tone.empty()) QSKIP("ffmpeg is not installed");
    SmallTmpfs disk("1m");
    if (!disk.mounted()) QSKIP("skipped: no 1 MiB tmpfs could be mounted (needs root with mount rights)");
    LiveStreamServer radio(radioStreamOptions(tone, 0));
    auto player = playing(radio.url());
    QVERIFY(player);
    StreamRecorder recorder(*player);
    QSignalSpy failures(&recorder, &StreamRecorder::failed);
    QCOMPARE(recorder.start(disk.path(), QStringLiteral("Radio"), true), QString());
    fillDisk(QDir(disk.path()).filePath(QStringLiteral("filler")));
    QVERIFY(QTest::qWaitFor([&] { return !recorder.isRecording(); }, 20000));
    QCOMPARE(failures.count(), 1);
    QCOMPARE(failures.at(0).at(0).toString(),
             QStringLiteral("Recording stopped: %1 could not be written (No space left on device). "
                            "What was recorded is kept.")
                 .arg(recorder.filePath()));
    QVERIFY(QFileInfo::exists(recorder.filePath()));
  }

  void namesFilesFromChannelAndTime() {
    const QDateTime at(QDate(2026, 3, 4), QTime(5, 6, 7));
    const struct {
      QString channel;
      QString expected;
    } cases[] = {
        {"Jazz FM", "Jazz FM 2026-03-04 05-06-07.mka"},
        {"a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j 2026-03-04 05-06-07.mka"},
        {"  ..hidden  \t name ", "hidden name 2026-03-04 05-06-07.mka"},
        {"", "Recording 2026-03-04 05-06-07.mka"},
        {QString(200, u'x'), QString(120, u'x') + " 2026-03-04 05-06-07.mka"},
    };
    for (const auto& c : cases) QCOMPARE(recordingFileName(c.channel, at, QStringLiteral("mka")), c.expected);
  }
};

QTEST_MAIN(StreamRecorderTest)
#include "stream_recorder_test.moc"
