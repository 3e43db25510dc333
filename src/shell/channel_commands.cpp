/*
 * Runs the channel menu's commands and the Add button against the window's list. Each command
 * reads the current row through currentRow_ and maps it through the table model to a channel. It
 * then asks or tells through prompts(), changes the model and saves the changed user file through
 * DataSequences. Add and Update need setDialog to have been called first. Removing a channel or
 * clearing a favourite mark refills the list through the window hooks.
 */
#include "shell/channel_commands.h"

#include "browse/channel_table_model.h"
#include "editor/channel_actions.h"
#include "editor/channel_dialog.h"
#include "editor/user_channel_edit.h"
#include "shell/channel_menu.h"
#include "shell/data_sequences.h"
#include "ui/main_window_hooks.h"
#include "ui/prompts.h"

#include <QUrl>
#include <utility>

ChannelCommands::ChannelCommands(CatalogueModel& model, ChannelMenu& menu, const ChannelTableModel& rows,
                                 CurrentRowFunction currentRow, const SettingsStore& settings, DataSequences& sequences, MainWindowHooks& window,
                                 QObject* parent)
    : QObject(parent),
      model_(model),
      menu_(menu),
      rows_(rows),
      currentRow_(std::move(currentRow)),
      settings_(settings),
      sequences_(sequences),
      window_(window) {
  connect(&menu, &ChannelMenu::addToFavoritesChosen, this, &ChannelCommands::addToFavorites);
  connect(&menu, &ChannelMenu::removeFromFavoritesChosen, this, &ChannelCommands::removeFromFavorites);
  connect(&menu, &ChannelMenu::homepageChosen, this, &ChannelCommands::visitHomepage);
  connect(&menu, &ChannelMenu::updateChosen, this, &ChannelCommands::updateChannel);
  connect(&menu, &ChannelMenu::removeChosen, this, &ChannelCommands::removeChannel);
}

void ChannelCommands::prepareMenu(int row) {
  // A right-click below the last row passes nullptr so the menu disables its items. The second
  // argument is true while the filter shows favourites only.
  const Channel* current = rows_.channel(currentRow_());
  menu_.update(row < 0 ? nullptr : current, model_.catalogue.filter.favorited != 0);
}

void ChannelCommands::addChannel() {
  if (!dialog_) return;
  dialog_->addingNew = true;
  dialog_->editedId = 0;
  // Only an accepted dialog saves userdef.dat, so a cancel writes nothing.
  if (dialog_->exec() == QDialog::Accepted) sequences_.saveUserChannels();
}

void ChannelCommands::updateChannel() {
  const Channel* c = rows_.channel(currentRow_());
  if (!c || !dialog_) return;
  // Of the three channel kinds, playlist and catalogue channels get an explanation only. Only a
  // user channel opens the dialog, with its own id as editedId.
  if (c->userDefined == kPlaylistChannel) {
    prompts().tell(PromptIcon::Information,
                   tr("This channel comes from a playlist source: it changes when the source is refreshed."));
    return;
  }
  if (c->userDefined != kUserChannel) {
    prompts().tell(PromptIcon::Information, catalogueChannelUpdateText(supportEmailAddress(settings_)));
    return;
  }
  dialog_->addingNew = false;
  dialog_->editedId = c->id;
  if (dialog_->exec() == QDialog::Accepted) sequences_.saveUserChannels();
}

void ChannelCommands::addToFavorites() {
  const int row = currentRow_();
  if (row < 0) return;
  if (prompts().ask(PromptIcon::Question, addFavoriteQuestion(rows_.nameAt(row)))) {
    setFavoriteAt(row, true);
    sequences_.saveFavorites();
  }
}

void ChannelCommands::removeFromFavorites() {
  const int row = currentRow_();
  if (row < 0) return;
  if (prompts().ask(PromptIcon::Question, removeFavoriteQuestion(rows_.nameAt(row)))) {
    setFavoriteAt(row, false);
    sequences_.saveFavorites();
  }
}

void ChannelCommands::setFavoriteAt(int row, bool flag) {
  // position maps the view row to the channel's index in model_.catalogue.channels; a negative
  // result means the row has no channel, and nothing changes.
  const int at = rows_.position(row);
  if (at < 0) return;
  Channel& c = model_.catalogue.channels[static_cast<size_t>(at)];
  // Marking needs no refill: the menu offers Add to Favorites only outside the Favorites category,
  // so the row stays in the list.
  if (flag) {
    c.favorited = 1;
    return;
  }
  c.favorited = 0;
  window_.refreshChannelList();  // in the Favorites category the channel leaves the list at once
}

void ChannelCommands::removeChannel() {
  if (currentRow_() < 0) return;
  if (!prompts().ask(PromptIcon::Information, deleteChannelQuestion())) return;
  // The row's own position, not a search by id: a catalogue channel may carry the same id.
  // Catalogue channels are never deleted; the following channels keep their order, so no sort.
  if (removeUserChannelAt(model_, rows_.position(currentRow_()))) {
    window_.refreshChannelList();
    // Both files are written because the removed user channel may also have carried a favourite
    // mark.
    sequences_.saveUserFiles();
  }
}

void ChannelCommands::visitHomepage() {
  const QString homepage = rows_.homepageAt(currentRow_());
  if (homepage.isEmpty()) return;
  // The address comes from the downloaded catalogue: only web pages are handed to the desktop,
  // never local files, launchers or other schemes a handler would run.
  const QUrl url = QUrl::fromUserInput(homepage);
  const QString scheme = url.scheme().toLower();
  if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty())
    prompts().openUrl(url);
}
