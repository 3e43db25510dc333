/*
 * Keeps programme reminders in memory sorted by start, mirrored in a tab-separated file with one
 * reminder per line. add and remove change and sort a copy of the list, and adopt it only once the
 * file is written. arm then restarts a single-shot timer toward the earliest start. When it fires,
 * raiseDue removes every started reminder, notifies those started within kReminderLateness, saves
 * and re-arms.
 */
#include "shell/guide/reminders.h"

#include "catalogue/atomic_file.h"
#include "guide/guide_time.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

// Far more than anyone sets; a bigger file is no file of ours.
constexpr qint64 kMaxFileSize = 1 << 20;
// The timer looks again at least this often, so a changed clock or a sleep is noticed.
constexpr qint64 kLongestWaitMs = 60 * 1000;

// Tabs and line breaks inside a name would split fields or lines in the file, so they become
// spaces.
QString oneLine(const QString& text) {
  QString clean = text;
  for (QChar& c : clean)
    if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) c = QLatin1Char(' ');
  return clean;
}

bool byStart(const Reminder& a, const Reminder& b) {
  // Ties on start are broken by channel id, so the order does not depend on insertion.
  return a.startUtc != b.startUtc ? a.startUtc < b.startUtc : a.channelId < b.channelId;
}

}  // namespace

QByteArray remindersText(const std::vector<Reminder>& reminders) {
  QByteArray text;
  for (const Reminder& r : reminders)
    text += QByteArray::number(r.channelId) + '\t' + QByteArray::number(r.startUtc) + '\t' +
            QByteArray::number(r.stopUtc) + '\t' + oneLine(r.channelName).toUtf8() + '\t' + oneLine(r.title).toUtf8() +
            '\n';
  return text;
}

std::vector<Reminder> parseReminders(const QByteArray& text) {
  std::vector<Reminder> out;
  for (const QByteArray& line : text.split('\n')) {
    const QList<QByteArray> fields = line.split('\t');
    // Lines with any other field count are skipped, including the empty piece after the final
    // newline.
    if (fields.size() != 5) continue;
    bool idOk = false, startOk = false, stopOk = false;
    Reminder r{fields[0].toInt(&idOk), fields[1].toLongLong(&startOk), fields[2].toLongLong(&stopOk),
               QString::fromUtf8(fields[3]), QString::fromUtf8(fields[4])};
    // A line is kept only if all three numbers parse and the programme ends after it starts. For
    // example, "7\t100\t100\tA\tB" is dropped.
    if (idOk && startOk && stopOk && r.stopUtc > r.startUtc) out.push_back(std::move(r));
  }
  // Sorted because arm takes the front as the next due reminder.
  std::sort(out.begin(), out.end(), byStart);
  return out;
}

QString reminderSummary(const Reminder& reminder) { return reminder.title; }

QString reminderBody(const Reminder& reminder) {
  return QStringLiteral("%1, %2").arg(reminder.channelName, formatLocalTimeRange(reminder.startUtc, reminder.stopUtc));
}

Reminders::Reminders(const QString& path, ReminderNotify notify, PlayChannel play, QObject* parent)
    : QObject(parent), path_(path), notify_(std::move(notify)), play_(std::move(play)) {
  QFile file(path_);
  // A missing file has size 0 and fails to open, leaving no reminders. A file above 1 MiB is not
  // read at all.
  if (file.size() <= kMaxFileSize && file.open(QIODevice::ReadOnly)) reminders_ = parseReminders(file.readAll());
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &Reminders::raiseDue);
  // Past ones go and a just-due one is raised, after whoever made this has connected to it.
  timer_.start(0);
}

bool Reminders::has(int32_t channelId, qint64 startUtc) const {
  return std::any_of(reminders_.begin(), reminders_.end(),
                     [&](const Reminder& r) { return r.channelId == channelId && r.startUtc == startUtc; });
}

bool Reminders::add(const Reminder& reminder, QString* error) {
  // A start at or before the current second is refused with a message.
  if (reminder.startUtc <= QDateTime::currentSecsSinceEpoch()) {
    if (error) *error = tr("This programme has already started.");
    return false;
  }
  // A second reminder for the same channel and start succeeds without writing, and the first one's
  // texts stay.
  if (has(reminder.channelId, reminder.startUtc)) return true;
  std::vector<Reminder> next = reminders_;
  next.push_back(reminder);
  std::sort(next.begin(), next.end(), byStart);
  if (!save(next, error)) return false;
  reminders_ = std::move(next);
  arm();
  emit changed();
  return true;
}

bool Reminders::remove(int32_t channelId, qint64 startUtc, QString* error) {
  std::vector<Reminder> next = reminders_;
  std::erase_if(next, [&](const Reminder& r) { return r.channelId == channelId && r.startUtc == startUtc; });
  // If nothing matched, the call succeeds without touching the file.
  if (next.size() == reminders_.size()) return true;
  if (!save(next, error)) return false;
  reminders_ = std::move(next);
  arm();
  emit changed();
  return true;
}

bool Reminders::save(const std::vector<Reminder>& reminders, QString* error) {
  // The folder is created first so the atomic write has a directory to write into.
  QDir().mkpath(QFileInfo(path_).absolutePath());
  return writeFileAtomically(path_, remindersText(reminders), error);
}

void Reminders::raiseDue() {
  const qint64 now = QDateTime::currentSecsSinceEpoch();
  std::vector<Reminder> due;
  std::vector<Reminder> kept;
  for (Reminder& r : reminders_) {
    // With now = 1000, a reminder starting at 800 is raised and one at 600 is dropped silently.
    // Neither is kept.
    if (r.startUtc > now)
      kept.push_back(std::move(r));
    else if (r.startUtc > now - kReminderLateness)
      due.push_back(std::move(r));
  }
  // The list shrinks whenever anything has started, whether it was raised or dropped.
  const bool changedNow = kept.size() != reminders_.size();
  reminders_ = std::move(kept);
  // A file that cannot be written keeps the raised ones; they are past and dropped next time.
  if (changedNow) (void)save(reminders_, nullptr);
  arm();
  if (changedNow) emit changed();
  // Notifications go out after the list and file are updated, so a handler calling has or all
  // already sees the due ones gone.
  for (const Reminder& r : due) {
    if (!notify_) continue;
    const int32_t id = r.channelId;
    // The action captures a copy of play_ and the id, not the reminder, which is no longer in the
    // list.
    notify_(reminderSummary(r), reminderBody(r), [play = play_, id] {
      if (play) play(id);
    });
  }
}

void Reminders::arm() {
  if (reminders_.empty()) {
    timer_.stop();
    return;
  }
  // The wait in milliseconds to the earliest start is clamped to 0..60000 before the int cast. A
  // start 90 s away waits 60000 ms, then the next firing computes 30000. An overdue start gives 0
  // and fires at once.
  const qint64 wait = reminders_.front().startUtc * 1000 - QDateTime::currentMSecsSinceEpoch();
  timer_.start(static_cast<int>(std::clamp<qint64>(wait, 0, kLongestWaitMs)));
}
