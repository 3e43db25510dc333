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
  FormCreate();
}

MainWindow::~MainWindow() = default;

void MainWindow::FormCreate() {
  // Number texts use "." whatever the user's locale.
  QLocale::setDefault(QLocale::c());
  setWindowTitle(QStringLiteral("%1 - %2").arg(QLatin1String(tellvane::kProductName),
                                                QLatin1String(tellvane::kProductVersion)));
  // The player check and creation; without a usable media engine the program is asked to end
  // and every player operation is skipped.
  playerHost_ = std::make_unique<MainFormPlayerHost>(*this);
  playerController_ = std::make_unique<PlayerController>(appState().model, settings_, *playerHost_);
  if (playerController_->CreatePlayer(videoHost())) setPlayer(playerController_.get());
  if (MediaPlayer* engine = playerController_->player())
    new RecordButton(*engine, *this, PlayerAdvPanel);  // in the panel's free top left corner
  // The window-level input hook: header presses become sorts, Ctrl+F opens the search.
  qApp->installEventFilter(new ApplicationHook(
      [this](QObject* receiver, QEvent* event) {
        // Only what the platform delivers to this window: presses and keys of other windows
        // (dialogs, the country drop-down) are theirs.
        if (receiver != windowHandle()) return false;
        if (event->type() == QEvent::MouseButtonPress) return MouseHandler(receiver, static_cast<QMouseEvent*>(event));
        // The window sees every key before the focused control, which then gets it as usual.
        if (event->type() == QEvent::KeyPress) RunHandler([&] { FormKeyDown(static_cast<QKeyEvent*>(event)); });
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
  RunHandler([this] { FormActivate(); });
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (std::exchange(shownBefore_, true)) return;
  // The first showing activates the window also where no window manager hands out the focus.
  firstFocusIsShowing_ = true;
  QTimer::singleShot(0, this, [this] { RunHandler([this] { FormActivate(); }); });
}

void MainWindow::createControls() {
  setFont(DesktopFont(11));
  QPalette windowPalette = palette();
  windowPalette.setColor(QPalette::Window, kSilver);
  setPalette(windowPalette);

  MainPanel = new Panel(QStringLiteral("MainPanel"), kPanelColor, Qt::white, this);
  SetForeground(MainPanel, kFontColor);
  setCentralWidget(MainPanel);

  auto pictureButton = [this](const char* name, const QString& caption, const QString& hint, const char* picture,
                              QRect place, QWidget* parent) {
    auto* button = new GlowButton(QString::fromLatin1(name), caption, hint,
                                  picture ? SvgPicture(QString::fromLatin1(picture), 36) : QIcon(), parent);
    button->setIconSize(QSize(36, 36));
    button->setGeometry(place);
    return button;
  };
  FavoritesAdvGlowButton = pictureButton("FavoritesAdvGlowButton", QStringLiteral("Favorites"),
                                         QStringLiteral("Display favorites"), "favorites", {16, 8, 68, 65}, MainPanel);
  FavoritesAdvGlowButton->setCheckable(true);
  QFont favoritesFont = DesktopFont(11);
  favoritesFont.setUnderline(true);
  FavoritesAdvGlowButton->setFont(favoritesFont);
  SearchAdvGlowButton = pictureButton("SearchAdvGlowButton", QStringLiteral("Search"), QStringLiteral("Search"),
                                      "search", {173, 8, 68, 65}, MainPanel);
  FilterAdvGlowButton = pictureButton("FilterAdvGlowButton", QStringLiteral("Filter"), QStringLiteral("Filter"),
                                      "filter", {241, 8, 68, 65}, MainPanel);
  UpdateAdvGlowButton = pictureButton("UpdateAdvGlowButton", QStringLiteral("Update"),
                                      QStringLiteral("Update channels"), "update", {309, 8, 68, 65}, MainPanel);
  AddAdvGlowButton = pictureButton("AddAdvGlowButton", QStringLiteral("Add"), QStringLiteral("Submit channel"), "add",
                                   {377, 8, 68, 65}, MainPanel);

  CountriesAdvComboBox = new QComboBox(MainPanel);
  CountriesAdvComboBox->setObjectName(QStringLiteral("CountriesAdvComboBox"));
  CountriesAdvComboBox->setAccessibleName(QStringLiteral("Countries"));
  CountriesAdvComboBox->setFont(DesktopFont(9));
  CountriesAdvComboBox->addItem(QStringLiteral("All Countries"));
  CountriesAdvComboBox->setGeometry(16, 78, 429, 19);

  createChannelList();

  RightClickLabel = new QLabel(QStringLiteral("use right-click menu"), MainPanel);
  RightClickLabel->setObjectName(QStringLiteral("RightClickLabel"));
  RightClickLabel->setAccessibleName(RightClickLabel->text());
  RightClickLabel->setGeometry(351, 462, 94, 13);
  KeepRightEdgeAndFit(RightClickLabel);

  ClearFilterLabel = new LinkLabel(QStringLiteral("ClearFilterLabel"), QStringLiteral("Clear Filter"), MainPanel);
  QFont linkFont = font();
  linkFont.setBold(true);
  linkFont.setUnderline(true);
  ClearFilterLabel->setFont(linkFont);
  ClearFilterLabel->setGeometry(382, 462, 62, 13);
  KeepRightEdgeAndFit(ClearFilterLabel);
  ClearFilterLabel->hide();

  PlayerAdvPanel = new Panel(QStringLiteral("PlayerAdvPanel"), kSilver, Qt::white, MainPanel);
  PlayerAdvPanel->setGeometry(463, 8, 572, 419);

  PlayerInsideAdvPanel = new Panel(QStringLiteral("PlayerInsideAdvPanel"), Qt::black, QColor(), PlayerAdvPanel);
  PlayerInsideAdvPanel->setAccessibleName(QStringLiteral("Video"));
  PlayerInsideAdvPanel->setGeometry(10, 24, 550, 371);

  StatusHTMLabel = new QLabel(QStringLiteral("Stopped"), PlayerAdvPanel);
  StatusHTMLabel->setObjectName(QStringLiteral("StatusHTMLabel"));
  StatusHTMLabel->setAccessibleName(QStringLiteral("Status"));
  SetForeground(StatusHTMLabel, Qt::black);
  StatusHTMLabel->setGeometry(10, 400, 65, 17);

  ChannelHTMLabel = new QLabel(PlayerAdvPanel);
  ChannelHTMLabel->setObjectName(QStringLiteral("ChannelHTMLabel"));
  ChannelHTMLabel->setAccessibleName(QStringLiteral("Channel"));
  ChannelHTMLabel->setTextFormat(Qt::RichText);
  SetForeground(ChannelHTMLabel, Qt::black);
  ChannelHTMLabel->setGeometry(493, 398, 65, 17);
  setChannelLabel(QString());

  SiteLabel = new LinkLabel(QStringLiteral("SiteLabel"), ProductPageUrl(settings_).toString(), PlayerAdvPanel);
  QFont siteFont = DesktopFont(11);
  siteFont.setUnderline(true);
  SiteLabel->setFont(siteFont);
  SetForeground(SiteLabel, Qt::red);
  SiteLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  SiteLabel->setGeometry(376, 5, 182, 13);

  FullscreenAdvGlowButton = pictureButton("FullscreenAdvGlowButton", QString(), QStringLiteral("Enter to full screen"),
                                          "fullscreen", {520, 31, 34, 34}, PlayerAdvPanel);
  FullscreenAdvGlowButton->setIconSize(QSize(28, 28));
  FullscreenAdvGlowButton->raise();  // over the video's top right corner

  StartAdvGlowButton = pictureButton("StartAdvGlowButton", QStringLiteral("STOP CHANNEL"),
                                     QStringLiteral("Stop & Start Channel"), nullptr, {447, 442, 149, 32}, MainPanel);
  QFont startFont = DesktopFont(15);
  startFont.setBold(true);
  startFont.setItalic(true);
  startFont.setUnderline(true);
  StartAdvGlowButton->setFont(startFont);

  VolumeAdvTrackBar = new QSlider(Qt::Horizontal, MainPanel);
  VolumeAdvTrackBar->setObjectName(QStringLiteral("VolumeAdvTrackBar"));
  VolumeAdvTrackBar->setAccessibleName(QStringLiteral("Volume"));
  VolumeAdvTrackBar->setRange(0, 20);
  VolumeAdvTrackBar->setValue(6);
  VolumeAdvTrackBar->setGeometry(802, 439, 195, 26);

  MuteAdvGlowButton =
      pictureButton("MuteAdvGlowButton", QString(), QStringLiteral("Mute"), "mute", {1000, 438, 34, 34}, MainPanel);
  MuteAdvGlowButton->setIconSize(QSize(28, 28));

  FindDialog_ = new FindDialog(this);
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

  MainAdvListView = new QTableView(MainPanel);
  MainAdvListView->setObjectName(QStringLiteral("MainAdvListView"));
  MainAdvListView->setAccessibleName(QStringLiteral("Channels"));
  MainAdvListView->setModel(channelModel_);
  MainAdvListView->setGeometry(16, 109, 429, 347);
  MainAdvListView->setSelectionBehavior(QAbstractItemView::SelectRows);
  MainAdvListView->setSelectionMode(QAbstractItemView::SingleSelection);
  MainAdvListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
  MainAdvListView->setShowGrid(true);
  MainAdvListView->setWordWrap(false);
  MainAdvListView->setSortingEnabled(false);
  MainAdvListView->setIconSize(QSize(16, 16));
  MainAdvListView->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  MainAdvListView->setContextMenuPolicy(Qt::CustomContextMenu);
  MainAdvListView->setFont(DesktopFont(11));

  QPalette listPalette = MainAdvListView->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) listPalette.setColor(group, QPalette::Text, kFontColor);
  // The selection stays visible when the list loses the focus.
  listPalette.setColor(QPalette::Inactive, QPalette::Highlight, listPalette.color(QPalette::Active, QPalette::Highlight));
  listPalette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                       listPalette.color(QPalette::Active, QPalette::HighlightedText));
  MainAdvListView->setPalette(listPalette);

  // Rows are as high as the 16-pixel state images, like a native report list.
  QHeaderView* rows = MainAdvListView->verticalHeader();
  rows->hide();
  rows->setMinimumSectionSize(1);
  rows->setSectionResizeMode(QHeaderView::Fixed);
  rows->setDefaultSectionSize(16);

  // The header never sorts by itself: presses on it become sorts only through MouseHandler.
  QHeaderView* header = MainAdvListView->horizontalHeader();
  header->setSectionsClickable(false);
  header->setSortIndicatorShown(false);
  header->setHighlightSections(false);
  header->setStretchLastSection(false);
  header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  header->setMinimumSectionSize(1);
  header->setFixedHeight(13);
  for (int column = 0; column < ChannelTableModel::kColumnCount; ++column)
    MainAdvListView->setColumnWidth(column, ChannelTableModel::initialWidth(column));

  MainAdvListView->viewport()->installEventFilter(this);
}

QAction* MainWindow::addMenuItem(QMenu* menu, const char* name, const QString& caption,
                                 void (MainWindow::*handler)()) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(QString::fromLatin1(name));
  connect(action, &QAction::triggered, this, Guarded([this, handler] { (this->*handler)(); }));
  return action;
}

