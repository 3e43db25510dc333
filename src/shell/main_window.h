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
class MainFormPlayerHost;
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
  void CreateDialogs();

  void GetData() { sequences_.GetData(); }
  void FormActivate() { sequences_.FormActivate(); }
  void ReloadData(ReloadVariant variant) { sequences_.ReloadData(variant); }
  bool FormCloseQuery() { return sequences_.FormCloseQuery(); }

  // MainWindowHooks
  void SortByName() override;
  void RefreshChannelList() override;
  int ShowDownloadDialog() override;

  // A dialog's country and genre drop-downs, refilled by every RefreshChannelList after the main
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
  void FavoritesAdvGlowButtonClick();
  void CountryALComboBoxChange();
  void ClearFilterLabelClick();
  void FilterAdvGlowButtonClick();

  // Sorting by a list column; nothing while the list has no rows.
  void MainAdvListViewColumnClick(int column);

  // The list and its rows. A row is an index into visibleIndex; the current row is the
  // selected row, -1 when none.
  int currentRow() const;
  void MainAdvListViewSelectItem(int row, bool selected);
  void MainAdvListViewDblClick();
  // Selects the next or previous row of the list; it plays at once when a channel was playing.
  void stepChannel(RowStep step);
  // Sets the channel menu's items for a right-click on row (-1 below the last row).
  void MainAdvListViewRightClickCell(int row, int column);
  void Watch1Click();
  void Homepage1Click();
  QString homepageAt(int row) const;
  QString nameAt(int row) const;
  bool isFavoriteAt(int row) const;
  void setFavoriteAt(int row, bool flag);

  // Menu items and buttons whose work belongs to the service and the channel editor.
  void AddtoFavorites1Click();
  void RemovefromFavorites1Click();
  void RemoveChannel1Click();
  void Update1Click();
  void UpdateAdvGlowButtonClick();
  void AddAdvGlowButtonClick();

  // Search.
  void SearchAdvGlowButtonClick();
  void FindDialogFind();
  int searchPos() const { return searchStart; }

  // Window-level input and layout.
  void FormResize();
  // True when the press was taken as a header click (it then goes no further).
  bool MouseHandler(QObject* receiver, QMouseEvent* event);
  void FormKeyDown(QKeyEvent* event);
  void SiteLabelClick();
  void TvAdvGlowButtonMouseLeave();

  const SettingsStore& settings() const { return settings_; }
  AppState& state() { return appState(); }
  ChannelTableModel* channelModel() const { return channelModel_; }
  QTableView* channelList() const { return MainAdvListView; }
  QMenu* channelMenu() const { return AdvPopupMenu; }
  FindDialog* findDialog() const { return FindDialog_; }
  DownloadDialog* updateForm() const { return updateForm_; }
  FilterDialog* filterForm() const { return filterForm_; }
  ScreenSaverInhibitor* screenSaverInhibitor() const { return inhibitor_; }

  // The label texts of the channel over the player.
  static QString channelLabelText(const QString& name);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void FormCreate();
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
  std::unique_ptr<MainFormPlayerHost> playerHost_;
  std::unique_ptr<PlayerController> playerController_;
  int32_t searchStart = 0;

  struct DialogCombos {
    QPointer<QComboBox> countries;
    QPointer<QComboBox> genres;
  };
  QList<DialogCombos> dialogCombos_;

  // Controls, named as in the window's layout.
  QFrame* MainPanel = nullptr;
  GlowButton* FavoritesAdvGlowButton = nullptr;
  GlowButton* SearchAdvGlowButton = nullptr;
  GlowButton* FilterAdvGlowButton = nullptr;
  GlowButton* UpdateAdvGlowButton = nullptr;
  GlowButton* AddAdvGlowButton = nullptr;
  QComboBox* CountriesAdvComboBox = nullptr;
  QTableView* MainAdvListView = nullptr;
  QLabel* RightClickLabel = nullptr;
  LinkLabel* ClearFilterLabel = nullptr;
  QFrame* PlayerAdvPanel = nullptr;
  QLabel* StatusHTMLabel = nullptr;
  QLabel* ChannelHTMLabel = nullptr;
  LinkLabel* SiteLabel = nullptr;
  QFrame* PlayerInsideAdvPanel = nullptr;
  GlowButton* FullscreenAdvGlowButton = nullptr;
  GlowButton* StartAdvGlowButton = nullptr;
  QSlider* VolumeAdvTrackBar = nullptr;
  GlowButton* MuteAdvGlowButton = nullptr;

  QMenu* AdvPopupMenu = nullptr;
  QAction* Watch1 = nullptr;
  QAction* AddtoFavorites1 = nullptr;
  QAction* RemovefromFavorites1 = nullptr;
  QAction* N1 = nullptr;
  QAction* Homepage1 = nullptr;
  QAction* N2 = nullptr;
  QMenu* Rate1 = nullptr;
  QMenu* Flag1 = nullptr;
  QAction* Update1 = nullptr;
  QAction* RemoveChannel1 = nullptr;

  ChannelTableModel* channelModel_ = nullptr;
  FindDialog* FindDialog_ = nullptr;
  DownloadDialog* updateForm_ = nullptr;
  FilterDialog* filterForm_ = nullptr;
  ChannelDialog* addForm_ = nullptr;
  ScreenSaverInhibitor* inhibitor_ = nullptr;
};
