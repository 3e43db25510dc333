#pragma once

// Answers message boxes and questions without a modal loop and keeps their texts.

#include "ui/prompts.h"

#include <QList>
#include <QStringList>
#include <QUrl>

class RecordingPrompts : public Prompts {
 public:
  RecordingPrompts() { setPrompts(this); }
  ~RecordingPrompts() override {
    if (&prompts() == this) setPrompts(nullptr);
  }

  void tell(PromptIcon icon, const QString& text) override {
    icons.append(icon);
    texts.append(text);
  }
  bool ask(PromptIcon icon, const QString& text) override {
    icons.append(icon);
    texts.append(text);
    questions.append(text);
    return answers.isEmpty() ? defaultAnswer : answers.takeFirst();
  }
  void openUrl(const QUrl& url) override { opened.append(url); }

  QStringList texts;  // every message and question, in order
  QList<PromptIcon> icons;
  QStringList questions;  // the questions only
  QList<bool> answers;    // answers given in order; then defaultAnswer
  bool defaultAnswer = false;
  QList<QUrl> opened;
};
