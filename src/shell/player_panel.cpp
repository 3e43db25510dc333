/*
 * Builds the player panel in a single grid column: a link on top, the video area with a
 * full-screen button laid over its top right corner, and a row of status and channel labels below
 * it. The video row carries all of the stretch. An event filter on the video area re-places the
 * centred channel logo and emits videoResized on every resize. The logo shows only while a picture
 * is set and pictures are not playing; setChannelLogo, setPicturesShown and resizes all go through
 * placeLogo. addBesideChannel and addUnderLabels let other code place widgets in the label row or
 * in a grid row under it.
 */
#include "shell/player_panel.h"

#include "shell/window_shortcuts.h"
#include "ui/glow_button.h"
#include "ui/link_label.h"
#include "ui/svg_pictures.h"
#include "ui/window_style.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

PlayerPanel::PlayerPanel(const QString& productPage, QWidget* parent)
    : Panel(QStringLiteral("PlayerAdvPanel"), WindowStyle::playerBackground(), Qt::white, parent) {
  siteLabel_ = new LinkLabel(QStringLiteral("SiteLabel"), productPage, this);
  QFont siteFont = WindowStyle::desktopFont(11);
  siteFont.setUnderline(true);
  siteLabel_->setFont(siteFont);
  WindowStyle::setForeground(siteLabel_, WindowStyle::linkText());
  siteLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  WindowStyle::setFixedHeightForText(siteLabel_, 13);
  siteLabel_->setMinimumWidth(182);

  video_ = new Panel(QStringLiteral("PlayerInsideAdvPanel"), Qt::black, QColor(), this);
  video_->setAccessibleName(QStringLiteral("Video"));
  video_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  // Resizes of the video area reach eventFilter, which re-places the logo.
  video_->installEventFilter(this);

  // Over the video surface (raised when shown): the player puts its surface into the same area.
  logo_ = new QLabel(video_);
  logo_->setObjectName(QStringLiteral("ChannelLogoLabel"));
  logo_->setAccessibleName(QStringLiteral("Channel logo"));
  logo_->setAlignment(Qt::AlignCenter);
  // Stays hidden until placeLogo has a picture to show.
  logo_->hide();

  fullScreenButton_ = new GlowButton(QStringLiteral("FullscreenAdvGlowButton"), "",
                                     QT_TRANSLATE_NOOP("GlowButton", "Enter to full screen"),
                                     svgPicture(QStringLiteral("fullscreen")), this);
  WindowShortcuts::nameKeyInToolTip(fullScreenButton_, fullScreenButton_->toolTip(), QStringLiteral("F11"));
  fullScreenButton_->setIconSize(QSize(28, 28));
  fullScreenButton_->setFixedSize(34, 34);

  statusLabel_ = new QLabel(tr("Stopped"), this);
  statusLabel_->setObjectName(QStringLiteral("StatusHTMLabel"));
  statusLabel_->setAccessibleName(QStringLiteral("Status"));
  statusLabel_->setAccessibleDescription(statusLabel_->text());
  WindowStyle::setForeground(statusLabel_, WindowStyle::playerText());
  WindowStyle::setFixedHeightForText(statusLabel_, 17);
  statusLabel_->setMinimumWidth(65);

  channelLabel_ = new QLabel(this);
  channelLabel_->setObjectName(QStringLiteral("ChannelHTMLabel"));
  channelLabel_->setAccessibleName(QStringLiteral("Channel"));
  channelLabel_->setTextFormat(Qt::RichText);
  WindowStyle::setForeground(channelLabel_, WindowStyle::playerText());
  WindowStyle::setFixedHeightForText(channelLabel_, 17);
  channelLabel_->setMinimumWidth(65);
  // This runs before the grid exists, which is why setChannelName checks layout() before
  // activating it.
  setChannelName(QString());

  // Link on top (right), the video, then status (left) and channel (right, ending where the
  // video ends). The full-screen button shares the video's cell, inset from its corner.
  auto* top = new QHBoxLayout;
  top->setContentsMargins(0, 0, 4, 0);  // ends 14 pixels inside the panel's right edge
  top->addStretch();
  top->addWidget(siteLabel_);

  auto* corner = new QVBoxLayout;
  // Insets the button 7 pixels from the video's top and 8 from its right edge.
  corner->setContentsMargins(0, 7, 8, 0);
  corner->addWidget(fullScreenButton_, 0, Qt::AlignRight);
  corner->addStretch();

  auto* labels = new QHBoxLayout;
  labels->setSpacing(0);
  labels->addWidget(statusLabel_);
  labels->addStretch();
  labels->addWidget(channelLabel_);
  // Kept so addBesideChannel can insert into the row later.
  labels_ = labels;

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(10, 5, 10, 0);
  grid->setHorizontalSpacing(0);
  grid->setVerticalSpacing(0);
  grid->addLayout(top, 0, 0);
  // Fixed gaps of 6 pixels above the video and 4 below it.
  grid->setRowMinimumHeight(1, 6);
  grid->addWidget(video_, 2, 0);
  // The video and the button's layout share cell (2, 0), so the button overlaps the video.
  grid->addLayout(corner, 2, 0);
  grid->setRowMinimumHeight(3, 4);
  grid->addLayout(labels, 4, 0);
  // Row 2 is the only row that stretches, so all extra height goes to the video.
  grid->setRowStretch(2, 1);
  fullScreenButton_->raise();  // over the video's top right corner

  connect(fullScreenButton_, &QToolButton::clicked, this, &PlayerPanel::fullScreenClicked);
  connect(siteLabel_, &LinkLabel::clicked, this, &PlayerPanel::productPageClicked);
}

