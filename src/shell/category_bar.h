#pragma once

// The category drop-down beside Favorites: TV, Radio or Video. It shows the category the list
// returns to when Favorites is released, and is disabled while Favorites is pressed.

#include <QComboBox>
#include <cstdint>

class CategoryBar : public QComboBox {
  Q_OBJECT
 public:
  explicit CategoryBar(QWidget* parent);

  // The category shown (kGroupTv, kGroupRadio or kGroupVideo).
  uint16_t category() const;
  // Shows category without raising categoryChosen; codes outside the three leave it as it is.
  void setCategory(uint16_t category);

 signals:
  // The user's choice only.
  void categoryChosen(uint16_t category);
};
