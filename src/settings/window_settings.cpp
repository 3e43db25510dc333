#include "settings/window_settings.h"

namespace {
const QString kGeometryValue = QStringLiteral("geometry");
}  // namespace

QByteArray storedWindowGeometry(const SettingsStore& settings) {
  const QByteArray text = settings.readString(kWindowGroup, kGeometryValue).toLatin1();
  const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
  return decoded ? *decoded : QByteArray();
}

SaveResult storeWindowGeometry(const SettingsStore& settings, const QByteArray& geometry) {
  return settings.writeString(kWindowGroup, kGeometryValue, QString::fromLatin1(geometry.toBase64()));
}
