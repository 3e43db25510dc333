/*
 * A menu button that counts down whole minutes with a repeating timer whose interval is one
 * minute. Each tick takes one off remaining_ and redraws the caption; the tick that reaches zero
 * stops the timer and emits expired.
 */
#include "shell/sleep_timer.h"

#include <QMenu>

SleepTimer::SleepTimer(QWidget* parent, int minuteMs) : QToolButton(parent) {
  setObjectName(QStringLiteral("SleepTimerButton"));
  setAccessibleName(QStringLiteral("Sleep timer"));
  setPopupMode(QToolButton::InstantPopup);
  setFocusPolicy(Qt::StrongFocus);
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("SleepTimerMenu"));
  for (const int minutes : kChoices) {
    QAction* choice = menu->addAction(tr("%n minutes", nullptr, minutes));
    choice->setObjectName(QStringLiteral("Sleep%1").arg(minutes));
    connect(choice, &QAction::triggered, this, [this, minutes] { start(minutes); });
  }
  menu->addSeparator();
  cancelAction_ = menu->addAction(tr("Cancel Sleep Timer"));
  cancelAction_->setObjectName(QStringLiteral("SleepCancel"));
  connect(cancelAction_, &QAction::triggered, this, &SleepTimer::cancel);
  setMenu(menu);

  tick_.setInterval(minuteMs);
  connect(&tick_, &QTimer::timeout, this, &SleepTimer::onTick);
  showRemaining();
}

void SleepTimer::start(int minutes) {
  // Zero or negative minutes mean stopped; cancel passes 0 to reach this case.
  remaining_ = minutes > 0 ? minutes : 0;
  if (running())
    tick_.start();  // a new choice counts from now
  else
    tick_.stop();
  showRemaining();
}

void SleepTimer::cancel() { start(0); }

void SleepTimer::onTick() {
  // For start(15), fourteen ticks show 14 down to 1 minutes left, and the fifteenth expires.
  if (--remaining_ > 0) {
    showRemaining();
    return;
  }
  tick_.stop();
  remaining_ = 0;
  showRemaining();
  emit expired();
}

void SleepTimer::showRemaining() {
  // Cancel is offered only while a countdown runs.
  cancelAction_->setEnabled(running());
  if (running()) {
    setText(tr("Sleep %1 min").arg(remaining_));
    setToolTip(tr("Playback stops in %n minutes", nullptr, remaining_));
  } else {
    setText(tr("Sleep"));
    setToolTip(tr("Stop playback after a while"));
  }
  setAccessibleDescription(toolTip());
}
