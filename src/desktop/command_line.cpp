#include "desktop/command_line.h"

#include "version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {

constexpr char kProgram[] = "tellvane";

void describeProgram(QCommandLineParser& parser) {
  parser.setApplicationDescription(
      QStringLiteral("Browse a catalogue of internet TV, radio and video channels and play them."));
  parser.addHelpOption();
  parser.addVersionOption();
}

}  // namespace

std::optional<int> answerInformationOptions(int& argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  QCommandLineParser probe;
  describeProgram(probe);
  // The toolkit's own options are unknown here and are left for later; only these matter.
  probe.parse(arguments);
  const bool asked = probe.isSet(QStringLiteral("version")) || probe.isSet(QStringLiteral("help")) ||
                     probe.isSet(QStringLiteral("help-all"));
  if (!asked) return std::nullopt;
  // A core application needs no display, so this answers on a console too.
  QCoreApplication core(argc, argv);
  QCoreApplication::setApplicationName(QLatin1String(kProgram));
  QCoreApplication::setApplicationVersion(QLatin1String(tellvane::kProductVersion));
  QCommandLineParser parser;
  describeProgram(parser);
  parser.process(core);  // prints the help or the version and ends the process with 0
  return 0;
}

std::optional<int> refuseUnknownOptions(const QCoreApplication& app) {
  QCommandLineParser parser;
  describeProgram(parser);
  if (parser.parse(app.arguments())) return std::nullopt;
  std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", kProgram, qPrintable(parser.errorText()),
               kProgram);
  return 2;
}
