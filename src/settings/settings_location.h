#pragma once

// Where the per-user settings live when no INI file is named: one file per platform, chosen by
// CMake (settings_location_unix.cpp here; settings_location_win.cpp for a Windows build).

#include <QSettings>
#include <memory>

std::unique_ptr<QSettings> openDefaultSettings();
