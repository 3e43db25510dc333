/*
 * A modal dialog that runs one blocking catalogue download each time it is shown programmatically.
 * showEvent queues runDownload, which resets the bar and the label, then calls HttpGet::get
 * synchronously. During the transfer, the transferStarted and transferAdvanced callbacks update
 * the bar and the status and pump events, so the Cancel click still arrives; cancel_ is read in
 * the next chunk's callback, which aborts through client_. handleReply turns the reply into a
 * status text and stores the catalogue only for a Catalogue reply. When Close is pressed, the
 * dialog's outcome is read from that status text.
 */
#include "dialogs/download_dialog.h"

#include "browse/app_state.h"
#include "catalogue/atomic_file.h"
#include "catalogue/user_files.h"
#include "service/download_reply.h"
#include "service/http_get.h"
#include "service/service_urls.h"
#include "settings/service_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QStandardPaths>
#include <QTimer>

namespace {

// The data folder; before the first load has set dataHome, the place loadData will use.
QString catalogueFolder(const AppState& state) {
  // Once a load has set dataHome, the folder comes from the real state.
  if (!state.dataHome.isEmpty()) return dataFolderOf(state);
  // A default AppState with only dataHome filled in, so dataFolderOf can name the folder before
  // any load.
  AppState fresh;
  fresh.dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return dataFolderOf(fresh);
}

}  // namespace

