#pragma once

// The result of a save the user caused (a settings write, a dialog's Set): success, or the
// message to show for its failure. Failures are returned, never thrown, so nothing unwinds
// through a Qt signal, slot or event handler. [[nodiscard]]: the caller shows the message
// (prompts()), acts on it, or drops it in so many words where a failure costs only a
// convenience.

#include <QString>
#include <utility>

class [[nodiscard]] SaveResult {
 public:
  SaveResult() = default;  // saved
  static SaveResult failed(QString message) {
    SaveResult result;
    result.failed_ = true;
    result.message_ = std::move(message);
    return result;
  }

  bool ok() const { return !failed_; }
  // The text for the user; empty when ok().
  const QString& message() const { return message_; }

 private:
  bool failed_ = false;
  QString message_;
};
