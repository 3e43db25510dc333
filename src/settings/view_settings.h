#pragma once

// The view group ("SOFTWARE/Tellvane"): the category and the filters of the channel list.
// Every value name of the group is spelled here and nowhere else. Values are written as
// decimal text; a group or value that is absent reads with the load rules below. A save that
// writes several values stops at the first that fails and returns that failure; the values
// before it stay written. Removing a value cannot fail.

#include "catalogue/model.h"
#include "settings/settings_store.h"

inline const QString kViewGroup = QStringLiteral("SOFTWARE/Tellvane");

class ViewSettings {
 public:
  explicit ViewSettings(const SettingsStore& store) : store_(store) {}

  // Copies the stored values into the filter; only values above 0 apply. Without the group the
  // category is Tv, favourites and country are off.
  void load(ChannelFilter& filter) const;

  // The Favorites category ("selected", "favorited"); off removes both values.
  SaveResult saveFavoritesCategory(bool on) const;
  // The category chosen in the window: Radio and Video are stored in "selected", TV (what a
  // missing value gives) removes it.
  SaveResult saveCategory(uint16_t category) const;
  // One filter group each: its on-flag and value; off removes only the flag.
  SaveResult saveName(bool on, const QString& name) const;
  SaveResult saveCountry(bool on, int32_t id) const;
  SaveResult saveGenre(bool on, int32_t id) const;
  SaveResult saveBitrate(bool on, int32_t bitrate) const;
  SaveResult saveFlags(const ChannelFilter& filter) const;  // the six status flags when flagsOn
  // Removes the on-flags of every filter group.
  void clearFilters() const;

 private:
  SaveResult saveGroup(const QString& flag, const QString& name, bool on, int32_t value) const;
  const SettingsStore& store_;
};

// Shorthand for ViewSettings(store).load(filter).
void loadSettings(ChannelFilter& filter, const SettingsStore& store);
