#pragma once

// The scan behind the find dialog: which list row holds a channel whose name contains a text.

#include "catalogue/model.h"

#include <QString>
#include <QStringView>

// True when text occurs in rowText; without matchCase only the ASCII letters ignore case.
bool rowTextMatches(QStringView rowText, QStringView text, bool matchCase);

// The first of rows 0..rowCount-1 (through model.visibleIndex) whose channel name contains text.
// Without downOption the scan runs from start toward the last row; with it, from
// min(start, rowCount - 1) toward row 0. A start before row 0 begins at row 0.
// Returns the row, or -1 when no row matches.
int findChannelRow(const CatalogueModel& model, int rowCount, int start, QStringView text, bool matchCase,
                   bool downOption);