void MainWindow::createChannelMenu() {
  AdvPopupMenu = new QMenu(this);
  AdvPopupMenu->setObjectName(QStringLiteral("AdvPopupMenu"));
  Watch1 = addMenuItem(AdvPopupMenu, "Watch1", QStringLiteral("Watch/Listen"), &MainWindow::Watch1Click);
  AddtoFavorites1 =
      addMenuItem(AdvPopupMenu, "AddtoFavorites1", QStringLiteral("Add to Favorites"), &MainWindow::AddtoFavorites1Click);
  RemovefromFavorites1 = addMenuItem(AdvPopupMenu, "RemovefromFavorites1", QStringLiteral("Remove from Fav"),
                                     &MainWindow::RemovefromFavorites1Click);
  N1 = AdvPopupMenu->addSeparator();
  N1->setObjectName(QStringLiteral("N1"));
  Homepage1 = addMenuItem(AdvPopupMenu, "Homepage1", QStringLiteral("Visit Homepage"), &MainWindow::Homepage1Click);
  N2 = AdvPopupMenu->addSeparator();
  N2->setObjectName(QStringLiteral("N2"));

  // The rating and flag submenus send their notices for the current row's channel.
  Rate1 = CreateRateMenu(AdvPopupMenu, appState().model, [this] { return currentRow(); }, settings_);
  AdvPopupMenu->addMenu(Rate1);
  Flag1 = CreateFlagMenu(AdvPopupMenu, appState().model, [this] { return currentRow(); }, settings_);
  AdvPopupMenu->addMenu(Flag1);

  Update1 = addMenuItem(AdvPopupMenu, "Update1", QStringLiteral("Update Channel"), &MainWindow::Update1Click);
  RemoveChannel1 =
      addMenuItem(AdvPopupMenu, "RemoveChannel1", QStringLiteral("Remove Channel"), &MainWindow::RemoveChannel1Click);
  AddPlaylistMenuItems(AdvPopupMenu, *this);

  // The state as the window is created.
  for (QAction* item : {Watch1, AddtoFavorites1, Homepage1, Rate1->menuAction(), Flag1->menuAction(), Update1})
    item->setEnabled(false);
  RemovefromFavorites1->setVisible(false);
  N2->setVisible(false);
  RemoveChannel1->setEnabled(true);
}

