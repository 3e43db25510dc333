/*
 * Adds a "Choose guide channel..." item to a menu and enables it each time the menu opens, but
 * only while the guide store is open and the current row has a channel. Choosing it opens
 * GuideChannelDialog for that channel and saves a changed pick through ProgrammeGuide, telling the
 * user when saving fails.
 */
#include "shell/guide_channel_command.h"

#include "browse/channel_table_model.h"
#include "catalogue/text_codec.h"
#include "dialogs/guide_channel_dialog.h"
#include "guide/programme_guide.h"
#include "ui/prompts.h"

#include <QMenu>

GuideChannelCommand::GuideChannelCommand(ProgrammeGuide& guide, const CatalogueModel& model,
                                         const ChannelTableModel& rows, CurrentRowFunction currentRow, QMenu* menu,
                                         QWidget* dialogParent)
    : QObject(menu),
      guide_(guide),
      model_(model),
      rows_(rows),
      currentRow_(std::move(currentRow)),
      dialogParent_(dialogParent) {
  item_ = menu->addAction(tr("Choose guide channel..."));
  item_->setObjectName(QStringLiteral("ChooseGuideChannelAction"));
  connect(item_, &QAction::triggered, this, &GuideChannelCommand::chooseForCurrentRow);
  // Computed on each aboutToShow, so the enabled state follows the row and the guide store as they
  // are when the menu opens.
  connect(menu, &QMenu::aboutToShow, this,
          [this] { item_->setEnabled(guide_.store() && rows_.channel(currentRow_()) != nullptr); });
}

void GuideChannelCommand::chooseForCurrentRow() {
  const Channel* row = rows_.channel(currentRow_());
  if (!row || !guide_.store()) return;
  const Channel channel = *row;  // the dialog's loop may change the list under a pointer
  const QString chosen = guide_.chosenGuideChannel(channel.id);
  GuideChannelDialog dialog(decodeText(channel.name), guide_.store()->channels(),
                            guide_.guideChannelOf(model_, channel), !chosen.isEmpty(), dialogParent_);
  // A cancelled dialog, or a pick equal to the stored choice, saves nothing.
  if (dialog.exec() != QDialog::Accepted || dialog.chosenId() == chosen) return;
  QString error;
  if (!guide_.chooseGuideChannel(channel.id, dialog.chosenId(), &error))
    prompts().tell(PromptIcon::Error, tr("The guide channel could not be saved: %1").arg(error));
}
