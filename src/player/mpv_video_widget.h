#pragma once

// The video surface: mpv draws into the canvas inside this widget through its render API,
// with OpenGL or in software (see player/mpv_canvas.h). Full screen lifts the widget out of
// its panel onto its own top-level window (made full screen); staying inside the same
// top-level window keeps an OpenGL canvas's context, and with it mpv's renderer, alive. Esc or
// a double-click puts it back.
//
// Created only when the first stream with video starts: an OpenGL canvas turns its whole
// top-level window into an OpenGL surface and loads the OpenGL stack (tens of MB with a
// software OpenGL).

#include <QPointer>
#include <QWidget>

struct MpvApi;
struct mpv_handle;
class MpvCanvas;

class MpvVideoWidget : public QWidget {
  Q_OBJECT
 public:
  enum class Renderer { OpenGL, Software };

  MpvVideoWidget(const MpvApi& api, mpv_handle* handle, Renderer renderer, QWidget* parent = nullptr);
  ~MpvVideoWidget() override;

  // Parents the widget into panel and keeps it covering the panel.
  void attachTo(QWidget* panel);
  void fitToPanel();

  void enterFullScreen();
  void leaveFullScreen();
  bool isFullScreen() const { return fullScreen_; }

  // Paints black from now on, so no picture of an earlier address stays up, until
  // showPictures() (the next stream has started).
  void clearPicture();
  void showPictures();
  bool pictureCleared() const { return cleared_; }

  Renderer renderer() const { return renderer_; }
  // mpv's renderer exists (for OpenGL: the GL context was initialised, on first show).
  bool hasRenderer() const;

 signals:
  void fullScreenChanged(bool on);
  // The renderer was set up (or failed to be): mpv may start its video output now.
  void rendererSettled();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const Renderer renderer_;
  MpvCanvas* canvas_ = nullptr;  // our child
  QPointer<QWidget> panel_;
  bool fullScreen_ = false;
  bool cleared_ = true;
  Qt::WindowStates stateBeforeFullScreen_;
};
