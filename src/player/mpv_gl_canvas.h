#pragma once

// mpv's OpenGL renderer in a QOpenGLWidget. Its GL context lives as long as the widget stays
// in the same top-level window; mpv's renderer lives in it and goes with it.

#include "player/mpv_canvas.h"

#include <QOpenGLWidget>
#include <functional>

struct MpvApi;
struct mpv_handle;
struct mpv_render_context;

class MpvGlCanvas : public QOpenGLWidget, public MpvCanvas {
 public:
  // onReady runs once mpv's renderer has been created (the first time the widget is shown).
  MpvGlCanvas(const MpvApi& api, mpv_handle* handle, std::function<void()> onReady, QWidget* parent);
  ~MpvGlCanvas() override;

  // Whether the OpenGL this program would get is emulated on the CPU (Mesa's llvmpipe,
  // softpipe, swrast): asks a throwaway context, so no window becomes an OpenGL surface.
  static bool openGLIsSoftware();

  QWidget* widget() override { return this; }
  bool hasRenderer() const override { return renderContext_ != nullptr; }
  void setPictureCleared(bool cleared) override;

 protected:
  void initializeGL() override;
  void paintGL() override;

 private:
  static void onRenderUpdate(void* self);
  void freeRenderer();

  const MpvApi& api_;
  mpv_handle* handle_;
  std::function<void()> onReady_;
  mpv_render_context* renderContext_ = nullptr;
  std::atomic<bool> updateQueued_{false};
  bool cleared_ = true;
};
