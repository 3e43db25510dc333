#pragma once

// The guide source dialogs: "Add Guide Source" asks a name and an XMLTV address or file;
// "Guide Sources" lists the user's sources with Add, Remove, Refresh Guide and the age after
// which the guide is refreshed at start. Neither changes anything itself: the guide source
// commands act on what they answer or raise.

#include "guide/guide_sources.h"

#include <QDateTime>
#include <QDialog>

class QLabel;
class QLineEdit;
class QSpinBox;
class QTableWidget;

class AddGuideSourceDialog : public QDialog {
  Q_OBJECT
 public:
  explicit AddGuideSourceDialog(QWidget* parent = nullptr);

  QString name() const;
  QString location() const;  // as typed or chosen, without surrounding blanks

 private:
  void browse();

  QLineEdit* name_;
  QLineEdit* location_;
};

class GuideSourcesDialog : public QDialog {
  Q_OBJECT
 public:
  explicit GuideSourcesDialog(QWidget* parent = nullptr);

  // Fills the table; refreshed: the guide's last refresh (invalid: never).
  void showSources(const GuideSources& sources, const QDateTime& refreshed);
  // The selected row (the source's index in the list); -1 when none is selected.
  int selectedSource() const;

 signals:
  void addRequested();
  void removeRequested(int index);
  void refreshRequested();
  void maxAgeChosen(int hours);

 private:
  QTableWidget* table_;
  QSpinBox* maxAge_;
  QLabel* refreshed_;
};
