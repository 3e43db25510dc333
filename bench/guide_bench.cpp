// Programme guide, measured in one run on a generated gzipped XMLTV of 500 channels x 7 days
// (about 100,000 programmes with descriptions):
//   - the import against a bare streaming parse of the same file (inflate + QXmlStreamReader
//     reading every token, nothing kept). Target: import rate at least 0.5x the parse's;
//   - the import's peak memory above the process before it (VmHWM of a fresh child process that
//     only imports, less its resident size at the start). Target: within 64 MiB;
//   - now and next for 40 channels (a screenful of rows);
//   - the grid: 200 channels x 7 days. Target: under 300 ms;
//   - matching 100,000 list channels (by name, half of them found) against 10,000 guide channels.
// RUNS (default 5) sets how many times each is measured; medians are printed.

#include "bench_figures.h"
#include "guide/channel_matching.h"
#include "guide/guide_import.h"
#include "guide/guide_store.h"

#include <zlib.h>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kChannels = 500;
constexpr int kDays = 7;
constexpr int kMinutes = 50;  // each programme's length: 500 x 7 x 24 x 60 / 50 = 100,800
// A fixed UTC start, so every run builds the same guide; all the queries below are offsets from
// it.
const qint64 kStart = QDateTime(QDate(2026, 5, 4), QTime(5, 0), Qt::UTC).toSecsSinceEpoch();

double msSince(const QElapsedTimer& timer) { return static_cast<double>(timer.nsecsElapsed()) / 1e6; }

QByteArray xmltvTime(qint64 utc) {
  // Fourteen digits and a fixed zero offset, the XMLTV time form, all ASCII.
  return QDateTime::fromSecsSinceEpoch(utc, Qt::UTC).toString(QStringLiteral("yyyyMMddhhmmss +0000")).toLatin1();
}

// Writes the guide gzipped, as guide servers send it; returns its programme count.
qint64 writeGuide(const QString& path) {
  gzFile out = gzopen(QFile::encodeName(path).constData(), "wb6");
  // Pieces go straight into the compressed stream, so the whole XML is never held in memory.
  auto put = [&](const QByteArray& bytes) { gzwrite(out, bytes.constData(), static_cast<unsigned>(bytes.size())); };
  put("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE tv SYSTEM \"xmltv.dtd\">\n"
      "<tv generator-info-name=\"guide_bench\">\n");
  for (int c = 0; c < kChannels; ++c) {
    const QByteArray n = QByteArray::number(c);
    put("  <channel id=\"channel" + n + ".de\">\n    <display-name lang=\"de\">Kanal " + n +
        "</display-name>\n    <display-name lang=\"en\">Channel " + n +
        " HD</display-name>\n    <icon src=\"https://logos.example/" + n + ".png\"/>\n  </channel>\n");
  }
  // A title takes word i % 16 and then word (i / 16) % 16, so i = 24 gives "Küche Reise 24", the
  // kind of title the search for "KUCHE reise" below is run against.
  static const char* kWords[] = {"Die",   "Reise", "nach",  "Norden", "Wetter", "Nachrichten", "Kinder", "Garten",
                                 "Küche", "Krimi", "Sport", "Musik",  "Abend",  "Geschichte",  "Natur",  "Stadt"};
  qint64 count = 0;
  for (int c = 0; c < kChannels; ++c) {
    const QByteArray n = QByteArray::number(c);
    // Starts step by 3,000 s while below the week's end: 604,800 / 3,000 = 201.6, so each channel
    // gets 202 programmes and 500 channels give 101,000.
    for (qint64 t = kStart; t < kStart + kDays * 86400; t += kMinutes * 60, ++count) {
      // count is never reset between channels, so i keeps varying across the whole guide and
      // repeats only every 9973 programmes.
      const int i = static_cast<int>(count % 9973);
      QByteArray title = QByteArray(kWords[i % 16]) + ' ' + kWords[(i / 16) % 16] + ' ' + QByteArray::number(i % 300);
      QByteArray desc;
      // Forty words, stepping through the list by seven, give every programme a long description
      // to carry.
      for (int w = 0; w < 40; ++w) desc += QByteArray(kWords[(i + w * 7) % 16]) + ' ';
      put("  <programme start=\"" + xmltvTime(t) + "\" stop=\"" + xmltvTime(t + kMinutes * 60) +
          "\" channel=\"channel" + n + ".de\">\n    <title lang=\"de\">" + title +
          "</title>\n    <sub-title lang=\"de\">Folge " + QByteArray::number(i % 50) +
          "</sub-title>\n    <desc lang=\"de\">" + desc + "</desc>\n    <category lang=\"de\">" + kWords[i % 16] +
          "</category>\n    <episode-num system=\"xmltv_ns\">" + QByteArray::number(i % 5) + "." +
          QByteArray::number(i % 50) + ".</episode-num>\n  </programme>\n");
    }
  }
  put("</tv>\n");
  gzclose(out);
  return count;
}

