#pragma once

// The program's pictures: SVG drawings compiled in as resources, rendered with Qt SVG at the
// pixel size each use asks for (its logical size times the screen's device pixel ratio).

#include <QIcon>
#include <QList>
#include <QString>

// The drawing ":/pictures/<name>.svg" as an icon of any size. A missing drawing gives a null icon.
QIcon svgPicture(const QString& name);
// A picture for each state of a checkable button: off while unchecked, on while checked.
QIcon svgTogglePicture(const QString& off, const QString& on);

// The six state images of the channel list, indexed by the channel's flag state.
QList<QIcon> statusImageList();
