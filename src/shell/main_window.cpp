#include "shell/main_window.h"

#include "shell/playlist_commands.h"
#include "shell/playlist_source_commands.h"
#include "shell/record_button.h"

#include "browse/channel_table_model.h"
#include "dialogs/download_dialog.h"
#include "dialogs/filter_dialog.h"
#include "dialogs/find_dialog.h"
#include "editor/channel_dialog.h"
#include "player/player.h"
#include "service/logo_cache.h"
#include "settings/service_settings.h"
#include "settings/volume_scale.h"
#include "settings/window_settings.h"
#include "shell/channel_commands.h"
#include "shell/channel_finder.h"
#include "shell/channel_menu.h"
#include "shell/filter_bar.h"
#include "shell/guide_channel_command.h"
#include "shell/now_column.h"
#include "shell/player_panel.h"
#include "shell/programme_now_line.h"
#include "shell/sleep_timer.h"
#include "shell/window_shortcuts.h"
#include "ui/glow_button.h"
#include "ui/panel.h"
#include "ui/prompts.h"
#include "ui/svg_pictures.h"
#include "ui/window_style.h"
#include "version.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QScreen>
#include <QSlider>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <utility>

MainWindow::MainWindow(AppState& state, Player* player, const QString& settingsPath, QWidget* parent)
    : QMainWindow(parent),
      state_(state),
      settings_(settingsPath),
      sequences_(state, settings_, *this),
      player_(player) {
  setObjectName(QStringLiteral("T_mainForm"));
  // Number texts use "." whatever the user's locale.
  QLocale::setDefault(QLocale::c());
  setWindowTitle(
      QStringLiteral("%1 - %2").arg(QLatin1String(tellvane::kProductName), QLatin1String(tellvane::kProductVersion)));
  createControls();
  connectPlayer();
  connectListeningControls();
  restoreVolume();
  // Activation from outside the program (first show, or the user coming back from another
  // program) offers the download; returning from one of our own dialogs does not.
  connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &MainWindow::onFocusWindowChanged);
}

MainWindow::~MainWindow() {
  if (inBackground_) QGuiApplication::setQuitOnLastWindowClosed(true);
}

void MainWindow::connectPlayer() {
  if (!player_) return;
  player_->attachVideo(playerPanel_->videoHost());
  connect(player_, &Player::stateChanged, this, &MainWindow::showPlayerState);
  new RecordButton(*player_, *this, playerPanel_);  // in the panel's free top left corner
}

void MainWindow::onFocusWindowChanged(QWindow* focusWindow) {
  const QWindow* previous = lastFocusWindow_;
  lastFocusWindow_ = focusWindow;
  if (!focusWindow || focusWindow != windowHandle() || previous != nullptr) return;
  // The first focus after the first showing belongs to that showing, which has activated already.
  if (std::exchange(firstFocusIsShowing_, false)) return;
  // Queued: the focus change arrives outside event delivery, where no error report would see
  // an exception of the activation.
  QMetaObject::invokeMethod(
      this, [this] { sequences_.activate(); }, Qt::QueuedConnection);
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (std::exchange(inBackground_, false)) QGuiApplication::setQuitOnLastWindowClosed(true);
  if (std::exchange(shownBefore_, true)) return;
  // Keys reach the window before the focused control (Ctrl+F); the control then gets them.
  windowHandle()->installEventFilter(this);
  // The first showing activates the window also where no window manager hands out the focus.
  firstFocusIsShowing_ = true;
  QTimer::singleShot(0, this, [this] { sequences_.activate(); });
  // Playlist sources older than the chosen age, once; after the catalogue's own offer.
  QTimer::singleShot(0, this, [this] { sources_->refreshStale(); });
}