QString PlayerPanel::channelLabelText(const QString& name) {
  // The caller escapes the name; an empty name shows the translated "No channel".
  return QStringLiteral("<P align=\"right\">%1</P>").arg(name.isEmpty() ? tr("No channel") : name);
}

void PlayerPanel::addBesideChannel(QWidget* label) {
  // The row starts as status, stretch, channel. After the three inserts it reads status, 8-pixel
  // gap, label (stretch 1), stretch, 8-pixel gap, channel.
  labels_->insertSpacing(1, 8);
  labels_->insertWidget(2, label, 1);
  labels_->insertSpacing(4, 8);
}

// Row 5 is the first row below the labels in row 4; the cast relies on the grid the constructor
// installed.
void PlayerPanel::addUnderLabels(QWidget* line) { static_cast<QGridLayout*>(layout())->addWidget(line, 5, 0); }

void PlayerPanel::setChannelName(const QString& name) {
  // Channel names come from the downloaded catalogue: shown as text, never as markup.
  channelLabel_->setText(channelLabelText(name.toHtmlEscaped()));
  // The accessible description gets the unescaped name.
  channelLabel_->setAccessibleDescription(name.isEmpty() ? tr("No channel") : name);
  if (layout()) layout()->activate();  // the label grows to the left at once
}

void PlayerPanel::setChannelLogo(const QPixmap& logo) {
  logoPicture_ = logo;
  placeLogo();
}

void PlayerPanel::setPicturesShown(bool shown) {
  picturesShown_ = shown;
  placeLogo();
}

void PlayerPanel::placeLogo() {
  // With no logo, or while pictures play, the label is hidden and its pixmap dropped.
  if (logoPicture_.isNull() || picturesShown_) {
    logo_->hide();
    logo_->clear();
    return;
  }
  // As large as it was kept, smaller only where the video area is smaller.
  const QSize area = video_->size() * 0.8;
  QSize size = logoPicture_.size() / logoPicture_.devicePixelRatio();
  if (size.width() > area.width() || size.height() > area.height()) size.scale(area, Qt::KeepAspectRatio);
  // This is empty when the video area has no size yet, for example before the first layout.
  if (size.isEmpty()) {
    logo_->hide();
    return;
  }
  // The pixmap is scaled to device pixels and then tagged with the ratio, so it draws sharp at its
  // logical size.
  const qreal ratio = devicePixelRatioF();
  QPixmap shown = logoPicture_.scaled(size * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  shown.setDevicePixelRatio(ratio);
  logo_->setPixmap(shown);
  // Centres the logo: a 320x160 logo in a 400x300 video sits at (40, 70).
  logo_->setGeometry(QRect(QPoint(0, 0), size)
                         .translated((video_->width() - size.width()) / 2, (video_->height() - size.height()) / 2));
  // Raised over the surface the player puts into the same area.
  logo_->raise();
  logo_->show();
}

void PlayerPanel::setStatusText(const QString& text) {
  statusLabel_->setText(text);
  statusLabel_->setAccessibleDescription(text);
  // Activating at once lets a longer status widen its label in the same pass.
  layout()->activate();  // longer player texts (opening, buffering) get their room at once
}

QList<QWidget*> PlayerPanel::tabOrder() const { return {siteLabel_, fullScreenButton_}; }

bool PlayerPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == video_ && event->type() == QEvent::Resize) {
    placeLogo();
    emit videoResized();
  }
  return Panel::eventFilter(watched, event);
}
