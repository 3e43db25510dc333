#pragma once

// Every message box, question and "open in the desktop" goes through this interface, so tests
// can answer them without a modal loop and read their texts.

#include <QString>
#include <QUrl>

enum class PromptIcon { Error, Warning, Information, Question };

class Prompts {
 public:
  virtual ~Prompts() = default;
  // A message with an OK button.
  virtual void tell(PromptIcon icon, const QString& text) = 0;
  // A question with Yes and No; true on Yes.
  virtual bool ask(PromptIcon icon, const QString& text) = 0;
  // The desktop's "open" for an address.
  virtual void openUrl(const QUrl& url) = 0;
};

// The process-wide instance: message boxes by default, a recorder in tests.
Prompts& prompts();
// Replaces the instance (not owned); nullptr restores the default.
void setPrompts(Prompts* replacement);
