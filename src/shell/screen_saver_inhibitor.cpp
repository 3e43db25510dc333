#include "shell/screen_saver_inhibitor.h"

#include "version.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {

const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kInterface = QStringLiteral("org.freedesktop.ScreenSaver");

}  // namespace

ScreenSaverInhibitor::ScreenSaverInhibitor(QDBusConnection bus, QObject* parent)
    : QObject(parent), bus_(std::move(bus)) {}

ScreenSaverInhibitor::~ScreenSaverInhibitor() {
  // The service also drops an inhibition when our connection closes; say so explicitly anyway.
  if (inhibited_ && bus_.isConnected()) {
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("UnInhibit"));
    call << cookie_;
    bus_.call(call, QDBus::NoBlock);
  }
}

void ScreenSaverInhibitor::setHeld(bool held) {
  if (wanted_ == held) return;
  wanted_ = held;
  sync();
}

// Calls are asynchronous so that a slow or absent service never blocks the window; one call at
// a time, so the cookie of an Inhibit is known before the matching UnInhibit goes out.
void ScreenSaverInhibitor::sync() {
  if (pending_ || !bus_.isConnected()) return;
  if (wanted_ == inhibited_) return;

  QDBusMessage call;
  if (wanted_) {
    call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Inhibit"));
    call << QString::fromLatin1(tellvane::kProductName) << tr("Playing a channel");
  } else {
    call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("UnInhibit"));
    call << cookie_;
  }
  pending_ = true;
  auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, 5000), this);
  const bool inhibiting = wanted_;
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, inhibiting](QDBusPendingCallWatcher* w) {
    w->deleteLater();
    pending_ = false;
    if (inhibiting) {
      const QDBusPendingReply<uint> reply = *w;
      if (reply.isError()) {
        // A missing service is no error; the next activation simply asks again.
        emit settled();
        return;
      }
      inhibited_ = true;
      cookie_ = reply.value();
    } else {
      inhibited_ = false;
      cookie_ = 0;
    }
    emit settled();
    sync();
  });
}
