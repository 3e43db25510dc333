/*
 * Computes the shared colours and fonts from the application palette and font on each call.
 * darkTheme picks the scheme by comparing the lightness of the window and its text. Each colour
 * function then returns either a fixed light-scheme colour or one taken from, or mixed into, the
 * palette. The font and height helpers scale from an 11-pixel design size, and setForeground
 * recolours one widget.
 */
#include "ui/window_style.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPalette>
#include <QWidget>

namespace WindowStyle {

namespace {

QPalette appPalette() { return QApplication::palette(); }

// Linear blend per channel with alpha dropped: share 0.35 between black and darkBlue (8, 55, 114)
// gives about (3, 19, 40).
QColor mix(const QColor& a, const QColor& b, double share) {
  return QColor::fromRgbF(float(a.redF() * (1 - share) + b.redF() * share),
                          float(a.greenF() * (1 - share) + b.greenF() * share),
                          float(a.blueF() * (1 - share) + b.blueF() * share));
}

}  // namespace

bool darkTheme(const QPalette& palette) {
  // A window darker than its text counts as dark; equal lightness counts as light.
  return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

bool darkTheme() { return darkTheme(appPalette()); }

QColor windowBackground() { return darkTheme() ? appPalette().color(QPalette::Window) : silver(); }

QColor panelBackground() {
  return darkTheme() ? mix(appPalette().color(QPalette::Window), darkBlue(), 0.35) : panelBlue();
}

QColor captionText() { return darkTheme() ? QColor(176, 206, 242) : darkBlue(); }

QColor inactiveText() { return darkTheme() ? appPalette().color(QPalette::Disabled, QPalette::WindowText) : silver(); }

QColor playerBackground() { return darkTheme() ? appPalette().color(QPalette::Window) : silver(); }

QColor playerText() { return darkTheme() ? appPalette().color(QPalette::WindowText) : QColor(Qt::black); }

QColor linkText() { return darkTheme() ? QColor(255, 128, 128) : QColor(Qt::red); }

QColor userChannelRow() { return darkTheme() ? QColor(30, 84, 42) : QColor(192, 220, 192); }

QFont desktopFont(int designHeight) {
  QFont font = QApplication::font();
  // designHeight 13 turns a 9-point font into about 10.6 points; a font with neither size set is
  // returned unchanged.
  const double scale = designHeight / 11.0;
  if (font.pointSizeF() > 0)
    font.setPointSizeF(font.pointSizeF() * scale);
  else if (font.pixelSize() > 0)
    font.setPixelSize(qMax(1, qRound(font.pixelSize() * scale)));
  return font;
}

void setFixedHeightForText(QWidget* widget, int designHeight) {
  QFont design = widget->font();
  design.setPixelSize(11);
  // Extra is clamped at 0, so the height never drops below designHeight: a 17-pixel line against
  // 14 at 11 pixels gives designHeight + 3.
  const int extra = widget->fontMetrics().height() - QFontMetrics(design).height();
  widget->setFixedHeight(designHeight + qMax(0, extra));
}

void setForeground(QWidget* widget, const QColor& color) {
  QPalette palette = widget->palette();
  // Disabled is left alone, so a disabled widget keeps the palette's disabled colour.
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) palette.setColor(group, role, color);
  widget->setPalette(palette);
}

}  // namespace WindowStyle
