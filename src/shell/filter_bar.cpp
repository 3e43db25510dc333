/*
 * Creates the panel's controls as children of panel and arranges them into two layouts that the
 * window places. top_ holds the button row over the two drop-downs, and bottom_ stacks the two
 * labels in one grid cell. Clicks and user choices are forwarded as FilterBar's own signals. The
 * button row can take one extra control next to Favorites, which also joins the Tab order. The
 * refill methods repopulate the drop-downs without raising the choice signals, because those are
 * tied to activated.
 */
#include "shell/filter_bar.h"

#include "shell/window_shortcuts.h"
#include "ui/glow_button.h"
#include "ui/link_label.h"
#include "ui/svg_pictures.h"
#include "ui/window_style.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// caption and hint arrive untranslated; the call sites mark them with QT_TRANSLATE_NOOP under the
// GlowButton context. The icon is the named SVG drawn at 36 by 36.
GlowButton* pictureButton(const char* name, const char* caption, const char* hint, const char* picture,
                          QWidget* parent) {
  auto* button =
      new GlowButton(QString::fromLatin1(name), caption, hint, svgPicture(QString::fromLatin1(picture)), parent);
  button->setIconSize(QSize(36, 36));
  // At least the drawn size, wider where the caption (the desktop's font, a longer translation)
  // needs more.
  button->setFixedSize(button->sizeHint().expandedTo(QSize(68, 65)));
  return button;
}

}  // namespace

FilterBar::FilterBar(QWidget* panel) : QObject(panel) {
  favoritesButton_ = pictureButton("FavoritesAdvGlowButton", QT_TRANSLATE_NOOP("GlowButton", "Favorites"),
                                   QT_TRANSLATE_NOOP("GlowButton", "Display favorites"), "favorites", panel);
  // The checked state is the toggle that favoritesChecked reports.
  favoritesButton_->setCheckable(true);
  QFont favoritesFont = WindowStyle::desktopFont(11);
  favoritesFont.setUnderline(true);
  favoritesButton_->setFont(favoritesFont);
  auto* search = pictureButton("SearchAdvGlowButton", QT_TRANSLATE_NOOP("GlowButton", "Search"),
                               QT_TRANSLATE_NOOP("GlowButton", "Search"), "search", panel);
  // Only the tooltip changes here; this class binds no key.
  WindowShortcuts::nameKeyInToolTip(search, search->toolTip(), QStringLiteral("Ctrl+F"));
  auto* filter = pictureButton("FilterAdvGlowButton", QT_TRANSLATE_NOOP("GlowButton", "Filter"),
                               QT_TRANSLATE_NOOP("GlowButton", "Filter"), "filter", panel);
  auto* update = pictureButton("UpdateAdvGlowButton", QT_TRANSLATE_NOOP("GlowButton", "Update"),
                               QT_TRANSLATE_NOOP("GlowButton", "Update channels"), "update", panel);
  auto* add = pictureButton("AddAdvGlowButton", QT_TRANSLATE_NOOP("GlowButton", "Add"),
                            QT_TRANSLATE_NOOP("GlowButton", "Submit channel"), "add", panel);

  countriesCombo_ = new QComboBox(panel);
  countriesCombo_->setObjectName(QStringLiteral("CountriesAdvComboBox"));
  countriesCombo_->setAccessibleName(QStringLiteral("Countries"));
  countriesCombo_->setAccessibleDescription(tr("Country filter"));
  countriesCombo_->setToolTip(tr("Country filter"));
  countriesCombo_->setFont(WindowStyle::desktopFont(9));
  // A placeholder; the first setCountries clears it away.
  countriesCombo_->addItem(tr("All Countries"));
  WindowStyle::setFixedHeightForText(countriesCombo_, 19);

  sourcesCombo_ = new QComboBox(panel);
  sourcesCombo_->setObjectName(QStringLiteral("SourcesComboBox"));
  sourcesCombo_->setAccessibleName(QStringLiteral("Source"));
  sourcesCombo_->setAccessibleDescription(tr("Source filter"));
  sourcesCombo_->setToolTip(tr("Source filter"));
  sourcesCombo_->setFont(WindowStyle::desktopFont(9));
  // Source names are the user's: the drop-down keeps its width and its list shows them whole.
  sourcesCombo_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  sourcesCombo_->setMinimumContentsLength(12);
  WindowStyle::setFixedHeightForText(sourcesCombo_, 19);
  // No names and index 0 fill just the three fixed entries and select All sources.
  setSources({}, 0);

  rightClickLabel_ = new QLabel(tr("use right-click menu"), panel);
  rightClickLabel_->setObjectName(QStringLiteral("RightClickLabel"));
  rightClickLabel_->setAccessibleName(QStringLiteral("use right-click menu"));
  WindowStyle::setFixedHeightForText(rightClickLabel_, 13);

  clearFilterLabel_ = new LinkLabel(QStringLiteral("ClearFilterLabel"), tr("Clear Filter"), panel);
  clearFilterLabel_->setAccessibleName(QStringLiteral("Clear Filter"));
  QFont linkFont = panel->font();
  linkFont.setBold(true);
  linkFont.setUnderline(true);
  clearFilterLabel_->setFont(linkFont);
  WindowStyle::setFixedHeightForText(clearFilterLabel_, 13);
  // Starts hidden, as no filter is on at construction; setFiltered swaps the two labels.
  clearFilterLabel_->hide();

  // Favorites alone at the left; the other four side by side at the right.
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(0);
  buttons->addWidget(favoritesButton_);
  // The stretch pushes the other four buttons to the right edge.
  buttons->addStretch();
  for (GlowButton* button : {search, filter, update, add}) buttons->addWidget(button);
  // buttons_ keeps the five in Tab order. buttonRow_ keeps the row layout so addBesideFavorites
  // can insert just after Favorites, ahead of the stretch.
  buttons_ = {favoritesButton_, search, filter, update, add};
  top_ = new QVBoxLayout;
  top_->setSpacing(5);
  buttonRow_ = buttons;
  top_->addLayout(buttons);
  auto* combos = new QHBoxLayout;
  combos->setSpacing(4);
  // Stretch factor 1 gives the country drop-down all spare width; the source drop-down keeps the
  // size set by its minimum contents length of 12.
  combos->addWidget(countriesCombo_, 1);
  combos->addWidget(sourcesCombo_);
  top_->addLayout(combos);

  // The two labels share one place at the right; the hidden one keeps its place.
  bottom_ = new QGridLayout;
  bottom_->setSpacing(0);
  // Both labels go into cell 0,0. Keeping their size when hidden sizes the cell by both, whichever
  // one setFiltered shows.
  for (QLabel* label : {static_cast<QLabel*>(rightClickLabel_), static_cast<QLabel*>(clearFilterLabel_)}) {
    QSizePolicy policy = label->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    label->setSizePolicy(policy);
    bottom_->addWidget(label, 0, 0, Qt::AlignRight);
  }

  connect(favoritesButton_, &QToolButton::clicked, this, &FilterBar::favoritesClicked);
  connect(search, &QToolButton::clicked, this, &FilterBar::searchClicked);
  connect(filter, &QToolButton::clicked, this, &FilterBar::filterClicked);
  connect(update, &QToolButton::clicked, this, &FilterBar::updateClicked);
  connect(add, &QToolButton::clicked, this, &FilterBar::addClicked);
  // activated is raised only for a user's choice, so setCountries and setSources raise nothing.
  connect(countriesCombo_, &QComboBox::activated, this, &FilterBar::countryChosen);
  connect(sourcesCombo_, &QComboBox::activated, this, &FilterBar::sourceChosen);
  connect(clearFilterLabel_, &LinkLabel::clicked, this, &FilterBar::clearFilterClicked);
  for (GlowButton* button : {favoritesButton_, search, filter, update, add})
    connect(button, &GlowButton::mouseLeft, this, &FilterBar::buttonLeft);
}

