#include "shell/main_window.h"

#include "shell/notice_menus.h"
#include "shell/playlist_commands.h"
#include "shell/record_button.h"
#include "dialogs/download_dialog.h"

#include "ui/prompts.h"
#include "version.h"
#include "browse/channel_table_model.h"
#include "dialogs/filter_dialog.h"
#include "dialogs/find_dialog.h"
#include "editor/channel_dialog.h"
#include "settings/service_settings.h"
#include "ui/glow_button.h"
#include "ui/handler_guard.h"
#include "ui/link_label.h"
#include "ui/panel.h"
#include "shell/main_window_player_host.h"
#include "player/player_port.h"
#include "shell/screen_saver_inhibitor.h"
#include "ui/svg_pictures.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QSlider>
#include <QTableView>
#include <QTimer>
#include <utility>
#include <QWindow>
#include <functional>

namespace {

const QColor kFontColor(8, 55, 114);
const QColor kSilver(192, 192, 192);
const QColor kPanelColor(191, 205, 219);

// The desktop's font at the size the layout was made for.
QFont DesktopFont(int pixelHeight) {
  QFont font = QApplication::font();
  font.setPixelSize(pixelHeight);
  return font;
}

// The application-wide hook: sees every event of the program before its receiver does.
class ApplicationHook : public QObject {
 public:
  using Filter = std::function<bool(QObject*, QEvent*)>;
  ApplicationHook(Filter filter, QObject* parent) : QObject(parent), filter_(std::move(filter)) {}
  bool eventFilter(QObject* watched, QEvent* event) override { return filter_(watched, event); }

 private:
  Filter filter_;
};

void SetForeground(QWidget* widget, const QColor& color) {
  QPalette palette = widget->palette();
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
      palette.setColor(group, role, color);
  widget->setPalette(palette);
}

// The labels under the list end at the list's right edge; they grow to the left when the
// font the desktop substitutes is wider than the one they were laid out for.
void KeepRightEdgeAndFit(QLabel* label) {
  const int right = label->x() + label->width();
  const int width = std::max(label->width(), label->sizeHint().width());
  label->setGeometry(right - width, label->y(), width, label->height());
}

}  // namespace

MainWindow::MainWindow(const QString& settingsPath, QWidget* parent)
    : QMainWindow(parent), settings_(settingsPath), sequences_(appState(), settings_, *this) {
  setObjectName(QStringLiteral("T_mainForm"));
  createControls();
  setUp();
}

MainWindow::~MainWindow() = default;

void MainWindow::setUp() {
  // Number texts use "." whatever the user's locale.
  QLocale::setDefault(QLocale::c());
  setWindowTitle(QStringLiteral("%1 - %2").arg(QLatin1String(tellvane::kProductName),
                                                QLatin1String(tellvane::kProductVersion)));
  // The player check and creation; without a usable media engine the program is asked to end
  // and every player operation is skipped.
  playerHost_ = std::make_unique<MainWindowPlayerHost>(*this);
  playerController_ = std::make_unique<PlayerController>(appState().model, settings_, *playerHost_);
  if (playerController_->createPlayer(videoHost())) setPlayer(playerController_.get());
  if (MediaPlayer* engine = playerController_->player())
    new RecordButton(*engine, *this, playerPanel_);  // in the panel's free top left corner
  // The window-level input hook: header presses become sorts, Ctrl+F opens the search.
  qApp->installEventFilter(new ApplicationHook(
      [this](QObject* receiver, QEvent* event) {
        // Only what the platform delivers to this window: presses and keys of other windows
        // (dialogs, the country drop-down) are theirs.
        if (receiver != windowHandle()) return false;
        if (event->type() == QEvent::MouseButtonPress) return headerPress(receiver, static_cast<QMouseEvent*>(event));
        // The window sees every key before the focused control, which then gets it as usual.
        if (event->type() == QEvent::KeyPress) RunHandler([&] { windowKeyPress(static_cast<QKeyEvent*>(event)); });
        return false;
      },
      this));
  // Activation from outside the program (first show, or the user coming back from another
  // program) offers the download; returning from one of our own dialogs does not.
  connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &MainWindow::onFocusWindowChanged);
}

