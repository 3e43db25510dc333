#include "dialogs/download_dialog.h"

#include "browse/app_state.h"
#include "catalogue/atomic_file.h"
#include "catalogue/user_files.h"
#include "service/download_reply.h"
#include "service/http_get.h"
#include "settings/service_settings.h"
#include "service/service_urls.h"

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

// The data folder; before the first load has set dataHome, the place GetData will use.
QString CatalogueFolder() {
  if (!appState().dataHome.isEmpty()) return DataFolder(appState());
  AppState fresh;
  fresh.dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return DataFolder(fresh);
}

}  // namespace

DownloadDialog::DownloadDialog(SettingsStore settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      settings_(std::move(settings)) {
  setObjectName(QStringLiteral("T_updateForm"));
  setWindowTitle(QStringLiteral("update list ..."));
  setModal(true);

  UpdateAdvProgressBar = new QProgressBar(this);
  UpdateAdvProgressBar->setObjectName(QStringLiteral("UpdateAdvProgressBar"));
  UpdateAdvProgressBar->setRange(0, 100);
  UpdateAdvProgressBar->setValue(0);
  StatusLabel = new QLabel(QStringLiteral("Status:"), this);
  StatusLabel->setObjectName(QStringLiteral("StatusLabel"));
  StatusrLabel = new QLabel(kStatusReady, this);
  StatusrLabel->setObjectName(QStringLiteral("StatusrLabel"));
  StatusrLabel->setWordWrap(true);
  StatusrLabel->setFixedWidth(300);
  StatusrLabel->setTextFormat(Qt::PlainText);  // service messages and error texts are shown as they are
  CloseAdvGlowButton = new QPushButton(QStringLiteral("Close"), this);
  CloseAdvGlowButton->setObjectName(QStringLiteral("CloseAdvGlowButton"));
  CloseAdvGlowButton->setAutoDefault(false);
  CancelAdvGlowButton = new QPushButton(QStringLiteral("Cancel"), this);
  CancelAdvGlowButton->setObjectName(QStringLiteral("CancelAdvGlowButton"));
  CancelAdvGlowButton->setAutoDefault(false);

  auto* layout = new QGridLayout(this);
  layout->addWidget(UpdateAdvProgressBar, 0, 0, 1, 3);
  layout->addWidget(StatusLabel, 1, 0, Qt::AlignTop);
  layout->addWidget(StatusrLabel, 1, 1, Qt::AlignTop);
  // Both buttons share one place; exactly one of them shows.
  layout->addWidget(CloseAdvGlowButton, 1, 2, Qt::AlignTop | Qt::AlignRight);
  layout->addWidget(CancelAdvGlowButton, 1, 2, Qt::AlignTop | Qt::AlignRight);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  CancelAdvGlowButton->hide();

  connect(CloseAdvGlowButton, &QPushButton::clicked, this, &DownloadDialog::CloseAdvGlowButtonClick);
  connect(CancelAdvGlowButton, &QPushButton::clicked, this, &DownloadDialog::CancelAdvGlowButtonClick);
}

DownloadDialog::~DownloadDialog() = default;

QString DownloadDialog::statusText() const { return StatusrLabel->text(); }

void DownloadDialog::setStatus(const QString& text) { StatusrLabel->setText(text); }

void DownloadDialog::showCloseButton(bool close) {
  CloseAdvGlowButton->setVisible(close);
  CancelAdvGlowButton->setVisible(!close);
}

void DownloadDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The download starts once the window is up; a showing while one runs starts none.
  if (!event->spontaneous() && !running_) QTimer::singleShot(0, this, &DownloadDialog::runDownload);
}

void DownloadDialog::reject() { done(2); }

void DownloadDialog::CancelAdvGlowButtonClick() {
  // The transfer stops at its next chunk; its error text then replaces this one.
  cancel_ = true;
  setStatus(kStatusInterrupted);
  showCloseButton(true);
}

void DownloadDialog::CloseAdvGlowButtonClick() {
  appState().catalogueOutdated = false;
  done(statusText() == kStatusComplete ? 1 : 2);
}

void DownloadDialog::runDownload() {
  if (running_) return;
  running_ = true;
  UpdateAdvProgressBar->setValue(0);
  setStatus(kStatusReady);
  QCoreApplication::processEvents();
  cancel_ = false;
  expected_ = 0;
  showCloseButton(false);
  QCoreApplication::processEvents();

  const QUrl url = ServiceUrl(ServiceAddress(settings_),
                              DownloadQuery(ServiceAccessKey(settings_).toUtf8(), appState().model.catalogue.versionStamp));
  HttpGetResult result;
  {
    HttpGet client;
    client.setUserAgent(kDownloadUserAgent);
    client.setTransferTimeout(kDownloadTransferTimeout);
    client.setWorkBegin([this](std::optional<int64_t> expected) { IdHTTPWorkBegin(expected); });
    client.setWork([this](int64_t received) { IdHTTPWork(received); });
    client_ = &client;
    result = client.get(url);
    client_ = nullptr;
  }
  handleReply(result);

  UpdateAdvProgressBar->setValue(100);
  showCloseButton(true);
  running_ = false;
  emit downloadFinished();
}

void DownloadDialog::IdHTTPWorkBegin(std::optional<int64_t> expected) {
  // Only the low 32 bits count; the size cap keeps real sizes far below them.
  expected_ = static_cast<int32_t>(expected.value_or(0));
}

void DownloadDialog::IdHTTPWork(int64_t received) {
  // Without an announced size neither the bar nor the text can say anything.
  if (const std::optional<int> percent = ProgressPercent(received, expected_)) {
    UpdateAdvProgressBar->setValue(*percent);
    setStatus(ProgressStatusText(received, expected_));
    UpdateAdvProgressBar->repaint();
  }
  if (cancel_ && client_) client_->abort();
  emit transferProgress(received);
  QCoreApplication::processEvents();
}

void DownloadDialog::handleReply(const HttpGetResult& result) {
  if (!result.ok) {
    setStatus(result.error);
    return;
  }
  const DownloadReply reply = ParseDownloadReply(result.body);
  if (reply.kind == DownloadReplyKind::Catalogue)
    setStatus(storeCatalogue(reply.payload));
  else
    setStatus(StatusTextFor(reply));
}

QString DownloadDialog::storeCatalogue(const QByteArray& bytes) {
  const QString folder = CatalogueFolder();
  const QString path = QDir(folder).filePath(QString::fromLatin1(kCatalogueFileName));
  if (!QDir().mkpath(folder)) return QStringLiteral("Cannot create the folder %1").arg(folder);
  // A failed write leaves the old catalogue in place.
  QString error;
  if (!WriteFileAtomically(path, bytes, &error)) return error;
  return kStatusComplete;
}
