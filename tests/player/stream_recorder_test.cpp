// Recording a live loopback stream with the real libmpv: the file is read back with ffprobe;
// a folder that cannot be made gives the message and records nothing.

#include "player/stream_recorder.h"
#include "player/mpv_player.h"
#include "support/live_stream_server.h"

namespace {

// 32 kbit/s played out in real time, with ICY titles every metaInterval bytes (0: none).
LiveStreamServer::Options RadioOptions(const std::string& body, int metaInterval) {
  LiveStreamServer::Options options;
  options.body = body;
  options.bytesPerSecond = 4000;
  options.icyMetaInterval = metaInterval;
  return options;
}

}  // namespace

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class StreamRecorderTest : public QObject {
  Q_OBJECT

  static std::unique_ptr<MpvPlayer> playing(const std::string& url) {
    MpvPlayerOptions options;
    options.audioOutput = QStringLiteral("null");
    options.networkTimeoutSeconds = 5;
    auto player = MpvPlayer::create(options);
    if (!player) return nullptr;
    player->setURL(QString::fromStdString(url));
    player->play();
    if (!QTest::qWaitFor([&] { return player->status() == QStringLiteral("Playing"); }, 15000)) return nullptr;
    return player;
  }

 private slots:
  void recordsTheStreamUntilStopped() {
    const std::string tone = MakeMp3(10);
    if (tone.empty()) QSKIP("ffmpeg is not installed");
    LiveStreamServer radio(RadioOptions(tone, 0));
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
        CommandOutput("ffprobe -v error -show_entries stream=codec_name:format=duration -of default=nw=1 '" +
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
    const std::string tone = MakeMp3(10);
    if (tone.empty()) QSKIP("ffmpeg is not installed");
    LiveStreamServer radio(RadioOptions(tone, 0));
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
    const std::string tone = MakeMp3(10);
    if (tone.empty()) QSKIP("ffmpeg is not installed");
    LiveStreamServer radio(RadioOptions(tone, 0));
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
    for (const auto& c : cases) QCOMPARE(RecordingFileName(c.channel, at, QStringLiteral("mka")), c.expected);
  }
};

QTEST_MAIN(StreamRecorderTest)
#include "stream_recorder_test.moc"
