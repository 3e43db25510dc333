/*
 * Builds the tray icon and its context menu of six actions, each wrapping one function from
 * Commands, so a menu choice just calls that function and an empty function does nothing. The
 * showOrHide function serves twice: it backs a menu action and also the click handler on the icon.
 * After construction, setNowPlaying and setWindowShown only change captions and the tooltip; they
 * never add or remove actions. The icon is a QObject child, while the menu is owned by a
 * unique_ptr.
 */
#include "desktop/tray_icon.h"

#include "desktop/desktop_identity.h"
#include "version.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>

// Examples: ("Radio X", "Song") gives "Radio X\nSong", ("Radio X", "") gives "Radio X", and an
// empty channel gives the product name whatever the title.
QString trayToolTip(const QString& channel, const QString& title) {
  if (channel.isEmpty()) return QString::fromLatin1(tellvane::kProductName);
  return title.isEmpty() ? channel : channel + u'\n' + title;
}

bool TrayIcon::available() { return QSystemTrayIcon::isSystemTrayAvailable(); }

TrayIcon::TrayIcon(Commands commands, QObject* parent)
    : QObject(parent), menu_(std::make_unique<QMenu>()), icon_(new QSystemTrayIcon(this)) {
  // By name, so a StatusNotifierItem host takes the installed icon of the theme.
  icon_->setIcon(QIcon::fromTheme(QLatin1String(kDesktopFileName), programIcon()));
  playOrStop_ = addCommand("TrayPlayStopAction", trayPlayText(), std::move(commands.playOrStop));
  addCommand("TrayPreviousAction", trayPreviousText(), std::move(commands.previous));
  addCommand("TrayNextAction", trayNextText(), std::move(commands.next));
  addCommand("TrayMuteAction", trayMuteText(), std::move(commands.mute));
  menu_->addSeparator();
  // Copied rather than moved, because the click handler below moves the same function afterwards;
  // moving it here would leave the click handler empty.
  showOrHide_ = addCommand("TrayShowHideAction", trayHideWindowText(), commands.showOrHide);
  addCommand("TrayQuitAction", trayQuitText(), std::move(commands.quit));
  icon_->setContextMenu(menu_.get());
  connect(icon_, &QSystemTrayIcon::activated, this,
          [showOrHide = std::move(commands.showOrHide)](QSystemTrayIcon::ActivationReason reason) {
            // Only Trigger (a plain click) shows or hides the window; other activation reasons
            // such as the context request do nothing here.
            if (reason == QSystemTrayIcon::Trigger && showOrHide) showOrHide();
          });
  icon_->setToolTip(trayToolTip({}, {}));
}

// The destructor body runs before the members are destroyed, so menu_ still exists when the icon
// is deleted; deleting a child also removes it from this object's children, so it is not deleted
// twice.
TrayIcon::~TrayIcon() {
  // The icon leaves the tray before its menu goes.
  delete icon_;
}

QAction* TrayIcon::addCommand(const char* objectName, const QString& text, std::function<void()> run) {
  QAction* action = menu_->addAction(text);
  action->setObjectName(QLatin1String(objectName));
  connect(action, &QAction::triggered, this, [run = std::move(run)] {
    if (run) run();
  });
  return action;
}

void TrayIcon::show() { icon_->show(); }

bool TrayIcon::visible() const { return icon_->isVisible(); }

// While not playing, the tooltip is the product name even if a channel is given. The comparison
// avoids setting the same text again on every call.
void TrayIcon::setNowPlaying(bool playing, const QString& channel, const QString& title) {
  playOrStop_->setText(playing ? trayStopText() : trayPlayText());
  const QString tip = playing ? trayToolTip(channel, title) : trayToolTip({}, {});
  if (icon_->toolTip() != tip) icon_->setToolTip(tip);
}

void TrayIcon::setWindowShown(bool shown) { showOrHide_->setText(shown ? trayHideWindowText() : trayShowWindowText()); }

QString TrayIcon::toolTip() const { return icon_->toolTip(); }
