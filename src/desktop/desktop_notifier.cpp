/*
 * Turns each show into an asynchronous Notify call and keeps the service's answer so the next
 * notification replaces the last one. While an answer is outstanding, show parks the request in
 * waiting_ and overwrites any request already parked there. The answer's handler stores the
 * returned id and the request's action, then sends the parked request, which therefore carries the
 * fresh id to replace. The two bus signals connected in the constructor only act on shownId_:
 * ActionInvoked runs the stored callback, and NotificationClosed forgets the id and the callback.
 */
#include "desktop/desktop_notifier.h"

#include "desktop/desktop_identity.h"
#include "version.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>
#include <utility>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
// The one action a notification may carry; its label is the caller's.
const QString kActionKey = QStringLiteral("act");
constexpr int kServerChoosesTimeout = -1;
constexpr int kCallTimeoutMs = 5000;

}  // namespace

// Without a connection no signals are subscribed, and send returns early as well, so show then
// does nothing at all.
DesktopNotifier::DesktopNotifier(QDBusConnection bus, QObject* parent) : QObject(parent), bus_(std::move(bus)) {
  if (!bus_.isConnected()) return;
  bus_.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
               SLOT(onActionInvoked(uint, QString)));
  bus_.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this, SLOT(onClosed(uint, uint)));
}

DesktopNotifier::~DesktopNotifier() = default;

void DesktopNotifier::show(const QString& summary, const QString& body, std::optional<Action> action) {
  Request request{summary, body, std::move(action)};
  if (answerAwaited_)
    waiting_ = std::move(request);
  else
    send(std::move(request));
}

void DesktopNotifier::send(Request request) {
  if (!bus_.isConnected()) return;
  QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
  const QStringList actions = request.action ? QStringList{kActionKey, request.action->label} : QStringList();
  const QVariantMap hints{{QStringLiteral("desktop-entry"), QString::fromLatin1(kDesktopFileName)}};
  // Notify takes these in order: app name, id to replace (shownId_, where 0 asks for a new
  // notification), icon name, summary, body, actions as key and label pairs, hints and timeout.
  call << QString::fromLatin1(tellvane::kProductName) << shownId_ << QString::fromLatin1(kDesktopFileName)
       << request.summary << request.body << actions << hints << kServerChoosesTimeout;
  // Set before the call goes out, so any show before the answer queues instead of sending with a
  // stale id to replace.
  answerAwaited_ = true;
  auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, kCallTimeoutMs), this);
  // The callback is only adopted once the service answers, so an action picked on the old
  // notification before then still runs the old callback.
  std::function<void()> invoked = request.action ? request.action->invoked : std::function<void()>();
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [this, invoked = std::move(invoked)](QDBusPendingCallWatcher* finished) {
            // deleteLater, not delete, because the watcher is still emitting this very signal.
            finished->deleteLater();
            answerAwaited_ = false;
            const QDBusPendingReply<uint> reply = *finished;
            // Without an answer the one on screen (if any) stays the one to replace.
            if (!reply.isError()) {
              shownId_ = reply.value();
              shownAction_ = invoked;
            }
            // std::exchange empties waiting_ before the send, so that request goes out only once;
            // send then sets answerAwaited_ again.
            if (waiting_) send(*std::exchange(waiting_, std::nullopt));
          });
}

void DesktopNotifier::onActionInvoked(uint id, const QString& key) {
  if (id != shownId_ || key != kActionKey || !shownAction_) return;
  // The callback may show the next notification, which replaces this one's action.
  const std::function<void()> invoked = shownAction_;
  invoked();
}

// The close reason is not used: any close of the shown notification ends it.
void DesktopNotifier::onClosed(uint id, uint) {
  if (id != shownId_) return;
  // Gone from the screen: the next one is a new notification, and this one's action is over.
  shownId_ = 0;
  shownAction_ = nullptr;
}
