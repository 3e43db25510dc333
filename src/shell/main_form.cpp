#include "shell/main_form.h"

#include "app/version.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLocale>
#include <QWindow>

T_mainForm::T_mainForm(const QString& settingsPath, QWidget* parent)
    : QMainWindow(parent), settings_(settingsPath), sequences_(appState(), settings_, *this) {
  setObjectName(QStringLiteral("T_mainForm"));
  FormCreate();
}

T_mainForm::~T_mainForm() = default;

void T_mainForm::FormCreate() {
  // Number texts use "." whatever the user's locale.
  QLocale::setDefault(QLocale::c());
  setWindowTitle(QStringLiteral("%1 - %2").arg(QLatin1String(tellvane::kProductName),
                                                QLatin1String(tellvane::kProductVersion)));
  // Activation from outside the program (first show, or the user coming back from another
  // program) offers the download; returning from one of our own dialogs does not.
  connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &T_mainForm::onFocusWindowChanged);
}

void T_mainForm::onFocusWindowChanged(QWindow* focusWindow) {
  const QWindow* previous = lastFocusWindow_;
  lastFocusWindow_ = focusWindow;
  if (focusWindow && focusWindow == windowHandle() && previous == nullptr) FormActivate();
}

void T_mainForm::CreateDialogs() {}

void T_mainForm::SortByName() {}

void T_mainForm::RefreshChannelList() {}

int T_mainForm::ShowDownloadDialog() { return 2; }

void T_mainForm::closeEvent(QCloseEvent* event) {
  if (FormCloseQuery())
    event->accept();
  else
    event->ignore();
}
