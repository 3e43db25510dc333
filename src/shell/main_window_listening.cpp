// The main window's listening features: the category drop-down, the now-playing title, next and
// previous channel, the sleep timer, and the volume, mute and channel remembered between runs.

#include "shell/main_window.h"

#include "browse/channel_table_model.h"
#include "browse/row_navigation.h"
#include "player/player.h"
#include "settings/playback_settings.h"
#include "settings/view_settings.h"
#include "settings/volume_scale.h"
#include "shell/category_bar.h"
#include "shell/channel_menu.h"
#include "shell/filter_bar.h"
#include "shell/now_playing.h"
#include "shell/player_panel.h"
#include "shell/sleep_timer.h"
#include "ui/glow_button.h"
#include "ui/prompts.h"
#include "ui/svg_pictures.h"

#include <QAction>
#include <QLabel>
#include <QSlider>
#include <QTableView>

namespace {

// The remembered values are a convenience: a settings file that cannot be written must not
// report an error on every selection or slider step, nor stop the handler that saves them. The
// failure is dropped here on purpose.
template <class Save>
void saveQuietly(const SettingsStore& store, Save save) {
  (void)save(PlaybackSettings(store));
}

}  // namespace

void MainWindow::createListeningControls() {
  categoryBar_ = new CategoryBar(mainPanel_);
  filterBar_->addBesideFavorites(categoryBar_);

  nowPlaying_ = new NowPlaying(playerPanel_);
  playerPanel_->addBesideChannel(nowPlaying_->label());

  auto stepButton = [this](const char* name, const char* hint, const char* picture) {
    auto* button = new GlowButton(QString::fromLatin1(name), "", hint, svgPicture(QString::fromLatin1(picture)),
                                  mainPanel_);
    button->setIconSize(QSize(20, 20));
    button->setFixedSize(30, 30);
    return button;
  };
  previousButton_ = stepButton("PreviousChannelButton", QT_TRANSLATE_NOOP("GlowButton", "Previous channel"), "previous");
  nextButton_ = stepButton("NextChannelButton", QT_TRANSLATE_NOOP("GlowButton", "Next channel"), "next");
  sleepTimer_ = new SleepTimer(mainPanel_);
  sleepTimer_->setFixedHeight(30);
}

void MainWindow::connectListeningControls() {
  connect(categoryBar_, &CategoryBar::categoryChosen, this, &MainWindow::chooseCategory);

  channelMenu_->addSeparator();
  channelMenu_->addAction(nowPlaying_->copyAction());
  channelMenu_->addMenu(nowPlaying_->recentMenu());
  if (player_) connect(player_, &Player::mediaTitleChanged, nowPlaying_, &NowPlaying::setTitle);

  // Window shortcuts: the video in full screen is a child of this window, so they work there too.
  // Ctrl+Up/Down leave the list's own arrow and page keys alone.
  auto stepAction = [this](const QKeySequence& keys, bool forward, GlowButton* button) {
    auto* action = new QAction(button->toolTip(), this);
    action->setShortcut(keys);
    addAction(action);
    connect(action, &QAction::triggered, this,
            [this, forward] { stepChannel(forward ? RowStep::Next : RowStep::Previous); });
    connect(button, &QToolButton::clicked, this,
            [this, forward] { stepChannel(forward ? RowStep::Next : RowStep::Previous); });
    button->setToolTip(QStringLiteral("%1 (%2)").arg(action->text(), keys.toString(QKeySequence::NativeText)));
  };
  stepAction(QKeySequence(Qt::CTRL | Qt::Key_Up), false, previousButton_);
  stepAction(QKeySequence(Qt::CTRL | Qt::Key_Down), true, nextButton_);

  connect(sleepTimer_, &SleepTimer::expired, this, [this] {
    if (player_ && playbackUnderWay(playerState_)) player_->startOrStop();
  });
}

void MainWindow::loadData() {
  sequences_.loadData();
  selectLastChannel();
}

void MainWindow::chooseCategory(uint16_t category) {
  ChannelFilter& filter = state_.model.catalogue.filter;
  if (filter.category == category) return;
  if (const SaveResult saved = ViewSettings(settings_).saveCategory(category); !saved.ok()) {
    prompts().tell(PromptIcon::Error, saved.message());
    return;
  }
  filter.category = category;
  refreshChannelList();
}

void MainWindow::restoreVolume() {
  const PlaybackSettings stored(settings_);
  const std::optional<int> volume = stored.volume();
  const bool muted = stored.muted();
  if (!volume && !muted) return;  // the first start keeps the initial volume
  restoringVolume_ = true;
  // The slider moves in steps; the player gets the stored level itself, so a level between two
  // steps comes back exactly too.
  const int level = muted ? 0 : *volume;
  volumeSlider_->setValue(volumePositionOf(level));
  if (player_) player_->setVolume(level);
  restoringVolume_ = false;
}

void MainWindow::rememberVolume(int position) {
  if (restoringVolume_ || muting_) return;
  saveQuietly(settings_, [position](const PlaybackSettings& stored) {
    const SaveResult saved = stored.saveVolume(volumeLevelAt(position));
    return saved.ok() ? stored.saveMuted(false) : saved;
  });
}

void MainWindow::muteAndRemember() {
  if (!player_) return;
  // Mute keeps the level set before, for the next start's slider after un-muting by a move.
  muting_ = true;
  if (volumeSlider_->value() != 0)
    volumeSlider_->setValue(0);  // the player follows the slider
  else
    player_->setVolume(0);  // a stored level below the slider's first step
  muting_ = false;
  saveQuietly(settings_, [](const PlaybackSettings& stored) { return stored.saveMuted(true); });
}

void MainWindow::rememberChannel(int32_t id) {
  saveQuietly(settings_, [id](const PlaybackSettings& stored) { return stored.saveLastChannel(id); });
}

void MainWindow::selectLastChannel() {
  const std::optional<int32_t> id = PlaybackSettings(settings_).lastChannel();
  if (!id) return;
  for (int row = 0; row < channelModel_->rowCount(); ++row) {
    const Channel* c = channelModel_->channel(row);
    if (c && c->id == *id) {
      channelTable_->selectRow(row);
      channelTable_->scrollTo(channelModel_->index(row, 0));
      return;
    }
  }
}
