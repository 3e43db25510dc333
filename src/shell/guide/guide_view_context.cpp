/*
 * Helpers the guide dialogs share for their "Remind me" button. One sets the button's visibility,
 * enabled state and caption from the context's reminders. The other flips a programme's reminder
 * and reports a failed save.
 */
#include "shell/guide/guide_view_context.h"

#include "ui/prompts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPushButton>

void showReminderButton(QPushButton* button, const GuideViewContext& context, const GuideListChannel* channel,
                        const GuideProgramme* programme) {
  button->setVisible(context.reminders != nullptr);
  if (!context.reminders) return;
  // A programme counts as upcoming only if it starts after the current second. A missing channel
  // or programme leaves the button shown but disabled.
  const bool upcoming = channel && programme && programme->startUtc > QDateTime::currentSecsSinceEpoch();
  const bool set = upcoming && context.reminders->has(channel->channelId, programme->startUtc);
  button->setEnabled(upcoming);
  button->setText(set ? QCoreApplication::translate("GuideViews", "Cancel reminder")
                      : QCoreApplication::translate("GuideViews", "Remind me"));
}

void toggleReminder(const GuideViewContext& context, const GuideListChannel& channel, const GuideProgramme& programme) {
  if (!context.reminders) return;
  QString error;
  // has decides the direction. Removing needs only the key of channel id and start.
  const bool done =
      context.reminders->has(channel.channelId, programme.startUtc)
          ? context.reminders->remove(channel.channelId, programme.startUtc, &error)
          : context.reminders->add(
                {channel.channelId, programme.startUtc, programme.stopUtc, channel.name, programme.title}, &error);
  if (!done) prompts().tell(PromptIcon::Error, error);
}
