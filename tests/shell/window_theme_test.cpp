// The main window under the desktop's palette, font and scale: list text readable under a light
// and a dark palette, whole captions and no covered control at a large font and at the minimum
// size, pictures drawn for the screen's device pixels and whole controls at its scale (run at
// 100%, 150% and 200%), and the size and place kept from one session to the next.

#include "dialogs/filter_dialog.h"
#include "shell/main_window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QSettings>
#include <QStyleFactory>
#include <QtMath>
#include <cmath>

namespace {

double luminance(QRgb rgb) {
  auto channel = [](int value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double contrastRatio(QRgb a, QRgb b) {
  const double la = luminance(a), lb = luminance(b);
  return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The contrast of a text cell as drawn: its most common colour is the background, the pixel
// that differs most from it is the text's stem. cell is in the grab's logical pixels.
double textContrast(const QImage& image, const QRect& logicalCell, QRgb* background = nullptr) {
  const qreal ratio = image.devicePixelRatio();
  const QRect cell(
      QPoint(qCeil(logicalCell.left() * ratio), qCeil(logicalCell.top() * ratio)),
      QPoint(qFloor((logicalCell.right() + 1) * ratio) - 1, qFloor((logicalCell.bottom() + 1) * ratio) - 1));
  QHash<QRgb, int> counts;
  for (int y = cell.top(); y <= cell.bottom(); ++y)
    for (int x = cell.left(); x <= cell.right(); ++x) ++counts[image.pixel(x, y)];
  QRgb base = 0;
  int most = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > most) most = it.value(), base = it.key();
  double best = 1;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) best = qMax(best, contrastRatio(base, it.key()));
  if (background) *background = base;
  return best;
}

QPalette darkPalette() {
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(53, 53, 53));
  dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
  dark.setColor(QPalette::Base, QColor(35, 35, 35));
  dark.setColor(QPalette::AlternateBase, QColor(45, 45, 45));
  dark.setColor(QPalette::Text, QColor(230, 230, 230));
  dark.setColor(QPalette::Button, QColor(53, 53, 53));
  dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
  dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
  dark.setColor(QPalette::HighlightedText, Qt::black);
  dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
  return dark;
}

}  // namespace

class WindowThemeTest : public QObject {
  Q_OBJECT

  std::unique_ptr<MainWindowFixture> f;
  QPalette desktopPalette_;
  QFont desktopFont_;

 private slots:
  void initTestCase() {
    // Fusion follows the palette wholly, as the desktop styles do.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    desktopPalette_ = QApplication::palette();
    desktopFont_ = QApplication::font();
  }
  void init() { f = std::make_unique<MainWindowFixture>(); }
  void cleanup() {
    f.reset();
    QApplication::setPalette(desktopPalette_);
    QApplication::setFont(desktopFont_);
  }

