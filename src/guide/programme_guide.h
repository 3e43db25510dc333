#pragma once

// The guide as the program uses it: the store of the last good import, and for each list channel
// its guide channel: the user's choice ("Choose guide channel..."), else its tvg-id, else its name
// narrowed by country. Matches are worked out once per channel and kept until the guide or a
// choice changes; every part of the window (the player panel, the Now column, the schedule, the
// grid, search, reminders) asks this one object.

#include "catalogue/model.h"
#include "guide/guide_store.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class GuideChannelIndex;

// File of the user's choices in the data folder: "<channel id>\t<guide channel id>" per line.
inline constexpr char kGuideChoicesFileName[] = "guidechoices.dat";

class ProgrammeGuide : public QObject {
  Q_OBJECT
 public:
  // guideFolder: where guide.sqlite lies (the XDG cache folder); choicesPath: the choices file.
  ProgrammeGuide(const QString& guideFolder, const QString& choicesPath, QObject* parent = nullptr);
  ~ProgrammeGuide() override;

  // Opens the guide again (after an import put a new one in place) and announces guideChanged.
  void reload();
  // nullptr while there is no guide.
  GuideStore* store() const { return store_.get(); }
  QString folder() const { return folder_; }

  // The guide channel of a channel of model; "" when there is no guide or nothing matches.
  QString guideChannelOf(const CatalogueModel& model, const Channel& channel);
  // The user's choice for a channel id ("" when none).
  QString chosenGuideChannel(int32_t channelId) const;
  // Sets (or with "" clears) the user's choice and saves the file at once; on failure the
  // choice is not made and error says why. Announces guideChanged.
  bool chooseGuideChannel(int32_t channelId, const QString& guideChannelId, QString* error = nullptr);

  // Now and next of each channel (by position in model.catalogue.channels), in the same order;
  // empty answers for channels without a guide channel.
  std::vector<NowAndNext> nowAndNext(const CatalogueModel& model, const std::vector<int32_t>& positions,
                                     qint64 atUtc);

 signals:
  // A new guide is open, or a choice changed: whatever shows guide data asks again.
  void guideChanged();

 private:
  void readChoices();
  // The two-letter code of a catalogue country, "" when its name is none Qt knows.
  QString countryCode(const CatalogueModel& model, int32_t countryId);

  QString folder_;
  QString choicesPath_;
  std::unique_ptr<GuideStore> store_;
  std::unique_ptr<GuideChannelIndex> index_;
  std::unordered_map<int32_t, QString> choices_;
  std::unordered_map<int32_t, QString> matched_;  // channel id -> guide id ("" when none), for this guide
  QHash<QString, QString> countryCodes_;          // catalogue country name -> two-letter code
};
