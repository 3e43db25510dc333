#pragma once

// The modeless find dialog: a text, a match-case option, the Up/Down direction (Up at first) and
// Find Next, which raises find(). There is no whole-word option.

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class FindDialog : public QDialog {
  Q_OBJECT
 public:
  explicit FindDialog(QWidget* parent = nullptr);

  QString findText() const;
  bool matchCase() const;
  // The Down direction option is set.
  bool downOption() const;

  // Shows the dialog, or brings it forward with the text it holds when it is already shown.
  void showOrRaise();

 signals:
  void find();

 private:
  QLineEdit* text_;
  QCheckBox* matchCase_;
  QRadioButton* up_;
  QRadioButton* down_;
  QPushButton* findNext_;
};
