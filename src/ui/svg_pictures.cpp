/*
 * Builds icons whose pixels are rendered from SVG resources on demand. svgPicture and
 * svgTogglePicture check that the drawings load, then hand an SvgPictureEngine to QIcon. The
 * engine renders each requested size, mode and state once into a pixmap and keeps it in a cache
 * that copies of the icon share. statusImageList builds one such icon per status name.
 */
#include "ui/svg_pictures.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <memory>
#include <utility>

namespace {

QString drawingPath(const QString& name) { return QStringLiteral(":/pictures/%1.svg").arg(name); }

// Draws the SVG at whatever pixel size is asked for, so that a picture is sharp at every scale
// (1.5 as well as 2) instead of a bitmap scaled from the nearest stored size. The drawings are
// square; each size is drawn once and kept.
class SvgPictureEngine : public QIconEngine {
 public:
  SvgPictureEngine(QString off, QString on) : off_(std::move(off)), on_(std::move(on)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    // Asks pixmap for device pixels and marks the result with the same ratio, so a 24×24 rect on a
    // 1.5 screen is drawn from a 36×36 pixmap at 24 logical pixels.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    QPixmap picture = pixmap(rect.size() * ratio, mode, state);
    picture.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect.topLeft(), picture);
  }
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    if (mode == QIcon::Active) mode = QIcon::Normal;  // no hover picture of its own
    // The key holds size, mode and state, so each combination is rendered once.
    const QString key = QStringLiteral("%1x%2/%3/%4").arg(size.width()).arg(size.height()).arg(mode).arg(state);
    if (const auto found = made_->find(key); found != made_->end()) return *found;
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    {
      QSvgRenderer renderer(drawingPath(state == QIcon::On ? on_ : off_));
      // The painter's scope ends before the pixmap is used further, so the rendering is finished
      // first.
      QPainter painter(&picture);
      renderer.render(&painter);
    }
    // Disabled and selected looks come from the style, which needs a QApplication.
    if (mode != QIcon::Normal && qApp) {
      QStyleOption option;
      option.palette = QApplication::palette();
      picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
    }
    made_->insert(key, picture);
    return picture;
  }
  QIconEngine* clone() const override { return new SvgPictureEngine(*this); }
  QString key() const override { return QStringLiteral("TellvaneSvgPicture"); }

 private:
  QString off_;
  QString on_;
  // Shared, so the engines QIcon clones by copying use the same cache.
  std::shared_ptr<QHash<QString, QPixmap>> made_ = std::make_shared<QHash<QString, QPixmap>>();
};

}  // namespace

QIcon svgPicture(const QString& name) { return svgTogglePicture(name, name); }

QIcon svgTogglePicture(const QString& off, const QString& on) {
  // Both drawings must load; if either fails, the result is a null icon.
  for (const QString& name : {off, on})
    if (!QSvgRenderer(drawingPath(name)).isValid()) return {};
  return QIcon(new SvgPictureEngine(off, on));
}

QList<QIcon> statusImageList() {
  static const char* const kNames[] = {"status_workfine", "status_notworking", "status_new",
                                       "status_wrong",    "status_duplicate",  "status_spam"};
  QList<QIcon> images;
  // The order of kNames is the order of the status values; a missing drawing leaves a null icon in
  // its place, so the list stays six long.
  for (const char* name : kNames) images.append(svgPicture(QString::fromLatin1(name)));
  return images;
}
