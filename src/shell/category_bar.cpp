/*
 * Fills a fixed-size drop-down with the three category codes as item data; category() and
 * setCategory() read and select by that data, and only user picks reach categoryChosen.
 */
#include "shell/category_bar.h"

#include "catalogue/model.h"
#include "ui/window_style.h"

CategoryBar::CategoryBar(QWidget* parent) : QComboBox(parent) {
  setObjectName(QStringLiteral("CategoryComboBox"));
  setAccessibleName(QStringLiteral("Category"));
  setToolTip(tr("Category"));
  setAccessibleDescription(tr("Category"));
  setFont(WindowStyle::desktopFont(9));
  addItem(tr("TV"), kGroupTv);
  addItem(tr("Radio"), kGroupRadio);
  addItem(tr("Video"), kGroupVideo);
  setFixedSize(80, 19);
  // QComboBox raises activated only for a user's pick, so setCategory's setCurrentIndex emits
  // nothing.
  connect(this, &QComboBox::activated, this,
          [this](int index) { emit categoryChosen(static_cast<uint16_t>(itemData(index).toUInt())); });
}

uint16_t CategoryBar::category() const { return static_cast<uint16_t>(currentData().toUInt()); }

void CategoryBar::setCategory(uint16_t category) {
  if (const int index = findData(category); index >= 0) setCurrentIndex(index);
}
