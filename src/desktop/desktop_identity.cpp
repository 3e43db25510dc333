#include "desktop/desktop_identity.h"

#include <QApplication>
#include <QIcon>

QIcon programIcon() {
  // The bitmaps too, for a desktop without Qt's SVG icon engine.
  QIcon icon(QStringLiteral(":/icons/net.tellvane.Tellvane.svg"));
  for (int size : {16, 24, 32, 48, 64, 128, 256})
    icon.addFile(QStringLiteral(":/icons/net.tellvane.Tellvane-%1.png").arg(size), QSize(size, size));
  return icon;
}

void applyDesktopIdentity() {
  QGuiApplication::setDesktopFileName(QLatin1String(kDesktopFileName));
  QApplication::setWindowIcon(programIcon());
}