void MainWindow::onFocusWindowChanged(QWindow* focusWindow) {
  const QWindow* previous = lastFocusWindow_;
  lastFocusWindow_ = focusWindow;
  if (!focusWindow || focusWindow != windowHandle() || previous != nullptr) return;
  // The first focus after the first showing belongs to that showing, which has activated already.
  if (std::exchange(firstFocusIsShowing_, false)) return;
  RunHandler([this] { activate(); });
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (std::exchange(shownBefore_, true)) return;
  // The first showing activates the window also where no window manager hands out the focus.
  firstFocusIsShowing_ = true;
  QTimer::singleShot(0, this, [this] { RunHandler([this] { activate(); }); });
}

void MainWindow::createControls() {
  setFont(DesktopFont(11));
  QPalette windowPalette = palette();
  windowPalette.setColor(QPalette::Window, kSilver);
  setPalette(windowPalette);

  mainPanel_ = new Panel(QStringLiteral("MainPanel"), kPanelColor, Qt::white, this);
  SetForeground(mainPanel_, kFontColor);
  setCentralWidget(mainPanel_);

  auto pictureButton = [this](const char* name, const QString& caption, const QString& hint, const char* picture,
                              QRect place, QWidget* parent) {
    auto* button = new GlowButton(QString::fromLatin1(name), caption, hint,
                                  picture ? SvgPicture(QString::fromLatin1(picture), 36) : QIcon(), parent);
    button->setIconSize(QSize(36, 36));
    button->setGeometry(place);
    return button;
  };
  favoritesButton_ = pictureButton("FavoritesAdvGlowButton", QStringLiteral("Favorites"),
                                         QStringLiteral("Display favorites"), "favorites", {16, 8, 68, 65}, mainPanel_);
  favoritesButton_->setCheckable(true);
  QFont favoritesFont = DesktopFont(11);
  favoritesFont.setUnderline(true);
  favoritesButton_->setFont(favoritesFont);
  searchButton_ = pictureButton("SearchAdvGlowButton", QStringLiteral("Search"), QStringLiteral("Search"),
                                      "search", {173, 8, 68, 65}, mainPanel_);
  filterButton_ = pictureButton("FilterAdvGlowButton", QStringLiteral("Filter"), QStringLiteral("Filter"),
                                      "filter", {241, 8, 68, 65}, mainPanel_);
  updateButton_ = pictureButton("UpdateAdvGlowButton", QStringLiteral("Update"),
                                      QStringLiteral("Update channels"), "update", {309, 8, 68, 65}, mainPanel_);
  addButton_ = pictureButton("AddAdvGlowButton", QStringLiteral("Add"), QStringLiteral("Submit channel"), "add",
                                   {377, 8, 68, 65}, mainPanel_);

  countriesCombo_ = new QComboBox(mainPanel_);
  countriesCombo_->setObjectName(QStringLiteral("CountriesAdvComboBox"));
  countriesCombo_->setAccessibleName(QStringLiteral("Countries"));
  countriesCombo_->setFont(DesktopFont(9));
  countriesCombo_->addItem(QStringLiteral("All Countries"));
  countriesCombo_->setGeometry(16, 78, 429, 19);

  createChannelList();

  rightClickLabel_ = new QLabel(QStringLiteral("use right-click menu"), mainPanel_);
  rightClickLabel_->setObjectName(QStringLiteral("RightClickLabel"));
  rightClickLabel_->setAccessibleName(rightClickLabel_->text());
  rightClickLabel_->setGeometry(351, 462, 94, 13);
  KeepRightEdgeAndFit(rightClickLabel_);

  clearFilterLabel_ = new LinkLabel(QStringLiteral("ClearFilterLabel"), QStringLiteral("Clear Filter"), mainPanel_);
  QFont linkFont = font();
  linkFont.setBold(true);
  linkFont.setUnderline(true);
  clearFilterLabel_->setFont(linkFont);
  clearFilterLabel_->setGeometry(382, 462, 62, 13);
  KeepRightEdgeAndFit(clearFilterLabel_);
  clearFilterLabel_->hide();

  playerPanel_ = new Panel(QStringLiteral("PlayerAdvPanel"), kSilver, Qt::white, mainPanel_);
  playerPanel_->setGeometry(463, 8, 572, 419);

  videoPanel_ = new Panel(QStringLiteral("PlayerInsideAdvPanel"), Qt::black, QColor(), playerPanel_);
  videoPanel_->setAccessibleName(QStringLiteral("Video"));
  videoPanel_->setGeometry(10, 24, 550, 371);

  playerStatusLabel_ = new QLabel(QStringLiteral("Stopped"), playerPanel_);
  playerStatusLabel_->setObjectName(QStringLiteral("StatusHTMLabel"));
  playerStatusLabel_->setAccessibleName(QStringLiteral("Status"));
  SetForeground(playerStatusLabel_, Qt::black);
  playerStatusLabel_->setGeometry(10, 400, 65, 17);

  channelLabel_ = new QLabel(playerPanel_);
  channelLabel_->setObjectName(QStringLiteral("ChannelHTMLabel"));
  channelLabel_->setAccessibleName(QStringLiteral("Channel"));
  channelLabel_->setTextFormat(Qt::RichText);
  SetForeground(channelLabel_, Qt::black);
  channelLabel_->setGeometry(493, 398, 65, 17);
  setChannelLabel(QString());

  siteLabel_ = new LinkLabel(QStringLiteral("SiteLabel"), ProductPageUrl(settings_).toString(), playerPanel_);
  QFont siteFont = DesktopFont(11);
  siteFont.setUnderline(true);
  siteLabel_->setFont(siteFont);
  SetForeground(siteLabel_, Qt::red);
  siteLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  siteLabel_->setGeometry(376, 5, 182, 13);

  fullScreenButton_ = pictureButton("FullscreenAdvGlowButton", QString(), QStringLiteral("Enter to full screen"),
                                          "fullscreen", {520, 31, 34, 34}, playerPanel_);
  fullScreenButton_->setIconSize(QSize(28, 28));
  fullScreenButton_->raise();  // over the video's top right corner

  startButton_ = pictureButton("StartAdvGlowButton", QStringLiteral("STOP CHANNEL"),
                                     QStringLiteral("Stop & Start Channel"), nullptr, {447, 442, 149, 32}, mainPanel_);
  QFont startFont = DesktopFont(15);
  startFont.setBold(true);
  startFont.setItalic(true);
  startFont.setUnderline(true);
  startButton_->setFont(startFont);

  volumeSlider_ = new QSlider(Qt::Horizontal, mainPanel_);
  volumeSlider_->setObjectName(QStringLiteral("VolumeAdvTrackBar"));
  volumeSlider_->setAccessibleName(QStringLiteral("Volume"));
  volumeSlider_->setRange(0, 20);
  volumeSlider_->setValue(6);
  volumeSlider_->setGeometry(802, 439, 195, 26);

  muteButton_ =
      pictureButton("MuteAdvGlowButton", QString(), QStringLiteral("Mute"), "mute", {1000, 438, 34, 34}, mainPanel_);
  muteButton_->setIconSize(QSize(28, 28));

  findDialog_ = new FindDialog(this);
  createChannelMenu();
  inhibitor_ = new ScreenSaverInhibitor(QDBusConnection::sessionBus(), this);
  connectHandlers();

  // Client area 1050 x 484, centred on the screen.
  resize(1050, 484);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect available = screen->availableGeometry();
    move(available.center() - QPoint(1050 / 2, 484 / 2));
  }
}

