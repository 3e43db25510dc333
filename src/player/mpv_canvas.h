#pragma once

// The surface mpv's render API draws on, inside the video widget: an OpenGL one (hardware
// OpenGL) or a software one (mpv renders into memory, the widget paints the image). Only the
// surface knows its render API; the video widget around it owns placement and full screen.

#include <QWidget>
#include <atomic>

class MpvCanvas {
 public:
  virtual ~MpvCanvas() = default;
  virtual QWidget* widget() = 0;
  // mpv's render context exists; without it mpv cannot start its video output.
  virtual bool hasRenderer() const = 0;
  // While cleared the surface paints black (mpv still renders: its output waits for frames
  // to be drawn).
  virtual void setPictureCleared(bool cleared) = 0;
};

// From mpv's render thread: queue one repaint of widget on the GUI thread; queued holds it to
// one in flight.
inline void queueRepaint(QWidget* widget, std::atomic<bool>& queued) {
  if (queued.exchange(true)) return;
  QMetaObject::invokeMethod(
      widget,
      [widget, &queued] {
        queued = false;
        widget->update();
      },
      Qt::QueuedConnection);
}