// Inflate + QXmlStreamReader over every token, nothing kept: the floor an import stands on.
qint64 bareParse(const QString& path) {
  gzFile in = gzopen(QFile::encodeName(path).constData(), "rb");
  // Sets a 256 KiB inflate buffer; zlib accepts gzbuffer only before the first read.
  gzbuffer(in, 256 * 1024);
  QXmlStreamReader xml;
  QByteArray chunk(256 * 1024, Qt::Uninitialized);
  qint64 tokens = 0;
  int n;
  // gzread returns 0 at the end and -1 on an error, and either one ends the loop.
  while ((n = gzread(in, chunk.data(), static_cast<unsigned>(chunk.size()))) > 0) {
    // Only the n bytes read are appended. The inner loop reads tokens until the buffered data runs
    // out and readNext reports Invalid, and the next addData lets it resume.
    xml.addData(chunk.left(n));
    while (xml.readNext() != QXmlStreamReader::Invalid) ++tokens;
  }
  gzclose(in);
  return tokens;
}

long long rssKiB() {
  // Linux only: a line such as "VmRSS:    5120 kB" loses its six-character prefix, then stoll
  // skips the spaces and stops at " kB", giving 5120. If no such line exists, the result is -1.
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stoll(line.substr(6));
  return -1;
}

