#include "settings/window_settings.h"

namespace {
const QString kGeometryValue = QStringLiteral("geometry");
}  // namespace

QByteArray StoredWindowGeometry(const SettingsStore& settings) {
  const QByteArray text = settings.readString(kWindowKeyPath, kGeometryValue).toLatin1();
  const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
  return decoded ? *decoded : QByteArray();
}

void StoreWindowGeometry(const SettingsStore& settings, const QByteArray& geometry) {
  settings.writeString(kWindowKeyPath, kGeometryValue, QString::fromLatin1(geometry.toBase64()));
}
