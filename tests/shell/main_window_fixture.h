#pragma once

// The real main window over a temporary data folder, a real settings file and a packed
// catalogue, put together and started the way the program does it (dialogs, data load, show),
// with an engine that records what the player asks of it.

#include "app/program.h"
#include "browse/app_state.h"
#include "browse/channel_table_model.h"
#include "catalogue/user_files.h"
#include "player/media_player.h"
#include "shell/channel_commands.h"
#include "shell/channel_finder.h"
#include "shell/main_window.h"
#include "shell/window_start.h"
#include "support/recording_prompts.h"
#include "support/temp_data.h"

#include <QJsonArray>
#include <QMenu>
#include <QSettings>
#include <QStringList>
#include <QTableView>
#include <QtTest>
#include <memory>
#include <vector>

// What the engine behind the window's player was asked, in order.
struct EngineLog {
  QStringList calls;  // "url:<address>", "play", "stop", "pause", "volume:<0-100>", "fullscreen:<0|1>"
  int fits = 0;
  // The request headers of each address loaded (beside calls, whose lines stay as they are):
  // "<user agent>|<referrer>" and "|<name>: <value>" for each other header; "|" for none.
  QStringList headers;
};

// The engine behind the window's player: records every call and, as libmpv's engine does,
// announces the state a load, a play or a stop leads to (a state only when it changes).
class RecordingEngine : public MediaPlayer {
 public:
  explicit RecordingEngine(EngineLog& log) : log_(log) {}
  void setRequestHeaders(const StreamHeaders& headers) override { headers_ = headers; }
  void setUrl(const QString& url) override {
    log_.calls << QStringLiteral("url:") + url;
    if (!url.isEmpty()) {
      QByteArray line = headers_.userAgent + '|' + headers_.referrer;
      for (const auto& [name, value] : headers_.others) line += '|' + name + ": " + value;
      log_.headers << QString::fromUtf8(line);
    }
    headers_ = {};  // for the next address only, as the engine takes them
    url_ = url;
    announce(url.isEmpty() ? PlayerState::Kind::Idle : PlayerState::Kind::Ready);
  }
  QString url() const override { return url_; }
  void play() override {
    log_.calls << QStringLiteral("play");
    if (!url_.isEmpty()) announce(PlayerState::Kind::Opening);
  }
  void stop() override {
    log_.calls << QStringLiteral("stop");
    if (!url_.isEmpty()) announce(PlayerState::Kind::Stopped);
  }
  void pause() override {
    log_.calls << QStringLiteral("pause");
    if (!url_.isEmpty()) announce(PlayerState::Kind::Paused);
  }
  void setVolume(int volume) override {
    log_.calls << QStringLiteral("volume:%1").arg(volume);
    volume_ = volume;
  }
  int volume() const override { return volume_; }
  bool hasCurrentMedia() const override { return !url_.isEmpty(); }
  PlayerState state() const override { return state_; }
  void setFullScreen(bool on) override {
    log_.calls << QStringLiteral("fullscreen:%1").arg(on ? 1 : 0);
    fullScreen_ = on;
  }
  bool fullScreen() const override { return fullScreen_; }
  void attachVideo(QWidget*) override {}
  void fitVideo() override { ++log_.fits; }
  QWidget* videoWidget() const override { return nullptr; }
  QString mediaTitle() const override { return title_; }

  // A new title on the air, as the stream would announce it.
  void announceTitle(const QString& title) {
    title_ = title;
    emit mediaTitleChanged();
  }
  // Any state, as the engine would announce it.
  void announce(const PlayerState& state) {
    if (state_ == state) return;
    state_ = state;
    emit stateChanged(state_);
  }

 private:
  void announce(PlayerState::Kind kind) { announce(PlayerState::of(kind)); }
  EngineLog& log_;
  StreamHeaders headers_;
  QString url_;
  int volume_ = 100;
  bool fullScreen_ = false;
  PlayerState state_;
  QString title_;
};

// The window of the program start() made; reset() ends that program.
struct ProgramWindow {
  std::unique_ptr<Program> program;
  MainWindow* operator->() const { return &program->window(); }
  MainWindow& operator*() const { return program->window(); }
  MainWindow* get() const { return program ? &program->window() : nullptr; }
  void reset() { program.reset(); }
};

// A catalogue channel of the JSON source form with its rating and flag counters.
inline QJsonObject ratedChannel(int id, const QString& name, int bitrate, int genreId, int countryId, double rating,
                                int rated, int notWorking = 0,
                                const QString& homepage = QStringLiteral("http://example.org/")) {
  QJsonObject channel = channelJson(id, name, bitrate, genreId, countryId);
  channel["rating"] = rating;
  channel["rated"] = rated;
  channel["notworking"] = notWorking;
  channel["homepage"] = homepage;
  return channel;
}