QList<QWidget*> FilterBar::tabOrder() const {
  // With a category control added, the order is Favorites, that control, Search, Filter, Update,
  // Add, countries, sources, Clear Filter.
  QList<QWidget*> controls(buttons_.begin(), buttons_.end());
  if (besideFavorites_) controls.insert(1, besideFavorites_);
  controls << countriesCombo_ << sourcesCombo_ << clearFilterLabel_;
  return controls;
}

void FilterBar::addBesideFavorites(QWidget* control) {
  // Index 1 is right after Favorites: a 4-pixel gap, then the control at 2, both before the
  // stretch. A second call would put its control left of the first, and only the last would join
  // the Tab order.
  buttonRow_->insertSpacing(1, 4);
  buttonRow_->insertWidget(2, control, 0, Qt::AlignVCenter);
  besideFavorites_ = control;
}

bool FilterBar::favoritesChecked() const { return favoritesButton_->isChecked(); }

int FilterBar::countryIndex() const { return countriesCombo_->currentIndex(); }

void FilterBar::setCountries(const QStringList& countries, int current) {
  countriesCombo_->clear();
  countriesCombo_->addItems(countries);
  // An index past the end, say 5 with three entries, selects nothing.
  countriesCombo_->setCurrentIndex(current < countriesCombo_->count() ? current : -1);
}

int FilterBar::sourceIndex() const { return sourcesCombo_->currentIndex(); }

void FilterBar::setSources(const QStringList& names, int current) {
  sourcesCombo_->clear();
  sourcesCombo_->addItems({tr("All sources"), tr("Catalogue"), tr("My channels")});
  sourcesCombo_->addItems(names);
  // Any index outside 0 to count-1 falls back to 0, All sources. With two names there are five
  // entries, so 5 or -1 both select All sources.
  sourcesCombo_->setCurrentIndex(current >= 0 && current < sourcesCombo_->count() ? current : 0);
}

void FilterBar::setFiltered(bool filtered) {
  clearFilterLabel_->setVisible(filtered);
  rightClickLabel_->setVisible(!filtered);
}
