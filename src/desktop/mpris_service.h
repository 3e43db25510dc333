#pragma once

// The MPRIS2 media player service: org.mpris.MediaPlayer2.tellvane on the session bus, with
// the root and Player interfaces at /org/mpris/MediaPlayer2. Desktops route media keys and
// show their player controls through it.
//
// It reads and drives the program only through MprisTarget. The application calls refresh()
// whenever the target may have changed; the service then sends PropertiesChanged for exactly
// the Player properties whose values differ from those last announced.

#include "desktop/mpris_target.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariantMap>

class MprisService : public QObject {
  Q_OBJECT
 public:
  MprisService(MprisTarget& target, QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);
  ~MprisService() override;

  // The bus name owned: org.mpris.MediaPlayer2.tellvane, or with ".instance<pid>" appended when
  // another copy of the program holds that one; "" when there is no bus.
  QString serviceName() const { return serviceName_; }

  MprisTarget& target() const { return target_; }
  // The Player properties as they are now.
  QVariantMap playerProperties() const;

 public slots:
  void refresh();

 private:
  MprisTarget& target_;
  QDBusConnection bus_;
  QString serviceName_;
  QVariantMap announced_;
};
