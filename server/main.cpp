// tellvane-service: the reference catalogue service.

#include "reference_service.h"
#include "version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <pthread.h>
#include <csignal>
#include <cstdio>

namespace {

// Returns 2 so main can pass its result straight back as the exit status after printing.
int printError(const QString& text) {
  std::fprintf(stderr, "tellvane-service: %s\n", qPrintable(text));
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // Termination signals are taken by the main thread once the service runs, which then stops
  // it in order: the requests in progress finish and every recorded notice is committed.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // The mask is set before QCoreApplication and the service create any thread, so every later
  // thread inherits it and the two signals stay pending until sigwait below collects them.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  // Ignoring SIGPIPE makes a write to a socket whose peer has closed fail with an error instead of
  // ending the process.
  std::signal(SIGPIPE, SIG_IGN);

  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("tellvane-service"));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(tellvane::kProductVersion));
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Reference catalogue service for Tellvane."));
  parser.addHelpOption();
  parser.addVersionOption();
  const QString defaultData =
      QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/tellvane-service");
  parser.addOption({"address", "Address to listen on (default: 127.0.0.1).", "address", "127.0.0.1"});
  parser.addOption({"port", "Port to listen on (default: 8808).", "port", "8808"});
  parser.addOption({"data", "Folder of the notice database, created when missing (default: " + defaultData + ").",
                    "folder", defaultData});
  // This option and the next two have no default here, so when unset they reach ServiceOptions as
  // empty strings.
  parser.addOption({"catalogue", "The channels.dat to serve (default: DATA/channels.dat).", "file"});
  parser.addOption({"guide",
                    "The programme guide served as /service/guide.xml.gz (tellvane-catalog guide writes it; "
                    "default: DATA/guide.xml.gz).",
                    "file"});
  parser.addOption({"media", "Folder of stream files served under /media/ (default: DATA/media).", "folder"});
  parser.addOption({"store",
                    "Where notices are kept: a SQLite file (default: DATA/notices.sqlite) or a PostgreSQL "
                    "location (postgresql://user@host/db, or postgresql: followed by a libpq connection string).",
                    "location"});
  parser.addOption({"threads", "Requests handled at once; connections do not hold them (default: 8).", "n", "8"});
  parser.addOption(
      {"max-connections-per-address", "Connections one client address may hold open (default: 32).", "n", "32"});
  parser.addOption({"trust-front",
                    "The address of a front (nginx) whose X-Real-IP header names the client; no other peer is "
                    "believed.",
                    "address"});
  parser.addOption({"front-socket",
                    "Also listen on a UNIX socket at this path for a front on the same machine (nginx: server "
                    "unix:PATH); its connections are the front's. Made readable and writable by owner and group.",
                    "path"});
  parser.addOption(
      {"framed-dir", "Behind a front that sends files: folder to write the framed catalogue to.", "folder"});
  parser.addOption({"catalogue-redirect",
                    "The front's internal location of --framed-dir, for X-Accel-Redirect (default: /_framed/).", "uri",
                    "/_framed/"});
  parser.addOption({"rate", "Requests per second allowed to one client address (default: 20).", "n", "20"});
  parser.addOption({"burst", "Requests one client address may send in a burst (default: 100).", "n", "100"});
  parser.process(app);

  ServiceOptions options;
  bool ok = true;
  // Bad values clear ok instead of returning at once, so every option is read and one message
  // covers them all; "--threads 0" parses with good true, but 0 is below 1, so ok becomes false.
  auto number = [&](const char* name, int minimum) {
    bool good = false;
    const int value = parser.value(QString::fromLatin1(name)).toInt(&good);
    if (!good || value < minimum) ok = false;
    return value;
  };
  options.address = parser.value("address").toStdString();
  // Port 0 passes the minimum here; only the upper bound of 65535 is checked separately below.
  options.port = number("port", 0);
  options.threads = number("threads", 1);
  options.ratePerSecond = number("rate", 1);
  options.rateBurst = number("burst", 1);
  // A refused negative value is still converted here, but ok is already false, so main exits
  // before the value is used.
  options.maxConnectionsPerAddress = size_t(number("max-connections-per-address", 1));
  if (!ok || options.port > 65535)
    return printError(QStringLiteral("port, threads, rate and burst take positive numbers"));
  const QString data = parser.value("data");
  // mkpath also succeeds when the folder already exists.
  if (!QDir().mkpath(data)) return printError("cannot create " + data);
  options.dataDir = data.toStdString();
  options.cataloguePath = parser.value("catalogue").toStdString();
  options.mediaDir = parser.value("media").toStdString();
  options.guidePath = parser.value("guide").toStdString();
  options.store = parser.value("store").toStdString();
  options.trustedFront = parser.value("trust-front").toStdString();
  options.frontSocket = parser.value("front-socket").toStdString();
  // catalogue-redirect is copied only with --framed-dir; otherwise both fields keep their
  // ServiceOptions defaults.
  if (parser.isSet("framed-dir")) {
    if (!QDir().mkpath(parser.value("framed-dir"))) return printError("cannot create " + parser.value("framed-dir"));
    options.framedDir = parser.value("framed-dir").toStdString();
    options.catalogueRedirect = parser.value("catalogue-redirect").toStdString();
  }

  ReferenceService service(options);
  std::string error;
  if (!service.start(&error)) return printError(QString::fromStdString(error));

  int received = 0;
  // The Qt event loop is never entered; the main thread blocks here until SIGINT or SIGTERM
  // arrives, then stops the service and exits with 0.
  sigwait(&stopSignals, &received);
  service.stop();
  return 0;
}