void MainWindow::connectHandlers() {
  connect(FavoritesAdvGlowButton, &QToolButton::clicked, this, Guarded([this] { FavoritesAdvGlowButtonClick(); }));
  connect(SearchAdvGlowButton, &QToolButton::clicked, this, Guarded([this] { SearchAdvGlowButtonClick(); }));
  connect(FilterAdvGlowButton, &QToolButton::clicked, this, Guarded([this] { FilterAdvGlowButtonClick(); }));
  connect(UpdateAdvGlowButton, &QToolButton::clicked, this, Guarded([this] { UpdateAdvGlowButtonClick(); }));
  connect(AddAdvGlowButton, &QToolButton::clicked, this, Guarded([this] { AddAdvGlowButtonClick(); }));
  // activated: the user's choice only; RefreshChannelList selecting an entry raises nothing.
  connect(CountriesAdvComboBox, &QComboBox::activated, this, Guarded([this] { CountryALComboBoxChange(); }));
  connect(ClearFilterLabel, &LinkLabel::clicked, this, Guarded([this] { ClearFilterLabelClick(); }));
  connect(SiteLabel, &LinkLabel::clicked, this, Guarded([this] { SiteLabelClick(); }));

  connect(MainAdvListView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this](const QItemSelection& selected, const QItemSelection& deselected) {
            RunHandler([&] {
              for (const QModelIndex& index : deselected.indexes())
                if (index.column() == 0) MainAdvListViewSelectItem(index.row(), false);
              for (const QModelIndex& index : selected.indexes())
                if (index.column() == 0) MainAdvListViewSelectItem(index.row(), true);
            });
          });
  connect(MainAdvListView, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    RunHandler([&] {
      MainAdvListViewRightClickCell(MainAdvListView->rowAt(pos.y()), MainAdvListView->columnAt(pos.x()));
      AdvPopupMenu->popup(MainAdvListView->viewport()->mapToGlobal(pos));
    });
  });
  connect(FindDialog_, &FindDialog::find, this, Guarded([this] { FindDialogFind(); }));

  // Playback controls: the player's controller does the work; without a player they do nothing.
  connect(StartAdvGlowButton, &QToolButton::clicked, this, Guarded([this] {
            if (player_) player_->StartAdvGlowButtonClick();
          }));
  connect(FullscreenAdvGlowButton, &QToolButton::clicked, this, Guarded([this] {
            if (player_) player_->FullscreenAdvGlowButtonClick();
          }));
  connect(MuteAdvGlowButton, &QToolButton::clicked, this, Guarded([this] {
            if (player_) player_->MuteAdvGlowButtonClick();
          }));
  connect(VolumeAdvTrackBar, &QSlider::valueChanged, this, [this](int position) {
    RunHandler([&] {
      if (player_) player_->VolumeAdvTrackBarChange(position);
    });
  });

  for (GlowButton* button : {FavoritesAdvGlowButton, FilterAdvGlowButton, SearchAdvGlowButton, UpdateAdvGlowButton,
                             AddAdvGlowButton, StartAdvGlowButton})
    connect(button, &GlowButton::mouseLeft, this, Guarded([this] { TvAdvGlowButtonMouseLeave(); }));

  MainPanel->installEventFilter(this);
}

