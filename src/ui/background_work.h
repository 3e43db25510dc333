#pragma once

// Work that would hold the window (reading and preparing a large playlist, say) runs on a
// thread of its own while the window goes on painting; a progress dialog with Cancel shows up
// when the work takes longer than a moment. The dialog is modal, so nothing the work read can
// change under it.

#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>

class QWidget;

// What the work and the dialog share. total 0: the bar shows that something goes on.
struct WorkProgress {
  std::atomic<int64_t> done{0};
  std::atomic<int64_t> total{0};
  std::atomic<bool> cancel{false};
  bool cancelled() const { return cancel.load(std::memory_order_relaxed); }
};

// Runs work(progress) on another thread and returns when it has ended; false when the user
// pressed Cancel (the work is told through progress.cancel and should stop soon; whatever it
// returns is then to be dropped). label is the dialog's text; the dialog's object name is
// "WorkProgressDialog" and its Cancel button's accessible name "Cancel".
bool runWithProgress(QWidget* parent, const QString& title, const QString& label,
                     const std::function<void(WorkProgress&)>& work);

// How long work may run before the dialog shows (400 ms; tests that work the dialog set 0).
int workProgressDelayMs();
void setWorkProgressDelayMs(int delay);
