#include "ui/svg_pictures.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace {

QPixmap Render(QSvgRenderer& renderer, int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  renderer.render(&painter);
  return pixmap;
}

}  // namespace

QIcon SvgPicture(const QString& name, int size) {
  QSvgRenderer renderer(QStringLiteral(":/pictures/%1.svg").arg(name));
  if (!renderer.isValid()) return {};
  QIcon icon;
  icon.addPixmap(Render(renderer, size));
  icon.addPixmap(Render(renderer, size * 2));
  return icon;
}

QList<QIcon> StatusImageList() {
  static const char* const kNames[] = {"status_workfine", "status_notworking", "status_new",
                                       "status_wrong",    "status_duplicate",  "status_spam"};
  QList<QIcon> images;
  for (const char* name : kNames) images.append(SvgPicture(QString::fromLatin1(name), 16));
  return images;
}
