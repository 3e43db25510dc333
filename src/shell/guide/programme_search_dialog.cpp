/*
 * A title search over the guide store. Typing restarts a single-shot timer, and search queries the
 * store and fills the tree and the hits_ vector in the same order. prepare rebuilds the map from
 * guide channel id to list channel and the guide's own channel names before searching. It runs
 * when the dialog is opened or, while the dialog is visible, when the guide changes. selected maps
 * the tree's current row back into hits_, and showSelected sets Play and the reminder button from
 * it.
 */
#include "shell/guide/programme_search_dialog.h"

#include "guide/guide_time.h"
#include "guide/programme_guide.h"
#include "shell/guide/guide_days.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Typing searches once the user pauses this long.
constexpr int kTypingPauseMs = 250;
// How many favourites or rows are matched to guide channels for the hits.
constexpr int kLookupChannels = 5000;

}  // namespace

ProgrammeSearchDialog::ProgrammeSearchDialog(GuideViewContext context, std::function<std::vector<int32_t>()> candidates,
                                             QWidget* parent)
    : QDialog(parent), context_(context), candidates_(std::move(candidates)) {
  setObjectName(QStringLiteral("ProgrammeSearchDialog"));
  setWindowTitle(tr("Search Programmes"));
  resize(720, 480);

  text_ = new QLineEdit(this);
  text_->setObjectName(QStringLiteral("ProgrammeSearchText"));
  text_->setAccessibleName(QStringLiteral("Title"));
  text_->setPlaceholderText(tr("Title"));
  text_->setClearButtonEnabled(true);

  results_ = new QTreeWidget(this);
  results_->setObjectName(QStringLiteral("ProgrammeSearchResults"));
  results_->setAccessibleName(QStringLiteral("Programmes found"));
  results_->setRootIsDecorated(false);
  results_->setUniformRowHeights(true);
  results_->setHeaderLabels({tr("Channel"), tr("Day"), tr("Time"), tr("Title")});
  results_->header()->setStretchLastSection(true);
  results_->setColumnWidth(kChannel, 170);
  results_->setColumnWidth(kDay, 100);
  results_->setColumnWidth(kTime, 110);

  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("ProgrammeSearchStatus"));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  play_ = buttons->addButton(tr("Play"), QDialogButtonBox::ActionRole);
  play_->setObjectName(QStringLiteral("PlayButton"));
  play_->setAutoDefault(false);
  remind_ = buttons->addButton(tr("Remind me"), QDialogButtonBox::ActionRole);
  remind_->setObjectName(QStringLiteral("RemindButton"));
  remind_->setAutoDefault(false);
  // Auto-default is turned off on every button, Close included, so Return in the title box reaches
  // returnPressed instead of clicking a button.
  for (QAbstractButton* button : buttons->buttons())
    if (auto* push = qobject_cast<QPushButton*>(button)) push->setAutoDefault(false);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  layout->addWidget(results_, 1);
  layout->addWidget(status_);
  layout->addWidget(buttons);

  pause_.setSingleShot(true);
  pause_.setInterval(kTypingPauseMs);
  connect(&pause_, &QTimer::timeout, this, &ProgrammeSearchDialog::search);
  // Each edit restarts the timer. Typing "news" quickly therefore runs a single search 250 ms
  // after the last key.
  connect(text_, &QLineEdit::textEdited, &pause_, qOverload<>(&QTimer::start));
  // Return searches at once without waiting for the pause. It then moves focus to the results so
  // the arrow keys and Return act on hits.
  connect(text_, &QLineEdit::returnPressed, this, [this] {
    search();
    if (results_->topLevelItemCount() > 0) results_->setFocus();
  });
  connect(results_, &QTreeWidget::currentItemChanged, this, &ProgrammeSearchDialog::showSelected);
  // Activating a row, by double click or Return in the tree, goes through Play. A hit without a
  // list channel plays nothing, since the lambda checks for one.
  connect(results_, &QTreeWidget::itemActivated, play_, &QPushButton::click);
  connect(play_, &QPushButton::clicked, this, [this] {
    if (const Hit* hit = selected(); hit && hit->channel && context_.play) context_.play(hit->channel->channelId);
  });
  connect(remind_, &QPushButton::clicked, this, [this] {
    if (const Hit* hit = selected(); hit && hit->channel) toggleReminder(context_, *hit->channel, hit->programme);
    // Refreshed so the caption turns to "Cancel reminder" or back after the toggle.
    showSelected();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Only a visible dialog re-prepares. A hidden one is brought up to date when showSearch calls
  // prepare on its next opening.
  connect(&context_.guide, &ProgrammeGuide::guideChanged, this, [this] {
    if (isVisible()) prepare();
  });
  showSelected();
}

void ProgrammeSearchDialog::prepare() {
  // byGuideId keys the matched channels by guide channel id, so each hit's channel id finds its
  // list channel in a single lookup. Without a candidates function an empty list is passed.
  channels_ =
      byGuideId(channelsWithGuide(context_.guide, context_.model, candidates_ ? candidates_() : std::vector<int32_t>{},
                                  kLookupChannels, kLookupChannels));
  guideNames_.clear();
  if (GuideStore* store = context_.guide.store())
    for (const GuideChannel& channel : store->channels())
      guideNames_.insert(channel.id, channel.displayNames.empty() ? channel.id : channel.displayNames.front().name);
  search();
  text_->setFocus();
  text_->selectAll();
}

void ProgrammeSearchDialog::search() {
  // A pending pause is stopped so that Return or prepare is not followed by a second identical
  // search.
  pause_.stop();
  hits_.clear();
  results_->clear();
  GuideStore* store = context_.guide.store();
  // simplified trims and collapses whitespace, so "  news   at " searches "news at" and a box of
  // only spaces counts as empty.
  const QString text = text_->text().simplified();
  if (!store) {
    status_->setText(tr("There is no programme guide yet."));
    showSelected();
    return;
  }
  const qint64 now = QDateTime::currentSecsSinceEpoch();
  const QDate today = QDateTime::fromSecsSinceEpoch(now).toLocalTime().date();
  // searchTitles is asked for hits from now on, at most kSearchHitLimit of them.
  for (GuideSearchHit& found : store->searchTitles(text, now, kSearchHitLimit)) {
    Hit hit{std::nullopt, std::move(found.programme)};
    // A hit whose guide channel no candidate maps to keeps no channel. It is shown under the
    // guide's name, or the raw guide id as a last resort.
    if (const auto channel = channels_.constFind(found.channelId); channel != channels_.cend()) hit.channel = *channel;
    auto* item = new QTreeWidgetItem(results_);
    item->setText(kChannel, hit.channel ? hit.channel->name : guideNames_.value(found.channelId, found.channelId));
    item->setText(kDay, dayLabel(QDateTime::fromSecsSinceEpoch(hit.programme.startUtc).toLocalTime().date(), today));
    item->setText(kTime, formatLocalTimeRange(hit.programme.startUtc, hit.programme.stopUtc));
    item->setText(kTitle, programmeTitle(hit.programme));
    // hits_ grows in the same order as the tree's rows, which selected relies on.
    hits_.push_back(std::move(hit));
  }
  const int count = static_cast<int>(hits_.size());
  // Empty text shows no status even when the store returned hits. Reaching the limit means there
  // may be more, so 300 hits read "The first 300 programmes found."
  status_->setText(text.isEmpty()            ? QString()
                   : count == 0              ? tr("No programme found.")
                   : count == 1              ? tr("1 programme found.")
                   : count < kSearchHitLimit ? tr("%n programmes found.", nullptr, count)
                                             : tr("The first %n programmes found.", nullptr, count));
  // Selecting the first hit lets Play and Remind me act without further clicks.
  if (count > 0) results_->setCurrentItem(results_->topLevelItem(0));
  showSelected();
}

const ProgrammeSearchDialog::Hit* ProgrammeSearchDialog::selected() const {
  // The tree's top-level row index maps straight into hits_. It is -1 without a current item,
  // which yields null.
  const int row = results_->currentItem() ? results_->indexOfTopLevelItem(results_->currentItem()) : -1;
  return row >= 0 && row < static_cast<int>(hits_.size()) ? &hits_[static_cast<size_t>(row)] : nullptr;
}

void ProgrammeSearchDialog::showSelected() {
  const Hit* hit = selected();
  // Play needs a list channel. The reminder button is also given a null channel then, which leaves
  // it disabled.
  play_->setEnabled(hit && hit->channel);
  showReminderButton(remind_, context_, hit && hit->channel ? &*hit->channel : nullptr,
                     hit ? &hit->programme : nullptr);
}
