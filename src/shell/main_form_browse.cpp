// The main window's browsing handlers: list refresh, category and filters, sorting, the list's
// rows and channel menu, and the search.

#include "shell/main_form.h"

#include "app/prompts.h"
#include "app/version.h"
#include "browse/channel_list_model.h"
#include "browse/filter_engine.h"
#include "browse/filter_form.h"
#include "browse/find_dialog.h"
#include "browse/search_scan.h"
#include "browse/sorting.h"
#include "catalogue/text_codec.h"
#include "shell/glow_button.h"
#include "shell/link_label.h"
#include "shell/player_port.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QUrl>

namespace {

// Keeps a bulk update of the list open for its lifetime, also when a handler fails midway.
class BulkUpdate {
 public:
  explicit BulkUpdate(ChannelListModel* model) : model_(model) { model_->beginBulkUpdate(); }
  ~BulkUpdate() { model_->endBulkUpdate(); }
  // Not copyable, so each beginBulkUpdate is matched by exactly one endBulkUpdate.
  BulkUpdate(const BulkUpdate&) = delete;
  BulkUpdate& operator=(const BulkUpdate&) = delete;

 private:
  ChannelListModel* model_;
};

// Shows the wait cursor for its scope and restores it on every way out of that scope.
class BusyCursor {
 public:
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

// Only these four groups name a category. Any other id returns nullptr and leaves the window title
// as it is.
const char* CategoryTitle(uint16_t groupId) {
  switch (groupId) {
    case kGroupFavorites: return "Favorites";
    case kGroupTv: return "Tv";
    case kGroupRadio: return "Radio";
    case kGroupVideo: return "Video";
    default: return nullptr;
  }
}

// Index of the last channel: 10 channels give 9, and none gives -1.
int32_t HighestPosition(const TInfo& info) { return static_cast<int32_t>(info.channels.size()) - 1; }

}  // namespace

// ---- Refresh and filters ----

void T_mainForm::RefreshChannelList() {
  // Rebuilding the rows drops the selection, so the label, the player address and the caption are
  // reset to the no-channel state.
  setChannelLabel(QString());
  if (player_) player_->setUrl(QString());
  setStartCaption(QStringLiteral("STOP CHANNEL"));
  {
    // The inner block ends the bulk update before the combos are refilled.
    BulkUpdate bulk(channelModel_);
    channelModel_->setRowCount(0);
    BuildVisibleIndex();
    MainAdvListView->setColumnWidth(ChannelListModel::kComments, 110);
  }
  refillCountriesAndGenres();
}

void T_mainForm::BuildVisibleIndex() {
  CatalogueModel& model = appState().model;
  if (const char* category = CategoryTitle(model.info.filter.group_id))
    setWindowTitle(QStringLiteral("%1 - %2 - %3")
                       .arg(QLatin1String(tellvane::kProductName), QLatin1String(tellvane::kProductVersion),
                            QLatin1String(category)));
  // The free function builds the visible index and returns its row count.
  channelModel_->setRowCount(::BuildVisibleIndex(model));
  const bool filtered = AnyFilterOn(model.info.filter);
  // Exactly one of the two labels shows: "clear filter" while any filter is on, the right-click
  // hint otherwise.
  ClearFilterLabel->setVisible(filtered);
  RightClickLabel->setVisible(!filtered);
}

void T_mainForm::refillCountriesAndGenres() {
  const TInfo& info = appState().model.info;
  QStringList countries;
  countries.reserve(info.countries.size());
  // Stays 0 when no country filter is set or its id is not in the list.
  int remembered = 0;
  for (int i = 0; i < info.countries.size(); ++i) {
    countries.append(DecodeText(info.countries[i].name));
    if (info.filter.country_flag && info.countries[i].id == static_cast<int32_t>(info.filter.country_id))
      remembered = i;
  }
  QStringList genres;
  genres.reserve(info.genres.size());
  for (const Tgenre& genre : info.genres) genres.append(DecodeText(genre.name));

  auto refill = [](QComboBox* combo, const QStringList& items) {
    if (!combo) return;
    combo->clear();
    combo->addItems(items);
  };
  refill(CountriesAdvComboBox, countries);
  // The same lists go to each dialog's combos. A null combo is skipped by refill.
  for (const DialogCombos& dialog : dialogCombos_) refill(dialog.countries, countries);
  // With no countries, the count is 0 and no entry is selected (-1).
  CountriesAdvComboBox->setCurrentIndex(remembered < CountriesAdvComboBox->count() ? remembered : -1);
  for (const DialogCombos& dialog : dialogCombos_) refill(dialog.genres, genres);
}

void T_mainForm::FavoritesAdvGlowButtonClick() {
  TFilter& filter = appState().model.info.filter;
  // Checked: favourites are stored as the selected group and filter, and the other filters are
  // cleared. Unchecked: both settings are deleted and the view returns to Tv.
  if (FavoritesAdvGlowButton->isChecked()) {
    settings_.write_reg_integer(kViewKeyPath, QStringLiteral("selected"), kGroupFavorites);
    settings_.write_reg_integer(kViewKeyPath, QStringLiteral("favorited"), 1);
    filter.group_id = kGroupFavorites;
    filter.favorited = 1;
    ClearFilterLabelClick();
  } else {
    settings_.delete_reg(kViewKeyPath, QStringLiteral("selected"));
    settings_.delete_reg(kViewKeyPath, QStringLiteral("favorited"));
    filter.group_id = kGroupTv;
    filter.favorited = 0;
  }
  RefreshChannelList();
}

void T_mainForm::CountryALComboBoxChange() {
  TInfo& info = appState().model.info;
  const int p = CountriesAdvComboBox->currentIndex();
  // Index 0, or one outside the countries, turns the country filter off and deletes its flag. Only
  // indexes 1 and up select a country.
  if (p < 1 || p >= info.countries.size()) {
    settings_.delete_reg(kViewKeyPath, QStringLiteral("country_f"));
    info.filter.country_id = 0;
    info.filter.country_flag = false;
  } else {
    const int32_t id = info.countries[p].id;
    settings_.write_reg_integer(kViewKeyPath, QStringLiteral("country_f"), 1);
    settings_.write_reg_integer(kViewKeyPath, QStringLiteral("country"), id);
    // The id is narrowed to the filter's 16-bit field.
    info.filter.country_id = static_cast<uint16_t>(id);
    info.filter.country_flag = true;
  }
  RefreshChannelList();
}

void T_mainForm::ClearFilterLabelClick() {
  // Only the five flag entries are deleted, so stored values such as "country" stay.
  for (const char* name : {"name_f", "country_f", "genre_f", "bitrate_f", "flag_f"})
    settings_.delete_reg(kViewKeyPath, QLatin1String(name));
  TFilter& filter = appState().model.info.filter;
  filter.name_flag = filter.country_flag = filter.genre_flag = filter.bitrate_flag = filter.flag_flag = false;
  RefreshChannelList();
}

void T_mainForm::FilterAdvGlowButtonClick() {
  // Runs the filter form modally, and does nothing when there is none.
  if (filterForm_) filterForm_->exec();
}

// ---- Sorting ----

void T_mainForm::SortByName() {
  TInfo& info = appState().model.info;
  SortChannels(info, HighestPosition(info), 0, appState().sort);
}

void T_mainForm::MainAdvListViewColumnClick(int column) {
  // With no rows, there is nothing to sort and no refresh.
  if (channelModel_->rows() == 0) return;
  BusyCursor busy;
  // Held across both the sort and the refresh.
  BulkUpdate bulk(channelModel_);
  TInfo& info = appState().model.info;
  // The clicked column is the sort key, over all channels from position 0 to the last.
  SortChannels(info, HighestPosition(info), static_cast<uint32_t>(column), appState().sort);
  RefreshChannelList();
}

// ---- Rows, selection and the channel menu ----

int T_mainForm::currentRow() const {
  const QModelIndexList rows = MainAdvListView->selectionModel()->selectedRows();
  // The first selected row, or -1 when none is selected.
  return rows.isEmpty() ? -1 : rows.first().row();
}

QString T_mainForm::get_homepage(int row) const {
  const TItem* c = channelModel_->channel(row);
  return c ? DecodeText(c->homepage) : QString();
}

QString T_mainForm::get_name(int row) const {
  const TItem* c = channelModel_->channel(row);
  return c ? DecodeText(c->name) : QString();
}

bool T_mainForm::is_favorited(int row) const {
  const TItem* c = channelModel_->channel(row);
  return c && c->favorited == 1;
}

void T_mainForm::set_favorited(int row, bool flag) {
  // Maps a list row to its index in info.channels. A negative result means the row has no channel.
  const int at = channelModel_->position(row);
  if (at < 0) return;
  TItem& c = appState().model.info.channels[static_cast<size_t>(at)];
  // Adding changes no visible row, so the list is not rebuilt.
  if (flag) {
    c.favorited = 1;
    return;
  }
  c.favorited = 0;
  RefreshChannelList();  // in the Favorites category the channel leaves the list at once
}

void T_mainForm::MainAdvListViewSelectItem(int /*row*/, bool selected) {
  // Looks up the current selection; the row argument is ignored.
  const TItem* c = selected ? channelModel_->channel(currentRow()) : nullptr;
  if (c) {
    setChannelLabel(DecodeText(c->name));
    if (player_) player_->setUrl(DecodeText(c->url));
    setStartCaption(QStringLiteral("START CHANNEL"));
  } else {
    setChannelLabel(QString());
    if (player_) player_->setUrl(QString());
    setStartCaption(QStringLiteral("STOP CHANNEL"));
  }
}

void T_mainForm::MainAdvListViewDblClick() {
  // Selecting first hands the channel's address to the player before play is pressed.
  MainAdvListViewSelectItem(currentRow(), true);
  if (player_) player_->PlayAdvToolButtonClick();
}

void T_mainForm::Watch1Click() { MainAdvListViewDblClick(); }

void T_mainForm::Homepage1Click() {
  const QString homepage = get_homepage(currentRow());
  if (homepage.isEmpty()) return;
  // The address comes from the downloaded catalogue: only web pages are handed to the desktop,
  // never local files, launchers or other schemes a handler would run.
  const QUrl url = QUrl::fromUserInput(homepage);
  // fromUserInput reads a bare host name as an http address. The scheme is compared in lower case,
  // and an address without a host is refused.
  const QString scheme = url.scheme().toLower();
  if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty())
    prompts().openUrl(url);
}

