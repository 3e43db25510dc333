#pragma once

// The user's own channels in the catalogue model: checking what the add/update dialog is asked to
// store, the duplicate search, storing a new or corrected channel and deleting one. No widgets:
// the dialog and the main window's commands call these.

#include "catalogue/model.h"

#include <QString>
#include <QStringView>
#include <optional>

// The dialog's fields as the user left them: texts untrimmed, lists as item indexes (-1 or 0
// for nothing chosen) with the chosen item's text.
struct UserChannelInput {
  int category = 0;  // the item index is the category
  QString name;
  QString url;
  QString bitrate;
  int type = 0;
  QString homepage;
  int countryItem = 0;
  QString countryText;
  int genreItem = 0;
  QString genreText;
  QString comment;
};

// The answers of prepareUserChannel, in the user's language.
QString selectCategoryMessage();
QString enterNameMessage();
QString enterUrlMessage();
QString selectTypeMessage();
QString selectCountryMessage();
QString selectGenreMessage();
QString duplicatePrefix();
QString bitrateRangeMessage();
// userdef.dat has no escaping: these two would shift its fields and make it unreadable.
QString forbiddenCharacterMessage(const QString& fieldLabel);

// Empty (after trimming): 0. Decimal digits within the 32-bit range: their value. Otherwise none.
std::optional<int32_t> parseBitrateText(QStringView text);

// Checks the input in the order the user is told about it (category, name, URL, type, country,
// genre, then the characters userdef.dat cannot hold, then the bitrate) and builds the channel's
// stored fields: texts trimmed and encoded, the name bounded, playerType 1 whatever type was chosen,
// country and genre ids from the chosen names, the genre text from the genre list. Returns the
// first refusal's message, or nothing when fields is ready to store.
std::optional<QString> prepareUserChannel(const Catalogue& catalogue, const UserChannelInput& input, Channel& fields);

// Position of the first channel whose url equals url (already trimmed) when the ASCII letters are
// compared without case; -1 when there is none.
int findDuplicateUrl(const Catalogue& catalogue, QStringView url);

// Appends a user channel with the next id (highestUserId + 1, which becomes the new highestUserId) and the
// prepared fields; returns its position. Favourite mark, sent mark and community fields are 0.
int appendUserChannel(Catalogue& catalogue, const Channel& fields);

// Overwrites the editable fields of a stored channel; its id, sent and favourite marks,
// user-defined mark and community fields stay.
void overwriteUserChannel(Channel& channel, const Channel& fields);

// Position of the first user-defined channel with this id; -1 when there is none.
int userChannelIndexById(const Catalogue& catalogue, int32_t id);

// Deletes the channel at this position when it is user-defined; true when it did. The channels
// after it keep their order; highestUserId, favoriteIds, ratedPositions and flaggedPositions stay as
// they are.
bool removeUserChannelAt(CatalogueModel& model, int position);
