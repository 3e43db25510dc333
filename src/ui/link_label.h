#pragma once

// A label that acts as a link: hand cursor, and a click signal on a left click.

#include <QLabel>

class LinkLabel : public QLabel {
  Q_OBJECT
 public:
  LinkLabel(const QString& name, const QString& text, QWidget* parent);

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};