void T_mainForm::MainAdvListViewRightClickCell(int row, int /*column*/) {
  // Every item starts disabled, so a click on no row leaves the whole menu off.
  for (QAction* item : {Watch1, AddtoFavorites1, Homepage1, Rate1->menuAction(), Flag1->menuAction(), Update1,
                        RemoveChannel1})
    item->setEnabled(false);
  const int current = currentRow();
  const TItem* c = channelModel_->channel(current);
  if (row < 0 || !c) return;

  Watch1->setEnabled(true);
  // In the favourites view, "remove" replaces "add". Elsewhere, "add" is disabled for a channel
  // that is already a favourite.
  if (appState().model.info.filter.favorited != 0) {
    AddtoFavorites1->setVisible(false);
    RemovefromFavorites1->setVisible(true);
  } else {
    AddtoFavorites1->setVisible(true);
    RemovefromFavorites1->setVisible(false);
    AddtoFavorites1->setEnabled(!is_favorited(current));
  }
  Homepage1->setEnabled(!c->homepage.isEmpty());
  Update1->setEnabled(true);
  // usdef == 1 marks a channel that can be removed but not rated or flagged.
  const bool userChannel = c->usdef == 1;
  Rate1->menuAction()->setEnabled(!userChannel);
  Flag1->menuAction()->setEnabled(!userChannel);
  RemoveChannel1->setEnabled(userChannel);
}

// ---- Search ----

void T_mainForm::SearchAdvGlowButtonClick() {
  // Each opening from the button restarts the search position at 0.
  search_pos = 0;
  FindDialog_->showOrRaise();
}

void T_mainForm::FindDialogFind() {
  const QString text = FindDialog_->findText();
  const bool down = FindDialog_->downOption();
  // Searches the visible rows from search_pos, with the dialog's case and direction options.
  const int row = FindChannelRow(appState().model, channelModel_->rows(), search_pos, text, FindDialog_->matchCase(),
                                 down);
  // When nothing matches, the user is told and the selection stays as it was.
  if (row < 0) {
    prompts().tell(PromptIcon::Information, QStringLiteral("Could not find \"%1\"").arg(text));
    return;
  }
  // Clearing first leaves only the found row selected. It is then scrolled into view and given
  // focus.
  MainAdvListView->clearSelection();
  MainAdvListView->selectRow(row);
  MainAdvListView->scrollTo(channelModel_->index(row, 0), QAbstractItemView::EnsureVisible);
  MainAdvListView->setFocus();
  search_pos = down ? row - 1 : row + 1;
}
