#pragma once

// The program's icon in the desktop's tray: a StatusNotifierItem where the desktop runs a
// StatusNotifierWatcher on the session bus, an XEmbed icon where it has an XEmbed tray
// (QSystemTrayIcon picks). Its tooltip tells the channel and the title on the air; its menu
// holds the playback commands, Show/Hide window and Quit, each calling the function it was
// given, so it knows nothing of the window or the player. A click on the icon shows or hides
// the window. The menu's actions carry object names (tests and the accessibility checks find
// them by these).

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QSystemTrayIcon;

// The menu's texts, in the user's language.
inline QString trayPlayText() { return QCoreApplication::translate("TrayIcon", "Play"); }
inline QString trayStopText() { return QCoreApplication::translate("TrayIcon", "Stop"); }
inline QString trayNextText() { return QCoreApplication::translate("TrayIcon", "Next channel"); }
inline QString trayPreviousText() { return QCoreApplication::translate("TrayIcon", "Previous channel"); }
inline QString trayMuteText() { return QCoreApplication::translate("TrayIcon", "Mute"); }
inline QString trayShowWindowText() { return QCoreApplication::translate("TrayIcon", "Show window"); }
inline QString trayHideWindowText() { return QCoreApplication::translate("TrayIcon", "Hide window"); }
inline QString trayQuitText() { return QCoreApplication::translate("TrayIcon", "Quit"); }
// The tooltip: the channel, then the title on the air, one a line; the program's name while
// nothing plays.
QString trayToolTip(const QString& channel, const QString& title);

class TrayIcon : public QObject {
  Q_OBJECT
 public:
  struct Commands {
    std::function<void()> playOrStop;
    std::function<void()> next;
    std::function<void()> previous;
    std::function<void()> mute;
    std::function<void()> showOrHide;
    std::function<void()> quit;
  };

  // True when the desktop shows tray icons now.
  static bool available();

  explicit TrayIcon(Commands commands, QObject* parent = nullptr);
  ~TrayIcon() override;

  // Shows the icon (once the tray exists, as the desktop's tray sees it).
  void show();
  bool visible() const;

  // What the tooltip and the captions follow. channel "" (or playing false): nothing plays.
  void setNowPlaying(bool playing, const QString& channel, const QString& title);
  void setWindowShown(bool shown);

  QString toolTip() const;
  QMenu* menu() const { return menu_.get(); }

 private:
  QAction* addCommand(const char* objectName, const QString& text, std::function<void()> run);

  std::unique_ptr<QMenu> menu_;  // a window of its own: no parent
  QSystemTrayIcon* icon_ = nullptr;
  QAction* playOrStop_ = nullptr;
  QAction* showOrHide_ = nullptr;
};
