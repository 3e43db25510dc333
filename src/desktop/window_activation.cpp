#include "desktop/window_activation.h"

#include <QByteArray>
#include <QtGlobal>

namespace {

constexpr char kTokenVariable[] = "XDG_ACTIVATION_TOKEN";

}  // namespace

QString launchActivationToken() { return qEnvironmentVariable(kTokenVariable); }

void raiseWithActivationToken(const QString& token, const std::function<void()>& raise) {
  if (token.isEmpty()) {
    raise();
    return;
  }
  // Qt takes the token (and removes the variable) in QWindow::requestActivate, which raise
  // reaches synchronously.
  qputenv(kTokenVariable, token.toUtf8());
  raise();
  qunsetenv(kTokenVariable);
}
