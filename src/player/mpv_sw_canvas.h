#pragma once

// mpv's software renderer: mpv scales and converts each frame into an image of the widget's
// size, which is painted like any other. Without hardware OpenGL this costs far less than
// OpenGL emulated on the CPU, and it never loads the OpenGL stack.

#include "player/mpv_canvas.h"

#include <QImage>
#include <memory>

struct MpvApi;
struct mpv_handle;
struct mpv_render_context;

class MpvSwCanvas : public QWidget, public MpvCanvas {
 public:
  MpvSwCanvas(const MpvApi& api, mpv_handle* handle, QWidget* parent);
  ~MpvSwCanvas() override;

  QWidget* widget() override { return this; }
  bool hasRenderer() const override { return renderContext_ != nullptr; }
  void setPictureCleared(bool cleared) override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  static void onRenderUpdate(void* self);

  const MpvApi& api_;
  mpv_render_context* renderContext_ = nullptr;
  std::atomic<bool> updateQueued_{false};
  bool cleared_ = true;
  // 64-byte aligned rows: mpv's converters take their fast paths only then.
  struct FreeAligned {
    void operator()(uchar* p) const;
  };
  std::unique_ptr<uchar, FreeAligned> pixels_;
  QImage frame_;  // over pixels_
};
