/*
 * Shows the stream's current title in a label and keeps a newest-first history of the non-empty
 * titles seen this session. It also offers actions that copy the current title, or a past one, to
 * the clipboard. setTitle is the only way in: it updates the label, tooltip and accessible
 * description, enables the copy action, and rebuilds the whole Recent titles menu for each new
 * title.
 */
#include "shell/now_playing.h"

#include "ui/window_style.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>

NowPlaying::NowPlaying(QWidget* parent) : QObject(parent) {
  label_ = new QLabel(parent);
  label_->setObjectName(QStringLiteral("NowPlayingLabel"));
  label_->setAccessibleName(QStringLiteral("Now playing"));
  label_->setTextFormat(Qt::PlainText);  // titles come from the stream's server
  label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  WindowStyle::setForeground(label_, Qt::darkBlue);
  label_->setFixedHeight(17);
  // Takes the room between status and channel name without pushing either.
  label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

  copyAction_ = new QAction(tr("Copy Title"), this);
  copyAction_->setObjectName(QStringLiteral("CopyTitle1"));
  // Stays disabled until a non-empty title arrives.
  copyAction_->setEnabled(false);
  connect(copyAction_, &QAction::triggered, this, [this] { QGuiApplication::clipboard()->setText(title_); });

  recentMenu_ = new QMenu(tr("Recent titles"), parent);
  recentMenu_->setObjectName(QStringLiteral("RecentTitlesMenu"));
  // The submenu is disabled until the history has an entry.
  recentMenu_->menuAction()->setEnabled(false);
}

void NowPlaying::setTitle(const QString& title) {
  // Repeating the same title adds no history entry, but A, then empty, then A again records A
  // twice.
  if (title == title_) return;
  title_ = title;
  label_->setText(title.isEmpty() ? QString() : QStringLiteral("♪ ") + title);
  label_->setToolTip(title);
  label_->setAccessibleDescription(title);
  copyAction_->setEnabled(!title.isEmpty());
  // An empty title clears the label and disables copying, but leaves the history and its menu as
  // they are.
  if (title.isEmpty()) return;
  history_.prepend(Entry{QDateTime::currentDateTime(), title});
  while (history_.size() > kHistoryLength) history_.removeLast();
  // The menu is rebuilt from scratch rather than patched, so its order always follows history_.
  rebuildRecentMenu();
}

void NowPlaying::rebuildRecentMenu() {
  // The previous items go, and their clipboard connections go with them.
  recentMenu_->clear();
  for (const Entry& entry : history_) {
    // "&" would mark a shortcut letter in a menu caption.
    QString caption = QStringLiteral("%1  %2").arg(entry.time.toString(QStringLiteral("HH:mm")), entry.title);
    caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // Each item captures its own copy of the title, so it copies that entry even after later
    // titles push it down.
    const QString title = entry.title;
    connect(recentMenu_->addAction(caption), &QAction::triggered, this,
            [title] { QGuiApplication::clipboard()->setText(title); });
  }
  recentMenu_->menuAction()->setEnabled(!history_.isEmpty());
}
