#pragma once

// The main window: its controls and their places, the browsing handlers (filters, sort, list,
// channel menu, search) and the window-level input (header presses, Ctrl+F, screen saver).

#include "browse/app_state.h"
#include "browse/row_navigation.h"
#include "shell/data_sequences.h"
#include "settings/settings_store.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <memory>

class ChannelTableModel;
class FindDialog;
class GlowButton;
class LinkLabel;
class MainWindowPlayerHost;
class PlayerController;
class PlayerPort;
class QAction;
class QComboBox;
class QFrame;
class QKeyEvent;
class QLabel;
class DownloadDialog;
class QMenu;
class QMouseEvent;
class QSlider;
class QTableView;
class ScreenSaverInhibitor;
class ChannelDialog;
class FilterDialog;

class MainWindow : public QMainWindow, public MainWindowHooks {
  Q_OBJECT
 public:
  // settingsPath: the settings file; empty for the per-user default.
  explicit MainWindow(const QString& settingsPath = {}, QWidget* parent = nullptr);
  ~MainWindow() override;

  // Start-up step 4: the download, filter and add/update dialogs.
  void createDialogs();

  void loadData() { sequences_.loadData(); }
  void activate() { sequences_.activate(); }
  void reloadData(ReloadVariant variant) { sequences_.reloadData(variant); }
  bool saveBeforeClose() { return sequences_.saveBeforeClose(); }

  // MainWindowHooks
  void sortByName() override;
  void refreshChannelList() override;
  int showDownloadDialog() override;

  // A dialog's country and genre drop-downs, refilled by every refreshChannelList after the main
  // window's own list, in the order of registration.
  void registerDialogCombos(QComboBox* countries, QComboBox* genres);

  // The media player. Not owned; nullptr (the default) means no player, and every player
  // operation is then skipped. The video surface belongs inside videoHost().
  void setPlayer(PlayerPort* player) { player_ = player; }
  PlayerPort* player() const { return player_; }
  // The real player's controller (its player is absent when no engine could be loaded).
  PlayerController* playerController() const { return playerController_.get(); }
  QWidget* videoHost() const;
  // The playback controls as the player's controller sees them.
  QString startCaption() const;
  void setStartCaption(const QString& caption);
  void setStatusText(const QString& text);
  void setVolumePosition(int position);  // raises the slider's change, as a user's move does

  // Filters and category.
  void BuildVisibleIndex();
  void toggleFavorites();
  void chooseCountry();
  void clearFilters();
  void showFilterDialog();

  // Sorting by a list column; nothing while the list has no rows.
  void sortByColumn(int column);

  // The list and its rows. A row is an index into visibleIndex; the current row is the
  // selected row, -1 when none.
  int currentRow() const;
  void updateSelection(int row, bool selected);
  void playCurrent();
  // Selects the next or previous row of the list; it plays at once when a channel was playing.
  void stepChannel(RowStep step);
  // Sets the channel menu's items for a right-click on row (-1 below the last row).
  void showChannelMenu(int row, int column);
  void playCurrent();
  void visitHomepage();
  QString homepageAt(int row) const;
  QString nameAt(int row) const;
  bool isFavoriteAt(int row) const;
  void setFavoriteAt(int row, bool flag);

  // Menu items and buttons whose work belongs to the service and the channel editor.
  void addToFavorites();
  void removeFromFavorites();
  void removeChannel();
  void updateChannel();
  void downloadCatalogue();
  void addChannel();

  // Search.
  void showFind();
  void findNext();
  int searchPos() const { return searchStart_; }

  // Window-level input and layout.
  void layOutControls();
  // True when the press was taken as a header click (it then goes no further).
  bool headerPress(QObject* receiver, QMouseEvent* event);
  void windowKeyPress(QKeyEvent* event);
  void openProductPage();
  void repaintAfterHover();

  const SettingsStore& settings() const { return settings_; }
  AppState& state() { return appState(); }
  ChannelTableModel* channelModel() const { return channelModel_; }
  QTableView* channelList() const { return channelTable_; }
  QMenu* channelMenu() const { return channelMenu_; }
  FindDialog* findDialog() const { return findDialog_; }
  DownloadDialog* downloadDialog() const { return downloadDialog_; }
  FilterDialog* filterDialog() const { return filterDialog_; }
  ScreenSaverInhibitor* screenSaverInhibitor() const { return inhibitor_; }

  // The label texts of the channel over the player.
  static QString channelLabelText(const QString& name);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void setUp();
  void createControls();
  void createChannelList();
  void createChannelMenu();
  void connectHandlers();
  void onFocusWindowChanged(QWindow* focusWindow);
  void setChannelLabel(const QString& name);  // empty: "No channel"
  void refillCountriesAndGenres();
  QAction* addMenuItem(QMenu* menu, const char* name, const QString& caption, void (MainWindow::*handler)());

  SettingsStore settings_;
  DataSequences sequences_;
  QWindow* lastFocusWindow_ = nullptr;
  bool shownBefore_ = false;
  bool firstFocusIsShowing_ = false;
  PlayerPort* player_ = nullptr;
  // Destroyed before the child widgets, so the video surface goes first.
  std::unique_ptr<MainWindowPlayerHost> playerHost_;
  std::unique_ptr<PlayerController> playerController_;
  int32_t searchStart_ = 0;

  struct DialogCombos {
    QPointer<QComboBox> countries;
    QPointer<QComboBox> genres;
  };
  QList<DialogCombos> dialogCombos_;

  // Controls, named as in the window's layout.
  QFrame* mainPanel_ = nullptr;
  GlowButton* favoritesButton_ = nullptr;
  GlowButton* searchButton_ = nullptr;
  GlowButton* filterButton_ = nullptr;
  GlowButton* updateButton_ = nullptr;
  GlowButton* addButton_ = nullptr;
  QComboBox* countriesCombo_ = nullptr;
  QTableView* channelTable_ = nullptr;
  QLabel* rightClickLabel_ = nullptr;
  LinkLabel* clearFilterLabel_ = nullptr;
  QFrame* playerPanel_ = nullptr;
  QLabel* playerStatusLabel_ = nullptr;
  QLabel* channelLabel_ = nullptr;
  LinkLabel* siteLabel_ = nullptr;
  QFrame* videoPanel_ = nullptr;
  GlowButton* fullScreenButton_ = nullptr;
  GlowButton* startButton_ = nullptr;
  QSlider* volumeSlider_ = nullptr;
  GlowButton* muteButton_ = nullptr;

  QMenu* channelMenu_ = nullptr;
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

  ChannelTableModel* channelModel_ = nullptr;
  FindDialog* findDialog_ = nullptr;
  DownloadDialog* downloadDialog_ = nullptr;
  FilterDialog* filterDialog_ = nullptr;
  ChannelDialog* channelDialog_ = nullptr;
  ScreenSaverInhibitor* inhibitor_ = nullptr;
};
