#pragma once

// The channel list's right-click menu: Watch/Listen, the favorites item of the category, Visit
// Homepage, the Rate and Flag submenus, Update Channel and Remove Channel. update() sets what
// is offered for the channel under the click; the window acts on the signals.

#include "catalogue/model.h"
#include "settings/settings_store.h"
#include "shell/notice_menus.h"

#include <QMenu>

class ChannelMenu : public QMenu {
  Q_OBJECT
 public:
  // The Rate and Flag submenus send their notices for currentRow's channel.
  ChannelMenu(CatalogueModel& model, CurrentRowFunction currentRow, const SettingsStore& settings, QWidget* parent);

  // channel: the current row's channel, or nullptr (a click below the last row, or no row
  // chosen). inFavorites: the Favorites category is shown.
  void update(const Channel* channel, bool inFavorites);

 signals:
  void watchChosen();
  void addToFavoritesChosen();
  void removeFromFavoritesChosen();
  void homepageChosen();
  void updateChosen();
  void removeChosen();

 private:
  QAction* addItem(const char* name, const QString& caption, void (ChannelMenu::*chosen)());

  QAction* watchAction_ = nullptr;
  QAction* addFavoriteAction_ = nullptr;
  QAction* removeFavoriteAction_ = nullptr;
  QAction* homepageSeparator_ = nullptr;
  QAction* homepageAction_ = nullptr;
  QAction* rateSeparator_ = nullptr;
  QMenu* rateMenu_ = nullptr;
  QMenu* flagMenu_ = nullptr;
  QAction* updateChannelAction_ = nullptr;
  QAction* removeChannelAction_ = nullptr;
};
