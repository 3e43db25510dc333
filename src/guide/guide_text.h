#pragma once

// The one folding guide texts compare by: case folded and accents removed, so "Tatort",
// "TATORT" and "Tätort" meet. Titles are stored folded for search; channel names are folded
// before they are normalised for matching.

#include <QString>
#include <QStringView>

// Case folded (Unicode full folding), decomposed (NFD) with its combining marks dropped.
QString foldGuideText(QStringView text);