  void listTextIsReadable_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light palette") << false;
    QTest::newRow("dark palette") << true;
  }

  void listTextIsReadable() {
    QFETCH(bool, dark);
    QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
    f->start(smallCatalogue(), {makeUserChannel(100001, "My Own")});
    QTableView* list = f->list();
    const QImage shot = list->grab().toImage();
    const QPoint viewport = list->viewport()->mapTo(list, QPoint());
    const int own = f->rowOf("My Own");
    QVERIFY(own >= 0);
    QRgb ownBackground = 0, otherBackground = 0;
    for (int row = 0; row < f->rows(); ++row) {
      if (row == f->form->currentRow()) continue;  // the selection has the palette's own colours
      // The Genre cell: text only, no state picture.
      const QRect cell = list->visualRect(f->model()->index(row, ChannelTableModel::kGenre))
                             .translated(viewport)
                             .adjusted(1, 1, -2, -2);
      QRgb background = 0;
      const double contrast = textContrast(shot, cell, &background);
      QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("row %1: %2").arg(row).arg(contrast)));
      (row == own ? ownBackground : otherBackground) = background;
    }
    // The user's own channels stay apart from the others.
    QVERIFY(contrastRatio(ownBackground, otherBackground) > 1.1);
    if (dark) QVERIFY(luminance(otherBackground) < 0.2);  // the rows follow the dark palette

    // The captions over the list and under it.
    const QImage header = list->horizontalHeader()->grab().toImage();
    QVERIFY(textContrast(header, list->horizontalHeader()->rect().adjusted(2, 1, -2, -1)) >= 4.5);
    QLabel* hint = f->control<QLabel>("RightClickLabel");
    const QImage hintShot = f->form->centralWidget()->grab(hint->geometry()).toImage();
    QVERIFY(textContrast(hintShot, hint->rect()) >= 4.5);
    // The filter dialog's labels on the dialog's own background.
    QWidget* nameBox = f->part<FilterDialog>()->findChild<QWidget*>(QStringLiteral("NameALCheckBox"));
    const QImage boxShot = nameBox->grab().toImage();
    QVERIFY(textContrast(boxShot, nameBox->rect().adjusted(20, 0, 0, 0)) >= 4.5);  // the text, not the box
  }

  void largeTextFitsAndNothingIsCovered() {
    // The desktop font at twice the size the layout was drawn for.
    QFont large = QApplication::font();
    large.setPixelSize(22);
    QApplication::setFont(large);
    f->start();
    QHeaderView* header = f->list()->horizontalHeader();
    // The Now column is hidden until shown.
    for (int column = 0; column < ChannelTableModel::kNow; ++column)
      QVERIFY2(header->sectionSize(column) >= header->sectionSizeHint(column),  // whole caption
               qPrintable(QStringLiteral("%1: %2 < %3")
                              .arg(column)
                              .arg(header->sectionSize(column))
                              .arg(header->sectionSizeHint(column))));
    QVERIFY(header->height() >= header->fontMetrics().height());
    for (const char* name : {"StatusHTMLabel", "ChannelHTMLabel", "SiteLabel", "RightClickLabel"})
      QVERIFY2(f->control(name)->height() >= f->control(name)->fontMetrics().height(), name);

    // At the smallest size the window takes, no control covers another.
    f->form->resize(100, 100);
    QTRY_COMPARE(f->form->size(), f->form->minimumSize());
    const char* names[] = {"FavoritesAdvGlowButton", "SearchAdvGlowButton", "AddAdvGlowButton", "CountriesAdvComboBox",
                           "MainAdvListView",        "RightClickLabel",     "PlayerAdvPanel",   "StartAdvGlowButton",
                           "VolumeAdvTrackBar",      "MuteAdvGlowButton"};
    for (const char* a : names)
      for (const char* b : names) {
        if (a == b) continue;
        const QRect ra(f->control(a)->mapTo(f->form.get(), QPoint()), f->control(a)->size());
        const QRect rb(f->control(b)->mapTo(f->form.get(), QPoint()), f->control(b)->size());
        QVERIFY2(!ra.intersects(rb), qPrintable(QStringLiteral("%1 covers %2").arg(a, b)));
        QVERIFY2(f->form->rect().contains(ra), a);
      }
  }

  // QT_SCALE_FACTOR as a high-density desktop sets it (the ctest entries run 1, 1.5 and 2).
  void picturesAndControlsFollowTheScale() {
    const qreal scale =
        qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1;
    f->start();
    QWidget* form = f->form.get();
    QCOMPARE(form->devicePixelRatioF(), scale);

    // Every picture on a button is drawn for the device pixels, not scaled from another size.
    int pictures = 0;
    for (QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
      if (!button->isVisibleTo(form) || button->icon().isNull()) continue;
      for (const QIcon::State state : {QIcon::Off, QIcon::On}) {
        const QPixmap shown = button->icon().pixmap(button->iconSize(), scale, QIcon::Normal, state);
        QVERIFY2(qFuzzyCompare(shown.devicePixelRatio(), scale), qPrintable(button->objectName()));
        QCOMPARE(shown.size(), (QSizeF(button->iconSize()) * scale).toSize());
      }
      ++pictures;
    }
    QVERIFY(pictures >= 8);  // the filter bar, full screen, mute, previous and next
    // So are the state pictures of the list.
    QTableView* list = f->list();
    const QIcon state = f->model()->index(0, ChannelTableModel::kChannel).data(Qt::DecorationRole).value<QIcon>();
    const QPixmap statePicture = state.pixmap(list->iconSize(), scale);
    QVERIFY(qFuzzyCompare(statePicture.devicePixelRatio(), scale));
    QCOMPARE(statePicture.size(), (QSizeF(list->iconSize()) * scale).toSize());

    // The rows and the video area grow with the scale: a row holds its text and picture in
    // logical pixels, and the grabs have the scale's device pixels.
    QVERIFY(list->rowHeight(0) >= qMax(list->fontMetrics().height(), list->iconSize().height()));
    const QImage listShot = list->grab().toImage();
    QCOMPARE(listShot.size(), (QSizeF(list->size()) * scale).toSize());
    QWidget* video = f->control("PlayerAdvPanel");
    QCOMPARE(video->grab().size(), (QSizeF(video->size()) * scale).toSize());

    // No control is clipped (a text control has its size hint, a picture button its picture), and
    // none covers a sibling. All findings at once.
    QStringList problems;
    auto named = [](QWidget* w) {
      return QStringLiteral("%1 (%2)").arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()));
    };
    for (QWidget* control : form->findChildren<QWidget*>()) {
      if (!control->isVisibleTo(form)) continue;
      auto* label = qobject_cast<QLabel*>(control);
      auto* button = qobject_cast<QAbstractButton*>(control);
      QSize need;  // what the control needs to be drawn whole
      if (button && button->text().isEmpty()) {
        need = button->iconSize() + QSize(4, 4);  // a picture button: its picture and a frame
      } else if (qobject_cast<QComboBox*>(control)) {
        // The whole text; the height drawn for the layout (19) holds a text line, below the
        // style's own 22.
        need = QSize(control->sizeHint().width(), control->fontMetrics().height() + 2);
      } else if (button || (label && !label->wordWrap())) {
        need = control->sizeHint();
      }
      if (control->width() < need.width() || control->height() < need.height())
        problems << QStringLiteral("%1: %2x%3 < %4x%5")
                        .arg(named(control))
                        .arg(control->width())
                        .arg(control->height())
                        .arg(need.width())
                        .arg(need.height());
      if (!control->parentWidget() || control->isWindow()) continue;
      for (QWidget* other : control->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other <= control || !other->isVisibleTo(form) || other->isWindow()) continue;  // each pair once
        // The full-screen button stands over the video's top right corner by design.
        const QSet<QString> pair{control->objectName(), other->objectName()};
        if (pair == QSet<QString>{"FullscreenAdvGlowButton", "PlayerInsideAdvPanel"}) continue;
        if (control->geometry().intersects(other->geometry()))
          problems << QStringLiteral("%1 and %2 overlap").arg(named(control), named(other));
      }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
  }

  void sizeAndPlaceAreKept() {
    f->start();
    const QSize first = f->form->size();
    f->form->resize(first + QSize(120, 90));
    QTRY_COMPARE(f->form->size(), first + QSize(120, 90));
    QVERIFY(f->form->close());
    {
      QSettings file(f->data.settingsPath(), QSettings::IniFormat);
      QVERIFY(file.contains(QStringLiteral("Window/geometry")));
      QVERIFY(!file.contains(QStringLiteral("SOFTWARE/Tellvane/geometry")));
    }
    AppState state;
    MainWindow again(state, nullptr, f->data.settingsPath());
    QCOMPARE(again.size(), first + QSize(120, 90));
  }
};

QTEST_MAIN(WindowThemeTest)
#include "window_theme_test.moc"
