#pragma once

// The real main window with its add/update dialog over a temporary data folder, a real settings
// file and a packed catalogue; started, closed and restarted the way the program does it.

#include "browse/app_state.h"
#include "browse/channel_table_model.h"
#include "catalogue/user_files.h"
#include "editor/channel_dialog.h"
#include "shell/channel_commands.h"
#include "shell/main_window.h"
#include "support/recording_prompts.h"
#include "support/temp_data.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <vector>

// The first country and genre stand for "none", as in the service's catalogues.
inline QJsonObject editorCatalogue() {
  return QJsonObject{
      {"version", versionStampDaysAgo(1)},
      {"countries",
       QJsonArray{QJsonObject{{"id", 0}, {"name", "Any country"}}, QJsonObject{{"id", 10}, {"name", "Austria"}},
                  QJsonObject{{"id", 20}, {"name", "Brazil"}}}},
      {"genres", QJsonArray{QJsonObject{{"id", 0}, {"name", "Any genre"}}, QJsonObject{{"id", 1}, {"name", "News"}},
                            QJsonObject{{"id", 2}, {"name", "Music"}}}},
      {"tv", QJsonArray{channelJson(1, "Delta News", 300, 1, 10, "http://127.0.0.1/delta"),
                        channelJson(2, "Alpha TV", 128, 2, 20, "http://127.0.0.1/Alpha"),
                        channelJson(3, "Charlie", 512, 1, 20, "http://127.0.0.1/charlie")}},
      {"radio", QJsonArray{channelJson(4, "Echo Radio", 96, 2, 10, "http://127.0.0.1/echo")}},
      {"video", QJsonArray{}}};
}

// A user-defined TV channel as userdef.dat holds it.
inline Channel storedUserChannel(int32_t id, const QByteArray& name, int32_t sent = 0) {
  Channel item;
  item.id = id;
  item.category = kGroupTv;
  item.sent = sent;
  item.name = name;
  item.url = "http://127.0.0.1/user/" + QByteArray::number(id);
  item.bitrate = 200;
  item.playerType = kTypeMediaPlayer;
  item.homepage = "https://user.example.org/";
  item.countryId = 10;
  item.genreId = 1;
  item.comment = "mine";
  item.userDefined = 1;
  return item;
}

// What the user types into the dialog.
struct Typed {
  int category = kGroupTv;
  QString name = QStringLiteral("My Channel");
  QString url = QStringLiteral("http://127.0.0.1/mine");
  QString bitrate = QStringLiteral("256");
  int type = 1;
  QString homepage = QStringLiteral("https://mine.example.org/");
  int country = 2;  // Brazil
  int genre = 2;    // Music
  QString comment = QStringLiteral("added by hand");
};

class EditorWindow {
 public:
  TempData data;
  RecordingPrompts prompts;
  std::unique_ptr<AppState> state;  // the program's state, new at every launch
  std::unique_ptr<MainWindow> form;

  // Writes the data files, then starts the program.
  void start(const std::vector<Channel>& userChannels = {}, const QByteArray& favorites = {}) {
    data.writeCatalogue(editorCatalogue());
    if (!userChannels.empty()) {
      CatalogueModel user;
      resetModel(user);
      user.catalogue.channels = userChannels;
      QString error;
      if (!writeUserChannels(user, data.tellvaneDir(), &error))
        qFatal("cannot write userdef.dat: %s", qPrintable(error));
    }
    if (!favorites.isEmpty()) data.writeFile(QStringLiteral("favorites.dat"), favorites);
    launch();
  }

