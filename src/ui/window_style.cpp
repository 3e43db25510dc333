#include "ui/window_style.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace WindowStyle {

QFont desktopFont(int pixelHeight) {
  QFont font = QApplication::font();
  font.setPixelSize(pixelHeight);
  return font;
}

void setForeground(QWidget* widget, const QColor& color) {
  QPalette palette = widget->palette();
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
      palette.setColor(group, role, color);
  widget->setPalette(palette);
}

}  // namespace WindowStyle
