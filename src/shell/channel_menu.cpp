/*
 * Builds the right-click menu's items in display order through addItem, each with an object name
 * and a signal of its own. The Rate and Flag submenus come from createRateMenu and createFlagMenu,
 * which act on currentRow themselves. The constructor leaves every item disabled except Remove
 * Channel. update() later enables items for the clicked channel and swaps the two favourites
 * items.
 */
#include "shell/channel_menu.h"

ChannelMenu::ChannelMenu(CatalogueModel& model, CurrentRowFunction currentRow, const SettingsStore& settings,
                         QWidget* parent)
    : QMenu(parent) {
  setObjectName(QStringLiteral("AdvPopupMenu"));
  watchAction_ = addItem("Watch1", tr("Watch/Listen"), &ChannelMenu::watchChosen);
  addFavoriteAction_ = addItem("AddtoFavorites1", tr("Add to Favorites"), &ChannelMenu::addToFavoritesChosen);
  removeFavoriteAction_ =
      addItem("RemovefromFavorites1", tr("Remove from Fav"), &ChannelMenu::removeFromFavoritesChosen);
  homepageSeparator_ = addSeparator();
  homepageSeparator_->setObjectName(QStringLiteral("N1"));
  homepageAction_ = addItem("Homepage1", tr("Visit Homepage"), &ChannelMenu::homepageChosen);
  rateSeparator_ = addSeparator();
  rateSeparator_->setObjectName(QStringLiteral("N2"));
  rateMenu_ = createRateMenu(this, model, currentRow, settings);
  addMenu(rateMenu_);
  flagMenu_ = createFlagMenu(this, model, currentRow, settings);
  addMenu(flagMenu_);
  updateChannelAction_ = addItem("Update1", tr("Update Channel"), &ChannelMenu::updateChosen);
  removeChannelAction_ = addItem("RemoveChannel1", tr("Remove Channel"), &ChannelMenu::removeChosen);

  // The state as the window is created.
  for (QAction* item : {watchAction_, addFavoriteAction_, homepageAction_, rateMenu_->menuAction(),
                        flagMenu_->menuAction(), updateChannelAction_})
    item->setEnabled(false);
  // Only one favourites item shows at a time; update() shows Remove when the Favorites category is
  // on.
  removeFavoriteAction_->setVisible(false);
  rateSeparator_->setVisible(false);
  removeChannelAction_->setEnabled(true);
}

QAction* ChannelMenu::addItem(const char* name, const QString& caption, void (ChannelMenu::*chosen)()) {
  QAction* action = addAction(caption);
  action->setObjectName(QString::fromLatin1(name));
  connect(action, &QAction::triggered, this, chosen);
  return action;
}

void ChannelMenu::update(const Channel* channel, bool inFavorites) {
  // Everything, Remove Channel included, is disabled first, so a nullptr channel leaves the menu
  // inert. The favourites items keep the visibility the last call gave them.
  for (QAction* item : {watchAction_, addFavoriteAction_, homepageAction_, rateMenu_->menuAction(),
                        flagMenu_->menuAction(), updateChannelAction_, removeChannelAction_})
    item->setEnabled(false);
  if (!channel) return;

  watchAction_->setEnabled(true);
  addFavoriteAction_->setVisible(!inFavorites);
  // Remove from Fav is never disabled: it is missing from the list above, so once visible it is
  // always usable.
  removeFavoriteAction_->setVisible(inFavorites);
  // Add is enabled only for a channel not yet marked with favorited 1.
  if (!inFavorites) addFavoriteAction_->setEnabled(channel->favorited != 1);
  homepageAction_->setEnabled(!channel->homepage.isEmpty());
  updateChannelAction_->setEnabled(true);
  // The service knows only its own channels; a playlist's channels change with the playlist.
  const bool catalogueChannel = channel->userDefined == kCatalogueChannel;
  rateMenu_->menuAction()->setEnabled(catalogueChannel);
  flagMenu_->menuAction()->setEnabled(catalogueChannel);
  // Only user channels can be removed; catalogue and playlist channels keep Remove Channel
  // disabled.
  removeChannelAction_->setEnabled(channel->userDefined == kUserChannel);
}
