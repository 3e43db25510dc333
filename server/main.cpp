// tellvane-service: the reference catalogue service.

#include "reference_service.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <csignal>
#include <cstdio>
#include <pthread.h>

namespace {

int Fail(const QString& text) {
  std::fprintf(stderr, "tellvane-service: %s\n", qPrintable(text));
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // Termination signals are taken by one thread that stops the service in order, so the
  // requests in progress finish and every recorded notice is committed.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  std::signal(SIGPIPE, SIG_IGN);

  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("tellvane-service"));
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Reference catalogue service for Tellvane."));
  parser.addHelpOption();
  const QString defaultData =
      QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/tellvane-service");
  parser.addOption({"address", "Address to listen on.", "address", "127.0.0.1"});
  parser.addOption({"port", "Port to listen on.", "port", "8808"});
  parser.addOption({"data", "Folder of the notice database (created).", "folder", defaultData});
  parser.addOption({"catalogue", "The channels.dat to serve (default: DATA/channels.dat).", "file"});
  parser.addOption({"media", "Folder of stream files served under /media/ (default: DATA/media).", "folder"});
  parser.addOption({"threads", "Requests served at once.", "n", "16"});
  parser.addOption({"rate", "Requests per second allowed to one client address.", "n", "20"});
  parser.addOption({"burst", "Requests one client address may send in a burst.", "n", "100"});
  parser.process(app);

  ServiceOptions options;
  bool ok = true;
  auto number = [&](const char* name, int minimum) {
    bool good = false;
    const int value = parser.value(QString::fromLatin1(name)).toInt(&good);
    if (!good || value < minimum) ok = false;
    return value;
  };
  options.address = parser.value("address").toStdString();
  options.port = number("port", 0);
  options.threads = number("threads", 1);
  options.ratePerSecond = number("rate", 1);
  options.rateBurst = number("burst", 1);
  if (!ok || options.port > 65535) return Fail(QStringLiteral("port, threads, rate and burst take positive numbers"));
  const QString data = parser.value("data");
  if (!QDir().mkpath(data)) return Fail("cannot create " + data);
  options.dataDir = data.toStdString();
  options.cataloguePath = parser.value("catalogue").toStdString();
  options.mediaDir = parser.value("media").toStdString();

  ReferenceService service(options);
  std::string error;
  if (!service.start(&error)) return Fail(QString::fromStdString(error));

  std::thread([&service, stopSignals] {
    int received = 0;
    sigwait(&stopSignals, &received);
    service.stop();
  }).detach();
  service.wait();
  return 0;
}
