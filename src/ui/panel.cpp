/*
 * Paints a frameless QFrame with a stored background colour and an optional border.
 */
#include "ui/panel.h"

#include <QPainter>

Panel::Panel(const QString& name, const QColor& background, const QColor& border, QWidget* parent)
    : QFrame(parent), background_(background), border_(border) {
  setObjectName(name);
  setFrameShape(QFrame::NoFrame);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), background_);
  if (border_.isValid()) {
    painter.setPen(border_);
    // Shrunk by one, so a 100×40 panel's outline runs from (0,0) to (99,39).
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}
