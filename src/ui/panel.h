#pragma once

// A flat panel: a background colour and, if given, a one-pixel border drawn inside its edge.

#include <QColor>
#include <QFrame>

class Panel : public QFrame {
  Q_OBJECT
 public:
  Panel(const QString& name, const QColor& background, const QColor& border, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor background_;
  QColor border_;  // invalid: no border
};
