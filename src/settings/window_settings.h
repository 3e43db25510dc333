#pragma once

// The main window's size and place, and whether the list shows its Now column: values in the
// store's "Window" group, apart from the view settings. The geometry is stored as Base64 text of
// the window's own geometry record.

#include "settings/settings_store.h"

#include <QByteArray>
#include <QString>

inline const QString kWindowGroup = QStringLiteral("Window");

// Empty when nothing (or no Base64 text) is stored.
QByteArray storedWindowGeometry(const SettingsStore& settings);
SaveResult storeWindowGeometry(const SettingsStore& settings, const QByteArray& geometry);

// The list's Now column: off unless "1" is stored.
bool storedNowColumnShown(const SettingsStore& settings);
SaveResult storeNowColumnShown(const SettingsStore& settings, bool shown);
