#pragma once

// The "Please wait ..." window shown while a load runs.

#include <QWidget>

class SplashWindow : public QWidget {
  Q_OBJECT
 public:
  explicit SplashWindow(QWidget* parent = nullptr);
  // Shows the window and paints it at once: the loads run outside the event loop.
  void showNow();
};

// Shows the splash for the lifetime of the guard.
class SplashGuard {
 public:
  SplashGuard();
  ~SplashGuard();
  SplashGuard(const SplashGuard&) = delete;
  SplashGuard& operator=(const SplashGuard&) = delete;

 private:
  SplashWindow* form_;
};
