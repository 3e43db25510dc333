#pragma once

// The player panel beside the list: the product link, the video surface with the full-screen
// button over its top right corner, and the status and channel labels under the video. The
// video area takes every pixel the window gives the panel, less a line under the labels while
// one is shown (the programme now on). While no pictures play, the channel's logo (if it has
// one) stands in the middle of the video area.

#include "ui/panel.h"

#include <QList>
#include <QPixmap>

class GlowButton;
class LinkLabel;
class QHBoxLayout;
class QLabel;

class PlayerPanel : public Panel {
  Q_OBJECT
 public:
  PlayerPanel(const QString& productPage, QWidget* parent);

  // Where the player puts its video surface.
  QWidget* videoHost() const { return video_; }
  // Its controls in Tab order: the product link, the full-screen button.
  QList<QWidget*> tabOrder() const;
  // The labels also tell their text to a screen reader (as the description; the names stay).
  void setStatusText(const QString& text);
  // The channel's name over the player; empty shows "No channel".
  void setChannelName(const QString& name);

  // The channel's logo, null for none; shown while no pictures play (setPicturesShown).
  void setChannelLogo(const QPixmap& logo);
  void setPicturesShown(bool shown);
  QLabel* logoLabel() const { return logo_; }

  // The label text for a channel name (already escaped for rich text).
  static QString channelLabelText(const QString& name);
  // Places a label between the status and the channel name, in the room they leave free.
  void addBesideChannel(QWidget* label);
  // Places a line under the status and channel labels, as wide as the video (it takes its height
  // from the video while shown).
  void addUnderLabels(QWidget* line);

 signals:
  void fullScreenClicked();
  void productPageClicked();
  void videoResized();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void placeLogo();

  Panel* video_ = nullptr;
  QLabel* logo_ = nullptr;
  QPixmap logoPicture_;
  bool picturesShown_ = false;
  LinkLabel* siteLabel_ = nullptr;
  GlowButton* fullScreenButton_ = nullptr;
  QLabel* statusLabel_ = nullptr;
  QLabel* channelLabel_ = nullptr;
  QHBoxLayout* labels_ = nullptr;
};