QWidget* MainWindow::videoHost() const { return PlayerInsideAdvPanel; }

void MainWindow::CreateDialogs() {
  // Order: the download dialog, the filter dialog, the add/update dialog.
  updateForm_ = new DownloadDialog(settings_, this);
  filterForm_ = new FilterDialog(appState().model, settings_, *this, this);
  registerDialogCombos(filterForm_->countriesComboBox(), filterForm_->genresComboBox());
  addForm_ = new ChannelDialog(appState().model, appState().sort, *this, this);
  registerDialogCombos(addForm_->countriesComboBox(), addForm_->genresComboBox());
}

void MainWindow::registerDialogCombos(QComboBox* countries, QComboBox* genres) {
  dialogCombos_.append(DialogCombos{countries, genres});
}

QString MainWindow::channelLabelText(const QString& name) {
  return QStringLiteral("<P align=\"right\">%1</P>").arg(name.isEmpty() ? QStringLiteral("No channel") : name);
}

void MainWindow::setChannelLabel(const QString& name) {
  // Channel names come from the downloaded catalogue: shown as text, never as markup.
  ChannelHTMLabel->setText(channelLabelText(name.toHtmlEscaped()));
  // The label grows to show the whole name and keeps its right edge on the video's right edge.
  const int width = std::clamp(ChannelHTMLabel->sizeHint().width(), 65, std::max(65, PlayerInsideAdvPanel->width()));
  ChannelHTMLabel->resize(width, ChannelHTMLabel->height());
  ChannelHTMLabel->move(PlayerInsideAdvPanel->x() + PlayerInsideAdvPanel->width() - ChannelHTMLabel->width(),
                        ChannelHTMLabel->y());
}

