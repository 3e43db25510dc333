#pragma once

// Keeps the desktop's screen saver off while held, through the freedesktop.org ScreenSaver
// D-Bus service (Inhibit / UnInhibit). Without a bus or without the service nothing happens
// and nothing is reported: the program works the same, only the screen saver may start.

#include <QDBusConnection>
#include <QObject>
#include <QString>

class ScreenSaverInhibitor : public QObject {
  Q_OBJECT
 public:
  explicit ScreenSaverInhibitor(QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);
  ~ScreenSaverInhibitor() override;

  // Holds or releases the inhibition; repeated calls with the same value do nothing.
  void setHeld(bool held);
  bool held() const { return wanted_; }
  // True while the service has granted an inhibition; cookie() is then its cookie.
  bool inhibited() const { return inhibited_; }
  uint cookie() const { return cookie_; }

 signals:
  // An Inhibit or UnInhibit call has been answered (or has failed).
  void settled();

 private:
  void sync();

  QDBusConnection bus_;
  bool wanted_ = false;
  bool pending_ = false;  // a call is on its way; sync() runs again when it returns
  bool inhibited_ = false;
  uint cookie_ = 0;
};