void MainWindow::createChannelList() {
  channelModel_ = new ChannelTableModel(appState().model, this);
  channelModel_->setStateImages(StatusImageList());

  channelTable_ = new QTableView(mainPanel_);
  channelTable_->setObjectName(QStringLiteral("MainAdvListView"));
  channelTable_->setAccessibleName(QStringLiteral("Channels"));
  channelTable_->setModel(channelModel_);
  channelTable_->setGeometry(16, 109, 429, 347);
  channelTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
  channelTable_->setSelectionMode(QAbstractItemView::SingleSelection);
  channelTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  channelTable_->setShowGrid(true);
  channelTable_->setWordWrap(false);
  channelTable_->setSortingEnabled(false);
  channelTable_->setIconSize(QSize(16, 16));
  channelTable_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  channelTable_->setContextMenuPolicy(Qt::CustomContextMenu);
  channelTable_->setFont(DesktopFont(11));

  QPalette listPalette = channelTable_->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) listPalette.setColor(group, QPalette::Text, kFontColor);
  // The selection stays visible when the list loses the focus.
  listPalette.setColor(QPalette::Inactive, QPalette::Highlight, listPalette.color(QPalette::Active, QPalette::Highlight));
  listPalette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                       listPalette.color(QPalette::Active, QPalette::HighlightedText));
  channelTable_->setPalette(listPalette);

  // Rows are as high as the 16-pixel state images, like a native report list.
  QHeaderView* rows = channelTable_->verticalHeader();
  rows->hide();
  rows->setMinimumSectionSize(1);
  rows->setSectionResizeMode(QHeaderView::Fixed);
  rows->setDefaultSectionSize(16);

  // The header never sorts by itself: presses on it become sorts only through headerPress.
  QHeaderView* header = channelTable_->horizontalHeader();
  header->setSectionsClickable(false);
  header->setSortIndicatorShown(false);
  header->setHighlightSections(false);
  header->setStretchLastSection(false);
  header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  header->setMinimumSectionSize(1);
  header->setFixedHeight(13);
  for (int column = 0; column < ChannelTableModel::kColumnCount; ++column)
    channelTable_->setColumnWidth(column, ChannelTableModel::initialWidth(column));

  channelTable_->viewport()->installEventFilter(this);
}

