#include "desktop/graceful_termination.h"

#include "ui/prompts.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif

#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

// While in place, messages go to standard error and questions are answered No.
class StderrPrompts final : public Prompts {
 public:
  StderrPrompts() : previous_(&prompts()) { setPrompts(this); }
  ~StderrPrompts() override { setPrompts(previous_); }
  void tell(PromptIcon, const QString& text) override { std::fprintf(stderr, "tellvane: %s\n", qPrintable(text)); }
  bool ask(PromptIcon icon, const QString& text) override {
    tell(icon, text + QStringLiteral(" (answered No)"));
    return false;
  }
  void openUrl(const QUrl&) override {}

 private:
  Prompts* previous_;
};

}  // namespace

GracefulTermination::GracefulTermination(QWidget& window, Hooks hooks, QObject* parent)
    : QObject(parent), window_(window), hooks_(std::move(hooks)), signals_({SIGTERM, SIGHUP, SIGINT}) {
  connect(&signals_, &UnixSignalNotifier::received, this, &GracefulTermination::endOnSignal);
#if QT_CONFIG(sessionmanager)
  // The session may still be cancelled: save now, keep running, and cancel the logout when the
  // files cannot be saved (as a failed save keeps the window open).
  connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
    if (hooks_.loading()) return;
    std::optional<StderrPrompts> quiet;
    if (!manager.allowsErrorInteraction()) quiet.emplace();
    if (!hooks_.saveUserFiles()) manager.cancel();
  });
#endif
}

void GracefulTermination::endOnSignal(int signalNumber) {
  if (ending_) return;
  if (hooks_.loading()) {
    QTimer::singleShot(kRetryWhileLoadingMs, this, [this, signalNumber] { endOnSignal(signalNumber); });
    return;
  }
  ending_ = true;
  bool closed = false;
  {
    StderrPrompts quiet;
    closed = window_.close();
  }
  if (!closed)
    std::fprintf(stderr, "tellvane: ending on SIG%s without saving; the previous files are kept\n",
                 sigabbrev_np(signalNumber));
  // Also ends the loops of dialogs that are open.
  QCoreApplication::exit(closed ? 0 : 1);
}
