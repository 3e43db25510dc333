#pragma once

// The playlist source dialogs: "Add Playlist Source" asks a name, an address or a file and the
// category; "Playlist Sources" lists the sources (name, address, channels, last refresh, last
// error) with Refresh, Remove and the age after which they are refreshed at start. Neither
// changes anything itself: the window's source commands act on what they answer or raise.

#include "catalogue/playlist_sources.h"

#include <QDialog>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

class AddPlaylistSourceDialog : public QDialog {
  Q_OBJECT
 public:
  // category: the one offered first (kGroupTv, kGroupRadio or kGroupVideo).
  AddPlaylistSourceDialog(int category, QWidget* parent = nullptr);

  QString name() const;
  QString location() const;  // as typed or chosen, without surrounding blanks
  int category() const;

 private:
  void browse();

  QLineEdit* name_;
  QLineEdit* location_;
  QComboBox* category_;
};

class PlaylistSourcesDialog : public QDialog {
  Q_OBJECT
 public:
  explicit PlaylistSourcesDialog(QWidget* parent = nullptr);

  // Fills the table; channels[i] is the channel count of sources.list[i].
  void showSources(const PlaylistSources& sources, const std::vector<int>& channels);
  // The id of the selected row's source; 0 when none is selected.
  int selectedSource() const;

 signals:
  void refreshRequested(int sourceId);  // 0: every source
  void removeRequested(int sourceId);
  void maxAgeChosen(int hours);

 private:
  QTableWidget* table_;
  QSpinBox* maxAge_;
  std::vector<int> ids_;  // row -> source id
};
