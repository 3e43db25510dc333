/*
 * Creates one QShortcut per key, each owned by its scope widget and wired to one of this object's
 * signals, so the window only has to connect those signals. List keys use WidgetShortcut and fire
 * only while the list has focus; window keys fire while the focus is anywhere in that window.
 */
#include "shell/window_shortcuts.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QShortcut>
#include <QTableView>

WindowShortcuts::WindowShortcuts(QWidget* window, QTableView* list) : QObject(window) {
  // In the list Tab leaves the list instead of walking its cells.
  list->setTabKeyNavigation(false);
  // Return and Space act on the list only: on a button Space presses the button.
  add(QKeySequence(Qt::Key_Return), list, Qt::WidgetShortcut, &WindowShortcuts::playRequested);
  add(QKeySequence(Qt::Key_Enter), list, Qt::WidgetShortcut, &WindowShortcuts::playRequested);
  add(QKeySequence(Qt::Key_Space), list, Qt::WidgetShortcut, &WindowShortcuts::startStopRequested);
  add(QKeySequence(Qt::Key_Menu), list, Qt::WidgetShortcut, &WindowShortcuts::channelMenuRequested);
  add(QKeySequence(Qt::SHIFT | Qt::Key_F10), list, Qt::WidgetShortcut, &WindowShortcuts::channelMenuRequested);
  add(QKeySequence(Qt::Key_F11), window, Qt::WindowShortcut, &WindowShortcuts::fullScreenRequested);
  add(QKeySequence(Qt::Key_F), window, Qt::WindowShortcut, &WindowShortcuts::fullScreenRequested);
  add(QKeySequence(Qt::Key_M), window, Qt::WindowShortcut, &WindowShortcuts::muteRequested);
}

void WindowShortcuts::add(const QKeySequence& keys, QWidget* scope, Qt::ShortcutContext context,
                          void (WindowShortcuts::*signal)()) {
  // The scope widget owns the shortcut, so the shortcut lives exactly as long as that widget.
  auto* shortcut = new QShortcut(keys, scope);
  shortcut->setContext(context);
  connect(shortcut, &QShortcut::activated, this, signal);
}

void WindowShortcuts::setTabOrder(const QList<QWidget*>& controls) {
  // Chains neighbours pairwise: for a, b, c it sets a before b, then b before c; fewer than two
  // controls change nothing.
  for (qsizetype i = 1; i < controls.size(); ++i) QWidget::setTabOrder(controls[i - 1], controls[i]);
}

void WindowShortcuts::nameKeyInToolTip(QAbstractButton* button, const QString& hint, const QString& key) {
  // Example: hint "Mute" and key "M" give "Mute (M)".
  button->setToolTip(QStringLiteral("%1 (%2)").arg(hint, key));
}
