#pragma once

// The colours and fonts the main window and its dialogs share. Fonts are the desktop's, at the
// pixel sizes the layout was made for.

#include <QColor>
#include <QFont>

class QWidget;

namespace WindowStyle {

inline QColor darkBlue() { return QColor(8, 55, 114); }
inline QColor silver() { return QColor(192, 192, 192); }
inline QColor panelBlue() { return QColor(191, 205, 219); }

QFont desktopFont(int pixelHeight);
// The text colour of a widget, active and inactive.
void setForeground(QWidget* widget, const QColor& color);

}  // namespace WindowStyle
