#pragma once

// Desktop notifications through the desktop's notification service
// (org.freedesktop.Notifications on the session bus), one at a time: each one replaces the one
// this notifier showed before (its id from the service's last answer) instead of stacking up. A
// notification may offer one action (a button such as "Play"); its callback runs when the user
// picks it. The calls never block the window: a second notification asked for while the service
// has not answered the first waits for that answer (it needs the id to replace), and only the
// latest one waiting is sent. A desktop without the service shows nothing; that is no error,
// so nothing the user must see may go to a notification only.

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class DesktopNotifier : public QObject {
  Q_OBJECT
 public:
  struct Action {
    QString label;                  // the button's text
    std::function<void()> invoked;  // runs on the window's thread when the user picks it
  };

  explicit DesktopNotifier(QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);
  ~DesktopNotifier() override;

  // Shows summary and body with the program's name and icon, in place of the one shown before.
  void show(const QString& summary, const QString& body, std::optional<Action> action = std::nullopt);

  // The service's id of the notification on screen; 0 when none is known.
  uint shownId() const { return shownId_; }

 private slots:
  void onActionInvoked(uint id, const QString& key);
  void onClosed(uint id, uint reason);

 private:
  struct Request {
    QString summary;
    QString body;
    std::optional<Action> action;
  };
  void send(Request request);

  QDBusConnection bus_;
  uint shownId_ = 0;
  std::function<void()> shownAction_;  // the action of the notification on screen
  bool answerAwaited_ = false;
  std::optional<Request> waiting_;  // asked for while an answer was awaited
};
