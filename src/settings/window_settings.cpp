/*
 * Keeps the main window's geometry as Base64 text and whether the now column is shown as 0 or 1,
 * both in the Window group.
 */
#include "settings/window_settings.h"

namespace {
const QString kGeometryValue = QStringLiteral("geometry");
const QString kNowColumnValue = QStringLiteral("nowcolumn");
}  // namespace

QByteArray storedWindowGeometry(const SettingsStore& settings) {
  const QByteArray text = settings.readString(kWindowGroup, kGeometryValue).toLatin1();
  // A damaged or hand-edited value gives an empty array instead of partly decoded bytes; missing
  // text also decodes to empty.
  const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
  return decoded ? *decoded : QByteArray();
}

SaveResult storeWindowGeometry(const SettingsStore& settings, const QByteArray& geometry) {
  return settings.writeString(kWindowGroup, kGeometryValue, QString::fromLatin1(geometry.toBase64()));
}

bool storedNowColumnShown(const SettingsStore& settings) {
  // Only exactly 1 shows the column; a missing value, 0 or other text gives false.
  return settings.readInteger(kWindowGroup, kNowColumnValue) == 1;
}

SaveResult storeNowColumnShown(const SettingsStore& settings, bool shown) {
  return settings.writeInteger(kWindowGroup, kNowColumnValue, shown ? 1 : 0);
}