QString MainWindow::startCaption() const { return StartAdvGlowButton->text(); }

void MainWindow::setStartCaption(const QString& caption) {
  StartAdvGlowButton->setText(caption);
  StartAdvGlowButton->setAccessibleName(caption);
}

void MainWindow::setStatusText(const QString& text) {
  StatusHTMLabel->setText(text);
  // Longer player texts (opening, buffering) get room, up to half the video's width.
  const int width = std::clamp(StatusHTMLabel->sizeHint().width(), 65, std::max(65, PlayerInsideAdvPanel->width() / 2));
  StatusHTMLabel->resize(width, StatusHTMLabel->height());
}

void MainWindow::setVolumePosition(int position) { VolumeAdvTrackBar->setValue(position); }

void MainWindow::FormResize() {
  const int H = MainPanel->height();
  const int W = MainPanel->width();
  RightClickLabel->move(RightClickLabel->x(), H + MainPanel->y() - 18);
  ClearFilterLabel->move(ClearFilterLabel->x(), RightClickLabel->y());
  MainAdvListView->resize(MainAdvListView->width(), H - MainAdvListView->y() - 20);
  PlayerAdvPanel->resize(W - PlayerAdvPanel->x() - 10, PlayerAdvPanel->height());
  PlayerInsideAdvPanel->resize(PlayerAdvPanel->width() - 20, PlayerInsideAdvPanel->height());
  PlayerAdvPanel->resize(PlayerAdvPanel->width(), H - PlayerAdvPanel->y() - 57);
  StatusHTMLabel->move(StatusHTMLabel->x(), PlayerAdvPanel->height() + PlayerAdvPanel->y() - 25);
  ChannelHTMLabel->move(ChannelHTMLabel->x(), PlayerAdvPanel->height() + PlayerAdvPanel->y() - 25);
  PlayerInsideAdvPanel->resize(PlayerInsideAdvPanel->width(), PlayerAdvPanel->height() - 45);
  SiteLabel->move(PlayerAdvPanel->width() - 196, SiteLabel->y());
  MuteAdvGlowButton->move(W - 45, MuteAdvGlowButton->y());
  VolumeAdvTrackBar->move(W - 248, VolumeAdvTrackBar->y());
  MuteAdvGlowButton->move(MuteAdvGlowButton->x(), H - 46);
  VolumeAdvTrackBar->move(VolumeAdvTrackBar->x(), MuteAdvGlowButton->y());
  StartAdvGlowButton->move(StartAdvGlowButton->x(), MuteAdvGlowButton->y());
  FullscreenAdvGlowButton->move(PlayerAdvPanel->width() - 52, FullscreenAdvGlowButton->y());
  if (player_) player_->fitVideo();
  ChannelHTMLabel->move(PlayerInsideAdvPanel->x() + PlayerInsideAdvPanel->width() - ChannelHTMLabel->width(),
                        ChannelHTMLabel->y());
}

