#pragma once

// The main window: the filter bar and the channel list on the left, the player panel and the
// playback controls on the right, the channel menu and the search. It drives the load sequences,
// hands playback to the Player it is given and shows the player's state.

#include "browse/app_state.h"
#include "browse/row_navigation.h"
#include "player/player_state.h"
#include "settings/settings_store.h"
#include "shell/data_sequences.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

class CategoryBar;
class ChannelCommands;
class ChannelFinder;
class ChannelMenu;
class ChannelTableModel;
class DownloadDialog;
class FilterBar;
class FilterDialog;
class GlowButton;
class LogoCache;
class NowColumn;
class NowPlaying;
class ProgrammeGuide;
class ProgrammeNowLine;
class SleepTimer;
class Player;
class PlayerPanel;
class PlaylistSourceCommands;
class QComboBox;
class QMenu;
class QSlider;
class QTableView;

// The Start button's captions: it stops while something is under way (startButtonStops). The
// English stays the button's accessible name; it shows the translation (context "GlowButton").
inline constexpr const char* kStartChannelCaption = QT_TRANSLATE_NOOP("GlowButton", "START CHANNEL");
inline constexpr const char* kStopChannelCaption = QT_TRANSLATE_NOOP("GlowButton", "STOP CHANNEL");

// The list view and its model: the selection and the channel of a row.
struct ChannelListParts {
  QTableView* view = nullptr;
  ChannelTableModel* model = nullptr;
};

class MainWindow : public QMainWindow, public MainWindowHooks {
  Q_OBJECT
 public:
  // state: the program's model and its companions, for the window's whole life. player: the
  // media player, not owned; nullptr when there is none (no usable engine), and every player
  // operation is then skipped. settingsPath: the settings file; empty for the per-user default.
  MainWindow(AppState& state, Player* player, const QString& settingsPath = {}, QWidget* parent = nullptr);
  ~MainWindow() override;

  // Start-up: the download, filter and add/update dialogs, then the data load.
  void createDialogs();
  // The data load; then the channel chosen last is selected again (not played).
  void loadData();
  // The program's model and its companions.
  AppState& state() const { return state_; }
  // The load sequences and the saves of the user files (also at a termination signal).
  DataSequences& sequences() { return sequences_; }

  // MainWindowHooks
  void sortByName() override;
  void refreshChannelList() override;
  DownloadOutcome showDownloadDialog() override;

  // Channel logos for the list and the player panel; none until set (not owned).
  void setLogoCache(LogoCache* logos);
  // The programme guide (not owned), set once: the now and next under the player, the list's Now
  // column and "Choose guide channel..." in the channel menu come with it.
  void setProgrammeGuide(ProgrammeGuide* guide);

  // The one place where the player's state reaches the window: the status text and the Start
  // caption follow it.
  void showPlayerState(const PlayerState& state);
  // Plays the current row's channel: Watch/Listen, a double click, Return or Enter in the list.
  void playCurrent();
  // Plays the channel with this id: its row is selected when the list shows it, otherwise it
  // plays without a row (a favourite in the guide while another category is shown).
  void playChannel(int32_t channelId);
  // Selects the next or previous row of the visible list (no wrap); it plays at once when a
  // channel was playing. MPRIS, the buttons, Ctrl+Down and Ctrl+Up (also in full screen) call it.
  void stepChannel(RowStep step);
  void setVolumePosition(int position);  // raises the slider's change, as a user's move does
  // The Mute button's work (the M key and the tray's Mute): the sound off, the level before kept.
  void mute();

  // Asked when the user closes the window from the desktop (not when the program closes it:
  // Quit, a termination signal, MPRIS); true: the window only goes to the background and the
  // program goes on. Unset: every close ends the program.
  void setKeepRunningOnClose(std::function<bool()> keepRunning) { keepRunningOnClose_ = std::move(keepRunning); }
  // The window hidden while the program goes on (the tray's Hide, a close kept running), and
  // back (the tray's Show, a second start; a shown window is raised). While it is away, closing
  // another window (a message box) does not end the program.
  void sendToBackground();
  void bringBack();
  bool inBackground() const { return inBackground_; }
  // Ends the program as closing the window does (the user files saved, the place kept), also
  // from the background; false when a save failed: the window is then back and the program
  // goes on.
  bool quitProgram();

  // The channel list as the desktop wiring reaches it. Tests find the other parts as the
  // accessibility checks do, by object name (or by type where a part has none).
  ChannelListParts channelList() const { return {channelTable_, channelModel_}; }
  // The channel menu, for the commands added beside the window (the guide's views).
  QMenu* channelMenu() const;
  // The list's selected row, -1 when none.
  int currentRow() const;
  // Sorts by a list column (a header click); nothing while the list has no rows, nothing for
  // the Now column.
  void sortByColumn(int column);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void connectPlayer();
  // Ranks of the other text columns, one column a step, while the user looks at a fresh list.
  void prepareTextRanksAhead();
  void createControls();
  void createChannelList();
  void layOutControls();
  void connectHandlers();
  // A dialog's country and genre drop-downs, refilled by every refreshChannelList after the
  // main window's own list, in the order of registration.
  void registerDialogCombos(QComboBox* countries, QComboBox* genres);
  // Shows the channel menu for row (-1 below the last row) at a point of the list's viewport.
  void popUpChannelMenu(int row, QPoint at);
  void chooseCategory(uint16_t category);
  void onFocusWindowChanged(QWindow* focusWindow);
  void showFilteredRows();
  void refillCountriesAndGenres();
  void updateSelection(bool selected);
  // Shows and loads a channel into the player (nullptr: none).
  void loadChannel(const Channel* channel);
  // The selected channel's name and logo over the player; nullptr for none.
  void showChannel(const Channel* channel);
  void toggleFavorites();
  void chooseCountry();
  void clearFilters();
  void showFilterDialog();
  void downloadCatalogue();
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

  AppState& state_;
  SettingsStore settings_;
  DataSequences sequences_;
  QWindow* lastFocusWindow_ = nullptr;
  bool shownBefore_ = false;
  bool firstFocusIsShowing_ = false;
  Player* player_ = nullptr;
  LogoCache* logos_ = nullptr;
  QString shownLogo_;  // the logo address of the channel over the player
  ProgrammeNowLine* programmeLine_ = nullptr;
  NowColumn* nowColumn_ = nullptr;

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
  ChannelCommands* commands_ = nullptr;
  ChannelFinder* finder_ = nullptr;
  PlaylistSourceCommands* sources_ = nullptr;

  ChannelTableModel* channelModel_ = nullptr;
  DownloadDialog* downloadDialog_ = nullptr;
  FilterDialog* filterDialog_ = nullptr;
  int commentsWidth_ = 110;  // the Comments column's first width, restored by every refresh
  PlayerState playerState_;  // as last announced; applied once the controls exist

  CategoryBar* categoryBar_ = nullptr;
  NowPlaying* nowPlaying_ = nullptr;
  SleepTimer* sleepTimer_ = nullptr;
  GlowButton* previousButton_ = nullptr;
  GlowButton* nextButton_ = nullptr;
  bool restoringVolume_ = false;  // the slider's change then comes from the stored value
  bool muting_ = false;           // the slider's change then comes from Mute
  std::function<bool()> keepRunningOnClose_;
  bool inBackground_ = false;
};
