/*
 * Runs a job on its own thread while a nested event loop keeps the window responsive, and shows a
 * modal progress dialog only if the job outlasts the delay. The job reports through the shared
 * WorkProgress counters, which a 50 ms timer copies into the dialog. It also watches the cancel
 * flag, which the dialog's Cancel sets.
 */
#include "ui/background_work.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace {
int gProgressDelayMs = 400;
}  // namespace

int workProgressDelayMs() { return gProgressDelayMs; }
void setWorkProgressDelayMs(int delay) { gProgressDelayMs = delay; }

bool runWithProgress(QWidget* parent, const QString& title, const QString& label,
                     const std::function<void(WorkProgress&)>& work) {
  WorkProgress progress;
  QEventLoop loop;
  // The job captures progress by reference, so the thread must end before this function returns;
  // the wait below makes sure of that.
  std::unique_ptr<QThread> thread(QThread::create([&] { work(progress); }));
  QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);

  QProgressDialog dialog(label, QCoreApplication::translate("BackgroundWork", "Cancel"), 0, 0, parent);
  dialog.setObjectName(QStringLiteral("WorkProgressDialog"));
  dialog.setWindowTitle(title);
  dialog.setWindowModality(Qt::WindowModal);
  // Reaching the maximum must neither hide nor reset the dialog; only the end of the thread closes
  // it.
  dialog.setAutoClose(false);
  dialog.setAutoReset(false);
  dialog.setMinimumDuration(0);
  auto* cancelButton = new QPushButton(QCoreApplication::translate("BackgroundWork", "Cancel"), &dialog);
  cancelButton->setAccessibleName(QStringLiteral("Cancel"));
  dialog.setCancelButton(cancelButton);
  dialog.hide();
  QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&] { progress.cancel = true; });

  QTimer shows;
  shows.setSingleShot(true);
  QObject::connect(&shows, &QTimer::timeout, &dialog, [&] { dialog.show(); });
  QTimer ticks;
  QObject::connect(&ticks, &QTimer::timeout, &dialog, [&] {
    const int64_t total = progress.total.load(std::memory_order_relaxed);
    const int64_t done = progress.done.load(std::memory_order_relaxed);
    // QProgressDialog counts in int: large totals go as thousandths.
    if (total <= 0) {
      // A maximum of 0 shows a busy indicator while the total is still unknown.
      dialog.setMaximum(0);
    } else {
      dialog.setMaximum(1000);
      // Example: 1 done of a total of 3 gives 333.
      dialog.setValue(static_cast<int>(std::min<int64_t>(1000, done * 1000 / total)));
    }
  });
  thread->start();
  shows.start(gProgressDelayMs);
  ticks.start(50);
  loop.exec();
  // The loop ends on finished; wait still joins the thread before progress and the dialog go out
  // of scope.
  thread->wait();
  return !progress.cancelled();
}
