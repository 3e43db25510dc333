#pragma once

// The now-playing title: a label beside the channel name that follows the stream's title live
// (for screen readers too: its description is the title), a history of this session's titles,
// and the channel-menu items that copy them to the clipboard.

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QLabel;
class QMenu;
class QWidget;

class NowPlaying : public QObject {
  Q_OBJECT
 public:
  static constexpr int kHistoryLength = 50;

  struct Entry {
    QDateTime time;
    QString title;
  };

  explicit NowPlaying(QWidget* parent);

  QLabel* label() const { return label_; }
  QString title() const { return title_; }
  // Newest first, at most kHistoryLength entries.
  const QList<Entry>& history() const { return history_; }
  // "Copy Title" and the "Recent titles" submenu, for the channel menu.
  QAction* copyAction() const { return copyAction_; }
  QMenu* recentMenu() const { return recentMenu_; }

  // A new title, or empty when nothing with a title plays.
  void setTitle(const QString& title);

 private:
  void rebuildRecentMenu();

  QLabel* label_ = nullptr;
  QAction* copyAction_ = nullptr;
  QMenu* recentMenu_ = nullptr;
  QString title_;
  QList<Entry> history_;
};
