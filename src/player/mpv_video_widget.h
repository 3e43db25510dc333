#pragma once

// The video surface: mpv draws into this widget's framebuffer through its render API.
// Full screen lifts the widget out of its panel onto its own top-level window (made full
// screen); staying inside the same top-level window keeps the widget's GL context, and with it
// mpv's renderer, alive. Esc or a double-click puts it back.

#include <QOpenGLWidget>
#include <QPointer>
#include <atomic>

struct MpvApi;
struct mpv_handle;
struct mpv_render_context;

class MpvVideoWidget : public QOpenGLWidget {
  Q_OBJECT
 public:
  MpvVideoWidget(const MpvApi& api, mpv_handle* handle, QWidget* parent = nullptr);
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

  // mpv's renderer exists (the GL context was initialised).
  bool hasRenderer() const { return renderContext_ != nullptr; }

 signals:
  void fullScreenChanged(bool on);

 protected:
  void initializeGL() override;
  void paintGL() override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  static void onRenderUpdate(void* self);
  void freeRenderer();

  const MpvApi& api_;
  mpv_handle* handle_;
  mpv_render_context* renderContext_ = nullptr;
  std::atomic<bool> updateQueued_{false};
  QPointer<QWidget> panel_;
  bool fullScreen_ = false;
  bool cleared_ = true;
  Qt::WindowStates stateBeforeFullScreen_;
};