void MainWindow::createControls() {
  setFont(WindowStyle::desktopFont(11));
  QPalette windowPalette = palette();
  windowPalette.setColor(QPalette::Window, WindowStyle::windowBackground());
  setPalette(windowPalette);

  mainPanel_ = new Panel(QStringLiteral("MainPanel"), WindowStyle::panelBackground(), Qt::white, this);
  WindowStyle::setForeground(mainPanel_, WindowStyle::captionText());
  setCentralWidget(mainPanel_);

  filterBar_ = new FilterBar(mainPanel_);
  createChannelList();
  playerPanel_ = new PlayerPanel(productPageUrl(settings_).toString(), mainPanel_);

  startButton_ = new GlowButton(QStringLiteral("StartAdvGlowButton"), kStopChannelCaption,
                                QT_TRANSLATE_NOOP("GlowButton", "Stop & Start Channel"), QIcon(), mainPanel_);
  WindowShortcuts::nameKeyInToolTip(startButton_, startButton_->toolTip(), QStringLiteral("Space"));
  startButton_->setIconSize(QSize(36, 36));
  QFont startFont = WindowStyle::desktopFont(15);
  startFont.setBold(true);
  startFont.setItalic(true);
  startFont.setUnderline(true);
  startButton_->setFont(startFont);
  // Wide enough for either caption in the desktop's font and the user's language.
  QSize startSize(149, 32);
  for (const char* caption : {kStartChannelCaption, kStopChannelCaption}) {
    startButton_->setText(QCoreApplication::translate("GlowButton", caption));
    startSize = startSize.expandedTo(startButton_->sizeHint());
  }
  startButton_->setFixedSize(startSize);

  volumeSlider_ = new QSlider(Qt::Horizontal, mainPanel_);
  volumeSlider_->setObjectName(QStringLiteral("VolumeAdvTrackBar"));
  volumeSlider_->setAccessibleName(QStringLiteral("Volume"));
  volumeSlider_->setToolTip(tr("Volume"));
  volumeSlider_->setRange(0, kVolumeSteps);
  volumeSlider_->setValue(volumePositionOf(kInitialPlayerVolume));
  volumeSlider_->setFixedSize(195, 26);

  muteButton_ = new GlowButton(QStringLiteral("MuteAdvGlowButton"), "", QT_TRANSLATE_NOOP("GlowButton", "Mute"),
                               svgTogglePicture(QStringLiteral("sound"), QStringLiteral("mute")), mainPanel_);
  // Checked (crossed out) while the sound is off: it follows the volume, which mute sets to 0.
  muteButton_->setCheckable(true);
  WindowShortcuts::nameKeyInToolTip(muteButton_, muteButton_->toolTip(), QStringLiteral("M"));
  muteButton_->setIconSize(QSize(28, 28));
  muteButton_->setFixedSize(34, 34);

  createListeningControls();
  layOutControls();

  finder_ = new ChannelFinder(state_.model, *channelModel_, *channelTable_, this);
  channelMenu_ = new ChannelMenu(
      state_.model, [this] { return currentRow(); }, settings_, this);
  commands_ = new ChannelCommands(
      state_.model, *channelMenu_, *channelModel_, [this] { return currentRow(); }, settings_, sequences_, *this, this);
  addPlaylistMenuItems(channelMenu_, *this);
  sources_ = new PlaylistSourceCommands(*this, *filterBar_);
  sources_->addMenuItems(channelMenu_);
  connectHandlers();
  connectKeys();
  showPlayerState(playerState_);

  // Never smaller than the controls need, so none covers another.
  setMinimumSize(mainPanel_->layout()->minimumSize());
  // The size and place of the last session; the first time, client area 1050 x 484 centred on
  // the screen.
  if (restoreGeometry(storedWindowGeometry(settings_))) return;
  resize(1050, 484);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect available = screen->availableGeometry();
    move(available.center() - QPoint(1050 / 2, 484 / 2));
  }
}

void MainWindow::layOutControls() {
  // Left: the filter bar over the list (which takes the height), the list's labels under it.
  auto* left = new QVBoxLayout;
  left->setContentsMargins(0, 0, 0, 5);
  left->setSpacing(0);
  left->addLayout(filterBar_->topLayout());
  left->addSpacing(12);
  left->addWidget(channelTable_, 1);
  left->addSpacing(2);
  left->addLayout(filterBar_->bottomLayout());

  // Right: the player panel (which takes width and height) over the playback controls: Start at
  // the left, volume and mute at the right.
  auto* controls = new QHBoxLayout;
  controls->setContentsMargins(0, 0, 1, 0);
  controls->setSpacing(0);
  controls->addWidget(startButton_, 0, Qt::AlignTop);
  controls->addSpacing(8);
  for (QWidget* control :
       {static_cast<QWidget*>(previousButton_), static_cast<QWidget*>(nextButton_), static_cast<QWidget*>(sleepTimer_)})
    controls->addWidget(control, 0, Qt::AlignTop);
  controls->addStretch();
  controls->addWidget(volumeSlider_, 0, Qt::AlignTop);
  controls->addSpacing(8);
  controls->addWidget(muteButton_, 0, Qt::AlignTop);
  auto* panelRow = new QHBoxLayout;
  panelRow->setContentsMargins(16, 0, 0, 0);
  panelRow->addWidget(playerPanel_);
  auto* right = new QVBoxLayout;
  right->setContentsMargins(0, 0, 0, 12);
  right->setSpacing(11);
  right->addLayout(panelRow, 1);
  right->addLayout(controls);

  auto* columns = new QHBoxLayout(mainPanel_);
  columns->setContentsMargins(16, 8, 10, 0);
  columns->setSpacing(2);
  columns->addLayout(left);
  columns->addLayout(right, 1);
  // As before the layouts, the window may be made smaller than its controls need.
  columns->setSizeConstraint(QLayout::SetNoConstraint);
}