// The child: one import, then its resident size before it and its peak, in KiB.
int importOnly(const QString& file, const QString& folder) {
  // Taken after QCoreApplication exists and before the import, so the parent's difference covers
  // the import alone.
  const long long before = rssKiB();
  const GuideImportResult result = importGuide(file, folder);
  if (!result.error.isEmpty()) {
    std::fprintf(stderr, "%s\n", qPrintable(result.error));
    return 1;
  }
  // Both figures go on one line; the parent splits it and requires exactly two.
  std::printf("%lld %lld\n", before, peakRssKiB());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // Returns before any guide is generated, so the child's memory holds only the import.
  if (argc == 4 && QByteArray(argv[1]) == "--import-only")
    return importOnly(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
  // qEnvironmentVariableIntValue gives 0 when RUNS is unset or not a number, so any value that is
  // not positive falls back to 5.
  const int runs = qEnvironmentVariableIntValue("RUNS") > 0 ? qEnvironmentVariableIntValue("RUNS") : 5;

  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("guide.xml.gz"));
  const qint64 programmes = writeGuide(file);
  std::printf("guide: %d channels x %d days, %lld programmes, %.1f MiB gzipped\n", kChannels, kDays,
              static_cast<long long>(programmes), static_cast<double>(QFile(file).size()) / (1 << 20));

  std::vector<double> parse, import;
  const QString folder = dir.filePath(QStringLiteral("cache"));
  for (int run = 0; run < runs; ++run) {
    QElapsedTimer timer;
    timer.start();
    if (bareParse(file) <= 0) return 1;
    parse.push_back(msSince(timer));
    timer.restart();
    const GuideImportResult result = importGuide(file, folder);
    import.push_back(msSince(timer));
    // The import must report every generated programme, which is 101,000 here.
    if (!result.error.isEmpty() || result.programmes != programmes) {
      std::fprintf(stderr, "import: %s (%lld programmes)\n", qPrintable(result.error),
                   static_cast<long long>(result.programmes));
      return 1;
    }
  }
  // The time ratio parse / import is the import's rate as a share of the parse's: a 400 ms parse
  // and an 800 ms import give 0.50x, just meeting the target.
  const double parseMs = medianOf(parse), importMs = medianOf(import);
  std::printf(
      "bare parse %.0f ms, import %.0f ms (median of %d): import rate %.2fx the parse's (target at least 0.5x)\n",
      parseMs, importMs, runs, parseMs / importMs);

  // A fresh process, so its VmHWM is not raised by the parent's generation and timed imports.
  QProcess child;
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--import-only"), file, dir.filePath(QStringLiteral("child-cache"))});
  if (!child.waitForFinished(600000) || child.exitCode() != 0) return 1;
  // simplified drops the trailing newline and collapses spaces, so split yields exactly the two
  // numbers.
  const QList<QByteArray> figures = child.readAllStandardOutput().simplified().split(' ');
  if (figures.size() != 2) return 1;
  const long long before = figures[0].toLongLong(), peak = figures[1].toLongLong();
  std::printf(
      "import peak memory: %.1f MiB above the %.1f MiB before it (VmHWM of a fresh process; target within 64 MiB)\n",
      static_cast<double>(peak - before) / 1024, static_cast<double>(before) / 1024);

  std::unique_ptr<GuideStore> store = GuideStore::open(folder);
  if (!store) return 1;
  QStringList screen, grid;
  // Channels 0, 2, ..., 398: the first 40, up to channel78.de, are the screen, and the grid is
  // those 40 followed by the other 160.
  for (int c = 0; c < 200; ++c) (c < 40 ? screen : grid) += QStringLiteral("channel%1.de").arg(c * 2);
  grid = screen + grid;
  std::vector<double> nowNext, gridMs, search;
  qint64 rows = 0;
  const int repeats = runs * 40;
  for (int run = 0; run < repeats; ++run) {
    QElapsedTimer timer;
    timer.start();
    // Starts three days into the guide and moves 600 s per run: 200 runs by default span 120,000
    // s, about 33 hours, which is still inside the week.
    const std::vector<NowAndNext> answer = store->nowAndNext(screen, kStart + 3 * 86400 + run * 600);
    nowNext.push_back(msSince(timer));
    // The fortieth answer must hold both a current and a following programme.
    if (!answer[39].now || !answer[39].next) return 1;
  }
  for (int run = 0; run < runs; ++run) {
    QElapsedTimer timer;
    timer.start();
    const auto cells = store->programmes(grid, kStart, kStart + kDays * 86400);
    gridMs.push_back(msSince(timer));
    rows = 0;
    for (const auto& row : cells) rows += static_cast<qint64>(row.size());
    timer.restart();
    if (store->searchTitles(QStringLiteral("KUCHE reise"), kStart, 100).empty()) return 1;
    search.push_back(msSince(timer));
  }
  std::printf("now and next for 40 channels: %.3f ms (median of %d)\n", medianOf(nowNext), repeats);
  std::printf("grid of 200 channels x 7 days: %.1f ms for %lld programmes (median of %d; target under 300 ms)\n",
              medianOf(gridMs), static_cast<long long>(rows), runs);
  std::printf("title search over the whole guide: %.1f ms (median of %d)\n", medianOf(search), runs);

  // Guide channel i is ch<i>.de with the one name Kanal <i>, for i from 0 to 9,999.
  std::vector<GuideChannel> guideChannels;
  for (int i = 0; i < 10000; ++i)
    guideChannels.push_back({QStringLiteral("ch%1.de").arg(i), {{QStringLiteral("Kanal %1").arg(i), {}}}, {}});
  QStringList listNames;
  // Numbers run from 0 to 19,999, each five times. Only those below 10,000, exactly half of the
  // 100,000 names, have a guide channel with that number, which is why 50,000 matches are
  // required.
  for (int i = 0; i < 100000; ++i) listNames += QStringLiteral("KANAL %1 HD").arg(i % 20000);
  std::vector<double> matching;
  for (int run = 0; run < runs; ++run) {
    QElapsedTimer timer;
    timer.start();
    const GuideChannelIndex index(guideChannels);
    int matched = 0;
    for (const QString& name : listNames)
      if (matchGuideChannel({}, name, QStringLiteral("de"), index)) ++matched;
    matching.push_back(msSince(timer));
    if (matched != 50000) return 1;
  }
  std::printf("matching 100,000 list channels against 10,000 guide channels: %.0f ms, index included (median of %d)\n",
              medianOf(matching), runs);
  return 0;
}
