#pragma once

// The channel menu's "Rate Channel" (rateMenu_) and "Flag Channel" (flagMenu_) submenus. Each item
// sends its notice for the channel of the list's current row, mapped through visibleIndex,
// and does nothing when there is no current row. Enabling the submenus is the list's business.

#include "catalogue/model.h"
#include "settings/settings_store.h"

#include <QtGlobal>
#include <functional>

class QMenu;
class QWidget;

// The list's current row, -1 when none.
using CurrentRowFunction = std::function<int()>;

struct NoticeMenuItem {
  const char* objectName;  // N5stars1 ... N1star1, Workfine1 ... Spam1
  const char* caption;     // the English source text, translated in the context "ChannelMenu"
  const char* value;       // the rating or the flag word sent
};
inline constexpr NoticeMenuItem kRateMenuItems[] = {
    {"N5stars1", QT_TRANSLATE_NOOP("ChannelMenu", "5 stars"), "5"},
    {"N4stars1", QT_TRANSLATE_NOOP("ChannelMenu", "4 stars"), "4"},
    {"N3stars1", QT_TRANSLATE_NOOP("ChannelMenu", "3 stars"), "3"},
    {"N2stars1", QT_TRANSLATE_NOOP("ChannelMenu", "2 stars"), "2"},
    {"N1star1", QT_TRANSLATE_NOOP("ChannelMenu", "1 star"), "1"},
};
inline constexpr NoticeMenuItem kFlagMenuItems[] = {
    {"Workfine1", QT_TRANSLATE_NOOP("ChannelMenu", "Work fine"), "ok"},
    {"Notworking1", QT_TRANSLATE_NOOP("ChannelMenu", "Not working"), "bad"},
    {"Wronginfo1", QT_TRANSLATE_NOOP("ChannelMenu", "Wrong info"), "wrong"},
    {"Duplicate1", QT_TRANSLATE_NOOP("ChannelMenu", "Duplicate"), "duplicate"},
    {"Spam1", QT_TRANSLATE_NOOP("ChannelMenu", "Spam"), "spam"},
};

// model and settings are read when an item is chosen; both must outlive the menu.
QMenu* createRateMenu(QWidget* parent, CatalogueModel& model, CurrentRowFunction currentRow,
                      const SettingsStore& settings);
QMenu* createFlagMenu(QWidget* parent, CatalogueModel& model, CurrentRowFunction currentRow,
                      const SettingsStore& settings);
