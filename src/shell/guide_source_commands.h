#pragma once

// The guide source commands: "Refresh Guide" and "Guide Sources..." (the user's XMLTV sources,
// added by address or file, removed, and the age after which the guide is refreshed at start).
// A refresh fetches and imports every guide off the window's thread with a progress dialog
// and Cancel (shell/guide_refresh.h), then the programme guide opens the new one; what failed
// is told, and the last guide stays. The service's guide is always one of them; its failures are
// told only when the user asked for the refresh.

#include "guide/guide_sources.h"

#include <QObject>
#include <QString>

struct AppState;
class GuideSourcesDialog;
class MainWindow;
class ProgrammeGuide;
class QMenu;
class QWidget;
class SettingsStore;

class GuideSourceCommands : public QObject {
  Q_OBJECT
 public:
  // window: the parent of the progress and the dialogs; state: the playlist sources (their
  // x-tvg-url) and the data folder; settings: the service address.
  GuideSourceCommands(QWidget& window, AppState& state, const SettingsStore& settings, ProgrammeGuide& guide);

  // Appends the two commands to menu.
  void addMenuItems(QMenu* menu);

  // Fetches and imports every guide; false when the user cancelled or no new guide was made.
  // atStart: the service's failures are only logged.
  bool refresh(bool atStart = false);
  // Refreshes when the guide is older than the chosen age (at start).
  void refreshStale();
  // Adds a source and refreshes at once; false (the reason told) when it is refused.
  bool addSource(const QString& name, const QString& location);
  // Asks first; removes the source and refreshes, so its programmes go.
  bool removeSource(int index);
  bool setMaxAge(int hours);

  const GuideSources& sources() const { return sources_; }

 private:
  void askAndAdd();
  void showSourcesDialog();
  bool saveList();

  QWidget& window_;
  AppState& state_;
  const SettingsStore& settings_;
  ProgrammeGuide& guide_;
  GuideSources sources_;
  GuideSourcesDialog* dialog_ = nullptr;  // while "Guide Sources..." is up
};

// Makes the guide source commands for the main window, appends them to menu and refreshes a
// stale guide once the window's loop runs (after the playlist sources' own refresh, which may
// bring their guide addresses).
GuideSourceCommands* addGuideSourceMenuItems(MainWindow& window, QMenu* menu, const SettingsStore& settings,
                                             ProgrammeGuide& guide);
