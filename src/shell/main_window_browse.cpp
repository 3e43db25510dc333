// The main window's browsing handlers: list refresh, category and filters, sorting and the
// list's rows.

#include "shell/main_window.h"

#include "browse/channel_table_model.h"
#include "browse/filter_engine.h"
#include "browse/sort/channel_sort.h"
#include "catalogue/text_codec.h"
#include "dialogs/filter_dialog.h"
#include "player/player.h"
#include "service/logo_cache.h"
#include "settings/view_settings.h"
#include "shell/category_bar.h"
#include "shell/filter_bar.h"
#include "shell/player_panel.h"
#include "shell/playlist_source_commands.h"
#include "shell/programme_now_line.h"
#include "ui/prompts.h"
#include "version.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTableView>
#include <QTimer>

namespace {

// Long enough for the window to be shown and painted after a load, short beside a user's first
// header click (which waits for ranks still being made, never for their start).
constexpr int kRanksAheadDelayMs = 250;
// How often to look whether a column's ranks are made (about 30 to 100 ms each at a million).
constexpr int kRanksAheadPollMs = 50;

// Keeps a bulk update of the list open for its lifetime, also when a handler fails midway.
class BulkUpdate {
 public:
  explicit BulkUpdate(ChannelTableModel* model) : model_(model) { model_->beginBulkUpdate(); }
  ~BulkUpdate() { model_->endBulkUpdate(); }
  BulkUpdate(const BulkUpdate&) = delete;
  BulkUpdate& operator=(const BulkUpdate&) = delete;

