/*
 * Shows the programme grid in a dialog over a week of local days, with a details text and Now,
 * Play and Remind me buttons. reload asks candidates_ for catalogue positions, loadGridRows keeps
 * those with a guide channel and fetches their programmes from the store, and the grid takes the
 * rows. Each selection change refills the details and button states through showSelected. A
 * guideChanged signal reloads only while the dialog is visible.
 */
#include "shell/guide/guide_grid_dialog.h"

#include "guide/programme_guide.h"
#include "shell/guide/guide_days.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

std::vector<GuideGridRow> loadGridRows(const GuideViewContext& context, const std::vector<int32_t>& candidates,
                                       qint64 fromUtc, qint64 toUtc) {
  std::vector<GuideGridRow> rows;
  GuideStore* store = context.guide.store();
  if (!store) return rows;
  // Caps the grid at kGridChannels channels, scanning the default number of positions.
  std::vector<GuideListChannel> channels = channelsWithGuide(context.guide, context.model, candidates, kGridChannels);
  QStringList ids;
  ids.reserve(static_cast<qsizetype>(channels.size()));
  for (const GuideListChannel& channel : channels) ids << channel.guideId;
  // The pairing below takes the i-th list for the i-th channel, so the store's answer has to
  // follow ids in order and count.
  std::vector<std::vector<GuideProgramme>> programmes = store->programmes(ids, fromUtc, toUtc);
  rows.reserve(channels.size());
  for (size_t i = 0; i < channels.size(); ++i) rows.push_back({std::move(channels[i]), std::move(programmes[i])});
  return rows;
}

GuideGridDialog::GuideGridDialog(GuideViewContext context, std::function<std::vector<int32_t>()> candidates,
                                 QWidget* parent)
    : QDialog(parent), context_(context), candidates_(std::move(candidates)) {
  setObjectName(QStringLiteral("GuideGridDialog"));
  setWindowTitle(tr("Programme Guide"));
  resize(980, 600);

  grid_ = new GuideGrid(this);
  details_ = new QLabel(this);
  details_->setObjectName(QStringLiteral("GuideGridDetails"));
  details_->setWordWrap(true);
  details_->setTextFormat(Qt::PlainText);
  details_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  details_->setMinimumHeight(details_->fontMetrics().lineSpacing() * 4);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  auto* now = buttons->addButton(tr("Now"), QDialogButtonBox::ActionRole);
  now->setObjectName(QStringLiteral("NowButton"));
  // Off, so focusing one of these buttons does not make it the one Return presses.
  now->setAutoDefault(false);
  play_ = buttons->addButton(tr("Play"), QDialogButtonBox::ActionRole);
  play_->setObjectName(QStringLiteral("PlayButton"));
  play_->setAutoDefault(false);
  remind_ = buttons->addButton(tr("Remind me"), QDialogButtonBox::ActionRole);
  remind_->setObjectName(QStringLiteral("RemindButton"));
  remind_->setAutoDefault(false);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(grid_, 1);
  layout->addWidget(details_);
  layout->addWidget(buttons);

  connect(grid_, &GuideGrid::selectionChanged, this, &GuideGridDialog::showSelected);
  // Return, Enter or a double click in the grid plays through the context, when it offers a play
  // function.
  connect(grid_, &GuideGrid::playRequested, this, [this](int32_t channelId) {
    if (context_.play) context_.play(channelId);
  });
  connect(now, &QPushButton::clicked, this, [this] {
    grid_->goToNow();
    grid_->setFocus();
  });
  connect(play_, &QPushButton::clicked, this, [this] {
    if (const GuideGridRow* row = grid_->selectedRow(); row && context_.play) context_.play(row->channel.channelId);
  });
  connect(remind_, &QPushButton::clicked, this, [this] {
    const GuideGridRow* row = grid_->selectedRow();
    const GuideProgramme* programme = grid_->selectedProgramme();
    // With no programme selected, the click only refreshes the details and buttons.
    if (row && programme) toggleReminder(context_, row->channel, *programme);
    showSelected();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(&context_.guide, &ProgrammeGuide::guideChanged, this, [this] {
    // A hidden dialog ignores guide changes.
    if (isVisible()) reload();
  });
}

void GuideGridDialog::reload() {
  // A week of local days from today's midnight.
  const QDate today = QDateTime::currentDateTime().date();
  const qint64 from = localDay(today).startUtc;
  const qint64 to = localDay(today.addDays(kGridDays)).startUtc;
  std::vector<GuideGridRow> rows =
      loadGridRows(context_, candidates_ ? candidates_() : std::vector<int32_t>{}, from, to);
  const bool none = rows.empty();
  grid_->setRows(std::move(rows), from, to);
  // With rows, setRows already filled the details through the selection signal; with none nothing
  // is selected, so the message set here stays. It tells a missing guide from one with no matching
  // channels.
  if (none)
    details_->setText(context_.guide.store()
                          ? tr("The guide has no programmes for the favourites or the channels shown.")
                          : tr("There is no programme guide yet."));
  grid_->setFocus();
}

void GuideGridDialog::showSelected() {
  const GuideGridRow* row = grid_->selectedRow();
  const GuideProgramme* programme = grid_->selectedProgramme();
  GuideStore* store = context_.guide.store();
  if (row && programme)
    details_->setText(row->channel.name + QStringLiteral(" - ") +
                      programmeDetailsText(*programme, store ? store->details(programme->id) : std::nullopt));
  else
    details_->setText(row ? row->channel.name : QString());
  // Play needs only a row; the reminder button gets the row's channel and the programme, either of
  // which may be null.
  play_->setEnabled(row != nullptr);
  showReminderButton(remind_, context_, row ? &row->channel : nullptr, programme);
}
