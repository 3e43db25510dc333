#pragma once

// The view group ("\SOFTWARE\Tellvane\"): the category and the filters of the channel list.
// Every value name of the group is spelled here and nowhere else. Values are written as
// decimal text; a group or value that is absent reads with the load rules below.

#include "catalogue/model.h"
#include "settings/settings_store.h"

class ViewSettings {
 public:
  explicit ViewSettings(const SettingsStore& store) : store_(store) {}

  // Copies the stored values into the filter; only values above 0 apply. Without the group the
  // category is Tv, favourites and country are off.
  void load(ChannelFilter& filter) const;

  // The Favorites category ("selected", "favorited"); off removes both values.
  void saveFavoritesCategory(bool on) const;
  // The category chosen in the window: Radio and Video are stored in "selected", TV (what a
  // missing value gives) removes it.
  void saveCategory(uint16_t category) const;
  // One filter group each: its on-flag and value; off removes only the flag.
  void saveName(bool on, const QString& name) const;
  void saveCountry(bool on, int32_t id) const;
  void saveGenre(bool on, int32_t id) const;
  void saveBitrate(bool on, int32_t bitrate) const;
  void saveFlags(const ChannelFilter& filter) const;  // the six status flags when flagsOn
  // Removes the on-flags of every filter group.
  void clearFilters() const;

 private:
  const SettingsStore& store_;
};

// Shorthand for ViewSettings(store).load(filter).
void LoadSettings(ChannelFilter& filter, const SettingsStore& store);