QAction* MainWindow::addMenuItem(QMenu* menu, const char* name, const QString& caption,
                                 void (MainWindow::*handler)()) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(QString::fromLatin1(name));
  connect(action, &QAction::triggered, this, Guarded([this, handler] { (this->*handler)(); }));
  return action;
}

void MainWindow::createChannelMenu() {
  channelMenu_ = new QMenu(this);
  channelMenu_->setObjectName(QStringLiteral("AdvPopupMenu"));
  watchAction_ = addMenuItem(channelMenu_, "Watch1", QStringLiteral("Watch/Listen"), &MainWindow::playCurrent);
  addFavoriteAction_ =
      addMenuItem(channelMenu_, "AddtoFavorites1", QStringLiteral("Add to Favorites"), &MainWindow::addToFavorites);
  removeFavoriteAction_ = addMenuItem(channelMenu_, "RemovefromFavorites1", QStringLiteral("Remove from Fav"),
                                     &MainWindow::removeFromFavorites);
  homepageSeparator_ = channelMenu_->addSeparator();
  homepageSeparator_->setObjectName(QStringLiteral("N1"));
  homepageAction_ = addMenuItem(channelMenu_, "Homepage1", QStringLiteral("Visit Homepage"), &MainWindow::visitHomepage);
  rateSeparator_ = channelMenu_->addSeparator();
  rateSeparator_->setObjectName(QStringLiteral("N2"));

  // The rating and flag submenus send their notices for the current row's channel.
  rateMenu_ = CreateRateMenu(channelMenu_, appState().model, [this] { return currentRow(); }, settings_);
  channelMenu_->addMenu(rateMenu_);
  flagMenu_ = CreateFlagMenu(channelMenu_, appState().model, [this] { return currentRow(); }, settings_);
  channelMenu_->addMenu(flagMenu_);

  updateChannelAction_ = addMenuItem(channelMenu_, "Update1", QStringLiteral("Update Channel"), &MainWindow::updateChannel);
  removeChannelAction_ =
      addMenuItem(channelMenu_, "RemoveChannel1", QStringLiteral("Remove Channel"), &MainWindow::removeChannel);
  AddPlaylistMenuItems(channelMenu_, *this);

  // The state as the window is created.
  for (QAction* item : {watchAction_, addFavoriteAction_, homepageAction_, rateMenu_->menuAction(), flagMenu_->menuAction(), updateChannelAction_})
    item->setEnabled(false);
  removeFavoriteAction_->setVisible(false);
  rateSeparator_->setVisible(false);
  removeChannelAction_->setEnabled(true);
}

