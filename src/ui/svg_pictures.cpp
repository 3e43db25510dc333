#include "ui/svg_pictures.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <utility>

namespace {

QPixmap renderPixmap(QSvgRenderer& renderer, int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  renderer.render(&painter);
  return pixmap;
}

}  // namespace

QIcon svgPicture(const QString& name, int size) {
  QSvgRenderer renderer(QStringLiteral(":/pictures/%1.svg").arg(name));
  if (!renderer.isValid()) return {};
  QIcon icon;
  icon.addPixmap(renderPixmap(renderer, size));
  icon.addPixmap(renderPixmap(renderer, size * 2));
  return icon;
}

QIcon svgTogglePicture(const QString& off, const QString& on, int size) {
  QIcon icon;
  for (const auto& [name, state] : {std::pair{off, QIcon::Off}, std::pair{on, QIcon::On}}) {
    QSvgRenderer renderer(QStringLiteral(":/pictures/%1.svg").arg(name));
    if (!renderer.isValid()) return {};
    icon.addPixmap(renderPixmap(renderer, size), QIcon::Normal, state);
    icon.addPixmap(renderPixmap(renderer, size * 2), QIcon::Normal, state);
  }
  return icon;
}

QList<QIcon> statusImageList() {
  static const char* const kNames[] = {"status_workfine", "status_notworking", "status_new",
                                       "status_wrong",    "status_duplicate",  "status_spam"};
  QList<QIcon> images;
  for (const char* name : kNames) images.append(svgPicture(QString::fromLatin1(name), 16));
  return images;
}
