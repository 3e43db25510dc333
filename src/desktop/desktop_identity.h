#pragma once

// How the desktop recognises the program's windows: their icon, and the desktop file that
// names the program (so docks and task switchers group the windows under its menu entry).

inline constexpr char kDesktopFileName[] = "net.tellvane.Tellvane";

class QIcon;

// The program's own icon (SVG and bitmaps, built in), for its windows and its tray icon.
QIcon programIcon();

// Sets the application-wide window icon and the desktop file name; call after the application
// object exists.
void applyDesktopIdentity();