void MainWindow::createChannelList() {
  channelModel_ = new ChannelTableModel(state_.model, this);
  channelModel_->setStateImages(statusImageList());
  channelModel_->setUserChannelColor(WindowStyle::userChannelRow());

  channelTable_ = new QTableView(mainPanel_);
  channelTable_->setObjectName(QStringLiteral("MainAdvListView"));
  channelTable_->setAccessibleName(QStringLiteral("Channels"));
  channelTable_->setModel(channelModel_);
  channelTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
  channelTable_->setSelectionMode(QAbstractItemView::SingleSelection);
  channelTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  channelTable_->setShowGrid(true);
  channelTable_->setWordWrap(false);
  channelTable_->setSortingEnabled(false);
  channelTable_->setIconSize(QSize(16, 16));
  channelTable_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  channelTable_->setContextMenuPolicy(Qt::CustomContextMenu);
  channelTable_->setFont(WindowStyle::desktopFont(11));

  QPalette listPalette = channelTable_->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
    listPalette.setColor(group, QPalette::Text, WindowStyle::captionText());
  // The selection stays visible when the list loses the focus.
  listPalette.setColor(QPalette::Inactive, QPalette::Highlight,
                       listPalette.color(QPalette::Active, QPalette::Highlight));
  listPalette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                       listPalette.color(QPalette::Active, QPalette::HighlightedText));
  channelTable_->setPalette(listPalette);

  // Rows are as high as the 16-pixel state images, like a native report list, or as the text
  // where the desktop font is larger.
  QHeaderView* rows = channelTable_->verticalHeader();
  rows->hide();
  rows->setMinimumSectionSize(1);
  rows->setSectionResizeMode(QHeaderView::Fixed);
  rows->setDefaultSectionSize(qMax(16, channelTable_->fontMetrics().height() + 2));

  // A click on a column caption sorts by that column (sectionClicked); a press on a divider
  // resizes the column. The view itself never sorts.
  QHeaderView* header = channelTable_->horizontalHeader();
  header->setSectionsClickable(true);
  header->setSortIndicatorShown(false);
  header->setHighlightSections(false);
  header->setStretchLastSection(false);
  header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  header->setMinimumSectionSize(1);
  WindowStyle::setFixedHeightForText(header, 13);
  // Each column at least as wide as its whole caption; the list grows by what the captions add.
  // The Now column is hidden until the guide's part shows it (NowColumn).
  channelTable_->setColumnHidden(ChannelTableModel::kNow, true);
  int added = 0;
  for (int column = 0; column < ChannelTableModel::kNow; ++column) {
    const int initial = ChannelTableModel::initialWidth(column);
    const int width = qMax(initial, header->sectionSizeHint(column));
    channelTable_->setColumnWidth(column, width);
    added += width - initial;
    if (column == ChannelTableModel::kComments) commentsWidth_ = width;
  }
  channelTable_->setFixedWidth(429 + added);

  channelTable_->viewport()->installEventFilter(this);
}

