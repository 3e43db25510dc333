#pragma once

// DownloadDialog: the catalogue download dialog. Every showing runs one download of
// channels.dat from the service, shows its progress, checks the reply's framing and only then
// replaces the stored file (atomically). Closing with Close gives DownloadOutcome::Completed
// when the status reads "Complete!", NotCompleted otherwise; the window's close box (or Escape)
// always gives NotCompleted.

#include "browse/app_state.h"
#include "settings/settings_store.h"
#include "ui/main_window_hooks.h"

#include <QDialog>
#include <QString>
#include <chrono>
#include <cstdint>
#include <optional>

class HttpGet;
class QLabel;
class QProgressBar;
class QPushButton;
struct HttpGetResult;

inline const QString kDownloadUserAgent = QStringLiteral("Quorvix/5.1");
inline constexpr std::chrono::milliseconds kDownloadTransferTimeout{std::chrono::seconds(30)};

class DownloadDialog : public QDialog {
  Q_OBJECT
 public:
  // settings: where the service address and the access key are read, at every download.
  // state: the program's model and data folder, whose outdated mark a finished download clears.
  DownloadDialog(AppState& state, SettingsStore settings, QWidget* parent = nullptr);
  ~DownloadDialog() override;

  // Shows the dialog modally (exec) and runs its download; how it ended.
  DownloadOutcome run();
  // The outcome of the last showing.
  DownloadOutcome outcome() const;

  QString statusText() const;
  bool downloading() const { return running_; }

  void cancelDownload();
  void closeWithResult();

 signals:
  // After each chunk has been shown (bytes received so far).
  void transferProgress(qint64 received);
  // The download of this showing has ended and the Close button is up.
  void downloadFinished();

 protected:
  void showEvent(QShowEvent* event) override;
  // The close box and Escape: NotCompleted, and catalogueOutdated is left as it is.
  void reject() override;

 private:
  void runDownload();
  void transferStarted(std::optional<int64_t> expected);
  void transferAdvanced(int64_t received);
  void handleReply(const HttpGetResult& result);
  // Stores the new catalogue; the status text to show.
  QString storeCatalogue(const QByteArray& bytes);
  void setStatus(const QString& text);
  void showCloseButton(bool close);

  AppState& state_;
  SettingsStore settings_;
  QProgressBar* progressBar_;
  QLabel* statusCaption_;
  QLabel* statusLabel_;
  QPushButton* closeButton_;
  QPushButton* cancelButton_;

  bool cancel_ = false;
  int32_t expected_ = 0;
  HttpGet* client_ = nullptr;
  bool running_ = false;
};