void MainWindow::connectHandlers() {
  connect(favoritesButton_, &QToolButton::clicked, this, Guarded([this] { toggleFavorites(); }));
  connect(searchButton_, &QToolButton::clicked, this, Guarded([this] { showFind(); }));
  connect(filterButton_, &QToolButton::clicked, this, Guarded([this] { showFilterDialog(); }));
  connect(updateButton_, &QToolButton::clicked, this, Guarded([this] { downloadCatalogue(); }));
  connect(addButton_, &QToolButton::clicked, this, Guarded([this] { addChannel(); }));
  // activated: the user's choice only; refreshChannelList selecting an entry raises nothing.
  connect(countriesCombo_, &QComboBox::activated, this, Guarded([this] { chooseCountry(); }));
  connect(clearFilterLabel_, &LinkLabel::clicked, this, Guarded([this] { clearFilters(); }));
  connect(siteLabel_, &LinkLabel::clicked, this, Guarded([this] { openProductPage(); }));

  connect(channelTable_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this](const QItemSelection& selected, const QItemSelection& deselected) {
            RunHandler([&] {
              for (const QModelIndex& index : deselected.indexes())
                if (index.column() == 0) updateSelection(index.row(), false);
              for (const QModelIndex& index : selected.indexes())
                if (index.column() == 0) updateSelection(index.row(), true);
            });
          });
  connect(channelTable_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    RunHandler([&] {
      showChannelMenu(channelTable_->rowAt(pos.y()), channelTable_->columnAt(pos.x()));
      channelMenu_->popup(channelTable_->viewport()->mapToGlobal(pos));
    });
  });
  connect(findDialog_, &FindDialog::find, this, Guarded([this] { findNext(); }));

  // Playback controls: the player's controller does the work; without a player they do nothing.
  connect(startButton_, &QToolButton::clicked, this, Guarded([this] {
            if (player_) player_->startOrStop();
          }));
  connect(fullScreenButton_, &QToolButton::clicked, this, Guarded([this] {
            if (player_) player_->toggleFullScreen();
          }));
  connect(muteButton_, &QToolButton::clicked, this, Guarded([this] {
            if (player_) player_->toggleMute();
          }));
  connect(volumeSlider_, &QSlider::valueChanged, this, [this](int position) {
    RunHandler([&] {
      if (player_) player_->volumeMoved(position);
    });
  });

  for (GlowButton* button : {favoritesButton_, filterButton_, searchButton_, updateButton_,
                             addButton_, startButton_})
    connect(button, &GlowButton::mouseLeft, this, Guarded([this] { repaintAfterHover(); }));

  mainPanel_->installEventFilter(this);
}

QWidget* MainWindow::videoHost() const { return videoPanel_; }

void MainWindow::createDialogs() {
  // Order: the download dialog, the filter dialog, the add/update dialog.
  downloadDialog_ = new DownloadDialog(settings_, this);
  filterDialog_ = new FilterDialog(appState().model, settings_, *this, this);
  registerDialogCombos(filterDialog_->countriesComboBox(), filterDialog_->genresComboBox());
  channelDialog_ = new ChannelDialog(appState().model, appState().sort, *this, this);
  registerDialogCombos(channelDialog_->countriesComboBox(), channelDialog_->genresComboBox());
}

void MainWindow::registerDialogCombos(QComboBox* countries, QComboBox* genres) {
  dialogCombos_.append(DialogCombos{countries, genres});
}

QString MainWindow::channelLabelText(const QString& name) {
  return QStringLiteral("<P align=\"right\">%1</P>").arg(name.isEmpty() ? QStringLiteral("No channel") : name);
}

void MainWindow::setChannelLabel(const QString& name) {
  // Channel names come from the downloaded catalogue: shown as text, never as markup.
  channelLabel_->setText(channelLabelText(name.toHtmlEscaped()));
  // The label grows to show the whole name and keeps its right edge on the video's right edge.
  const int width = std::clamp(channelLabel_->sizeHint().width(), 65, std::max(65, videoPanel_->width()));
  channelLabel_->resize(width, channelLabel_->height());
  channelLabel_->move(videoPanel_->x() + videoPanel_->width() - channelLabel_->width(),
                        channelLabel_->y());
}

QString MainWindow::startCaption() const { return startButton_->text(); }

void MainWindow::setStartCaption(const QString& caption) {
  startButton_->setText(caption);
  startButton_->setAccessibleName(caption);
}

void MainWindow::setStatusText(const QString& text) {
  playerStatusLabel_->setText(text);
  // Longer player texts (opening, buffering) get room, up to half the video's width.
  const int width = std::clamp(playerStatusLabel_->sizeHint().width(), 65, std::max(65, videoPanel_->width() / 2));
  playerStatusLabel_->resize(width, playerStatusLabel_->height());
}

void MainWindow::setVolumePosition(int position) { volumeSlider_->setValue(position); }