void MainWindow::connectHandlers() {
  connect(filterBar_, &FilterBar::favoritesClicked, this, &MainWindow::toggleFavorites);
  connect(filterBar_, &FilterBar::searchClicked, finder_, &ChannelFinder::showFind);
  connect(filterBar_, &FilterBar::filterClicked, this, &MainWindow::showFilterDialog);
  connect(filterBar_, &FilterBar::updateClicked, this, &MainWindow::downloadCatalogue);
  connect(filterBar_, &FilterBar::addClicked, commands_, &ChannelCommands::addChannel);
  connect(filterBar_, &FilterBar::countryChosen, this, &MainWindow::chooseCountry);
  connect(filterBar_, &FilterBar::clearFilterClicked, this, &MainWindow::clearFilters);
  connect(filterBar_, &FilterBar::buttonLeft, this, &MainWindow::repaintAfterHover);
  connect(playerPanel_, &PlayerPanel::productPageClicked, this, &MainWindow::openProductPage);

  connect(channelTable_->horizontalHeader(), &QHeaderView::sectionClicked, this, &MainWindow::sortByColumn);
  connect(channelTable_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this](const QItemSelection& selected, const QItemSelection& deselected) {
            for (const QModelIndex& index : deselected.indexes())
              if (index.column() == 0) updateSelection(false);
            for (const QModelIndex& index : selected.indexes())
              if (index.column() == 0) updateSelection(true);
          });
  connect(channelTable_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { popUpChannelMenu(channelTable_->rowAt(pos.y()), pos); });
  // The menu's other items are the channel commands' work.
  connect(channelMenu_, &ChannelMenu::watchChosen, this, &MainWindow::playCurrent);

  // Playback controls: the player does the work; without a player they do nothing.
  connect(startButton_, &QToolButton::clicked, this, [this] {
    if (player_) player_->startOrStop();
  });
  connect(playerPanel_, &PlayerPanel::fullScreenClicked, this, [this] {
    if (player_) player_->toggleFullScreen();
  });
  connect(muteButton_, &QToolButton::clicked, this, [this] {
    muteAndRemember();
    muteButton_->setChecked(volumeSlider_->value() == 0);  // a click alone does not change the sound
  });
  connect(volumeSlider_, &QSlider::valueChanged, this, [this](int position) {
    muteButton_->setChecked(position == 0);
    if (player_) player_->setVolume(volumeLevelAt(position));
    rememberVolume(position);
  });
  // The video follows its panel once the layout has placed it.
  connect(playerPanel_, &PlayerPanel::videoResized, this, [this] {
    if (player_) player_->fitVideo();
  });
  connect(startButton_, &GlowButton::mouseLeft, this, &MainWindow::repaintAfterHover);
}

void MainWindow::connectKeys() {
  auto* keys = new WindowShortcuts(this, channelTable_);
  connect(keys, &WindowShortcuts::playRequested, this, &MainWindow::playCurrent);
  connect(keys, &WindowShortcuts::startStopRequested, startButton_, &QToolButton::click);
  connect(keys, &WindowShortcuts::muteRequested, muteButton_, &QToolButton::click);
  connect(keys, &WindowShortcuts::fullScreenRequested, this, [this] {
    if (player_) player_->toggleFullScreen();
  });
  connect(keys, &WindowShortcuts::channelMenuRequested, this, &MainWindow::popUpChannelMenuAtCurrentRow);
  // Over the list from top left, then the player panel, then the playback controls.
  QList<QWidget*> order = filterBar_->tabOrder();
  order.insert(order.size() - 1, channelTable_);
  order << playerPanel_->tabOrder() << startButton_ << previousButton_ << nextButton_ << volumeSlider_ << muteButton_
        << sleepTimer_;
  WindowShortcuts::setTabOrder(order);
}

void MainWindow::popUpChannelMenuAtCurrentRow() {
  const int row = currentRow();
  const QRect place = row >= 0 ? channelTable_->visualRect(channelModel_->index(row, 0)) : QRect();
  popUpChannelMenu(row, place.isValid() ? place.bottomLeft() : channelTable_->viewport()->rect().center());
}

void MainWindow::popUpChannelMenu(int row, QPoint at) {
  commands_->prepareMenu(row);
  channelMenu_->popup(channelTable_->viewport()->mapToGlobal(at));
}

QMenu* MainWindow::channelMenu() const { return channelMenu_; }

void MainWindow::createDialogs() {
  // Order: the download dialog, the filter dialog, the add/update dialog.
  downloadDialog_ = new DownloadDialog(state_, settings_, this);
  filterDialog_ = new FilterDialog(state_.model, settings_, *this, this);
  registerDialogCombos(filterDialog_->countriesComboBox(), filterDialog_->genresComboBox());
  auto* channelDialog = new ChannelDialog(state_.model, state_.sort, *this, this);
  registerDialogCombos(channelDialog->countriesComboBox(), channelDialog->genresComboBox());
  commands_->setDialog(channelDialog);
}

