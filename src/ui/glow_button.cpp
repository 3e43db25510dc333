#include "ui/glow_button.h"

GlowButton::GlowButton(const QString& name, const QString& caption, const QString& hint, const QIcon& picture,
                       QWidget* parent)
    : QToolButton(parent) {
  setObjectName(name);
  setText(caption);
  setToolTip(hint);
  setAccessibleName(caption.isEmpty() ? hint : caption);
  setAccessibleDescription(hint);
  setCursor(Qt::PointingHandCursor);
  setAutoRaise(true);
  setFocusPolicy(Qt::TabFocus);
  if (!picture.isNull()) {
    setIcon(picture);
    setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
  } else {
    setToolButtonStyle(Qt::ToolButtonTextOnly);
  }
}

void GlowButton::leaveEvent(QEvent* event) {
  QToolButton::leaveEvent(event);
  emit mouseLeft();
}
