/*
 * Shows, under the player, the guide's current and next programme for one channel, with a small
 * bar for the minutes elapsed. showChannel stores a copy of the channel and calls refresh. refresh
 * asks the guide store for now-and-next at the current second, fills the two eliding labels and
 * the bar, then arms a single-shot timer for the next moment the text would change. A guide change
 * also triggers refresh, and with no programme either now or next the whole line hides.
 */
#include "shell/programme_now_line.h"

#include "guide/guide_time.h"
#include "guide/programme_guide.h"
#include "ui/window_style.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <algorithm>

namespace {

// A label that shows as much of its text as fits, ending in "…"; the whole text is its tool tip.
class ElidingLabel : public QLabel {
 public:
  // Plain text keeps guide titles from being read as markup; the horizontal Ignored policy lets
  // the layout give the label less room than its full text needs, and elide then cuts the text to
  // whatever width it gets.
  explicit ElidingLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);  // titles come from the guide: text, never markup
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setMinimumWidth(0);
  }
  void setWholeText(const QString& text) {
    whole_ = text;
    setToolTip(text);
    elide();
  }

 protected:
  // Re-elides on every size change, so a widened label shows more of the stored whole text again.
  void resizeEvent(QResizeEvent* event) override {
    QLabel::resizeEvent(event);
    elide();
  }

 private:
  void elide() { setText(fontMetrics().elidedText(whole_, Qt::ElideRight, width())); }
  QString whole_;
};

// The plural form follows the total minutes and elapsed fills %1; for example 12 minutes into a
// 30-minute programme gives "12 of 30 min" in English.
QString minutesText(qint64 elapsed, qint64 total) {
  const int minutes = static_cast<int>(total);
  return QCoreApplication::translate("ProgrammeNowLine", "%1 of %n min", nullptr, minutes).arg(elapsed);
}

}  // namespace

ProgrammeNowLine::ProgrammeNowLine(ProgrammeGuide& guide, const CatalogueModel& model, QWidget* parent)
    : QWidget(parent), guide_(guide), model_(model) {
  setObjectName(QStringLiteral("ProgrammeNowPanel"));
  auto* now = new ElidingLabel(this);
  now->setObjectName(QStringLiteral("ProgrammeNowLabel"));
  now->setAccessibleName(QStringLiteral("Now playing programme"));
  now_ = now;
  progress_ = new QProgressBar(this);
  progress_->setObjectName(QStringLiteral("ProgrammeProgressBar"));
  progress_->setAccessibleName(QStringLiteral("Programme progress"));
  progress_->setTextVisible(false);
  progress_->setFixedSize(48, 6);
  auto* next = new ElidingLabel(this);
  next->setObjectName(QStringLiteral("ProgrammeNextLabel"));
  next->setAccessibleName(QStringLiteral("Next programme"));
  next_ = next;
  for (QLabel* label : {now_, next_}) {
    WindowStyle::setForeground(label, WindowStyle::playerText());
    WindowStyle::setFixedHeightForText(label, 17);
  }

  // One line, so the video keeps its room: now (the wider share), the bar, next.
  auto* line = new QHBoxLayout(this);
  line->setContentsMargins(0, 0, 0, 0);
  line->setSpacing(8);
  line->addWidget(now_, 3);
  line->addWidget(progress_, 0, Qt::AlignVCenter);
  line->addWidget(next_, 2);

  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);  // a programme ends on its second
  connect(&timer_, &QTimer::timeout, this, &ProgrammeNowLine::refresh);
  connect(&guide_, &ProgrammeGuide::guideChanged, this, &ProgrammeNowLine::refresh);
  // Stays hidden until refresh finds guide data for a channel.
  hide();
}

void ProgrammeNowLine::showChannel(const Channel* channel) {
  if (channel)
    channel_ = *channel;
  else
    channel_.reset();
  refresh();
}

void ProgrammeNowLine::refresh() {
  timer_.stop();
  const qint64 at = QDateTime::currentSecsSinceEpoch();
  NowAndNext answer;
  // Without a channel, a guide store, or a guide id mapped for the channel, answer stays empty and
  // the line hides.
  if (channel_ && guide_.store()) {
    const QString id = guide_.guideChannelOf(model_, *channel_);
    if (!id.isEmpty()) answer = guide_.store()->nowAndNext({id}, at).front();
  }
  if (!answer.now && !answer.next) {
    hide();
    return;
  }

  // Times in the user's own format (the window's default locale is C, for numbers).
  const QLocale locale = QLocale::system();
  auto* now = static_cast<ElidingLabel*>(now_);
  auto* next = static_cast<ElidingLabel*>(next_);
  qint64 change = 0;  // when the line shows something else
  if (const std::optional<GuideProgramme>& on = answer.now) {
    const QString range = formatLocalTimeRange(on->startUtc, on->stopUtc, locale);
    // The length in minutes is rounded up and at least 1: 1800 s gives 30, 1801 s gives 31, and a
    // zero-length entry gives 1, so the bar's range is never empty.
    const qint64 total = std::max<qint64>(1, (on->stopUtc - on->startUtc + 59) / 60);
    // Counts whole minutes since the start, clamped so that a clock before the start shows 0 and
    // one after the stop shows a full bar.
    const qint64 elapsed = std::clamp<qint64>((at - on->startUtc) / 60, 0, total);
    now->setWholeText(QStringLiteral("%1  %2").arg(range, on->title));
    now->setAccessibleDescription(QStringLiteral("%1, %2, %3").arg(on->title, range, minutesText(elapsed, total)));
    progress_->setRange(0, static_cast<int>(total));
    progress_->setValue(static_cast<int>(elapsed));
    progress_->setToolTip(minutesText(elapsed, total));
    progress_->setAccessibleDescription(minutesText(elapsed, total));
    progress_->show();
    // The next whole-minute mark from the start, capped at the stop: a programme started at 1000
    // and viewed at 1130 gives elapsed 2 and change 1180, the moment the count reads 3.
    change = std::min(on->stopUtc, on->startUtc + (elapsed + 1) * 60);
  } else {
    now->setWholeText(tr("No programme now"));
    now->setAccessibleDescription(now->toolTip());
    progress_->hide();
    // Reached only when next is set, because both empty returned above; the line changes when that
    // programme starts.
    change = answer.next->startUtc;
  }
  if (const std::optional<GuideProgramme>& coming = answer.next) {
    next->setWholeText(tr("Next: %1").arg(coming->title));
    next->setAccessibleDescription(
        QStringLiteral("%1, %2").arg(coming->title, formatLocalTimeRange(coming->startUtc, coming->stopUtc, locale)));
  } else {
    next->setWholeText(QString());
    next->setAccessibleDescription(tr("None"));
  }
  show();
  // Milliseconds until change; a moment already passed gives a negative wait, which the clamp
  // turns into 0 so the timer fires at once.
  const qint64 wait = change * 1000 - QDateTime::currentMSecsSinceEpoch();
  // At most an hour at a time: the line looks again then (the clock may have been changed).
  timer_.start(static_cast<int>(std::clamp<qint64>(wait, 0, 3600 * 1000)));
}
