/*
 * Draws mpv's video in software: the constructor asks mpv for a software render context on the
 * given handle and registers an update callback, and each paint has mpv render the current frame
 * into a row-aligned pixel buffer wrapped by a QImage, which is then drawn. The buffer and image
 * are made again whenever the widget's size in device pixels changes. Without a render context the
 * widget only ever paints black, and setPictureCleared switches between black and the rendered
 * frame.
 */
#include "player/mpv_sw_canvas.h"

#include "player/mpv_library.h"

#include <QPainter>
#include <cstdlib>
#include <cstring>

namespace {

// Each row's byte length is rounded up to a multiple of this, and the buffer is allocated with
// this alignment.
constexpr size_t kRowAlignment = 64;

}  // namespace

// Memory from std::aligned_alloc is released with std::free, so the unique_ptr needs this deleter
// instead of delete.
void MpvSwCanvas::FreeAligned::operator()(uchar* p) const { std::free(p); }

MpvSwCanvas::MpvSwCanvas(const MpvApi& api, mpv_handle* handle, QWidget* parent) : QWidget(parent), api_(api) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  char apiType[] = MPV_RENDER_API_TYPE_SW;
  mpv_render_param params[] = {
      {MPV_RENDER_PARAM_API_TYPE, apiType},
      {MPV_RENDER_PARAM_INVALID, nullptr},
  };
  // A negative return is mpv's error code; resetting the pointer makes hasRenderer report false
  // and sends paintEvent down its black-only path.
  if (api_.render_context_create(&renderContext_, handle, params) < 0) {
    renderContext_ = nullptr;  // no video; audio still plays
    return;
  }
  api_.render_context_set_update_callback(renderContext_, &MpvSwCanvas::onRenderUpdate, this);
}

MpvSwCanvas::~MpvSwCanvas() {
  // After free returns mpv calls onRenderUpdate no more.
  if (renderContext_) api_.render_context_free(renderContext_);
}

// mpv calls this through the pointer given at registration; the shared updateQueued_ flag goes to
// queueRepaint along with the canvas.
void MpvSwCanvas::onRenderUpdate(void* self) {
  auto* canvas = static_cast<MpvSwCanvas*>(self);
  queueRepaint(canvas, canvas->updateQueued_);
}

void MpvSwCanvas::setPictureCleared(bool cleared) {
  cleared_ = cleared;
  update();
}

void MpvSwCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const qreal ratio = devicePixelRatioF();
  // Size in device pixels, at least 1x1 so a zero-sized widget still gets a buffer; a 640x360
  // widget at ratio 1.5 gives 960x540.
  const QSize size(qMax(1, qRound(width() * ratio)), qMax(1, qRound(height() * ratio)));
  if (!renderContext_) {
    painter.fillRect(rect(), Qt::black);
    return;
  }
  if (frame_.size() != size) {
    // For a width of 1000, 4000 bytes round up to 4032; a stride that is a multiple of 64 also
    // makes the total size a multiple of the alignment, as aligned_alloc requires.
    const size_t stride = (size_t(size.width()) * 4 + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
    pixels_.reset(static_cast<uchar*>(std::aligned_alloc(kRowAlignment, stride * size.height())));
    // Dropping frame_ leaves it null, so its size differs from size on the next paint and the
    // allocation is tried again.
    if (!pixels_) {
      frame_ = QImage();
      painter.fillRect(rect(), Qt::black);
      return;
    }
    // QImage's RGB32 is the word 0xffRRGGBB in the machine's byte order.
    frame_ = QImage(pixels_.get(), size.width(), size.height(), qsizetype(stride), QImage::Format_RGB32);
    frame_.setDevicePixelRatio(ratio);
  }
  int renderSize[2] = {size.width(), size.height()};
  // On little-endian machines the bytes B, G, R, pad spell that word; big-endian machines need
  // "0rgb" for the same word.
  char format[] = "bgr0";
  if constexpr (Q_BYTE_ORDER == Q_BIG_ENDIAN) std::memcpy(format, "0rgb", 4);
  size_t stride = size_t(frame_.bytesPerLine());
  mpv_render_param params[] = {
      {MPV_RENDER_PARAM_SW_SIZE, renderSize}, {MPV_RENDER_PARAM_SW_FORMAT, format},
      {MPV_RENDER_PARAM_SW_STRIDE, &stride},  {MPV_RENDER_PARAM_SW_POINTER, pixels_.get()},
      {MPV_RENDER_PARAM_INVALID, nullptr},
  };
  // Rendered also while cleared: mpv's output waits for each frame to be drawn.
  api_.render_context_render(renderContext_, params);
  // Painting black after rendering keeps mpv's frame cycle moving while nothing of it is shown.
  if (cleared_)
    painter.fillRect(rect(), Qt::black);
  else
    painter.drawImage(QPoint(0, 0), frame_);
}
