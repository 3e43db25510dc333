/*
 * Turns XMLTV time stamps into UTC seconds with calendar arithmetic of its own, needing no time
 * zone data, and turns a UTC range back into local clock times through QDateTime. The parser
 * checks every field with the helpers above it before any of the arithmetic runs.
 */
#include "guide/guide_time.h"

#include <QDateTime>

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's days_from_civil).
qint64 daysFromCivil(int year, int month, int day) {
  // Counting years from March puts the leap day at the end of the year, so the day of year below
  // needs no leap test; January and February count as months of the year before.
  year -= month <= 2;
  const qint64 era = (year >= 0 ? year : year - 399) / 400;
  const int yearOfEra = static_cast<int>(year - era * 400);
  const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

bool isLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeap(year) ? 29 : kDays[month - 1];
}

// The number in text[at, at + count) when all are ASCII digits, else -1.
int digits(QStringView text, qsizetype at, int count) {
  int value = 0;
  for (int i = 0; i < count; ++i) {
    const char16_t c = text[at + i].unicode();
    // A non-ASCII digit passes the isDigit scan in parseXmltvTime but gives -1 here, and the range
    // checks there reject it through their negative tests.
    if (c < u'0' || c > u'9') return -1;
    value = value * 10 + (c - u'0');
  }
  return value;
}

}  // namespace

std::optional<qint64> parseXmltvTime(QStringView text) {
  text = text.trimmed();
  qsizetype length = 0;
  while (length < text.size() && text[length].isDigit()) ++length;
  // Any other run of digits, such as 8 or 13, is refused before digits() reads fields across it.
  if (length != 12 && length != 14) return std::nullopt;
  const int year = digits(text, 0, 4), month = digits(text, 4, 2), day = digits(text, 6, 2);
  const int hour = digits(text, 8, 2), minute = digits(text, 10, 2);
  const int second = length == 14 ? digits(text, 12, 2) : 0;
  // month is tested before daysInMonth runs, so kDays is only indexed with 1 to 12; second may be
  // 60 for a leap second.
  if (year < 1900 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) || hour > 23 || minute > 59 ||
      second > 60 || hour < 0 || minute < 0 || second < 0)
    return std::nullopt;

  QStringView rest = text.mid(length).trimmed();
  int offsetSeconds = 0;
  if (rest == u"Z" || rest == u"UTC" || rest == u"GMT") {
    rest = {};
  } else if (!rest.isEmpty()) {
    if (rest[0] != u'+' && rest[0] != u'-') return std::nullopt;
    const int sign = rest[0] == u'-' ? -1 : 1;
    const QStringView offset = rest.mid(1);
    const bool colon = offset.size() == 5 && offset[2] == u':';
    if (offset.size() != (colon ? 5 : 4)) return std::nullopt;
    const int hours = digits(offset, 0, 2), minutes = digits(offset, colon ? 3 : 2, 2);
    if (hours < 0 || minutes < 0 || hours > 14 || minutes > 59) return std::nullopt;
    offsetSeconds = sign * (hours * 3600 + minutes * 60);
  }
  // Example: "20240301201500 +0100" gives day 19783, then 19783 * 86400 + 72000 + 900 - 3600 =
  // 1709320500, which is 19:15 UTC.
  return daysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second - offsetSeconds;
}

QString formatLocalTimeRange(qint64 startUtc, qint64 stopUtc, const QLocale& locale) {
  const QDateTime start = QDateTime::fromSecsSinceEpoch(startUtc).toLocalTime();
  const QDateTime stop = QDateTime::fromSecsSinceEpoch(stopUtc).toLocalTime();
  QString from = locale.toString(start.time(), QLocale::ShortFormat);
  QString to = locale.toString(stop.time(), QLocale::ShortFormat);
  if (start.offsetFromUtc() != stop.offsetFromUtc()) {
    from += QLatin1Char(' ') + start.timeZoneAbbreviation();
    to += QLatin1Char(' ') + stop.timeZoneAbbreviation();
  }
  return from + QChar(0x2013) + to;
}