DownloadDialog::DownloadDialog(AppState& state, SettingsStore settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      state_(state),
      settings_(std::move(settings)) {
  setObjectName(QStringLiteral("T_updateForm"));
  setWindowTitle(tr("update list ..."));
  setModal(true);

  progressBar_ = new QProgressBar(this);
  progressBar_->setObjectName(QStringLiteral("UpdateAdvProgressBar"));
  progressBar_->setRange(0, 100);
  progressBar_->setValue(0);
  statusCaption_ = new QLabel(tr("Status:"), this);
  statusCaption_->setObjectName(QStringLiteral("StatusLabel"));
  statusLabel_ = new QLabel(downloadReadyText(), this);
  statusLabel_->setObjectName(QStringLiteral("StatusrLabel"));
  statusLabel_->setWordWrap(true);
  // A fixed width makes long service or error messages wrap instead of widening the dialog, whose
  // size is fixed by the layout below.
  statusLabel_->setFixedWidth(300);
  statusLabel_->setTextFormat(Qt::PlainText);  // service messages and error texts are shown as they are
  closeButton_ = new QPushButton(tr("Close"), this);
  closeButton_->setObjectName(QStringLiteral("CloseAdvGlowButton"));
  closeButton_->setAutoDefault(false);
  cancelButton_ = new QPushButton(tr("Cancel"), this);
  cancelButton_->setObjectName(QStringLiteral("CancelAdvGlowButton"));
  cancelButton_->setAutoDefault(false);

  auto* layout = new QGridLayout(this);
  layout->addWidget(progressBar_, 0, 0, 1, 3);
  layout->addWidget(statusCaption_, 1, 0, Qt::AlignTop);
  layout->addWidget(statusLabel_, 1, 1, Qt::AlignTop);
  // Both buttons share one place; exactly one of them shows.
  layout->addWidget(closeButton_, 1, 2, Qt::AlignTop | Qt::AlignRight);
  layout->addWidget(cancelButton_, 1, 2, Qt::AlignTop | Qt::AlignRight);
  // The dialog takes the layout's size hint and cannot be resized by the user.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // The dialog starts in its idle state: Close is shown and Cancel is hidden until runDownload
  // swaps them.
  cancelButton_->hide();

  connect(closeButton_, &QPushButton::clicked, this, &DownloadDialog::closeWithResult);
  connect(cancelButton_, &QPushButton::clicked, this, &DownloadDialog::cancelDownload);
}

DownloadDialog::~DownloadDialog() = default;

// exec shows the dialog, which queues the download through showEvent, and returns only after
// done().
DownloadOutcome DownloadDialog::run() {
  exec();
  return outcome();
}

// A dialog hidden or destroyed without done() reads 0 (Rejected): not completed either.
DownloadOutcome DownloadDialog::outcome() const {
  return result() == static_cast<int>(DownloadOutcome::Completed) ? DownloadOutcome::Completed
                                                                  : DownloadOutcome::NotCompleted;
}

QString DownloadDialog::statusText() const { return statusLabel_->text(); }

void DownloadDialog::setStatus(const QString& text) { statusLabel_->setText(text); }

void DownloadDialog::showCloseButton(bool close) {
  closeButton_->setVisible(close);
  cancelButton_->setVisible(!close);
}

void DownloadDialog::showEvent(QShowEvent* event) {
  // Spontaneous show events come from the window system, for example when the window is restored,
  // and they start nothing. singleShot(0) lets the window appear before the blocking download
  // begins.
  QDialog::showEvent(event);
  // The download starts once the window is up; a showing while one runs starts none.
  if (!event->spontaneous() && !running_) QTimer::singleShot(0, this, &DownloadDialog::runDownload);
}

void DownloadDialog::reject() { done(static_cast<int>(DownloadOutcome::NotCompleted)); }

void DownloadDialog::cancelDownload() {
  // The transfer stops at its next chunk; its error text then replaces this one.
  cancel_ = true;
  setStatus(downloadInterruptedText());
  // Close appears at once, even while the transfer is still running.
  showCloseButton(true);
}

void DownloadDialog::closeWithResult() {
  // Any close through the button clears the outdated mark, whether or not the download succeeded.
  state_.catalogueOutdated = false;
  // The outcome is Completed only when the final status is the complete text. A cancel, an error
  // or a non-catalogue reply leaves a different text, which gives NotCompleted.
  const DownloadOutcome outcome =
      statusText() == downloadCompleteText() ? DownloadOutcome::Completed : DownloadOutcome::NotCompleted;
  done(static_cast<int>(outcome));
}

void DownloadDialog::runDownload() {
  // processEvents inside the transfer can deliver another queued call, and this guard keeps it
  // from starting a second download.
  if (running_) return;
  running_ = true;
  progressBar_->setValue(0);
  setStatus(downloadReadyText());
  // Lets the reset bar and label paint before the blocking request starts.
  QCoreApplication::processEvents();
  cancel_ = false;
  expected_ = 0;
  showCloseButton(false);
  QCoreApplication::processEvents();

  // The address, the access key and the catalogue's version stamp are read again for each
  // download, so settings changed between showings take effect.
  const QUrl url = serviceUrl(serviceAddress(settings_),
                              downloadQuery(serviceAccessKey(settings_).toUtf8(), state_.model.catalogue.versionStamp));
  HttpGetResult result;
  {
    // The client lives only in this scope, and client_ points to it only while get runs. An abort
    // from transferAdvanced therefore never reaches a destroyed client.
    HttpGet client;
    client.setUserAgent(kDownloadUserAgent);
    client.setTransferTimeout(kDownloadTransferTimeout);
    client.setWorkBegin([this](std::optional<int64_t> expected) { transferStarted(expected); });
    client.setWork([this](int64_t received) { transferAdvanced(received); });
    client_ = &client;
    result = client.get(url);
    client_ = nullptr;
  }
  handleReply(result);

  // The bar ends at 100 whatever the result, and the status text tells how it ended.
  progressBar_->setValue(100);
  showCloseButton(true);
  running_ = false;
  emit downloadFinished();
}

// A transfer with no announced size stores 0, which progressPercent treats as unknown.
void DownloadDialog::transferStarted(std::optional<int64_t> expected) {
  // Only the low 32 bits count; the size cap keeps real sizes far below them.
  expected_ = static_cast<int32_t>(expected.value_or(0));
}

// Called for each chunk. repaint draws the bar at once, and processEvents lets the Cancel click be
// handled while get is still blocking.
void DownloadDialog::transferAdvanced(int64_t received) {
  // Without an announced size neither the bar nor the text can say anything.
  if (const std::optional<int> percent = progressPercent(received, expected_)) {
    progressBar_->setValue(*percent);
    setStatus(progressStatusText(received, expected_));
    progressBar_->repaint();
  }
  // cancel_ takes effect here, on the chunk after the click, and get then returns with an error.
  if (cancel_ && client_) client_->abort();
  emit transferProgress(received);
  QCoreApplication::processEvents();
}

void DownloadDialog::handleReply(const HttpGetResult& result) {
  // A failed transfer shows its error text, so a following Close gives NotCompleted.
  if (!result.ok) {
    setStatus(result.error);
    return;
  }
  // Only a reply whose framing parses as a catalogue is written; every other kind just produces a
  // status text.
  const DownloadReply reply = parseDownloadReply(result.body);
  if (reply.kind == DownloadReplyKind::Catalogue)
    setStatus(storeCatalogue(reply.payload));
  else
    setStatus(statusTextFor(reply));
}

QString DownloadDialog::storeCatalogue(const QByteArray& bytes) {
  const QString folder = catalogueFolder(state_);
  const QString path = cataloguePathIn(folder);
  if (!QDir().mkpath(folder)) return tr("Cannot create the folder %1").arg(folder);
  // A failed write leaves the old catalogue in place.
  QString error;
  // writeFileAtomically fills in the error text that is shown on failure.
  if (!writeFileAtomically(path, bytes, &error)) return error;
  // This exact text is what makes closeWithResult report Completed.
  return downloadCompleteText();
}