void MainWindow::registerDialogCombos(QComboBox* countries, QComboBox* genres) {
  dialogCombos_.append(DialogCombos{countries, genres});
}

void MainWindow::setLogoCache(LogoCache* logos) {
  logos_ = logos;
  if (!logos) {
    channelModel_->setLogoProvider({});
    return;
  }
  channelModel_->setLogoProvider([logos](const QString& address) { return logos->logo(address); });
  connect(logos, &LogoCache::logoArrived, channelModel_, &ChannelTableModel::logoArrived);
  connect(logos, &LogoCache::logoArrived, this, [this](const QString& address) {
    if (address == shownLogo_) playerPanel_->setChannelLogo(logos_->logo(address));
  });
}

void MainWindow::setProgrammeGuide(ProgrammeGuide* guide) {
  if (!guide || programmeLine_) return;
  programmeLine_ = new ProgrammeNowLine(*guide, state_.model, playerPanel_);
  playerPanel_->addUnderLabels(programmeLine_);
  nowColumn_ = new NowColumn(*channelTable_, *channelModel_, state_.model, *guide, settings_, this);
  // The list's new width may need a wider window, so that no control covers another.
  connect(nowColumn_, &NowColumn::listWidthChanged, this,
          [this] { setMinimumSize(mainPanel_->layout()->minimumSize()); });
  setMinimumSize(mainPanel_->layout()->minimumSize());
  channelMenu_->addSeparator();
  new GuideChannelCommand(
      *guide, state_.model, *channelModel_, [this] { return currentRow(); }, channelMenu_, this);
}

void MainWindow::showPlayerState(const PlayerState& state) {
  playerState_ = state;
  if (!startButton_) return;  // before the controls exist; applied then
  playerPanel_->setStatusText(playerStatusText(state));
  // The logo gives way to the pictures of a video (also while it is paused or buffering).
  playerPanel_->setPicturesShown(state.video &&
                                 (state.kind == PlayerState::Kind::Playing || state.kind == PlayerState::Kind::Paused ||
                                  state.kind == PlayerState::Kind::Buffering));
  const char* caption = startButtonStops(state) ? kStopChannelCaption : kStartChannelCaption;
  startButton_->setText(QCoreApplication::translate("GlowButton", caption));
  startButton_->setAccessibleName(QString::fromLatin1(caption));
}

void MainWindow::setVolumePosition(int position) { volumeSlider_->setValue(position); }

void MainWindow::mute() { muteButton_->click(); }

void MainWindow::sendToBackground() {
  inBackground_ = true;
  // Closing a message box that has no shown window to belong to would otherwise end the
  // program, as the close of the last window shown.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  hide();
}

void MainWindow::bringBack() {
  if (inBackground_) show();  // which ends the background
  if (!isVisible()) return;   // not shown yet: the start-up shows it
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
}

bool MainWindow::quitProgram() {
  if (!close()) {
    bringBack();
    return false;
  }
  // From the background the window was not the last one shown: its close alone ends nothing.
  requestProgramEnd();
  return true;
}

void MainWindow::openProductPage() { prompts().openUrl(productPageUrl(settings_)); }

void MainWindow::repaintAfterHover() {
  update();
  for (QWidget* child : findChildren<QWidget*>()) child->update();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      if (watched == windowHandle()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & Qt::ControlModifier) && key->key() == Qt::Key_F) finder_->showFind();
      }
      break;
    case QEvent::MouseButtonPress:
      if (watched == channelTable_->viewport()) {
        // A press below the last row leaves no row selected, as in a native list.
        const auto* press = static_cast<QMouseEvent*>(event);
        if (!channelTable_->indexAt(press->position().toPoint()).isValid()) channelTable_->clearSelection();
      }
      break;
    case QEvent::MouseButtonDblClick:
      if (watched == channelTable_->viewport() && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        playCurrent();
      break;
    default: break;
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Only a close from the desktop is the user's; the program's own closes end it.
  if (event->spontaneous() && keepRunningOnClose_ && keepRunningOnClose_()) {
    event->ignore();
    sendToBackground();
    return;
  }
  if (sequences_.saveBeforeClose()) {
    event->accept();
    // A settings store that cannot be written only loses the place: no message on the way out.
    (void)storeWindowGeometry(settings_, saveGeometry());
  } else
    event->ignore();
}
