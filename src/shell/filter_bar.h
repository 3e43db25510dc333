#pragma once

// The controls over and under the channel list: the Favorites, Search, Filter, Update and Add
// buttons, the country and source drop-downs, and under the list either "use right-click menu" or, while a
// filter is on, the "Clear Filter" link. The widgets are children of the given panel; the
// window places the two layouts.

#include <QObject>
#include <QStringList>

class GlowButton;
class LinkLabel;
class QBoxLayout;
class QComboBox;
class QGridLayout;
class QLabel;
class QWidget;

class FilterBar : public QObject {
  Q_OBJECT
 public:
  explicit FilterBar(QWidget* panel);

  // The buttons over the country drop-down.
  QBoxLayout* topLayout() const { return top_; }
  // The labels under the list, at its right edge.
  QGridLayout* bottomLayout() const { return bottom_; }
  // Places a control in the free room right of Favorites, moving none of the buttons.
  void addBesideFavorites(QWidget* control);

  // Its controls in Tab order: the five buttons, the drop-downs, the label link under the list.
  QList<QWidget*> tabOrder() const;
  bool favoritesChecked() const;
  int countryIndex() const;
  // Refills the drop-down; current -1 leaves no entry chosen.
  void setCountries(const QStringList& countries, int current);
  int sourceIndex() const;
  // Refills the source drop-down: "All sources", "Catalogue", "My channels", then names.
  void setSources(const QStringList& names, int current);
  // Shows "Clear Filter" instead of "use right-click menu".
  void setFiltered(bool filtered);

 signals:
  void favoritesClicked();
  void searchClicked();
  void filterClicked();
  void updateClicked();
  void addClicked();
  // The user's choice only; setCountries raises nothing.
  void countryChosen();
  void sourceChosen();  // the user's choice only
  void clearFilterClicked();
  void buttonLeft();  // the mouse left one of the picture buttons

 private:
  GlowButton* favoritesButton_ = nullptr;
  QList<GlowButton*> buttons_;
  QComboBox* countriesCombo_ = nullptr;
  QComboBox* sourcesCombo_ = nullptr;
  QLabel* rightClickLabel_ = nullptr;
  LinkLabel* clearFilterLabel_ = nullptr;
  QBoxLayout* buttonRow_ = nullptr;
  QWidget* besideFavorites_ = nullptr;  // the category choice, next in the Tab order
  QBoxLayout* top_ = nullptr;
  QGridLayout* bottom_ = nullptr;
};
