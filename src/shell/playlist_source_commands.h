#pragma once

// The playlist source commands: the channel menu's "Add Playlist Source...", "Refresh Playlist
// Sources" and "Playlist Sources...", the Source drop-down of the filter bar, and the refresh of
// stale sources once the window is shown. A refresh fetches and reads each playlist off the
// window's thread (with a progress dialog and Cancel), then merges the channels on it; one that
// fails keeps the source's last good list and says why.

#include <QObject>
#include <QString>
#include <vector>

class FilterBar;
class MainWindow;
class PlaylistSourcesDialog;
class QMenu;

class PlaylistSourceCommands : public QObject {
  Q_OBJECT
 public:
  PlaylistSourceCommands(MainWindow& window, FilterBar& filterBar);

  // Appends the three commands to menu.
  void addMenuItems(QMenu* menu);

  // Adds a source and refreshes it at once; false (the reason told) when it is refused.
  bool addSource(const QString& name, const QString& location, int category);
  // Refreshes these sources (every one when ids is empty); the failures are told. Returns how
  // many were refreshed; none when the user cancelled.
  int refresh(const std::vector<int>& ids = {});
  // The sources older than the chosen age (at start).
  void refreshStale();
  // Asks first; removes the source, its channels, files and favourites.
  bool removeSource(int id);
  bool setMaxAge(int hours);

  // Refills the Source drop-down from the sources and the filter's choice.
  void showSourceChoice();

 private:
  void chooseSource();
  void askAndAdd();
  void showSourcesDialog();
  // After channels changed: the last sort again, the list, the favourites file.
  void channelsChanged(bool added);
  bool saveList();
  std::vector<int> channelCounts() const;
  // Removes the source, its channels, files and favourites without asking.
  bool dropSource(int id);
  // A new source whose address is one stream's own (HLS) list: says so and offers to add the
  // address as one user channel instead; the source goes either way.
  void offerAsOneChannel(int id, const QString& reason);

  MainWindow& window_;
  FilterBar& filterBar_;
  PlaylistSourcesDialog* dialog_ = nullptr;  // while "Playlist Sources..." is up
};
