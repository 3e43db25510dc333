/*
 * Hosts mpv's OpenGL renderer in a QOpenGLWidget. initializeGL creates mpv's render context in the
 * widget's GL context, mpv's update callback queues repaints, and paintGL renders the current
 * frame into the widget's framebuffer. The render context is freed when Qt's GL context is about
 * to be destroyed, and in the destructor. frameSwapped reports each swap back to mpv.
 */
#include "player/mpv_gl_canvas.h"

#include "player/mpv_library.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

namespace {

// mpv calls this to find GL functions; they are looked up in whichever Qt context is current,
// giving null when none is.
void* glProcAddress(void*, const char* name) {
  QOpenGLContext* context = QOpenGLContext::currentContext();
  return context ? reinterpret_cast<void*>(context->getProcAddress(QByteArray(name))) : nullptr;
}

void clearToBlack() {
  QOpenGLContext::currentContext()->functions()->glClearColor(0, 0, 0, 1);
  QOpenGLContext::currentContext()->functions()->glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

bool MpvGlCanvas::openGLIsSoftware() {
  QOffscreenSurface surface;
  surface.create();
  QOpenGLContext context;
  // Without a working GL context the answer is software, since no hardware OpenGL is available
  // either.
  if (!context.create() || !context.makeCurrent(&surface)) return true;  // nothing better than software
  const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
  const QByteArray renderer = QByteArray(name ? name : "").toLower();
  context.doneCurrent();
  // Matched on the lowercased GL_RENDERER string; a null string becomes "" and counts as hardware.
  return renderer.contains("llvmpipe") || renderer.contains("softpipe") || renderer.contains("swrast");
}

MpvGlCanvas::MpvGlCanvas(const MpvApi& api, mpv_handle* handle, std::function<void()> onReady, QWidget* parent)
    : QOpenGLWidget(parent), api_(api), handle_(handle), onReady_(std::move(onReady)) {
  // paintGL covers every pixel, either with mpv's frame or with black, so Qt need not erase the
  // background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

MpvGlCanvas::~MpvGlCanvas() {
  // QOpenGLWidget's own destructor destroys the context; this part of us is gone by then.
  if (context()) disconnect(context(), nullptr, this, nullptr);
  if (renderContext_) {
    // render_context_free needs the GL context the renderer was created in to be current.
    makeCurrent();
    freeRenderer();
    doneCurrent();
  }
}

void MpvGlCanvas::initializeGL() {
  // The context is destroyed when the widget moves to another top-level window.
  connect(
      context(), &QOpenGLContext::aboutToBeDestroyed, this,
      [this] {
        // Freed with the old context current; renderContext_ is then null, so paintGL paints black
        // until initializeGL runs in the new context.
        makeCurrent();
        freeRenderer();
        doneCurrent();
      },
      Qt::DirectConnection);
  connect(this, &QOpenGLWidget::frameSwapped, this, [this] {
    if (renderContext_) api_.render_context_report_swap(renderContext_);
  });

  mpv_opengl_init_params glInit{};
  glInit.get_proc_address = &glProcAddress;
  char apiType[] = MPV_RENDER_API_TYPE_OPENGL;
  mpv_render_param params[] = {
      {MPV_RENDER_PARAM_API_TYPE, apiType},
      {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &glInit},
      {MPV_RENDER_PARAM_INVALID, nullptr},
  };
  if (api_.render_context_create(&renderContext_, handle_, params) < 0) {
    // Reset after a failed create so that hasRenderer answers false.
    renderContext_ = nullptr;  // no video; audio still plays
  } else {
    api_.render_context_set_update_callback(renderContext_, &MpvGlCanvas::onRenderUpdate, this);
  }
  // exchange empties onReady_ before calling it, so it runs once even though initializeGL runs
  // again after a change of top-level window.
  if (onReady_) std::exchange(onReady_, nullptr)();
}

void MpvGlCanvas::freeRenderer() {
  if (!renderContext_) return;
  // After free returns mpv calls onRenderUpdate no more.
  api_.render_context_free(renderContext_);
  renderContext_ = nullptr;
}

// Called on mpv's render thread; queueRepaint posts at most one update to the GUI thread at a
// time.
void MpvGlCanvas::onRenderUpdate(void* self) {
  auto* canvas = static_cast<MpvGlCanvas*>(self);
  queueRepaint(canvas, canvas->updateQueued_);
}

void MpvGlCanvas::setPictureCleared(bool cleared) {
  cleared_ = cleared;
  update();
}

void MpvGlCanvas::paintGL() {
  if (!renderContext_) {
    clearToBlack();
    return;
  }
  const qreal ratio = devicePixelRatioF();
  // mpv draws in physical pixels: a 640x360 widget at ratio 2 gives a 1280x720 target.
  mpv_opengl_fbo fbo{static_cast<int>(defaultFramebufferObject()), static_cast<int>(width() * ratio),
                     static_cast<int>(height() * ratio), 0};
  int flipY = 1;
  mpv_render_param params[] = {
      {MPV_RENDER_PARAM_OPENGL_FBO, &fbo},
      {MPV_RENDER_PARAM_FLIP_Y, &flipY},
      {MPV_RENDER_PARAM_INVALID, nullptr},
  };
  api_.render_context_render(renderContext_, params);
  // mpv still renders while cleared, so its frames are consumed; the black clear is painted over
  // them.
  if (cleared_) clearToBlack();
}
