// tellvane-catalog: packs, dumps and generates catalogues with the program's own code.

#include "catalog_build.h"
#include "catalogue/atomic_file.h"
#include "catalogue_dump.h"
#include "catalogue_generate.h"
#include "catalogue_source.h"
#include "guide_build.h"
#include "version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <cstdio>

namespace {

// Every usage, load or write failure in this tool ends with exit status 2, while dump uses 1 for a
// catalogue it printed but could not fully load.
int printError(const QString& text) {
  std::fprintf(stderr, "tellvane-catalog: %s\n", qPrintable(text));
  return 2;
}

// Replaced in one step, flushed to disk; nothing is written for empty bytes (a failed pack).
bool writeFileBytes(const QString& path, const QByteArray& bytes) {
  QString error;
  // For empty bytes the write is not attempted, so error stays empty and nothing extra is printed;
  // the caller then reports "cannot write" by itself.
  if (!bytes.isEmpty() && writeFileAtomically(path, bytes, &error)) return true;
  if (!error.isEmpty()) std::fprintf(stderr, "tellvane-catalog: %s\n", qPrintable(error));
  return false;
}

void addKeyOptions(QCommandLineParser& parser) {
  parser.addOption({"key", "Catalogue key text (default: the service's).", "text"});
  parser.addOption({"iv", "Catalogue IV text (default: the service's).", "text"});
}

// Options that are not given leave the CatalogueKeys fields as they were default-constructed, so
// only the key or IV actually passed is overridden.
CatalogueKeys keysFrom(const QCommandLineParser& parser) {
  CatalogueKeys keys;
  if (parser.isSet("key")) keys.key = parser.value("key");
  if (parser.isSet("iv")) keys.iv = parser.value("iv");
  return keys;
}

int packCommand(const QStringList& args) {
  QCommandLineParser parser;
  parser.addHelpOption();
  parser.addPositionalArgument("source", "A folder of the six entry texts, or a JSON file.");
  parser.addOption({{"o", "output"}, "The channels.dat to write.", "file"});
  addKeyOptions(parser);
  // process() handles --help itself and stops the program on unknown options, so the checks below
  // only see a parsed command line.
  parser.process(args);
  // Exactly one source is required, and -o must be given, because there is no default output path.
  if (parser.positionalArguments().size() != 1 || !parser.isSet("output"))
    return printError("usage: pack SOURCE -o channels.dat");
  QString error;
  const auto source = readCatalogueSource(parser.positionalArguments().first(), &error);
  if (!source) return printError(error);
  // A failed pack yields empty bytes, which writeFileBytes refuses, so a bad source never replaces
  // an existing channels.dat.
  if (!writeFileBytes(parser.value("output"), packCatalogue(*source, keysFrom(parser))))
    return printError("cannot write " + parser.value("output"));
  return 0;
}

int dumpCommand(const QStringList& args) {
  QCommandLineParser parser;
  parser.addHelpOption();
  parser.addPositionalArgument("catalogue", "The channels.dat to load.");
  parser.addOption({"favorites", "A favorites.dat to load first.", "file"});
  parser.addOption({"userdef", "A userdef.dat to load first.", "file"});
  addKeyOptions(parser);
  parser.process(args);
  if (parser.positionalArguments().size() != 1)
    return printError("usage: dump channels.dat [--favorites F] [--userdef U]");
  DumpOptions options;
  options.cataloguePath = parser.positionalArguments().first();
  // value() is an empty string when the option is absent, which is what DumpOptions receives for a
  // file not to load.
  options.favoritesPath = parser.value("favorites");
  options.userdefPath = parser.value("userdef");
  options.keys = keysFrom(parser);
  bool ok = false;
  const QJsonObject json = dumpCatalogue(options, &ok);
  // The JSON is printed even when loading failed, so a partial dump is still visible, and only the
  // exit status tells the cases apart.
  const QByteArray text = QJsonDocument(json).toJson(QJsonDocument::Indented);
  std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
  return ok ? 0 : 1;
}

int generateCommand(const QStringList& args) {
  QCommandLineParser parser;
  parser.addHelpOption();
  parser.addOption({"channels", "Number of channels.", "N"});
  parser.addOption({"seed", "Random seed.", "S", "1"});
  parser.addOption({{"o", "output"}, "The JSON source to write.", "file"});
  parser.addOption({"packed", "Write channels.dat itself (packed, encrypted) instead of the JSON source."});
  addKeyOptions(parser);
  parser.process(args);
  bool ok = false, seedOk = false;
  // A missing --channels gives an empty value that fails toInt, so it lands in the usage error;
  // "--channels 0" is accepted and "--channels -3" is not.
  const int channels = parser.value("channels").toInt(&ok);
  // --seed defaults to "1", so seedOk is false only for text that is not an unsigned number, such
  // as "-1" or "abc".
  const uint seed = parser.value("seed").toUInt(&seedOk);
  if (!ok || channels < 0 || !seedOk || !parser.isSet("output"))
    return printError("usage: generate --channels N [--seed S] [--packed] -o SOURCE.json|channels.dat");
  // --packed writes the encrypted catalogue from generated entries; without it the same count and
  // seed go to a compact JSON source that pack or build can read later.
  if (parser.isSet("packed")) {
    if (!writeFileBytes(parser.value("output"),
                        packCatalogue(generateCatalogueEntries(channels, seed), keysFrom(parser))))
      return printError("cannot write " + parser.value("output"));
    return 0;
  }
  const QJsonObject source = generateCatalogueSource(channels, seed);
  if (!writeFileBytes(parser.value("output"), QJsonDocument(source).toJson(QJsonDocument::Compact)))
    return printError("cannot write " + parser.value("output"));
  return 0;
}

// The top level only answers --help and --version; everything else is a command.
QCommandLineParser& topLevelParser() {
  // The parser is built once on first use; the ready flag keeps the options from being added
  // again.
  static QCommandLineParser parser;
  static bool ready = false;
  if (!ready) {
    parser.setApplicationDescription(
        QStringLiteral("Packs, dumps, generates and builds Tellvane catalogues.\n\n"
                       "Commands (each takes --help):\n"
                       "  pack SOURCE -o channels.dat           pack a source folder or JSON file\n"
                       "  dump channels.dat                     print a catalogue as JSON\n"
                       "  generate --channels N -o SOURCE.json  write a generated source\n"
                       "  build SOURCE.json -o channels.dat     pack with the service's notices applied\n"
                       "  submissions --notices LOCATION        list the channels users submitted\n"
                       "  guide XMLTV --map F -o guide.xml.gz   the service's guide under catalogue ids"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument("command", "pack, dump, generate, build, submissions or guide.", "command [options]");
    ready = true;
  }
  return parser;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("tellvane-catalog"));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(tellvane::kProductVersion));
  QStringList args = QCoreApplication::arguments();
  // With no command there is nothing to dispatch, so this is answered before any parser exists.
  if (args.size() < 2) return printError("usage: tellvane-catalog pack|dump|generate|build|submissions|guide ...");
  // Removing the command leaves the program name first, followed only by the command's own
  // options, which is the shape each command parser's process() expects.
  const QString command = args.takeAt(1);
  if (command == QLatin1String("--help") || command == QLatin1String("-h") || command == QLatin1String("-?") ||
      command == QLatin1String("--help-all"))
    topLevelParser().showHelp(0);
  if (command == QLatin1String("--version") || command == QLatin1String("-v")) topLevelParser().showVersion();
  if (command == QLatin1String("pack")) return packCommand(args);
  if (command == QLatin1String("dump")) return dumpCommand(args);
  if (command == QLatin1String("generate")) return generateCommand(args);
  if (command == QLatin1String("build")) return runCatalogBuild(args);
  if (command == QLatin1String("submissions")) return runCatalogSubmissions(args);
  // The build, submissions and guide commands take the remaining arguments and return their own
  // exit status.
  if (command == QLatin1String("guide")) return runGuideBuild(args);
  return printError("unknown command " + command);
}
