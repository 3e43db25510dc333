#pragma once

// What every guide view is given: the guide, the model its channels come from, how the window
// plays a channel, and the reminders (none: "Remind me" is not offered).

#include "shell/guide/guide_channels.h"
#include "shell/guide/reminders.h"

#include "guide/guide_types.h"

class ProgrammeGuide;
class QPushButton;

struct GuideViewContext {
  ProgrammeGuide& guide;
  const CatalogueModel& model;
  PlayChannel play;
  Reminders* reminders = nullptr;
};

// The "Remind me" button for a programme of channel: offered for one not yet started, and
// reading "Cancel reminder" when one is set. Hidden without reminders.
void showReminderButton(QPushButton* button, const GuideViewContext& context, const GuideListChannel* channel,
                        const GuideProgramme* programme);
// Sets or cancels the programme's reminder; a failure is told through prompts().
void toggleReminder(const GuideViewContext& context, const GuideListChannel& channel, const GuideProgramme& programme);
