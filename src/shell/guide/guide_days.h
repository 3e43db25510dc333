#pragma once

// Days and texts the guide's views share: the local calendar days a schedule offers (midnight
// to midnight in the computer's zone, so 23 or 25 hours long on the nights the clock changes),
// the programme running at a time, and a programme as a line and as its details.

#include "guide/guide_types.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

struct GuideDay {
  QDate date;
  qint64 startUtc = 0;  // local midnight starting the day
  qint64 endUtc = 0;    // the next day's
};

GuideDay localDay(QDate date);
// From the day holding nowUtc (always offered) through the day holding lastStopUtc, at most maxDays.
std::vector<GuideDay> guideDays(qint64 nowUtc, qint64 lastStopUtc, int maxDays = 14);
// "Today", "Tomorrow", else the short weekday and date ("Wed 12 Jun").
QString dayLabel(QDate date, QDate today);

// Index of the programme running at atUtc in a list by start; -1 when none runs.
int runningIndex(const std::vector<GuideProgramme>& programmes, qint64 atUtc);

// "Title: Sub-title" (the title alone without one).
QString programmeTitle(const GuideProgramme& programme);
// Title, time, episode, categories and description, as plain text in lines.
QString programmeDetailsText(const GuideProgramme& programme, const std::optional<GuideProgrammeDetails>& details);
