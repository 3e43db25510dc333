#pragma once

// The filter dialog: sets the name, country, genre, bitrate and flag filters at once, stores
// each group in the settings and rebuilds the list. It shows the filter in memory every time it
// opens; its country and genre drop-downs are filled by the main window's list refresh.

#include "catalogue/model.h"
#include "settings/settings_store.h"
#include "ui/main_window_hooks.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// The bitrate field's number: optional leading blanks, an optional sign, decimal digits, within
// the signed 32-bit range. std::nullopt for anything else.
std::optional<int32_t> parseIntegerText(QStringView text);
// The error for text that is not such a number.
QString invalidIntegerMessage(const QString& text);

class FilterDialog : public QDialog {
  Q_OBJECT
 public:
  FilterDialog(CatalogueModel& catalogue, const SettingsStore& settings, MainWindowHooks& hooks,
               QWidget* parent = nullptr);

  QComboBox* countriesComboBox() const { return countriesCombo_; }
  QComboBox* genresComboBox() const { return genresCombo_; }

  void activate();
  void nameBoxClicked();
  void countryBoxClicked();
  void genreBoxClicked();
  void bitrateBoxClicked();
  void flagsBoxClicked();
  // Applies and stores the groups in order, rebuilds the list and closes. A bitrate text that is
  // not a number (invalidIntegerMessage) or a settings write that fails ends it there: the groups
  // before it stay applied and stored, the list is not rebuilt, the dialog stays open, and the
  // failure comes back for the caller to show (the Set button shows it through prompts()).
  SaveResult applyFilters();

  static QColor enabledFieldColor() { return QColor(255, 0, 0); }
  // The labels' colours: dark blue and silver under a light palette, readable ones under a dark.
  static QColor darkBlue();
  static QColor silver();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void applyFieldRule(QCheckBox* box, QWidget* field);
  QList<QCheckBox*> statusBoxes() const;

  CatalogueModel& catalogue_;
  const SettingsStore& settings_;
  MainWindowHooks& hooks_;

  QCheckBox* nameBox_;
  QLineEdit* nameEdit_;
  QCheckBox* countryBox_;
  QComboBox* countriesCombo_;
  QCheckBox* genreBox_;
  QComboBox* genresCombo_;
  QCheckBox* bitrateBox_;
  QLineEdit* bitrateEdit_;
  QCheckBox* flagsBox_;
  QCheckBox* fineBox_;
  QCheckBox* notWorkingBox_;
  QCheckBox* newBox_;
  QCheckBox* wrongInfoBox_;
  QCheckBox* duplicateBox_;
  QCheckBox* spamBox_;
  QPushButton* setButton_;
};
