/*
 * Holds the user's guide sources in memory, read from the data folder when constructed, and runs
 * the refresh and the source edits. refresh builds the feed list from these sources, the playlist
 * sources and the service address, then runs refreshGuide under a progress dialog. Afterwards it
 * reloads the programme guide if the result says it changed, and updates the sources dialog if one
 * is open. Adding, removing and changing the age each change sources_ first and undo that change
 * when saving fails, so memory matches the file. Adding and removing then refresh at once.
 */
#include "shell/guide_source_commands.h"

#include "browse/app_state.h"
#include "dialogs/guide_source_dialogs.h"
#include "guide/programme_guide.h"
#include "service/service_urls.h"
#include "settings/service_settings.h"
#include "shell/guide_refresh.h"
#include "shell/main_window.h"
#include "ui/background_work.h"
#include "ui/prompts.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>
#include <QUrl>
#include <functional>

GuideSourceCommands::GuideSourceCommands(QWidget& window, AppState& state, const SettingsStore& settings,
                                         ProgrammeGuide& guide)
    : QObject(&window), window_(window), state_(state), settings_(settings), guide_(guide) {
  QString error;
  sources_ = readGuideSources(dataFolderOf(state_), &error);
  // A read error is only logged; construction carries on with sources_ as readGuideSources left
  // it.
  if (!error.isEmpty()) qWarning("%s", qPrintable(error));
}

void GuideSourceCommands::addMenuItems(QMenu* menu) {
  auto add = [&](const char* name, const QString& caption, std::function<void()> command) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, std::move(command));
  };
  menu->addSeparator();
  add("RefreshGuideAction", tr("Refresh Guide"), [this] { refresh(); });
  add("GuideSourcesAction", tr("Guide Sources..."), [this] { showSourcesDialog(); });
}

bool GuideSourceCommands::refresh(bool atStart) {
  const QString serviceGuide = serviceUrl(serviceAddress(settings_), guidePath()).toString();
  const std::vector<GuideFeed> feeds = guideFeeds(sources_, state_.playlistSources, serviceGuide);
  const QString folder = guide_.folder();
  GuideRefreshResult result;
  // The work reads only its copies; the dialog is modal, so nothing changes the sources meanwhile.
  const bool finished =
      runWithProgress(&window_, tr("Programme Guide"), tr("Refreshing the programme guide..."),
                      [&](WorkProgress& progress) { result = refreshGuide(feeds, folder, progress); });
  // Both the reload and the dialog update run before the early return, so a cancelled or
  // unfinished run still shows what the result reports and the new refresh time on disk.
  if (result.guideChanged) guide_.reload();
  if (dialog_) dialog_->showSources(sources_, readFetchedGuides(folder).refreshed);
  if (!finished || result.cancelled) return false;
  QStringList told = result.problems;
  // Problems with the user's own sources are always shown. At start, problems with the service's
  // guide go only to the log.
  if (atStart) {
    for (const QString& problem : result.serviceProblems) qWarning("%s", qPrintable(problem));
  } else {
    told << result.serviceProblems;
  }
  // All problems go into one message, one per line.
  if (!told.isEmpty()) prompts().tell(PromptIcon::Error, told.join(QStringLiteral("\n")));
  return result.guideChanged;
}

void GuideSourceCommands::refreshStale() {
  if (programEndRequested()) return;
  // refresh(true) keeps a failing service quiet at start.
  if (isGuideStale(readFetchedGuides(guide_.folder()), sources_.maxAgeHours, QDateTime::currentDateTimeUtc()))
    refresh(true);
}

