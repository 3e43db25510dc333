#pragma once

// The list's Now column: the title of the programme running on each channel the list shows.
// Off until the user turns it on from the header's context menu (the choice is kept in the
// settings); while it is shown the list is wider by the column, and the player panel gives the
// room. The titles come from the programme guide, asked only for the rows the list paints (the
// list's model keeps them until each programme ends).

#include <QObject>

class ChannelTableModel;
class ProgrammeGuide;
class QAction;
class QMenu;
class QTableView;
class SettingsStore;
struct CatalogueModel;

class NowColumn : public QObject {
  Q_OBJECT
 public:
  NowColumn(QTableView& view, ChannelTableModel& rows, const CatalogueModel& model, ProgrammeGuide& guide,
            const SettingsStore& settings, QObject* parent);

  bool shown() const;
  // Shows or hides the column and keeps the choice; a choice that cannot be saved is told and
  // changes nothing. False then.
  bool setShown(bool shown);
  // The header's context menu with its checkable "Now" item.
  QMenu* headerMenu() const { return menu_; }

 signals:
  // The list's width changed with the column.
  void listWidthChanged();

 private:
  void apply(bool shown);

  QTableView& view_;
  const SettingsStore& settings_;
  QMenu* menu_ = nullptr;
  QAction* item_ = nullptr;
  int listWidth_ = 0;  // the list's fixed width without the column
};
