#pragma once

// Guide times: XMLTV's "YYYYMMDDhhmmss +hhmm" in, UTC seconds stored, local time shown.

#include <QLocale>
#include <QString>
#include <QStringView>
#include <optional>

// Seconds since 1970-01-01 UTC of an XMLTV time (blanks around it ignored): 14 digits (or 12, without seconds), then
// optionally blanks and an offset ("+hhmm", "-hhmm", "+hh:mm", "Z"); no offset means UTC.
// Anything else (a missing digit, month 13, 31 February, an offset beyond 14 hours, text after
// it) is none.
std::optional<qint64> parseXmltvTime(QStringView text);

// "20:15–21:45" in the computer's time zone, each end in locale's short time format. When the
// zone's offset differs between the ends (the night a clock changes), each end carries its zone
// abbreviation, so 02:30–02:30 reads "02:30 CEST–02:30 CET".
QString formatLocalTimeRange(qint64 startUtc, qint64 stopUtc, const QLocale& locale = QLocale());
