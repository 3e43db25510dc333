#pragma once

// Reminders of programmes: kept in a small file in the data folder (replaced atomically on every
// change), and raised at the programme's start through a notify function with a "Play" action.
// A reminder whose start passed while the program was closed (or the computer slept) is raised
// once if it is less than kReminderLateness late, otherwise dropped unannounced: a reminder for
// a programme that is half over helps nobody.

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

inline constexpr char kRemindersFileName[] = "reminders.dat";
// How late a reminder may still be raised, in seconds.
inline constexpr qint64 kReminderLateness = 5 * 60;

struct Reminder {
  int32_t channelId = 0;
  qint64 startUtc = 0;
  qint64 stopUtc = 0;
  QString channelName;
  QString title;
};

// summary, body, and what the notification's "Play" action calls.
using ReminderNotify = std::function<void(const QString& summary, const QString& body, std::function<void()> play)>;
using PlayChannel = std::function<void(int32_t channelId)>;

// The file's text and back; lines that are no reminder are skipped.
QByteArray remindersText(const std::vector<Reminder>& reminders);
std::vector<Reminder> parseReminders(const QByteArray& text);

class Reminders : public QObject {
  Q_OBJECT
 public:
  // Reads path; past reminders go (and one due a moment ago is raised once the event loop runs).
  Reminders(const QString& path, ReminderNotify notify, PlayChannel play, QObject* parent = nullptr);

  // By start.
  const std::vector<Reminder>& all() const { return reminders_; }
  bool has(int32_t channelId, qint64 startUtc) const;
  // Adds (or with remove, takes away) the reminder and saves the file; on failure nothing
  // changes and error says why. A programme that has started takes no reminder.
  bool add(const Reminder& reminder, QString* error = nullptr);
  bool remove(int32_t channelId, qint64 startUtc, QString* error = nullptr);

 signals:
  void changed();

 private:
  void raiseDue();
  void arm();
  bool save(const std::vector<Reminder>& reminders, QString* error);

  QString path_;
  ReminderNotify notify_;
  PlayChannel play_;
  std::vector<Reminder> reminders_;
  QTimer timer_;
};

// "Tatort" / "Das Erste, 20:15–21:45": the notification's texts.
QString reminderSummary(const Reminder& reminder);
QString reminderBody(const Reminder& reminder);