void MainWindow::layOutControls() {
  const int H = mainPanel_->height();
  const int W = mainPanel_->width();
  rightClickLabel_->move(rightClickLabel_->x(), H + mainPanel_->y() - 18);
  clearFilterLabel_->move(clearFilterLabel_->x(), rightClickLabel_->y());
  channelTable_->resize(channelTable_->width(), H - channelTable_->y() - 20);
  playerPanel_->resize(W - playerPanel_->x() - 10, playerPanel_->height());
  videoPanel_->resize(playerPanel_->width() - 20, videoPanel_->height());
  playerPanel_->resize(playerPanel_->width(), H - playerPanel_->y() - 57);
  playerStatusLabel_->move(playerStatusLabel_->x(), playerPanel_->height() + playerPanel_->y() - 25);
  channelLabel_->move(channelLabel_->x(), playerPanel_->height() + playerPanel_->y() - 25);
  videoPanel_->resize(videoPanel_->width(), playerPanel_->height() - 45);
  siteLabel_->move(playerPanel_->width() - 196, siteLabel_->y());
  muteButton_->move(W - 45, muteButton_->y());
  volumeSlider_->move(W - 248, volumeSlider_->y());
  muteButton_->move(muteButton_->x(), H - 46);
  volumeSlider_->move(volumeSlider_->x(), muteButton_->y());
  startButton_->move(startButton_->x(), muteButton_->y());
  fullScreenButton_->move(playerPanel_->width() - 52, fullScreenButton_->y());
  if (player_) player_->fitVideo();
  channelLabel_->move(videoPanel_->x() + videoPanel_->width() - channelLabel_->width(),
                        channelLabel_->y());
}

bool MainWindow::headerPress(QObject* receiver, QMouseEvent* event) {
  if (event->type() != QEvent::MouseButtonPress || event->button() != Qt::LeftButton) return false;
  // Presses aimed at another window (a dialog over the list, the country drop-down) are theirs.
  if (receiver != windowHandle() || countriesCombo_->view()->isVisible()) return false;

  // Client coordinates of the list: inside its border, where the header starts.
  const int border = channelTable_->frameWidth();
  const QPoint at = channelTable_->mapFromGlobal(event->globalPosition().toPoint()) - QPoint(border, border);
  const int x = at.x();
  const int y = at.y();
  if (!(0 < x && x < channelTable_->width())) return false;

  const QHeaderView* header = channelTable_->horizontalHeader();
  int edges[ChannelTableModel::kColumnCount];
  int edge = 0;
  for (int k = 0; k < ChannelTableModel::kColumnCount; ++k) {
    edge += header->sectionSize(k);
    edges[k] = edge;
    if (edge - 3 <= x && x <= edge + 3) return false;  // a press on a column divider
  }
  if (!(0 < y && y < 17)) return false;
  for (int k = 0; k < ChannelTableModel::kColumnCount; ++k) {
    if (x < edges[k]) {
      RunHandler([this, k] { sortByColumn(k); });
      return true;
    }
  }
  return false;  // the empty header part right of the last column
}

void MainWindow::windowKeyPress(QKeyEvent* event) {
  if ((event->modifiers() & Qt::ControlModifier) && event->key() == Qt::Key_F) showFind();
}

void MainWindow::openProductPage() { prompts().openUrl(ProductPageUrl(settings_)); }

void MainWindow::repaintAfterHover() {
  update();
  for (QWidget* child : findChildren<QWidget*>()) child->update();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      if (watched == channelTable_->viewport()) {
        // A press below the last row leaves no row selected, as in a native list.
        const auto* press = static_cast<QMouseEvent*>(event);
        if (!channelTable_->indexAt(press->position().toPoint()).isValid())
          RunHandler([this] { channelTable_->clearSelection(); });
      }
      break;
    case QEvent::MouseButtonDblClick:
      if (watched == channelTable_->viewport() && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        RunHandler([this] { playCurrent(); });
      break;
    case QEvent::Resize:
      if (watched == mainPanel_) RunHandler([this] { layOutControls(); });
      break;
    default:
      break;
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // The screen saver stays off while this window is the active one.
  if (event->type() == QEvent::ActivationChange) inhibitor_->setHeld(isActiveWindow());
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (saveBeforeClose())
    event->accept();
  else
    event->ignore();
}
