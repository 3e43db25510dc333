/*
 * Owns the two adaptors, exports them at /org/mpris/MediaPlayer2, takes a bus name and announces
 * property changes. refresh compares a fresh snapshot of the player properties with the last one
 * announced. It then sends one PropertiesChanged signal carrying only the values that differ.
 * Callers must call refresh after the target's state changes, because reading a property sends
 * nothing.
 */
#include "desktop/mpris_service.h"

#include "desktop/mpris_adaptors.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace {

const QString kObjectPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString kPlayerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString kServiceName = QStringLiteral("org.mpris.MediaPlayer2.tellvane");

}  // namespace

MprisService::MprisService(MprisTarget& target, QDBusConnection bus, QObject* parent)
    : QObject(parent), target_(target), bus_(std::move(bus)) {
  // Parented to this object, so they are deleted with it and exported by registerObject below.
  new MprisRootAdaptor(target_, this);
  new MprisPlayerAdaptor(target_, this);
  // The snapshot is taken even without a bus, so the first refresh announces only real changes.
  announced_ = playerProperties();
  if (!bus_.isConnected()) return;
  // When the object cannot be registered no name is taken, so serviceName_ stays empty and refresh
  // sends nothing.
  if (!bus_.registerObject(kObjectPath, this, QDBusConnection::ExportAdaptors)) return;
  // A second copy of the program takes a name of its own, as MPRIS2 asks.
  for (const QString& name :
       {kServiceName, kServiceName + QStringLiteral(".instance%1").arg(QCoreApplication::applicationPid())}) {
    // E.g. with pid 4321 the second name is org.mpris.MediaPlayer2.tellvane.instance4321; if both
    // names fail, serviceName_ stays empty.
    if (bus_.registerService(name)) {
      serviceName_ = name;
      break;
    }
  }
}

MprisService::~MprisService() {
  if (!bus_.isConnected()) return;
  if (!serviceName_.isEmpty()) bus_.unregisterService(serviceName_);
  bus_.unregisterObject(kObjectPath);
}

QVariantMap MprisService::playerProperties() const {
  // The player adaptor is a child made in the constructor, so findChild finds it.
  const MprisPlayerAdaptor* player = findChild<MprisPlayerAdaptor*>();
  return {{QStringLiteral("PlaybackStatus"), player->playbackStatus()},
          {QStringLiteral("Metadata"), player->metadata()},
          {QStringLiteral("Volume"), player->volume()},
          {QStringLiteral("CanPlay"), player->canPlay()},
          {QStringLiteral("CanPause"), player->canPause()},
          {QStringLiteral("CanGoNext"), player->canGoNext()},
          {QStringLiteral("CanGoPrevious"), player->canGoPrevious()}};
}

void MprisService::refresh() {
  const QVariantMap now = playerProperties();
  QVariantMap changed;
  for (auto it = now.cbegin(); it != now.cend(); ++it)
    if (announced_.value(it.key()) != it.value()) changed.insert(it.key(), it.value());
  // Updated before the early return, so changes that could not be sent for lack of a name are not
  // sent later either.
  announced_ = now;
  if (changed.isEmpty() || serviceName_.isEmpty()) return;
  QDBusMessage signal = QDBusMessage::createSignal(kObjectPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                   QStringLiteral("PropertiesChanged"));
  // The empty list is the invalidated-properties argument, so every changed value travels in full.
  signal << kPlayerInterface << changed << QStringList();
  bus_.send(signal);
}
