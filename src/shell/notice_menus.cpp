/*
 * Builds the rating and flag submenus from their item tables: each item becomes a translated,
 * named action whose trigger maps the current row through visibleIndex and calls the menu's sender
 * with the item's value.
 */
#include "shell/notice_menus.h"

#include "service/service_notices.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <span>

namespace {

using Sender = void (*)(CatalogueModel&, int, QByteArrayView, const SettingsStore&);

QMenu* createNoticeMenu(QWidget* parent, const char* objectName, const char* title,
                        std::span<const NoticeMenuItem> items, Sender send, CatalogueModel& model,
                        const CurrentRowFunction& currentRow, const SettingsStore& settings) {
  auto* menu = new QMenu(QCoreApplication::translate("ChannelMenu", title), parent);
  menu->setObjectName(QString::fromLatin1(objectName));
  // The submenu's action in the parent menu gets the same name, so it can be found both ways.
  menu->menuAction()->setObjectName(QString::fromLatin1(objectName));
  for (const NoticeMenuItem& item : items) {
    QAction* action = menu->addAction(QCoreApplication::translate("ChannelMenu", item.caption));
    action->setObjectName(QString::fromLatin1(item.objectName));
    const char* value = item.value;
    // The connection ends with the menu; value points into the static tables, so keeping the
    // pointer is enough.
    QObject::connect(action, &QAction::triggered, menu, [&model, &settings, currentRow, send, value] {
      const int row = currentRow ? currentRow() : -1;
      // An empty currentRow counts as no row; a row at or past visibleIndex's size (row 5 of 5)
      // does nothing.
      if (row < 0 || static_cast<size_t>(row) >= model.visibleIndex.size()) return;
      send(model, model.visibleIndex[static_cast<size_t>(row)], QByteArrayView(value), settings);
    });
  }
  return menu;
}

}  // namespace

QMenu* createRateMenu(QWidget* parent, CatalogueModel& model, CurrentRowFunction currentRow,
                      const SettingsStore& settings) {
  return createNoticeMenu(parent, "Rate1", QT_TRANSLATE_NOOP("ChannelMenu", "Rate Channel"), kRateMenuItems,
                          &sendRating, model, currentRow, settings);
}

QMenu* createFlagMenu(QWidget* parent, CatalogueModel& model, CurrentRowFunction currentRow,
                      const SettingsStore& settings) {
  return createNoticeMenu(parent, "Flag1", QT_TRANSLATE_NOOP("ChannelMenu", "Flag Channel"), kFlagMenuItems, &sendFlag,
                          model, currentRow, settings);
}
