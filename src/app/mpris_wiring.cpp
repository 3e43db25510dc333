/*
 * Presents the main window and the player to the MPRIS service as its MprisTarget. Every query
 * reads live state from the player, the volume slider or the channel list at the moment it is
 * asked, and every command is passed on to the window or the player. The constructor connects the
 * player's state and title signals, the slider's value changes, and the list's selection changes
 * and model resets to the service's refresh, so the service re-reads after each change. player_
 * and volumeSlider_ are guarded pointers and may be null, and each use checks them first.
 */
#include "app/mpris_wiring.h"

#include "browse/channel_table_model.h"
#include "browse/row_navigation.h"
#include "catalogue/text_codec.h"
#include "player/player.h"
#include "settings/volume_scale.h"
#include "shell/main_window.h"

#include <QItemSelectionModel>
#include <QSlider>
#include <QStandardPaths>
#include <QTableView>
#include <QUrl>

MainWindowMpris::MainWindowMpris(MainWindow& window, Player* player, QDBusConnection bus)
    : window_(window),
      player_(player),
      volumeSlider_(window.findChild<QSlider*>(QStringLiteral("VolumeAdvTrackBar"))),
      service_(std::make_unique<MprisService>(*this, std::move(bus))) {
  MprisService* service = service_.get();
  // The service is the context object of each connection, so the connections end with it; the
  // lambda ignores the signals' arguments.
  auto refresh = [service] { service->refresh(); };
  if (player_) {
    QObject::connect(player_, &Player::stateChanged, service, refresh);
    QObject::connect(player_, &Player::mediaTitleChanged, service, refresh);
  }
  if (volumeSlider_) QObject::connect(volumeSlider_, &QSlider::valueChanged, service, refresh);
  const ChannelListParts list = window.channelList();
  QObject::connect(list.view->selectionModel(), &QItemSelectionModel::selectionChanged, service, refresh);
  QObject::connect(list.model, &QAbstractItemModel::modelReset, service, refresh);
}

MainWindowMpris::~MainWindowMpris() = default;

MprisPlayback MainWindowMpris::playback() const {
  // Without a player the service is told that nothing plays.
  if (!player_) return MprisPlayback::Stopped;
  const PlayerState& state = player_->state();
  if (state.kind == PlayerState::Kind::Paused) return MprisPlayback::Paused;
  // Any state other than Paused plays only while playbackUnderWay holds.
  return playbackUnderWay(state) ? MprisPlayback::Playing : MprisPlayback::Stopped;
}

QString MainWindowMpris::channelName() const { return window_.channelList().model->nameAt(window_.currentRow()); }

QString MainWindowMpris::channelKey() const {
  const Channel* channel = window_.channelList().model->channel(window_.currentRow());
  if (!channel) return {};
  // A user channel's id may equal a catalogue channel's.
  const QString id = QString::number(channel->id).replace(u'-', u'n');
  switch (channel->userDefined) {
    case kUserChannel: return QStringLiteral("user_") + id;
    case kPlaylistChannel: return QStringLiteral("playlist_") + id;
    default: return QStringLiteral("catalogue_") + id;
  }
}

QString MainWindowMpris::nowPlaying() const {
  return player_ ? player_->mediaTitle() : QString();
}

QString MainWindowMpris::artUrl() const {
  const QString icon = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                              QStringLiteral("icons/hicolor/scalable/apps/net.tellvane.Tellvane.svg"));
  // Empty when no data directory holds the icon; otherwise a file URL.
  return icon.isEmpty() ? QString() : QUrl::fromLocalFile(icon).toString();
}

// The slider position is converted to a share by volumeShareAt; setVolume below applies the
// inverse mapping.
double MainWindowMpris::volume() const { return volumeSlider_ ? volumeShareAt(volumeSlider_->value()) : 0.0; }

void MainWindowMpris::setVolume(double level) {
  // Through the slider, so the window, the player and the service stay in step.
  window_.setVolumePosition(volumePositionOfShare(level));
}

bool MainWindowMpris::canPlay() const {
  // A player with no media loaded cannot play.
  return player_ && player_->hasMedia();
}

bool MainWindowMpris::canGoNext() const {
  // neighbourRow gives a negative row when the current row has no neighbour in that direction.
  return neighbourRow(window_.channelList().model->rows(), window_.currentRow(), RowStep::Next) >= 0;
}

bool MainWindowMpris::canGoPrevious() const {
  return neighbourRow(window_.channelList().model->rows(), window_.currentRow(), RowStep::Previous) >= 0;
}

void MainWindowMpris::play() {
  // Ignored, not an error, when nothing can play.
  if (canPlay()) player_->play();
}

void MainWindowMpris::pause() {
  // Stops a live channel, pauses a video: what the window's own stop does.
  if (player_) player_->stopOrPause();
}

void MainWindowMpris::stop() {
  if (player_) player_->stop();
}

void MainWindowMpris::next() { window_.stepChannel(RowStep::Next); }
void MainWindowMpris::previous() { window_.stepChannel(RowStep::Previous); }

void MainWindowMpris::raise() { window_.bringBack(); }

// Also from the background, where the window's close alone would not end the program.
void MainWindowMpris::quit() { (void)window_.quitProgram(); }
