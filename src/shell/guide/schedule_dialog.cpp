/*
 * Shows one channel's programmes day by day. showChannel stores the channel and calls reload,
 * which rebuilds the day tabs from guideDays and shows the first. showDay fetches that day from
 * the store into programmes_, whose order matches the tree's rows for selected. A 30-second timer
 * and the guide's guideChanged signal refresh the view, keeping the user's selection and scroll
 * when only the clock moved. showSelected fills the details and buttons from the selected row.
 */
#include "shell/guide/schedule_dialog.h"

#include "guide/guide_time.h"
#include "guide/programme_guide.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTextBrowser>
#include <QTimerEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The marks move on with the clock.
constexpr int kClockTickMs = 30 * 1000;

}  // namespace

ScheduleDialog::ScheduleDialog(GuideViewContext context, QWidget* parent) : QDialog(parent), context_(context) {
  setObjectName(QStringLiteral("ScheduleDialog"));
  resize(560, 520);

  dayTabs_ = new QTabBar(this);
  dayTabs_->setObjectName(QStringLiteral("ScheduleDays"));
  dayTabs_->setAccessibleName(QStringLiteral("Days"));
  dayTabs_->setExpanding(false);

  list_ = new QTreeWidget(this);
  list_->setObjectName(QStringLiteral("ScheduleList"));
  list_->setAccessibleName(QStringLiteral("Programmes"));
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  // The first column has no header; it carries the "Now" or "Reminder" mark.
  list_->setHeaderLabels({QString(), tr("Time"), tr("Programme")});
  list_->header()->setSectionResizeMode(kMark, QHeaderView::ResizeToContents);
  list_->header()->setSectionResizeMode(kTime, QHeaderView::ResizeToContents);
  list_->header()->setStretchLastSection(true);

  empty_ = new QLabel(this);
  empty_->setObjectName(QStringLiteral("ScheduleEmpty"));
  empty_->setWordWrap(true);
  empty_->hide();

  details_ = new QTextBrowser(this);
  details_->setObjectName(QStringLiteral("ScheduleDetails"));
  details_->setAccessibleName(QStringLiteral("Programme details"));
  details_->setMaximumHeight(140);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  play_ = buttons->addButton(tr("Play"), QDialogButtonBox::ActionRole);
  play_->setObjectName(QStringLiteral("PlayButton"));
  remind_ = buttons->addButton(tr("Remind me"), QDialogButtonBox::ActionRole);
  remind_->setObjectName(QStringLiteral("RemindButton"));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(dayTabs_);
  layout->addWidget(list_, 1);
  // empty_ takes the list's place with the same stretch when a day has no programmes.
  layout->addWidget(empty_, 1);
  layout->addWidget(details_);
  layout->addWidget(buttons);

  // The tab index is also the index into days_.
  connect(dayTabs_, &QTabBar::currentChanged, this, [this](int day) { showDay(day); });
  connect(list_, &QTreeWidget::currentItemChanged, this, &ScheduleDialog::showSelected);
  // Activating a row plays the channel, not the programme, since Play always plays the shown
  // channel.
  connect(list_, &QTreeWidget::itemActivated, play_, &QPushButton::click);
  connect(play_, &QPushButton::clicked, this, [this] {
    if (channel_ && context_.play) context_.play(channel_->channelId);
  });
  connect(remind_, &QPushButton::clicked, this, [this] {
    if (const GuideProgramme* programme = selected(); programme && channel_) {
      toggleReminder(context_, *channel_, *programme);
      // Redrawn with its place kept, so the "Reminder" mark appears or goes without moving the
      // selection or scroll.
      showDay(dayTabs_->currentIndex(), true);
    }
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // A new guide or the user's choice may give the channel another guide channel.
  connect(&context_.guide, &ProgrammeGuide::guideChanged, this, [this] {
    if (!channel_) return;
    const Catalogue& catalogue = context_.model.catalogue;
    const int32_t id = channel_->channelId;
    // The channel is found again by id in the catalogue and re-matched. If it is gone, its guide
    // id becomes empty and showDay then lists nothing.
    const int at = firstInListOrder(catalogue, [id](const Channel& c) { return c.id == id; });
    channel_->guideId = at >= 0
                            ? context_.guide.guideChannelOf(context_.model, catalogue.channels[static_cast<size_t>(at)])
                            : QString();
    reload();
  });
  // Ticks arrive in timerEvent and only act while the dialog is visible with a channel.
  startTimer(kClockTickMs);
}

void ScheduleDialog::showChannel(const GuideListChannel& channel) {
  channel_ = channel;
  setWindowTitle(tr("Schedule - %1").arg(channel.name));
  reload();
}

void ScheduleDialog::reload() {
  if (!channel_) return;
  GuideStore* store = context_.guide.store();
  const qint64 now = QDateTime::currentSecsSinceEpoch();
  // Without a store, 0 is passed as the guide's last stop.
  days_ = guideDays(now, store ? store->info().lastStopUtc : 0);
  const QDate today = days_.front().date;
  // Signals are blocked so removing and adding tabs does not call showDay for every index change;
  // it is called once at the end.
  const QSignalBlocker quiet(dayTabs_);
  while (dayTabs_->count() > 0) dayTabs_->removeTab(0);
  for (const GuideDay& day : days_) dayTabs_->addTab(dayLabel(day.date, today));
  dayTabs_->setCurrentIndex(0);
  showDay(0);
}

void ScheduleDialog::showDay(int day, bool keepPlace) {
  const qint64 now = QDateTime::currentSecsSinceEpoch();
  GuideStore* store = context_.guide.store();
  programmes_.clear();
  // day is checked against days_ because a tab index can be -1 or out of range.
  if (store && channel_ && !channel_->guideId.isEmpty() && day >= 0 && day < static_cast<int>(days_.size()))
    programmes_ = store->schedule(channel_->guideId, days_[day].startUtc, days_[day].endUtc);

  // Signals are blocked so clearing and refilling does not call showSelected per row; it is called
  // once at the end.
  const QSignalBlocker quiet(list_);
  // Items are rebuilt, so the selection is remembered by the programme's start stored as text in
  // the Time column's user data; a start of 3600 is kept as "3600".
  const QString keep =
      keepPlace && list_->currentItem() ? list_->currentItem()->data(kTime, Qt::UserRole).toString() : QString();
  const int scrolled = list_->verticalScrollBar()->value();
  list_->clear();
  const int running = runningIndex(programmes_, now);
  QTreeWidgetItem* current = nullptr;
  for (size_t i = 0; i < programmes_.size(); ++i) {
    const GuideProgramme& p = programmes_[i];
    auto* item = new QTreeWidgetItem(list_);
    const bool reminded = context_.reminders && context_.reminders->has(channel_->channelId, p.startUtc);
    // On the running programme "Now" takes precedence over "Reminder".
    item->setText(kMark, static_cast<int>(i) == running ? tr("Now") : reminded ? tr("Reminder") : QString());
    item->setText(kTime, formatLocalTimeRange(p.startUtc, p.stopUtc));
    item->setText(kProgramme, programmeTitle(p));
    item->setData(kTime, Qt::UserRole, QString::number(p.startUtc));
    if (static_cast<int>(i) == running) {
      QFont bold = item->font(kProgramme);
      bold.setBold(true);
      for (int column = 0; column < list_->columnCount(); ++column) item->setFont(column, bold);
      current = item;
    }
  }
  // Shown again (the clock moved on): the user's selection and place stay.
  bool kept = false;
  for (int row = 0; !keep.isEmpty() && row < list_->topLevelItemCount(); ++row)
    if (list_->topLevelItem(row)->data(kTime, Qt::UserRole).toString() == keep) {
      current = list_->topLevelItem(row);
      kept = true;
    }
  // The running programme, else on a later day its first.
  if (!current && list_->topLevelItemCount() > 0) {
    // This is the index of the first programme starting after now. On a later day it is 0. On a
    // past day none qualify, so with 10 programmes it is 10 and min clamps it to row 9.
    const int after = static_cast<int>(std::find_if(programmes_.begin(), programmes_.end(),
                                                    [now](const GuideProgramme& p) { return p.startUtc > now; }) -
                                       programmes_.begin());
    current = list_->topLevelItem(std::min(after, list_->topLevelItemCount() - 1));
  }
  if (current) {
    list_->setCurrentItem(current);
    // Only a kept selection restores the old scroll offset. Otherwise the chosen row is scrolled
    // to the top.
    if (kept)
      list_->verticalScrollBar()->setValue(scrolled);
    else
      list_->scrollToItem(current, QAbstractItemView::PositionAtTop);
  }

  const bool none = programmes_.empty();
  list_->setVisible(!none);
  empty_->setVisible(none);
  // The message is chosen in order: no guide at all, then no guide channel for this channel, then
  // an empty day.
  if (none)
    empty_->setText(!store                        ? tr("There is no programme guide yet.")
                    : channel_->guideId.isEmpty() ? tr("The guide has no programmes for this channel.")
                                                  : tr("The guide has no programmes for this day."));
  showSelected();
}

const GuideProgramme* ScheduleDialog::selected() const {
  const int row = list_->currentItem() ? list_->indexOfTopLevelItem(list_->currentItem()) : -1;
  return row >= 0 && row < static_cast<int>(programmes_.size()) ? &programmes_[static_cast<size_t>(row)] : nullptr;
}

void ScheduleDialog::showSelected() {
  const GuideProgramme* programme = selected();
  GuideStore* store = context_.guide.store();
  details_->setPlainText(
      programme ? programmeDetailsText(*programme, store ? store->details(programme->id) : std::nullopt) : QString());
  // Play depends only on having a channel, not on a selected programme.
  play_->setEnabled(channel_.has_value());
  showReminderButton(remind_, context_, channel_ ? &*channel_ : nullptr, programme);
}

void ScheduleDialog::timerEvent(QTimerEvent* event) {
  // Today may have become yesterday; the running programme moves on.
  if (isVisible() && channel_) {
    const int day = dayTabs_->currentIndex();
    // Once now passes the end of the first day, the tabs are rebuilt to start at the new today and
    // reset to it. Otherwise the current day is redrawn in place so the marks and bold row follow
    // the clock.
    if (days_.empty() || QDateTime::currentSecsSinceEpoch() >= days_.front().endUtc)
      reload();
    else
      showDay(day, true);
  }
  QDialog::timerEvent(event);
}
