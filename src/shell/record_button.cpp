/*
 * A tool button placed by hand over the video that starts or stops a StreamRecorder for the
 * channel on the list's current row, choosing the radio or video folder by the channel's category.
 * Its caption and enabled state are redrawn whenever the recorder or the player reports a change,
 * and recorder failures appear as error prompts.
 */
#include "shell/record_button.h"

#include "browse/channel_table_model.h"
#include "catalogue/text_codec.h"
#include "player/stream_recorder.h"
#include "shell/main_window.h"
#include "ui/prompts.h"

#include <algorithm>

RecordButton::RecordButton(Player& player, MainWindow& window, QWidget* parent)
    : QToolButton(parent), window_(window), recorder_(new StreamRecorder(player, this)) {
  setObjectName(QStringLiteral("RecordButton"));
  setToolTip(tr("Record the playing channel"));
  setToolButtonStyle(Qt::ToolButtonTextOnly);
  move(10, 2);  // above the video, left of the product link
  connect(this, &QToolButton::clicked, this, [this] { toggle(); });
  connect(recorder_, &StreamRecorder::changed, this, &RecordButton::showState);
  connect(&player, &Player::stateChanged, this, &RecordButton::showState);
  connect(recorder_, &StreamRecorder::failed, this,
          [](const QString& message) { prompts().tell(PromptIcon::Error, message); });
  showState();
}

QString RecordButton::captionFor(bool recording, qint64 seconds, bool translated) {
  // QT_TR_NOOP only marks the strings for translation; tr translates them below, while fromLatin1
  // keeps the English.
  const char* format = recording ? QT_TR_NOOP("Stop Recording (%1:%2)") : QT_TR_NOOP("Record");
  const QString text = translated ? tr(format) : QString::fromLatin1(format);
  // Minutes, then seconds padded to two digits: 125 seconds gives "2:05".
  return recording ? text.arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0')) : text;
}

void RecordButton::toggle() {
  if (recorder_->isRecording()) {
    recorder_->stop();
    return;
  }
  const Channel* channel = window_.channelList().model->channel(window_.currentRow());
  // No channel at the current row means there is nothing to record.
  if (!channel) return;
  const bool radio = channel->category == kGroupRadio;
  const QString problem = recorder_->start(recordingFolder(radio), decodeText(channel->name), radio);
  if (!problem.isEmpty()) prompts().tell(PromptIcon::Error, problem);
}

void RecordButton::showState() {
  const QString caption = captionFor(recorder_->isRecording(), recorder_->elapsedSeconds());
  setText(caption);
  // The English caption names the button (accessibility and tests), whatever the language shown.
  setAccessibleName(captionFor(recorder_->isRecording(), recorder_->elapsedSeconds(), false));
  setEnabled(recorder_->isRecording() || recorder_->canRecord());
  // The button sits outside any layout, so it sizes itself, at least 70 by 20, whenever its
  // caption changes.
  resize(sizeHint().expandedTo(QSize(70, 20)));
}