// Three countries, three genres, five TV channels and two radio channels.
inline QJsonObject smallCatalogue() {
  return QJsonObject{
      {"version", versionStampDaysAgo(1)},
      {"countries",
       QJsonArray{QJsonObject{{"id", 10}, {"name", "Austria"}}, QJsonObject{{"id", 20}, {"name", "Brazil"}},
                  QJsonObject{{"id", 30}, {"name", "Chile"}}}},
      {"genres", QJsonArray{QJsonObject{{"id", 1}, {"name", "News"}}, QJsonObject{{"id", 2}, {"name", "Music"}},
                            QJsonObject{{"id", 3}, {"name", "Sport"}}}},
      {"tv",
       QJsonArray{ratedChannel(1, "Delta News", 300, 1, 10, 7.0, 2), ratedChannel(2, "alpha tv", 128, 2, 20, 0.0, 0),
                  ratedChannel(3, "Charlie Sport", 512, 3, 10, 10.0, 2, 5),
                  ratedChannel(4, "Bravo Music", 64, 2, 30, 4.0, 1, 0, QString()),
                  ratedChannel(5, "TV Polska", 256, 1, 20, 9.0, 3, 0, "file:///etc/passwd")}},
      {"radio", QJsonArray{ratedChannel(6, "Echo Radio", 96, 2, 10, 3.0, 1),
                           ratedChannel(7, "Foxtrot FM", 128, 2, 20, 5.0, 1)}}};
}

// A user-defined TV channel as the add dialog stores it.
inline Channel makeUserChannel(int32_t id, const QByteArray& name) {
  Channel item;
  item.id = id;
  item.category = kGroupTv;
  item.name = name;
  item.url = "http://127.0.0.1/user";
  item.bitrate = 200;
  item.playerType = kTypeMediaPlayer;
  item.homepage = "https://user.example.org/";
  item.countryId = 30;
  item.genreId = 1;
  item.genre = "News";
  item.comment = "mine";
  item.userDefined = 1;
  return item;
}

class MainWindowFixture {
 public:
  TempData data;
  RecordingPrompts prompts;
  EngineLog player;
  ProgramWindow form;
  // Where the program's guide reminders go (empty: the desktop's notifications).
  ReminderNotify reminderNotify;

  // Writes the files, then creates, loads and shows the window as the program does.
  void start(const QJsonObject& catalogue = smallCatalogue(), const std::vector<Channel>& userChannels = {}) {
    clearProgramEndRequest();
    data.writeCatalogue(catalogue);
    if (!userChannels.empty()) {
      CatalogueModel user;
      resetModel(user);
      user.catalogue.channels = userChannels;
      QString error;
      if (!writeUserChannels(user, data.tellvaneDir(), &error))
        qFatal("cannot write userdef.dat: %s", qPrintable(error));
    }
    ProgramOptions options;
    options.settingsPath = data.settingsPath();
    options.logoFolder = data.path(QStringLiteral("logos"));
    options.guideFolder = guideFolder();
    options.reminderNotify = reminderNotify;
    options.engine = [this] { return std::make_unique<RecordingEngine>(player); };
    form.program = std::make_unique<Program>(std::move(options));
    if (!startWindow(*form)) qFatal("the main window was not shown");
  }

  template <class T = QWidget>
  T* control(const char* name) const {
    T* found = form->findChild<T*>(QString::fromLatin1(name));
    if (!found) qFatal("no control %s", name);
    return found;
  }

  // The program's guide folder (empty: no guide until a test imports one there).
  QString guideFolder() const { return data.path(QStringLiteral("guide")); }

  QTableView* list() const { return control<QTableView>("MainAdvListView"); }
  ChannelTableModel* model() const { return form->channelList().model; }
  QMenu* channelMenu() const { return control<QMenu>("AdvPopupMenu"); }
  // The window's parts without an object name of their own, found by their type.
  ChannelFinder* finder() const { return part<ChannelFinder>(); }
  ChannelCommands* commands() const { return part<ChannelCommands>(); }
  template <class T>
  T* part() const {
    T* found = form->findChild<T*>();
    if (!found) qFatal("no %s", T::staticMetaObject.className());
    return found;
  }

  int rows() const { return model()->rowCount(); }
  QString cell(int row, int column) const {
    return model()->data(model()->index(row, column), Qt::DisplayRole).toString();
  }
  QStringList names() const {
    QStringList result;
    for (int row = 0; row < rows(); ++row) result << cell(row, ChannelTableModel::kChannel);
    return result;
  }
  int rowOf(const QString& name) const { return names().indexOf(name); }

  // A value of the settings file as stored ("" when missing).
  QString stored(const QString& name) const {
    QSettings file(data.settingsPath(), QSettings::IniFormat);
    return file.value(QStringLiteral("SOFTWARE/Tellvane/") + name).toString();
  }
  bool isStored(const QString& name) const {
    QSettings file(data.settingsPath(), QSettings::IniFormat);
    return file.contains(QStringLiteral("SOFTWARE/Tellvane/") + name);
  }

  // The window's own QWindow: presses and keys travel the way the platform delivers them.
  QWindow* window() const { return form->windowHandle(); }
  QPoint inWindow(QWidget* widget, QPoint at) const { return widget->mapTo(form.get(), at); }
  AppState& state() const { return form.program->state(); }
  Player& mediaPlayer() const { return *form.program->player(); }
  // The engine behind the player, made by the first load.
  RecordingEngine& engine() const {
    auto* engine = static_cast<RecordingEngine*>(mediaPlayer().engine());
    if (!engine) qFatal("no engine yet: nothing was loaded");
    return *engine;
  }

  void selectRow(int row) const { list()->selectRow(row); }
};
