/*
 * Hosts one canvas, OpenGL or software as chosen at construction, as a child that always fills
 * this widget, and moves this widget between its panel and the panel's top-level window for full
 * screen. An event filter on the panel keeps the widget sized to it; while full screen a filter on
 * the top-level window follows its resizes, an Esc and the window manager dropping full screen.
 * clearPicture and showPictures keep their own flag and pass it to the canvas. enterFullScreen
 * does nothing until attachTo has given a panel.
 */
#include "player/mpv_video_widget.h"

#include "player/mpv_gl_canvas.h"
#include "player/mpv_sw_canvas.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

MpvVideoWidget::MpvVideoWidget(const MpvApi& api, mpv_handle* handle, Renderer renderer, QWidget* parent)
    : QWidget(parent), renderer_(renderer) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Only the OpenGL canvas reports when its renderer is ready, through rendererSettled; the
  // software canvas creates its render context in its constructor.
  if (renderer == Renderer::OpenGL)
    canvas_ = new MpvGlCanvas(
        api, handle, [this] { emit rendererSettled(); }, this);
  else
    canvas_ = new MpvSwCanvas(api, handle, this);
  QWidget* surface = canvas_->widget();
  // Keys and clicks belong to this widget (Esc, double-click).
  surface->setFocusPolicy(Qt::NoFocus);
  // Mouse events pass through the canvas, so double-clicks reach this widget's
  // mouseDoubleClickEvent.
  surface->setAttribute(Qt::WA_TransparentForMouseEvents);
  // Covers only the initial size; resizeEvent keeps the canvas matching this widget afterwards.
  surface->setGeometry(rect());
}

MpvVideoWidget::~MpvVideoWidget() {
  // Our window may itself be going away (we are its child while full screen): leave its
  // state and our place alone.
  if (fullScreen_ && window() != this) window()->removeEventFilter(this);
}

bool MpvVideoWidget::hasRenderer() const { return canvas_->hasRenderer(); }

void MpvVideoWidget::attachTo(QWidget* panel) {
  // Removing the filter from the old panel stops its resizes from moving this widget.
  if (panel_) panel_->removeEventFilter(this);
  panel_ = panel;
  if (!panel_) return;
  panel_->installEventFilter(this);
  // While full screen the widget stays on the top-level window; leaveFullScreen then parents it
  // into the new panel.
  if (!fullScreen_) {
    setParent(panel_);
    fitToPanel();
    show();
  }
}

void MpvVideoWidget::fitToPanel() {
  if (panel_ && !fullScreen_) setGeometry(panel_->rect());
}

void MpvVideoWidget::clearPicture() {
  cleared_ = true;
  canvas_->setPictureCleared(true);
}

void MpvVideoWidget::showPictures() {
  cleared_ = false;
  canvas_->setPictureCleared(false);
}

void MpvVideoWidget::paintEvent(QPaintEvent*) {
  // Covered by the canvas but for a moment around a resize.
  QPainter(this).fillRect(rect(), Qt::black);
}

void MpvVideoWidget::resizeEvent(QResizeEvent*) { canvas_->widget()->setGeometry(rect()); }

void MpvVideoWidget::enterFullScreen() {
  if (fullScreen_ || !panel_) return;
  QWidget* top = panel_->window();
  // There must be a top-level window other than this widget to move into.
  if (!top || top == this) return;
  fullScreen_ = true;
  // Kept so that leaving restores the earlier state, for example maximised, minus the full-screen
  // flag.
  stateBeforeFullScreen_ = top->windowState();
  setParent(top);  // same top-level window: an OpenGL context survives
  setGeometry(top->rect());
  raise();
  show();
  setFocus(Qt::OtherFocusReason);
  // This filter lets eventFilter follow the window's resizes, its state changes and Esc while full
  // screen.
  top->installEventFilter(this);
  top->setWindowState(stateBeforeFullScreen_ | Qt::WindowFullScreen);
  emit fullScreenChanged(true);
}

void MpvVideoWidget::leaveFullScreen() {
  if (!fullScreen_) return;
  fullScreen_ = false;
  // While full screen window() is the top-level window the widget was moved into.
  if (QWidget* top = window(); top && top != this) {
    top->removeEventFilter(this);
    top->setWindowState(stateBeforeFullScreen_ & ~Qt::WindowFullScreen);
  }
  // If the panel has been deleted the QPointer is null and the widget stays where it is.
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
  QWidget::keyPressEvent(event);
}

void MpvVideoWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (fullScreen_) {
    leaveFullScreen();
    event->accept();
    return;
  }
  QWidget::mouseDoubleClickEvent(event);
}

// Only an Esc seen on the full-screen window is consumed; every other event continues to its
// target.
bool MpvVideoWidget::eventFilter(QObject* watched, QEvent* event) {
  if (watched == panel_ && event->type() == QEvent::Resize) {
    fitToPanel();
  } else if (fullScreen_ && watched == window()) {
    if (event->type() == QEvent::Resize) {
      setGeometry(window()->rect());
    } else if (event->type() == QEvent::WindowStateChange && !(window()->windowState() & Qt::WindowFullScreen)) {
      // The window manager took full screen away: come back to the panel too.
      leaveFullScreen();
    } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
      leaveFullScreen();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}
