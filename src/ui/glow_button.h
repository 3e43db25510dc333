#pragma once

// The window's large buttons: a picture with its caption underneath (or a caption alone),
// a hand cursor and a hint; they report when the mouse leaves them.

#include <QIcon>
#include <QToolButton>

class GlowButton : public QToolButton {
  Q_OBJECT
 public:
  // An empty picture gives a caption-only button; an empty caption a picture-only one.
  GlowButton(const QString& name, const QString& caption, const QString& hint, const QIcon& picture, QWidget* parent);

 signals:
  void mouseLeft();

 protected:
  void leaveEvent(QEvent* event) override;
};
