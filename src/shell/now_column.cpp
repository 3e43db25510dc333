/*
 * Adds a Now column to the channel list that the user can switch on and off. The constructor gives
 * the list's model a provider that asks the programme guide for what is on now and next at the
 * given catalogue positions, and it builds a header context menu with one checkable item. setShown
 * saves the choice first and applies it only once the save succeeds. apply hides or sizes the
 * column, sets the list's fixed width from the width it had at construction, and emits
 * listWidthChanged.
 */
#include "shell/now_column.h"

#include "browse/channel_table_model.h"
#include "guide/programme_guide.h"
#include "settings/window_settings.h"
#include "ui/prompts.h"

#include <QHeaderView>
#include <QMenu>
#include <QTableView>

// listWidth_ is the view's minimum width as it stands when this object is built, and apply
// measures the list's fixed width from it rather than from the current width.
NowColumn::NowColumn(QTableView& view, ChannelTableModel& rows, const CatalogueModel& model, ProgrammeGuide& guide,
                     const SettingsStore& settings, QObject* parent)
    : QObject(parent), view_(view), settings_(settings), listWidth_(view.minimumWidth()) {
  // The lambda holds guide and model by reference, so both must outlive the rows model's use of
  // the provider.
  rows.setNowProvider([&guide, &model](const std::vector<int32_t>& positions, qint64 atUtc) {
    const std::vector<NowAndNext> found = guide.nowAndNext(model, positions, atUtc);
    // There is one title per guide result, in the same order, so index i answers positions[i].
    std::vector<ChannelTableModel::NowTitle> titles(found.size());
    for (size_t i = 0; i < found.size(); ++i) {
      // A running programme gives its title together with its stop time, the moment the row needs
      // asking again; when no next programme is known either, kNowForever keeps the empty title.
      if (found[i].now)
        titles[i] = {found[i].now->title, found[i].now->stopUtc};
      else  // nothing on now: nothing to show until the next one starts
        titles[i] = {QString(), found[i].next ? found[i].next->startUtc : ChannelTableModel::kNowForever};
    }
    return titles;
  });
  // A guide update makes the rows ask the provider again.
  connect(&guide, &ProgrammeGuide::guideChanged, &rows, &ChannelTableModel::refreshNow);

  QHeaderView* header = view.horizontalHeader();
  menu_ = new QMenu(header);
  menu_->setObjectName(QStringLiteral("ListHeaderMenu"));
  item_ = menu_->addAction(tr("Now"));
  item_->setObjectName(QStringLiteral("NowColumnAction"));
  item_->setCheckable(true);
  item_->setToolTip(tr("Show the programme now on each channel"));
  // triggered passes the item's new check state; setShown puts the check back if the save fails.
  connect(item_, &QAction::triggered, this, [this](bool checked) { setShown(checked); });
  header->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(header, &QWidget::customContextMenuRequested, this,
          [this, header](const QPoint& at) { menu_->popup(header->mapToGlobal(at)); });
  // The stored choice is applied directly, so startup does not write the setting back.
  apply(storedNowColumnShown(settings_));
}

// The state is read from the view itself, so it follows apply without a separate flag.
bool NowColumn::shown() const { return !view_.isColumnHidden(ChannelTableModel::kNow); }

bool NowColumn::setShown(bool shown) {
  // Choosing the current state again writes nothing and counts as success.
  if (shown == this->shown()) return true;
  if (const SaveResult saved = storeNowColumnShown(settings_, shown); !saved.ok()) {
    // The triggered item has already toggled its check, so it is reset to the real state.
    item_->setChecked(this->shown());
    prompts().tell(PromptIcon::Error, saved.message());
    return false;
  }
  apply(shown);
  return true;
}

void NowColumn::apply(bool shown) {
  view_.setColumnHidden(ChannelTableModel::kNow, !shown);
  // The width is the larger of the model's initial width and the header's hint.
  if (shown) {
    // At least as wide as its caption, as the other columns are.
    const int width = qMax(ChannelTableModel::initialWidth(ChannelTableModel::kNow),
                           view_.horizontalHeader()->sectionSizeHint(ChannelTableModel::kNow));
    view_.setColumnWidth(ChannelTableModel::kNow, width);
  }
  // With listWidth_ 300 and a 120-pixel column, the list becomes 420 wide when shown and 300 when
  // hidden.
  view_.setFixedWidth(listWidth_ + (shown ? view_.columnWidth(ChannelTableModel::kNow) : 0));
  item_->setChecked(shown);
  emit listWidthChanged();
}