  // Creates, loads and shows the window on a fresh process state, over the files as they are.
  void launch() {
    clearProgramEndRequest();
    form.reset();
    state = std::make_unique<AppState>();
    // The editor needs no playback: a window without a player.
    form = std::make_unique<MainWindow>(*state, nullptr, data.settingsPath());
    form->createDialogs();
    form->loadData();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) qFatal("the main window was not shown");
  }

  // Closes the window as the user does (its close handling saves the user files), then starts
  // again. False when the window refused to close.
  bool exitAndRestart() {
    form->close();
    if (form->isVisible()) return false;
    form.reset();
    launch();
    return true;
  }

  Catalogue& catalogue() const { return state->model.catalogue; }
  ChannelDialog* dialog() const {
    auto* found = form->findChild<ChannelDialog*>();
    if (!found) qFatal("no add/update dialog");
    return found;
  }
  template <class T>
  T* field(const char* name) const {
    T* found = dialog()->findChild<T*>(QString::fromLatin1(name));
    if (!found) qFatal("no control %s", name);
    return found;
  }
  QPushButton* addButton() const { return field<QPushButton>("AddAdvGlowButton"); }

  // Fills every field; the confirmation box is left to the caller.
  void type(const Typed& t) const {
    field<QComboBox>("CategoryAdvComboBox")->setCurrentIndex(t.category);
    field<QLineEdit>("NameAdvEdit")->setText(t.name);
    field<QLineEdit>("UrlAdvEdit")->setText(t.url);
    field<QLineEdit>("BitrateAdvEdit")->setText(t.bitrate);
    field<QComboBox>("TypeAdvComboBox")->setCurrentIndex(t.type);
    field<QLineEdit>("HomepageAdvEdit")->setText(t.homepage);
    field<QComboBox>("CountriesAdvComboBox")->setCurrentIndex(t.country);
    field<QComboBox>("GenresAdvComboBox")->setCurrentIndex(t.genre);
    field<QLineEdit>("CommentAdvEdit")->setText(t.comment);
  }
  // Ticks the confirmation and presses "Add Channel".
  void confirmAndAdd() const {
    field<QCheckBox>("ConfirmCheckBox")->setChecked(true);
    QTest::mouseClick(addButton(), Qt::LeftButton);
  }

  // Shows the dialog the way a caller does, without a modal loop.
  void open(bool addingNew, int32_t index) const {
    dialog()->addingNew = addingNew;
    dialog()->editedId = index;
    dialog()->show();
    if (!QTest::qWaitForWindowExposed(dialog())) qFatal("the dialog was not shown");
  }

  // Runs body inside the modal loop of the next dialog a command opens, then closes the dialog
  // if body left it open. ran tells whether the dialog came up at all.
  template <class Body>
  void whenDialogShown(Body body, bool* ran) const {
    *ran = false;
    ChannelDialog* d = dialog();
    QTimer::singleShot(0, d, [d, body, ran] {
      if (!d->isVisible()) return;
      *ran = true;
      body();
      if (d->isVisible()) d->reject();
    });
  }

  // The channel menu's and the Add button's commands.
  ChannelCommands* commands() const {
    auto* found = form->findChild<ChannelCommands*>();
    if (!found) qFatal("no channel commands");
    return found;
  }
  QTableView* list() const { return form->channelList().view; }
  int rows() const { return form->channelList().model->rowCount(); }
  QStringList names() const {
    const ChannelTableModel* model = form->channelList().model;
    QStringList result;
    for (int row = 0; row < rows(); ++row) result << model->data(model->index(row, 0), Qt::DisplayRole).toString();
    return result;
  }
  void select(const QString& name) const {
    const int row = names().indexOf(name);
    if (row < 0) qFatal("no row %s", qPrintable(name));
    list()->selectRow(row);
  }
  // Position of the first channel with this name; -1 when none.
  // Index in catalogue().channels of the first channel in list order with this name; -1 when none.
  int positionOf(const QByteArray& name) const {
    return firstInListOrder(catalogue(), [&name](const Channel& c) { return c.name == name; });
  }
  // Place in the list order (all channels, whatever the filter); -1 when none.
  int listPositionOf(const QByteArray& name) const {
    int place = 0;
    int found = -1;
    forEachInListOrder(catalogue(), [&](size_t i) {
      if (found < 0 && catalogue().channels[i].name == name) found = place;
      ++place;
    });
    return found;
  }
  const Channel& channel(const QByteArray& name) const {
    const int at = positionOf(name);
    if (at < 0) qFatal("no channel %s", name.constData());
    return catalogue().channels[static_cast<size_t>(at)];
  }
  // Every channel's id in list order (a sort reorders the list, not the records).
  std::vector<int32_t> ids() const {
    std::vector<int32_t> result;
    forEachInListOrder(catalogue(), [&](size_t i) { result.push_back(catalogue().channels[i].id); });
    return result;
  }
};
