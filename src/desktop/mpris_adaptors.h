/*
 * Each adaptor holds a reference to one MprisTarget, which must outlive it. The Q_PROPERTY names
 * become the D-Bus property names, and the public slots become the methods. Both are exported when
 * MprisService registers its object with ExportAdaptors. The getters ask the target on every read
 * and cache nothing; telling clients about changes is left to MprisService.
 */
#pragma once

// The two D-Bus interfaces of the MPRIS2 service, as Qt adaptors over MprisTarget. Their names
// and those of their members are fixed by the MPRIS2 interface.

#include "desktop/mpris_target.h"

#include <QDBusAbstractAdaptor>
#include <QDBusObjectPath>
#include <QStringList>
#include <QVariantMap>

// Identity is the name media controls show. DesktopEntry names the desktop file without its suffix
// and is the same string as kDesktopFileName.
inline const QString kMprisIdentity = QStringLiteral("Tellvane");
inline const QString kMprisDesktopEntry = QStringLiteral("net.tellvane.Tellvane");

class MprisRootAdaptor : public QDBusAbstractAdaptor {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
  Q_PROPERTY(bool CanQuit READ canQuit)
  Q_PROPERTY(bool CanRaise READ canRaise)
  Q_PROPERTY(bool HasTrackList READ hasTrackList)
  Q_PROPERTY(QString Identity READ identity)
  Q_PROPERTY(QString DesktopEntry READ desktopEntry)
  Q_PROPERTY(QStringList SupportedUriSchemes READ supportedUriSchemes)
  Q_PROPERTY(QStringList SupportedMimeTypes READ supportedMimeTypes)
 public:
  // parent owns the adaptor, and the adaptor is exported on parent's object path.
  MprisRootAdaptor(MprisTarget& target, QObject* parent);

  // Both are true because Raise and Quit always forward to the target.
  bool canQuit() const { return true; }
  bool canRaise() const { return true; }
  // False, so clients do not look for the TrackList interface.
  bool hasTrackList() const { return false; }
  QString identity() const { return kMprisIdentity; }
  QString desktopEntry() const { return kMprisDesktopEntry; }
  // The program opens no addresses handed to it over the bus.
  QStringList supportedUriSchemes() const { return {}; }
  QStringList supportedMimeTypes() const { return {}; }

 public slots:
  void Raise();
  void Quit();

 private:
  MprisTarget& target_;
};

class MprisPlayerAdaptor : public QDBusAbstractAdaptor {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
  Q_PROPERTY(QString PlaybackStatus READ playbackStatus)
  Q_PROPERTY(double Rate READ rate WRITE setRate)
  Q_PROPERTY(QVariantMap Metadata READ metadata)
  Q_PROPERTY(double Volume READ volume WRITE setVolume)
  Q_PROPERTY(qlonglong Position READ position)
  Q_PROPERTY(double MinimumRate READ rate)
  Q_PROPERTY(double MaximumRate READ rate)
  Q_PROPERTY(bool CanGoNext READ canGoNext)
  Q_PROPERTY(bool CanGoPrevious READ canGoPrevious)
  Q_PROPERTY(bool CanPlay READ canPlay)
  Q_PROPERTY(bool CanPause READ canPause)
  Q_PROPERTY(bool CanSeek READ canSeek)
  Q_PROPERTY(bool CanControl READ canControl)
 public:
  MprisPlayerAdaptor(MprisTarget& target, QObject* parent);

  QString playbackStatus() const;
  // Live streams play at their own pace only.
  double rate() const { return 1.0; }
  // Writes to Rate are accepted and ignored, so Rate, MinimumRate and MaximumRate all stay 1.0.
  void setRate(double) {}
  QVariantMap metadata() const;
  double volume() const { return target_.volume(); }
  void setVolume(double level);
  // Position always reads 0, which matches CanSeek being false.
  qlonglong position() const { return 0; }
  bool canGoNext() const { return target_.canGoNext(); }
  bool canGoPrevious() const { return target_.canGoPrevious(); }
  bool canPlay() const { return target_.canPlay(); }
  // Uses the same test as Pause() in the .cpp, so CanPause is never true for a call that would do
  // nothing.
  bool canPause() const { return target_.playback() == MprisPlayback::Playing; }
  bool canSeek() const { return false; }
  bool canControl() const { return true; }

 public slots:
  void Next() { target_.next(); }
  void Previous() { target_.previous(); }
  void Pause();
  void PlayPause();
  void Stop() { target_.stop(); }
  void Play();
  // Streams cannot seek, and the program opens no addresses from the bus.
  void Seek(qlonglong) {}
  void SetPosition(const QDBusObjectPath&, qlonglong) {}
  void OpenUri(const QString&) {}

 signals:
  // Seek and SetPosition do nothing, so no call here emits it.
  void Seeked(qlonglong position);

 private:
  MprisTarget& target_;
};
