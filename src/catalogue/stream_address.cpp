/*
 * Decides whether an address is a network stream the player may open, by the scheme before the
 * first colon and a "//" right after it.
 */
#include "catalogue/stream_address.h"

const QStringList& playableSchemes() {
  static const QStringList schemes = {
      QStringLiteral("http"),  QStringLiteral("https"), QStringLiteral("mms"),   QStringLiteral("mmsh"),
      QStringLiteral("mmst"),  QStringLiteral("rtsp"),  QStringLiteral("rtsps"), QStringLiteral("rtmp"),
      QStringLiteral("rtmps"), QStringLiteral("rtp"),   QStringLiteral("srt"),   QStringLiteral("udp"),
  };
  return schemes;
}

bool isNetworkStreamAddress(const QString& address) {
  const int colon = address.indexOf(QLatin1Char(':'));
  if (colon <= 0) return false;
  if (!address.mid(colon + 1).startsWith(QLatin1String("//"))) return false;
  return playableSchemes().contains(address.left(colon), Qt::CaseInsensitive);
}
