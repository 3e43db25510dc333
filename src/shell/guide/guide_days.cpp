/*
 * Works out the local calendar days a guide schedule spans, and the texts the views show for days
 * and programmes. localDay turns a date into its UTC bounds, guideDays builds the run of days from
 * the one holding now, runningIndex finds the programme on air with a binary search over starts,
 * and programmeTitle also feeds programmeDetailsText.
 */
#include "shell/guide/guide_days.h"

#include "guide/guide_time.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <algorithm>

GuideDay localDay(QDate date) {
  // startOfDay: where midnight does not exist (a clock change at 00:00) the day starts at the
  // first time it has.
  return {date, date.startOfDay().toSecsSinceEpoch(), date.addDays(1).startOfDay().toSecsSinceEpoch()};
}

std::vector<GuideDay> guideDays(qint64 nowUtc, qint64 lastStopUtc, int maxDays) {
  std::vector<GuideDay> days;
  QDate date = QDateTime::fromSecsSinceEpoch(nowUtc).toLocalTime().date();
  do {
    days.push_back(localDay(date));
    date = date.addDays(1);
  } while (static_cast<int>(days.size()) < maxDays && days.back().endUtc < lastStopUtc);
  return days;
}

QString dayLabel(QDate date, QDate today) {
  if (date == today) return QCoreApplication::translate("GuideDays", "Today");
  if (date == today.addDays(1)) return QCoreApplication::translate("GuideDays", "Tomorrow");
  return QLocale().toString(date, QStringLiteral("ddd d MMM"));
}

int runningIndex(const std::vector<GuideProgramme>& programmes, qint64 atUtc) {
  // upper_bound finds the first programme starting after atUtc; the one before it is the last to
  // start at or before atUtc. E.g. starts 10:00 and 11:00, the first stopping 10:30: at 10:45 the
  // candidate is the first, it has stopped, so -1.
  const auto after = std::upper_bound(programmes.begin(), programmes.end(), atUtc,
                                      [](qint64 at, const GuideProgramme& p) { return at < p.startUtc; });
  if (after == programmes.begin()) return -1;
  const auto running = after - 1;
  return running->stopUtc > atUtc ? static_cast<int>(running - programmes.begin()) : -1;
}

QString programmeTitle(const GuideProgramme& programme) {
  return programme.subTitle.isEmpty() ? programme.title : programme.title + QStringLiteral(": ") + programme.subTitle;
}

QString programmeDetailsText(const GuideProgramme& programme, const std::optional<GuideProgrammeDetails>& details) {
  const QDate day = QDateTime::fromSecsSinceEpoch(programme.startUtc).toLocalTime().date();
  QStringList lines{programmeTitle(programme), QLocale().toString(day, QLocale::LongFormat) + QStringLiteral(", ") +
                                                   formatLocalTimeRange(programme.startUtc, programme.stopUtc)};
  if (details) {
    if (!details->episodeOnScreen.isEmpty()) lines << QStringLiteral("Episode ") + details->episodeOnScreen;
    if (!details->categories.isEmpty()) lines << details->categories.join(QStringLiteral(", "));
    // The empty string makes a blank line between the short facts and the description.
    if (!details->description.isEmpty()) lines << QString() << details->description;
  }
  return lines.join(QLatin1Char('\n'));
}
