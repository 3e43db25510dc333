/*
 * Builds a small frameless, always-on-top splash centred on the primary screen, and a guard that
 * shows it on construction and hides and deletes it on destruction.
 */
#include "ui/splash_window.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::SplashScreen) {
  setObjectName(QStringLiteral("T_splashForm"));
  setFixedSize(251, 60);
  auto* label = new QLabel(tr("Please wait ..."), this);
  label->setObjectName(QStringLiteral("WaitLabel"));
  label->setAlignment(Qt::AlignCenter);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  // Without a primary screen the window stays where Qt places it.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) move(screen->geometry().center() - rect().center());
}

void SplashWindow::showNow() {
  show();
  repaint();
}

SplashGuard::SplashGuard() : form_(new SplashWindow) { form_->showNow(); }

SplashGuard::~SplashGuard() {
  form_->hide();
  delete form_;
}
