#pragma once

// The sleep timer: a button whose menu starts a countdown of 15, 30, 60 or 90 minutes or
// cancels it. While it runs the button shows the minutes left; at the end it announces
// expired and the window stops playback.

#include <QTimer>
#include <QToolButton>

class QAction;

class SleepTimer : public QToolButton {
  Q_OBJECT
 public:
  static constexpr int kChoices[] = {15, 30, 60, 90};

  // minuteMs: the length of one minute; tests shorten it.
  explicit SleepTimer(QWidget* parent, int minuteMs = 60 * 1000);

  void start(int minutes);
  void cancel();
  bool running() const { return remaining_ > 0; }
  int remainingMinutes() const { return remaining_; }
  void setMinuteLength(int ms) { tick_.setInterval(ms); }

 signals:
  void expired();

 private:
  void onTick();
  void showRemaining();

  QTimer tick_;
  int remaining_ = 0;
  QAction* cancelAction_ = nullptr;
};