bool GuideSourceCommands::addSource(const QString& name, const QString& location) {
  GuideSource source{name.trimmed(), location.trimmed()};
  // A file URL is turned into a local path before the checks, so the file test and the duplicate
  // test see a path.
  if (const QUrl url(source.location); url.isLocalFile()) source.location = url.toLocalFile();
  QString refusal;
  // Checks run in order and the first failure is the refusal. The duplicate test runs only when
  // every earlier check passes.
  if (source.name.isEmpty())
    refusal = tr("Please enter a name for the guide source.");
  else if (source.location.isEmpty())
    refusal = tr("Please enter the guide's address or choose its file.");
  else if (!source.isRemote() && !QFileInfo(source.location).isFile())
    refusal = tr("There is no guide file %1.").arg(source.location);
  else if (static_cast<int>(sources_.list.size()) >= kMaxGuideSources)
    refusal = tr("No more than %n guide sources can be kept.", nullptr, kMaxGuideSources);
  else
    for (const GuideSource& known : sources_.list)
      if (known.location == source.location) refusal = tr("\"%1\" reads this guide already.").arg(known.name);
  if (!refusal.isEmpty()) {
    prompts().tell(PromptIcon::Error, refusal);
    return false;
  }
  // The source is appended before saving so saveList writes it. On failure it is removed again.
  sources_.list.push_back(source);
  if (!saveList()) {
    sources_.list.pop_back();
    return false;
  }
  if (dialog_) dialog_->showSources(sources_, readFetchedGuides(guide_.folder()).refreshed);
  refresh();
  return true;
}

bool GuideSourceCommands::removeSource(int index) {
  if (index < 0 || static_cast<size_t>(index) >= sources_.list.size()) return false;
  const auto at = sources_.list.begin() + index;
  if (!prompts().ask(PromptIcon::Question, tr("Remove the guide source \"%1\"?").arg(at->name))) return false;
  const GuideSource removed = *at;
  sources_.list.erase(at);
  if (!saveList()) {
    // Put back at its old index, so the list order on disk and in memory is unchanged.
    sources_.list.insert(sources_.list.begin() + index, removed);
    return false;
  }
  if (dialog_) dialog_->showSources(sources_, readFetchedGuides(guide_.folder()).refreshed);
  refresh();
  return true;
}

bool GuideSourceCommands::setMaxAge(int hours) {
  const int before = sources_.maxAgeHours;
  // Negative hours are stored as 0 (for example, -3 gives 0). The old value is restored if saving
  // fails.
  sources_.maxAgeHours = std::max(0, hours);
  if (saveList()) return true;
  sources_.maxAgeHours = before;
  return false;
}

void GuideSourceCommands::askAndAdd() {
  // The add dialog is parented to the sources dialog while that one is open, and to the window
  // otherwise.
  AddGuideSourceDialog dialog(dialog_ ? static_cast<QWidget*>(dialog_) : &window_);
  if (dialog.exec() != QDialog::Accepted) return;
  addSource(dialog.name(), dialog.location());
}

void GuideSourceCommands::showSourcesDialog() {
  GuideSourcesDialog dialog(&window_);
  // dialog_ points at this stack dialog only while exec runs. It is reset to nullptr before the
  // dialog is destroyed.
  dialog_ = &dialog;
  connect(&dialog, &GuideSourcesDialog::addRequested, this, &GuideSourceCommands::askAndAdd);
  connect(&dialog, &GuideSourcesDialog::removeRequested, this, &GuideSourceCommands::removeSource);
  connect(&dialog, &GuideSourcesDialog::refreshRequested, this, [this] { refresh(); });
  connect(&dialog, &GuideSourcesDialog::maxAgeChosen, this, &GuideSourceCommands::setMaxAge);
  dialog.showSources(sources_, readFetchedGuides(guide_.folder()).refreshed);
  dialog.exec();
  dialog_ = nullptr;
}

bool GuideSourceCommands::saveList() {
  QString error;
  if (writeGuideSources(sources_, dataFolderOf(state_), &error)) return true;
  prompts().tell(PromptIcon::Error, error);
  return false;
}

GuideSourceCommands* addGuideSourceMenuItems(MainWindow& window, QMenu* menu, const SettingsStore& settings,
                                             ProgrammeGuide& guide) {
  auto* commands = new GuideSourceCommands(window, window.state(), settings, guide);
  commands->addMenuItems(menu);
  // A zero-delay shot runs refreshStale once the event loop is running, not inside construction.
  QTimer::singleShot(0, commands, [commands] { commands->refreshStale(); });
  return commands;
}
