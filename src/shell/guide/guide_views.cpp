/*
 * Wires the guide's three dialogs into the main window's menu and holds the reminders store. The
 * constructor builds the Reminders object, with its file in the window's data folder, and the
 * three menu actions. Each show method creates its dialog on first use, refreshes it and brings it
 * to the front. Every dialog gets a context built by contextOf, so they share the guide, the
 * catalogue model, the play function and the reminders.
 */
#include "shell/guide/guide_views.h"

#include "browse/channel_table_model.h"
#include "catalogue/text_codec.h"
#include "guide/programme_guide.h"
#include "shell/guide/guide_grid_dialog.h"
#include "shell/guide/programme_search_dialog.h"
#include "shell/guide/schedule_dialog.h"
#include "shell/main_window.h"

#include <QAction>
#include <QMenu>

namespace {

GuideViewContext contextOf(MainWindow& window, ProgrammeGuide& guide, Reminders* reminders) {
  // The play lambda captures the window by reference. It is held by dialogs whose parent is that
  // window.
  return {guide, window.state().model, [&window](int32_t channelId) { window.playChannel(channelId); }, reminders};
}

// The grid's and the search's channels: the favourites, else the rows the list shows.
std::function<std::vector<int32_t>()> candidatesOf(MainWindow& window) {
  // The candidates are computed at each call. The grid and the search therefore follow the
  // favourites and list rows current when they reload, not when they were made.
  return [&window] { return guideCandidates(window.state().model, window.channelList().model->rows()); };
}

void bringUp(QDialog* dialog) {
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
}

}  // namespace

GuideViews::GuideViews(QMenu* menu, MainWindow& window, ProgrammeGuide& guide, ReminderNotify notify)
    : QObject(&window), window_(window), guide_(guide) {
  reminders_ = new Reminders(
      dataFolderOf(window.state()) + QLatin1Char('/') + QLatin1String(kRemindersFileName), std::move(notify),
      [&window](int32_t channelId) { window.playChannel(channelId); }, this);

  menu->addSeparator();
  auto add = [&](const char* name, const QString& caption, const QKeySequence& keys, void (GuideViews::*show)()) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(keys);
    // The menu is not shown while the keys are pressed: the window carries the shortcut.
    action->setShortcutContext(Qt::WindowShortcut);
    // Registering the action on the window as well lets its window-wide shortcut fire while the
    // menu is closed.
    window.addAction(action);
    connect(action, &QAction::triggered, this, show);
    return action;
  };
  QAction* schedule =
      add("ScheduleAction", tr("Schedule..."), QKeySequence(Qt::CTRL | Qt::Key_E), &GuideViews::showSchedule);
  add("GuideGridAction", tr("Programme Guide..."), QKeySequence(Qt::CTRL | Qt::Key_G), &GuideViews::showGrid);
  add("SearchProgrammesAction", tr("Search Programmes..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
      &GuideViews::showSearch);
  // Schedule is enabled only with a current row, checked each time the menu opens; showSchedule
  // also returns early without one.
  connect(menu, &QMenu::aboutToShow, schedule, [schedule, &window] { schedule->setEnabled(window.currentRow() >= 0); });
}

void GuideViews::showSchedule() {
  const Channel* channel = window_.channelList().model->channel(window_.currentRow());
  if (!channel) return;
  // Made once and reused; later calls only switch the channel it shows.
  if (!schedule_) schedule_ = new ScheduleDialog(contextOf(window_, guide_, reminders_), &window_);
  const CatalogueModel& model = window_.state().model;
  // guideChannelOf matches the list channel to a guide channel id, and the name is decoded from
  // the catalogue's stored text.
  schedule_->showChannel({channel->id, decodeText(channel->name), guide_.guideChannelOf(model, *channel)});
  bringUp(schedule_);
}

void GuideViews::showGrid() {
  if (!grid_) grid_ = new GuideGridDialog(contextOf(window_, guide_, reminders_), candidatesOf(window_), &window_);
  // Reloaded on every show so the grid's week and channels follow the clock and the list.
  grid_->reload();
  bringUp(grid_);
}

void GuideViews::showSearch() {
  if (!search_)
    search_ = new ProgrammeSearchDialog(contextOf(window_, guide_, reminders_), candidatesOf(window_), &window_);
  // prepare re-reads the channel lookups and reruns the search with whatever the box still holds.
  search_->prepare();
  bringUp(search_);
}

// The constructor parents the object to the window, so callers do not delete the result.
GuideViews* addGuideViews(QMenu* menu, MainWindow& window, ProgrammeGuide& guide, ReminderNotify notify) {
  return new GuideViews(menu, window, guide, std::move(notify));
}
