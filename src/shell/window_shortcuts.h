#pragma once

// The main window's keys: Return plays the list's row, Space starts and stops, F11 or F toggles
// full screen, M mutes, the menu key or Shift+F10 opens the channel menu of the current row.
// Single letters are window shortcuts, so a text field that takes the letter
// (and every other window, such as the find dialog) keeps it. Also sets the Tab order.

#include <QList>
#include <QObject>

class QAbstractButton;
class QKeySequence;
class QTableView;
class QWidget;

class WindowShortcuts : public QObject {
  Q_OBJECT
 public:
  WindowShortcuts(QWidget* window, QTableView* list);

  // Tab visits the controls in this order; the list gives Tab back to the window.
  static void setTabOrder(const QList<QWidget*>& controls);
  // The button's hint with its key appended, e.g. "Mute (M)".
  static void nameKeyInToolTip(QAbstractButton* button, const QString& hint, const QString& key);

 signals:
  void playRequested();
  void startStopRequested();
  void fullScreenRequested();
  void muteRequested();
  // The channel menu for the list's current row, at the row.
  void channelMenuRequested();

 private:
  void add(const QKeySequence& keys, QWidget* scope, Qt::ShortcutContext context, void (WindowShortcuts::*signal)());
};
