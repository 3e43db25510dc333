#include "player/mpv_video_widget.h"

#include "player/mpv_library.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

namespace {

void* GetProcAddress(void*, const char* name) {
  QOpenGLContext* context = QOpenGLContext::currentContext();
  return context ? reinterpret_cast<void*>(context->getProcAddress(QByteArray(name))) : nullptr;
}

}  // namespace

MpvVideoWidget::MpvVideoWidget(const MpvApi& api, mpv_handle* handle, QWidget* parent)
    : QOpenGLWidget(parent), api_(api), handle_(handle) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

MpvVideoWidget::~MpvVideoWidget() {
  // Our window may itself be going away (we are its child while full screen): leave its
  // state and our place alone.
  if (fullScreen_ && window() != this) window()->removeEventFilter(this);
  // QOpenGLWidget's own destructor destroys the context; this part of us is gone by then.
  if (context()) disconnect(context(), nullptr, this, nullptr);
  if (renderContext_) {
    makeCurrent();
    freeRenderer();
    doneCurrent();
  }
}

void MpvVideoWidget::attachTo(QWidget* panel) {
  if (panel_) panel_->removeEventFilter(this);
  panel_ = panel;
  if (!panel_) return;
  panel_->installEventFilter(this);
  if (!fullScreen_) {
    setParent(panel_);
    fitToPanel();
    show();
  }
}

void MpvVideoWidget::fitToPanel() {
  if (panel_ && !fullScreen_) setGeometry(panel_->rect());
}

void MpvVideoWidget::initializeGL() {
  // The context is destroyed when the widget moves to another top-level window; mpv's
  // renderer lives in it and goes with it.
  connect(context(), &QOpenGLContext::aboutToBeDestroyed, this,
          [this] {
            makeCurrent();
            freeRenderer();
            doneCurrent();
          },
          Qt::DirectConnection);
  connect(this, &QOpenGLWidget::frameSwapped, this, [this] {
    if (renderContext_) api_.render_context_report_swap(renderContext_);
  });

  mpv_opengl_init_params glInit{};
  glInit.get_proc_address = &GetProcAddress;
  char apiType[] = MPV_RENDER_API_TYPE_OPENGL;
  mpv_render_param params[] = {
      {MPV_RENDER_PARAM_API_TYPE, apiType},
      {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &glInit},
      {MPV_RENDER_PARAM_INVALID, nullptr},
  };
  if (api_.render_context_create(&renderContext_, handle_, params) < 0) {
    renderContext_ = nullptr;  // no video; audio still plays
    return;
  }
  api_.render_context_set_update_callback(renderContext_, &MpvVideoWidget::onRenderUpdate, this);
}

void MpvVideoWidget::freeRenderer() {
  if (!renderContext_) return;
  // After free returns mpv calls onRenderUpdate no more.
  api_.render_context_free(renderContext_);
  renderContext_ = nullptr;
}

void MpvVideoWidget::onRenderUpdate(void* self) {
  // mpv's thread: only queue a repaint on the GUI thread, once until it has run.
  auto* widget = static_cast<MpvVideoWidget*>(self);
  if (widget->updateQueued_.exchange(true)) return;
  QMetaObject::invokeMethod(
      widget,
      [widget] {
        widget->updateQueued_ = false;
        widget->update();
      },
      Qt::QueuedConnection);
}

void MpvVideoWidget::clearPicture() {
  cleared_ = true;
  update();
}

void MpvVideoWidget::showPictures() {
  cleared_ = false;
  update();
}

void MpvVideoWidget::paintGL() {
  if (!renderContext_) {
    QOpenGLContext::currentContext()->functions()->glClearColor(0, 0, 0, 1);
    QOpenGLContext::currentContext()->functions()->glClear(GL_COLOR_BUFFER_BIT);
    return;
  }
  const qreal ratio = devicePixelRatioF();
  mpv_opengl_fbo fbo{static_cast<int>(defaultFramebufferObject()),
                     static_cast<int>(width() * ratio), static_cast<int>(height() * ratio), 0};
  int flipY = 1;
  mpv_render_param params[] = {
      {MPV_RENDER_PARAM_OPENGL_FBO, &fbo},
      {MPV_RENDER_PARAM_FLIP_Y, &flipY},
      {MPV_RENDER_PARAM_INVALID, nullptr},
  };
  // While cleared mpv still renders (its output waits for each frame to be drawn), but the
  // picture is painted over.
  api_.render_context_render(renderContext_, params);
  if (cleared_) {
    QOpenGLContext::currentContext()->functions()->glClearColor(0, 0, 0, 1);
    QOpenGLContext::currentContext()->functions()->glClear(GL_COLOR_BUFFER_BIT);
  }
}

void MpvVideoWidget::enterFullScreen() {
  if (fullScreen_ || !panel_) return;
  QWidget* top = panel_->window();
  if (!top || top == this) return;
  fullScreen_ = true;
  stateBeforeFullScreen_ = top->windowState();
  setParent(top);  // same top-level window: the GL context survives
  setGeometry(top->rect());
  raise();
  show();
  setFocus(Qt::OtherFocusReason);
  top->installEventFilter(this);
  top->setWindowState(stateBeforeFullScreen_ | Qt::WindowFullScreen);
  emit fullScreenChanged(true);
}

void MpvVideoWidget::leaveFullScreen() {
  if (!fullScreen_) return;
  fullScreen_ = false;
  if (QWidget* top = window(); top && top != this) {
    top->removeEventFilter(this);
    top->setWindowState(stateBeforeFullScreen_ & ~Qt::WindowFullScreen);
  }
  if (panel_) {
    setParent(panel_);
    fitToPanel();
    show();
  }
  emit fullScreenChanged(false);
}

void MpvVideoWidget::keyPressEvent(QKeyEvent* event) {
  if (fullScreen_ && event->key() == Qt::Key_Escape) {
    leaveFullScreen();
    event->accept();
    return;
  }
  QOpenGLWidget::keyPressEvent(event);
}

void MpvVideoWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (fullScreen_) {
    leaveFullScreen();
    event->accept();
    return;
  }
  QOpenGLWidget::mouseDoubleClickEvent(event);
}

bool MpvVideoWidget::eventFilter(QObject* watched, QEvent* event) {
  if (watched == panel_ && event->type() == QEvent::Resize) {
    fitToPanel();
  } else if (fullScreen_ && watched == window()) {
    if (event->type() == QEvent::Resize) {
      setGeometry(window()->rect());
    } else if (event->type() == QEvent::WindowStateChange &&
               !(window()->windowState() & Qt::WindowFullScreen)) {
      // The window manager took full screen away: come back to the panel too.
      leaveFullScreen();
    } else if (event->type() == QEvent::KeyPress &&
               static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
      leaveFullScreen();
      return true;
    }
  }
  return QOpenGLWidget::eventFilter(watched, event);
}
