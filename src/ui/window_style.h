#pragma once

// The colours and fonts the main window and its dialogs share. The colours are the window's own
// light scheme while the desktop's palette is light; under a dark palette they are taken from
// (or tinted towards) the palette, so text stays readable in both. Fonts are the desktop's
// font, scaled relative to the size the layout was drawn for.

#include <QColor>
#include <QFont>

class QPalette;
class QWidget;

namespace WindowStyle {

inline QColor darkBlue() { return QColor(8, 55, 114); }
inline QColor silver() { return QColor(192, 192, 192); }
inline QColor panelBlue() { return QColor(191, 205, 219); }

// True when the application palette draws light text on a dark window.
bool darkTheme();
bool darkTheme(const QPalette& palette);
// The window's background around the panels.
QColor windowBackground();
// The main panel behind the list and the buttons, and its captions.
QColor panelBackground();
QColor captionText();
// Text that is shown but not in use (a switched-off group of a dialog).
QColor inactiveText();
// The player panel around the video, and its labels.
QColor playerBackground();
QColor playerText();
QColor linkText();
// The background of the user's own channels in the list: distinct from the list's base colour.
QColor userChannelRow();

// The desktop font at designHeight / 11 of the desktop's size (11 pixels is the body text the
// layout was drawn for).
QFont desktopFont(int designHeight);
// Fixes the widget's height at the height the layout was drawn for, grown by as much as the
// widget's font line is taller than that of the 11-pixel text the layout was drawn for.
void setFixedHeightForText(QWidget* widget, int designHeight);
// The text colour of a widget, active and inactive.
void setForeground(QWidget* widget, const QColor& color);

}  // namespace WindowStyle
