#pragma once

// The program's pictures: SVG drawings compiled in as resources, rendered with Qt SVG.

#include <QIcon>
#include <QList>
#include <QString>

// Renders the drawing ":/pictures/<name>.svg" at the given square size (and twice that for
// high-density screens). A missing drawing gives a null icon.
QIcon svgPicture(const QString& name, int size);
// A picture for each state of a checkable button: off while unchecked, on while checked.
QIcon svgTogglePicture(const QString& off, const QString& on, int size);

// The six state images of the channel list, indexed by the channel's flag state.
QList<QIcon> statusImageList();
