/*
 * Ties a TrayIcon to the main window and the player. Each tray command calls into the window or
 * the player. refresh recomputes the icon's now-playing text and its window-shown flag whenever
 * the player's state or title, the channel selection or the window's visibility changes. The
 * window reaches keepPlayingOnClose through a callback that the constructor sets and the
 * destructor clears.
 */
#include "app/tray_wiring.h"

#include "browse/channel_table_model.h"
#include "player/player.h"
#include "settings/desktop_settings.h"
#include "shell/main_window.h"
#include "ui/prompts.h"

#include <QEvent>
#include <QItemSelectionModel>
#include <QTableView>

QString chosenChannelName(const MainWindow& window) { return window.channelList().model->nameAt(window.currentRow()); }

WindowTray::WindowTray(MainWindow& window, Player& player, const SettingsStore& settings)
    : window_(window),
      player_(player),
      settings_(settings),
      icon_(TrayIcon::Commands{
          .playOrStop = [this] { player_.startOrStop(); },  // the Start button's work
          .next = [this] { window_.stepChannel(RowStep::Next); },
          .previous = [this] { window_.stepChannel(RowStep::Previous); },
          .mute = [this] { window_.mute(); },
          .showOrHide = [this] { showOrHideWindow(); },
          .quit = [this] { (void)window_.quitProgram(); },  // a failed save has shown its message
      }) {
  connect(&player_, &Player::stateChanged, this, &WindowTray::refresh);
  connect(&player_, &Player::mediaTitleChanged, this, &WindowTray::refresh);
  connect(window_.channelList().view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &WindowTray::refresh);
  window_.installEventFilter(this);
  window_.setKeepRunningOnClose([this] { return keepPlayingOnClose(); });
  // Runs once before show, so the icon's first tooltip and captions already match the current
  // state.
  refresh();
  icon_.show();
}

WindowTray::~WindowTray() {
  // Without this, a later close of the window would call keepPlayingOnClose on a destroyed object.
  window_.setKeepRunningOnClose({});
  window_.removeEventFilter(this);
}

bool WindowTray::keepPlayingOnClose() {
  if (!icon_.visible() || !TrayIcon::available()) return false;
  // Only sound goes on unseen; pictures stop with their window.
  const PlayerState& state = player_.state();
  // For example, a stopped player or a channel with video closes the window normally without
  // asking. Audio alone with no stored answer asks the user once.
  if (!playbackUnderWay(state) || state.video) return false;
  const DesktopSettings stored(settings_);
  if (const std::optional<bool> keep = stored.keepPlayingInTray()) return *keep;
  const bool keep = prompts().ask(PromptIcon::Question, keepPlayingInTrayQuestion());
  // The answer holds for this close either way; one that cannot be stored is asked for again.
  (void)stored.saveKeepPlayingInTray(keep);
  return keep;
}

void WindowTray::showOrHideWindow() {
  // A minimized window counts as hidden, so this command restores it rather than sending it away.
  if (window_.isVisible() && !window_.isMinimized())
    window_.sendToBackground();
  else
    window_.bringBack();
}

bool WindowTray::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ &&
      (event->type() == QEvent::Show || event->type() == QEvent::Hide || event->type() == QEvent::WindowStateChange))
    refresh();
  return QObject::eventFilter(watched, event);
}

void WindowTray::refresh() {
  icon_.setNowPlaying(playbackUnderWay(player_.state()), chosenChannelName(window_), player_.mediaTitle());
  icon_.setWindowShown(window_.isVisible() && !window_.isMinimized());
}