 private:
  ChannelTableModel* model_;
};

class BusyCursor {
 public:
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

const char* categoryTitle(uint16_t groupId) {
  switch (groupId) {
    case kGroupFavorites: return QT_TRANSLATE_NOOP("MainWindow", "Favorites");
    case kGroupTv: return QT_TRANSLATE_NOOP("MainWindow", "Tv");
    case kGroupRadio: return QT_TRANSLATE_NOOP("MainWindow", "Radio");
    case kGroupVideo: return QT_TRANSLATE_NOOP("MainWindow", "Video");
    default: return nullptr;
  }
}

int32_t highestPosition(const Catalogue& catalogue) { return static_cast<int32_t>(catalogue.channels.size()) - 1; }

}  // namespace

// ---- Refresh and filters ----

void MainWindow::refreshChannelList() {
  showChannel(nullptr);
  if (player_) player_->load(QString());
  {
    BulkUpdate bulk(channelModel_);
    channelModel_->setRowCount(0);
    showFilteredRows();
    channelTable_->setColumnWidth(ChannelTableModel::kComments, commentsWidth_);  // its first width
  }
  refillCountriesAndGenres();
}

void MainWindow::showFilteredRows() {
  CatalogueModel& model = state_.model;
  if (const char* category = categoryTitle(model.catalogue.filter.category))
    setWindowTitle(
        QStringLiteral("%1 - %2 - %3")
            .arg(QLatin1String(tellvane::kProductName), QLatin1String(tellvane::kProductVersion), tr(category)));
  categoryBar_->setCategory(model.catalogue.filter.category);
  channelModel_->setRowCount(buildVisibleIndex(model));
  filterBar_->setFiltered(anyFilterOn(model.catalogue.filter));
}

void MainWindow::refillCountriesAndGenres() {
  const Catalogue& catalogue = state_.model.catalogue;
  QStringList countries;
  countries.reserve(catalogue.countries.size());
  int remembered = 0;
  for (int i = 0; i < catalogue.countries.size(); ++i) {
    countries.append(decodeText(catalogue.countries[i].name));
    if (catalogue.filter.countryOn && catalogue.countries[i].id == static_cast<int32_t>(catalogue.filter.countryId))
      remembered = i;
  }
  QStringList genres;
  genres.reserve(catalogue.genres.size());
  for (const CatalogueName& genre : catalogue.genres) genres.append(decodeText(genre.name));

  auto refill = [](QComboBox* combo, const QStringList& items) {
    if (!combo) return;
    combo->clear();
    combo->addItems(items);
  };
  filterBar_->setCountries(countries, remembered);
  sources_->showSourceChoice();
  for (const DialogCombos& dialog : dialogCombos_) refill(dialog.countries, countries);
  for (const DialogCombos& dialog : dialogCombos_) refill(dialog.genres, genres);
}

void MainWindow::toggleFavorites() {
  ChannelFilter& filter = state_.model.catalogue.filter;
  const bool favorites = filterBar_->favoritesChecked();
  // A save that fails is shown and ends the handler where it failed.
  if (const SaveResult saved = ViewSettings(settings_).saveFavoritesCategory(favorites); !saved.ok()) {
    prompts().tell(PromptIcon::Error, saved.message());
    return;
  }
  // The drop-down keeps the category shown before, which releasing Favorites returns to.
  categoryBar_->setEnabled(!favorites);
  if (favorites) {
    filter.category = kGroupFavorites;
    filter.favorited = 1;
    clearFilters();
  } else {
    filter.category = categoryBar_->category();
    filter.favorited = 0;
    if (const SaveResult saved = ViewSettings(settings_).saveCategory(filter.category); !saved.ok()) {
      prompts().tell(PromptIcon::Error, saved.message());
      return;
    }
  }
  refreshChannelList();
}

void MainWindow::chooseCountry() {
  Catalogue& catalogue = state_.model.catalogue;
  const int p = filterBar_->countryIndex();
  // The first entry (and no entry) turns the country filter off.
  const bool on = p >= 1 && p < catalogue.countries.size();
  const int32_t id = on ? catalogue.countries[p].id : 0;
  if (const SaveResult saved = ViewSettings(settings_).saveCountry(on, id); !saved.ok()) {
    prompts().tell(PromptIcon::Error, saved.message());
    return;
  }
  catalogue.filter.countryId = static_cast<uint16_t>(id);
  catalogue.filter.countryOn = on;
  refreshChannelList();
}

void MainWindow::clearFilters() {
  ViewSettings(settings_).clearFilters();
  ChannelFilter& filter = state_.model.catalogue.filter;
  filter.nameOn = filter.countryOn = filter.genreOn = filter.bitrateOn = filter.flagsOn = false;
  refreshChannelList();
}

void MainWindow::showFilterDialog() {
  if (filterDialog_) filterDialog_->exec();
}

// ---- Sorting ----

void MainWindow::sortByName() {
  Catalogue& catalogue = state_.model.catalogue;
  sortChannels(catalogue, highestPosition(catalogue), 0, state_.sort);
  // Only the load sequences sort this way: the other text columns get their ranks while the
  // user looks at the fresh list, so that their first header click is as quick as the next.
  // Started once the list has been painted (a zero timer would run before the first paint):
  // taking the texts for it takes a moment at a million channels.
  QTimer::singleShot(kRanksAheadDelayMs, this, &MainWindow::prepareTextRanksAhead);
}

void MainWindow::prepareTextRanksAhead() {
  // One column at a time; asks again until each has its ranks.
  if (prepareTextRanks(state_.model.catalogue, state_.sort))
    QTimer::singleShot(kRanksAheadPollMs, this, &MainWindow::prepareTextRanksAhead);
}

void MainWindow::sortByColumn(int column) {
  if (channelModel_->rows() == 0 || column >= ChannelTableModel::kSortColumnCount) return;
  BusyCursor busy;
  BulkUpdate bulk(channelModel_);
  Catalogue& catalogue = state_.model.catalogue;
  sortChannels(catalogue, highestPosition(catalogue), static_cast<uint32_t>(column), state_.sort);
  refreshChannelList();
}

// ---- Rows and selection ----

int MainWindow::currentRow() const {
  const QModelIndexList rows = channelTable_->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.first().row();
}

void MainWindow::updateSelection(bool selected) {
  loadChannel(selected ? channelModel_->channel(currentRow()) : nullptr);
}

void MainWindow::loadChannel(const Channel* c) {
  showChannel(c);
  if (c) {
    // A video pauses where a live channel stops.
    const bool video = state_.model.catalogue.filter.category == kGroupVideo;
    // A playlist channel's stream may need the headers its playlist gave (user agent, referrer).
    const auto kept = state_.model.attributes.find(c->id);
    const StreamHeaders headers = kept != state_.model.attributes.end() ? kept->second.headers : StreamHeaders{};
    if (player_) player_->load(decodeText(c->url), video ? StopAction::Pause : StopAction::Stop, headers);
    rememberChannel(c->id);
  } else {
    if (player_) player_->load(QString());
  }
}

void MainWindow::showChannel(const Channel* c) {
  playerPanel_->setChannelName(c ? decodeText(c->name) : QString());
  shownLogo_.clear();
  if (c && logos_) {
    const auto found = state_.model.attributes.find(c->id);
    if (found != state_.model.attributes.end()) shownLogo_ = found->second.tvgLogo;
  }
  playerPanel_->setChannelLogo(shownLogo_.isEmpty() ? QPixmap() : logos_->logo(shownLogo_));
  if (programmeLine_) programmeLine_->showChannel(c);
}

void MainWindow::playCurrent() {
  updateSelection(true);
  if (player_) player_->play();
}

void MainWindow::playChannel(int32_t channelId) {
  for (int row = 0; row < channelModel_->rows(); ++row) {
    if (const Channel* c = channelModel_->channel(row); c && c->id == channelId) {
      channelTable_->selectRow(row);
      channelTable_->scrollTo(channelModel_->index(row, 0));
      playCurrent();
      return;
    }
  }
  const Catalogue& catalogue = state_.model.catalogue;
  const int at = firstInListOrder(catalogue, [channelId](const Channel& c) { return c.id == channelId; });
  if (at < 0) return;
  channelTable_->clearSelection();
  loadChannel(&catalogue.channels[static_cast<size_t>(at)]);
  if (player_) player_->play();
}

void MainWindow::stepChannel(RowStep step) {
  const int row = neighbourRow(channelModel_->rows(), currentRow(), step);
  if (row < 0) return;
  const bool wasPlaying = currentRow() >= 0 && playbackUnderWay(playerState_);
  channelTable_->selectRow(row);
  channelTable_->scrollTo(channelModel_->index(row, 0), QAbstractItemView::EnsureVisible);
  if (wasPlaying && player_) player_->play();
}
