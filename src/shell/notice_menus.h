#pragma once

// The channel menu's "Rate Channel" (rateMenu_) and "Flag Channel" (flagMenu_) submenus. Each item
// sends its notice for the channel of the list's current row, mapped through visibleIndex,
// and does nothing when there is no current row. Enabling the submenus is the list's business.

#include "catalogue/model.h"
#include "settings/settings_store.h"

#include <functional>

class QMenu;
class QWidget;

// The list's current row, -1 when none.
using CurrentRowFunction = std::function<int()>;

struct NoticeMenuItem {
  const char* objectName;  // N5stars1 ... N1star1, Workfine1 ... Spam1
  const char* caption;
  const char* value;  // the rating or the flag word sent
};
inline constexpr NoticeMenuItem kRateMenuItems[] = {
    {"N5stars1", "5 stars", "5"}, {"N4stars1", "4 stars", "4"}, {"N3stars1", "3 stars", "3"},
    {"N2stars1", "2 stars", "2"}, {"N1star1", "1 star", "1"},
};
inline constexpr NoticeMenuItem kFlagMenuItems[] = {
    {"Workfine1", "Work fine", "ok"},
    {"Notworking1", "Not working", "bad"},
    {"Wronginfo1", "Wrong info", "wrong"},
    {"Duplicate1", "Duplicate", "duplicate"},
    {"Spam1", "Spam", "spam"},
};

// model and settings are read when an item is chosen; both must outlive the menu.
QMenu* createRateMenu(QWidget* parent, CatalogueModel& model, CurrentRowFunction currentRow,
                      const SettingsStore& settings);
QMenu* createFlagMenu(QWidget* parent, CatalogueModel& model, CurrentRowFunction currentRow,
                      const SettingsStore& settings);