bool MainWindow::MouseHandler(QObject* receiver, QMouseEvent* event) {
  if (event->type() != QEvent::MouseButtonPress || event->button() != Qt::LeftButton) return false;
  // Presses aimed at another window (a dialog over the list, the country drop-down) are theirs.
  if (receiver != windowHandle() || CountriesAdvComboBox->view()->isVisible()) return false;

  // Client coordinates of the list: inside its border, where the header starts.
  const int border = MainAdvListView->frameWidth();
  const QPoint at = MainAdvListView->mapFromGlobal(event->globalPosition().toPoint()) - QPoint(border, border);
  const int x = at.x();
  const int y = at.y();
  if (!(0 < x && x < MainAdvListView->width())) return false;

  const QHeaderView* header = MainAdvListView->horizontalHeader();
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
      RunHandler([this, k] { MainAdvListViewColumnClick(k); });
      return true;
    }
  }
  return false;  // the empty header part right of the last column
}

void MainWindow::FormKeyDown(QKeyEvent* event) {
  if ((event->modifiers() & Qt::ControlModifier) && event->key() == Qt::Key_F) SearchAdvGlowButtonClick();
}

void MainWindow::SiteLabelClick() { prompts().openUrl(ProductPageUrl(settings_)); }

void MainWindow::TvAdvGlowButtonMouseLeave() {
  update();
  for (QWidget* child : findChildren<QWidget*>()) child->update();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      if (watched == MainAdvListView->viewport()) {
        // A press below the last row leaves no row selected, as in a native list.
        const auto* press = static_cast<QMouseEvent*>(event);
        if (!MainAdvListView->indexAt(press->position().toPoint()).isValid())
          RunHandler([this] { MainAdvListView->clearSelection(); });
      }
      break;
    case QEvent::MouseButtonDblClick:
      if (watched == MainAdvListView->viewport() && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        RunHandler([this] { MainAdvListViewDblClick(); });
      break;
    case QEvent::Resize:
      if (watched == MainPanel) RunHandler([this] { FormResize(); });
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
  if (FormCloseQuery())
    event->accept();
  else
    event->ignore();
}
