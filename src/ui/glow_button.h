#pragma once

// The window's large buttons: a picture with its caption underneath (or a caption alone),
// a hand cursor and a hint; they report when the mouse leaves them.

#include <QIcon>
#include <QToolButton>

class GlowButton : public QToolButton {
  Q_OBJECT
 public:
  // An empty picture gives a caption-only button; an empty caption a picture-only one.
  // caption and hint are English source texts in the context "GlowButton" (mark them with
  // QT_TRANSLATE_NOOP): the button shows their translations, and the English caption (or hint)
  // stays its accessible name.
  GlowButton(const QString& name, const char* caption, const char* hint, const QIcon& picture, QWidget* parent);

 signals:
  void mouseLeft();

 protected:
  void leaveEvent(QEvent* event) override;
};
