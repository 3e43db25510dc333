#pragma once

// The main window: the filter bar and the channel list on the left, the player panel and the
// playback controls on the right, the channel menu and the search. It drives the load sequences
// and hands playback to the player behind PlayerPort.

#include "browse/app_state.h"
#include "browse/row_navigation.h"
#include "player/player_state.h"
#include "settings/settings_store.h"
#include "shell/data_sequences.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <memory>

class CategoryBar;
class ChannelDialog;
class ChannelFinder;
class ChannelMenu;
class ChannelTableModel;
class DownloadDialog;
class FilterBar;
class FilterDialog;
class GlowButton;
class MainWindowPlayerHost;
class NowPlaying;
class SleepTimer;
class QAction;
class PlayerController;
class PlayerPanel;
class PlayerPort;
class QComboBox;
class QMenu;
class QSlider;
class QTableView;
class ScreenSaverInhibitor;

class MainWindow : public QMainWindow, public MainWindowHooks {
  Q_OBJECT
 public:
  // settingsPath: the settings file; empty for the per-user default.
  explicit MainWindow(const QString& settingsPath = {}, QWidget* parent = nullptr);
  ~MainWindow() override;

  // Start-up: the download, filter and add/update dialogs, then the data load.
  void createDialogs();
  // The data load; then the channel chosen last is selected again (not played).
  void loadData();
  // The user files, saved after every change of a favourite or a user channel and at close.
  bool saveUserFiles() { return sequences_.saveUserFiles(); }
  bool saveFavorites() { return sequences_.saveFavorites(); }
  bool saveUserChannels() { return sequences_.saveUserChannels(); }
  // True while a load runs: the model is incomplete and must not be saved.
  bool loadingData() const { return sequences_.loading(); }

  // MainWindowHooks
  void sortByName() override;
  void refreshChannelList() override;
  int showDownloadDialog() override;

  // A dialog's country and genre drop-downs, refilled by every refreshChannelList after the
  // main window's own list, in the order of registration.
  void registerDialogCombos(QComboBox* countries, QComboBox* genres);

  // The media player. Not owned; nullptr (the default) means no player, and every player
  // operation is then skipped. The video surface belongs inside the player panel's video host.
  void setPlayer(PlayerPort* player) { player_ = player; }
  PlayerPort* player() const { return player_; }
  // The one place where the player's state reaches the window: the status text, the Start
  // caption and the screen-saver hold follow it.
  void showPlayerState(const PlayerState& state);
  // The real player's controller (its player is absent when no engine could be loaded).
  PlayerController* playerController() const { return playerController_.get(); }
  // Selects the next or previous row of the visible list (no wrap); it plays at once when a
  // channel was playing. MPRIS, the buttons, Ctrl+Down and Ctrl+Up (also in full screen) call it.
  void stepChannel(RowStep step);
  void setVolumePosition(int position);  // raises the slider's change, as a user's move does

  // The list's selected row, -1 when none.
  int currentRow() const;
  // Sorts by a list column (a header click); nothing while the list has no rows.
  void sortByColumn(int column);
  // Sets the channel menu's items for a right-click on row (-1 below the last row).
  void showChannelMenu(int row);
  // Favorite mark of a row's channel; clearing it refills the list.
  void setFavoriteAt(int row, bool flag);

  // The category drop-down's choice: TV, Radio or Video.
  void chooseCategory(uint16_t category);
  NowPlaying* nowPlaying() const { return nowPlaying_; }
  SleepTimer* sleepTimer() const { return sleepTimer_; }
  CategoryBar* categoryBar() const { return categoryBar_; }

  // Menu items and buttons whose work belongs to the channel editor and the service.
  void playCurrent();
  void addToFavorites();
  void removeFromFavorites();
  void removeChannel();
  void updateChannel();

  const SettingsStore& settings() const { return settings_; }
  ChannelTableModel* channelModel() const { return channelModel_; }
  QTableView* channelList() const { return channelTable_; }
  QMenu* channelMenu() const;
  ChannelFinder* finder() const { return finder_; }
  DownloadDialog* downloadDialog() const { return downloadDialog_; }
  FilterDialog* filterDialog() const { return filterDialog_; }
  ScreenSaverInhibitor* screenSaverInhibitor() const { return inhibitor_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void setUp();
  void createControls();
  void createChannelList();
  void layOutControls();
  void connectHandlers();
  void onFocusWindowChanged(QWindow* focusWindow);
  void showFilteredRows();
  void refillCountriesAndGenres();
  void updateSelection(bool selected);
  void toggleFavorites();
  void chooseCountry();
  void clearFilters();
  void showFilterDialog();
  void visitHomepage();
  void downloadCatalogue();
  void addChannel();
  void openProductPage();
  void repaintAfterHover();
  void connectKeys();
  void popUpChannelMenuAtCurrentRow();
  // main_window_listening.cpp: category, now playing, next/previous, sleep timer, remembered
  // volume and channel.
  void createListeningControls();
  void connectListeningControls();
  void restoreVolume();
  void rememberVolume(int position);
  void muteAndRemember();
  void selectLastChannel();
  void rememberChannel(int32_t id);

  SettingsStore settings_;
  DataSequences sequences_;
  QWindow* lastFocusWindow_ = nullptr;
  bool shownBefore_ = false;
  bool firstFocusIsShowing_ = false;
  PlayerPort* player_ = nullptr;
  // Destroyed before the child widgets, so the video surface goes first.
  std::unique_ptr<MainWindowPlayerHost> playerHost_;
  std::unique_ptr<PlayerController> playerController_;

  struct DialogCombos {
    QPointer<QComboBox> countries;
    QPointer<QComboBox> genres;
  };
  QList<DialogCombos> dialogCombos_;

  QWidget* mainPanel_ = nullptr;
  FilterBar* filterBar_ = nullptr;
  QTableView* channelTable_ = nullptr;
  PlayerPanel* playerPanel_ = nullptr;
  GlowButton* startButton_ = nullptr;
  QSlider* volumeSlider_ = nullptr;
  GlowButton* muteButton_ = nullptr;
  ChannelMenu* channelMenu_ = nullptr;
  ChannelFinder* finder_ = nullptr;

  ChannelTableModel* channelModel_ = nullptr;
  DownloadDialog* downloadDialog_ = nullptr;
  FilterDialog* filterDialog_ = nullptr;
  ChannelDialog* channelDialog_ = nullptr;
  ScreenSaverInhibitor* inhibitor_ = nullptr;
  int commentsWidth_ = 110;  // the Comments column's first width, restored by every refresh
  PlayerState playerState_;  // as last announced; applied once the controls exist

  CategoryBar* categoryBar_ = nullptr;
  NowPlaying* nowPlaying_ = nullptr;
  SleepTimer* sleepTimer_ = nullptr;
  GlowButton* previousButton_ = nullptr;
  GlowButton* nextButton_ = nullptr;
  bool restoringVolume_ = false;  // the slider's change then comes from the stored value
  bool muting_ = false;           // the slider's change then comes from Mute
};
