/*
 * Sets up a QToolButton from a translated caption, hint and picture, and emits mouseLeft when the
 * pointer leaves it.
 */
#include "ui/glow_button.h"

GlowButton::GlowButton(const QString& name, const char* caption, const char* hint, const QIcon& picture,
                       QWidget* parent)
    : QToolButton(parent) {
  setObjectName(name);
  const bool captioned = *caption != '\0';
  setText(captioned ? tr(caption) : QString());
  setToolTip(tr(hint));
  // The untranslated English text, so the accessible name is the same in every language.
  setAccessibleName(QString::fromUtf8(captioned ? caption : hint));
  setAccessibleDescription(toolTip());
  setCursor(Qt::PointingHandCursor);
  setAutoRaise(true);
  setFocusPolicy(Qt::TabFocus);
  if (!picture.isNull()) {
    setIcon(picture);
    // The style follows which of picture and caption are present.
    setToolButtonStyle(captioned ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
  } else {
    setToolButtonStyle(Qt::ToolButtonTextOnly);
  }
}

void GlowButton::leaveEvent(QEvent* event) {
  QToolButton::leaveEvent(event);
  emit mouseLeft();
}
