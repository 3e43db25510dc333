#pragma once

// A push button whose caption is translated while its accessible name keeps the English source
// text (without "..."), which tests and screen-reader checks find it by.

#include <QCoreApplication>
#include <QPushButton>
#include <QString>

// caption: the English source text, marked with QT_TRANSLATE_NOOP(context, ...) where it is written.
inline QPushButton* namedButton(const char* context, const char* name, const char* caption, QWidget* parent) {
  auto* button = new QPushButton(QCoreApplication::translate(context, caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAccessibleName(QString::fromLatin1(caption).remove(QLatin1String("...")));
  return button;
}
