/*
 * Provides the default Prompts, which shows modal QMessageBoxes titled with the application's
 * display name over the active window, and a switch that lets another implementation take over.
 */
#include "ui/prompts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>

namespace {

QMessageBox::Icon toIcon(PromptIcon icon) {
  switch (icon) {
    case PromptIcon::Error: return QMessageBox::Critical;
    case PromptIcon::Warning: return QMessageBox::Warning;
    case PromptIcon::Information: return QMessageBox::Information;
    case PromptIcon::Question: return QMessageBox::Question;
  }
  // Reached only for a value outside the four enumerators.
  return QMessageBox::NoIcon;
}

class MessageBoxPrompts final : public Prompts {
 public:
  void tell(PromptIcon icon, const QString& text) override {
    QMessageBox box(toIcon(icon), QApplication::applicationDisplayName(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
  }
  bool ask(PromptIcon icon, const QString& text) override {
    QMessageBox box(toIcon(icon), QApplication::applicationDisplayName(), text, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    // Any close other than Yes counts as No.
    return box.exec() == QMessageBox::Yes;
  }
  void openUrl(const QUrl& url) override { QDesktopServices::openUrl(url); }
};

// Not owned; set by setPrompts and read on every prompts() call.
Prompts* g_replacement = nullptr;

}  // namespace

Prompts& prompts() {
  // Built on first use and kept for the life of the process.
  static MessageBoxPrompts defaults;
  return g_replacement ? *g_replacement : defaults;
}

void setPrompts(Prompts* replacement) { g_replacement = replacement; }
