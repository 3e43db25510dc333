/*
 * Checks and stores the user's own channels in the catalogue. prepareUserChannel turns the
 * dialog's input into either the first refusal, as translated text, or a filled Channel. That
 * Channel can then be checked with findDuplicateUrl and stored by appendUserChannel as a new
 * channel, or by overwriteUserChannel over one found with userChannelIndexById. Every message is
 * translated when it is asked for, under the UserChannelEdit context; QT_TRANSLATE_NOOP only marks
 * the strings for extraction.
 */
#include "editor/user_channel_edit.h"

#include "catalogue/text_codec.h"

#include <QCoreApplication>
#include <charconv>

namespace {

// Any '|', CR or LF counts. prepareUserChannel applies this to the trimmed texts, so a newline the
// user typed at the end is trimmed away before this check sees it.
bool holdsFieldBreak(QStringView text) { return text.contains(u'|') || text.contains(u'\n') || text.contains(u'\r'); }

// Translates under the same context that the QT_TRANSLATE_NOOP marks use, so each message follows
// the language in force at the moment it is built.
QString text(const char* source) { return QCoreApplication::translate("UserChannelEdit", source); }

}  // namespace

QString selectCategoryMessage() { return text(QT_TRANSLATE_NOOP("UserChannelEdit", "Please Select a Category.")); }
QString enterNameMessage() { return text(QT_TRANSLATE_NOOP("UserChannelEdit", "Please Enter Name.")); }
QString enterUrlMessage() { return text(QT_TRANSLATE_NOOP("UserChannelEdit", "Please Enter URL.")); }
QString selectTypeMessage() { return text(QT_TRANSLATE_NOOP("UserChannelEdit", "Please Select a Type.")); }
QString selectCountryMessage() { return text(QT_TRANSLATE_NOOP("UserChannelEdit", "Please Select a Country.")); }
QString selectGenreMessage() { return text(QT_TRANSLATE_NOOP("UserChannelEdit", "Please Select a Genre.")); }
QString duplicatePrefix() { return text(QT_TRANSLATE_NOOP("UserChannelEdit", "A duplicate value was detected. ")); }
QString bitrateRangeMessage() {
  return text(
      QT_TRANSLATE_NOOP("UserChannelEdit", "The Bitrate must be a whole number from 0 to 2147483647, or empty."));
}

QString forbiddenCharacterMessage(const QString& fieldLabel) {
  return text(QT_TRANSLATE_NOOP("UserChannelEdit", "The %1 must not contain \"|\" or a line break.")).arg(fieldLabel);
}

// Every character must be an ASCII digit before from_chars sees it, which refuses a sign, an inner
// blank or non-ASCII digits. from_chars then refuses values past int32_t, so "2147483648" gives
// none while "  007 " gives 7.
std::optional<int32_t> parseBitrateText(QStringView text) {
  const QStringView trimmed = text.trimmed();
  if (trimmed.isEmpty()) return 0;
  QByteArray digits;
  digits.reserve(trimmed.size());
  for (QChar c : trimmed) {
    if (c < u'0' || c > u'9') return std::nullopt;
    digits.append(static_cast<char>(c.unicode()));
  }
  int32_t value = 0;
  const char* end = digits.constData() + digits.size();
  const auto [at, error] = std::from_chars(digits.constData(), end, value, 10);
  // at != end cannot happen after the digit check, so in practice only out_of_range reaches this
  // line.
  if (error != std::errc() || at != end) return std::nullopt;
  return value;
}

std::optional<QString> prepareUserChannel(const Catalogue& catalogue, const UserChannelInput& input, Channel& fields) {
  const QString name = input.name.trimmed();
  const QString url = input.url.trimmed();
  const QString homepage = input.homepage.trimmed();
  const QString comment = input.comment.trimmed();

  // Each check returns at once, so the user hears of one problem at a time and in this order. An
  // index of 0 or -1 counts as nothing chosen.
  if (input.category <= 0) return selectCategoryMessage();
  if (name.isEmpty()) return enterNameMessage();
  if (url.isEmpty()) return enterUrlMessage();
  if (input.type <= 0) return selectTypeMessage();
  if (input.countryItem <= 0) return selectCountryMessage();
  if (input.genreItem <= 0) return selectGenreMessage();

  const std::pair<const char*, const QString*> texts[] = {{QT_TRANSLATE_NOOP("UserChannelEdit", "Name"), &name},
                                                          {QT_TRANSLATE_NOOP("UserChannelEdit", "URL"), &url},
                                                          {QT_TRANSLATE_NOOP("UserChannelEdit", "Homepage"), &homepage},
                                                          {QT_TRANSLATE_NOOP("UserChannelEdit", "Comment"), &comment}};
  // label stays untranslated until it names the refused field, for example "The URL must not
  // contain ...".
  for (const auto& [label, field] : texts)
    if (holdsFieldBreak(*field)) return forbiddenCharacterMessage(text(label));

  const std::optional<int32_t> bitrate = parseBitrateText(input.bitrate);
  if (!bitrate) return bitrateRangeMessage();

  // The output is reset first, so no value from an earlier use of the same Channel object survives
  // into the stored record.
  fields = Channel{};
  fields.category = input.category;
  fields.name = cutBounded(encodeText(name), kMaxNameBytes);
  fields.url = encodeText(url);
  fields.bitrate = *bitrate;
  // Only the one player type is ever stored for the user's channels.
  fields.playerType = kTypeMediaPlayer;
  fields.homepage = encodeText(homepage);
  fields.countryId = countryIdByName(catalogue, input.countryText);
  fields.genreId = genreIdByName(catalogue, input.genreText);
  // The genre text comes from the catalogue's list by the resolved id, not from what the dialog
  // showed.
  fields.genre = nameById(fields.genreId, catalogue.genres);
  fields.comment = encodeText(comment);
  fields.userDefined = 1;
  return std::nullopt;
}

int findDuplicateUrl(const Catalogue& catalogue, QStringView url) {
  const QString wanted = asciiUpper(url);
  return firstInListOrder(catalogue, [&wanted](const Channel& c) { return asciiUpper(decodeText(c.url)) == wanted; });
}

// overwriteUserChannel copies only the editable fields, so the default Channel supplies the rest
// and userDefined has to be set here. With highestUserId 41, the channel gets id 42, and 42
// becomes the new highest.
int appendUserChannel(Catalogue& catalogue, const Channel& fields) {
  Channel channel;
  overwriteUserChannel(channel, fields);
  channel.userDefined = 1;
  catalogue.highestUserId += 1;
  channel.id = catalogue.highestUserId;
  catalogue.channels.push_back(std::move(channel));
  // The position is the last index and stays valid only until the channel vector changes.
  return static_cast<int>(catalogue.channels.size()) - 1;
}

void overwriteUserChannel(Channel& channel, const Channel& fields) {
  channel.category = fields.category;
  channel.name = fields.name;
  channel.url = fields.url;
  channel.bitrate = fields.bitrate;
  channel.playerType = fields.playerType;
  channel.homepage = fields.homepage;
  channel.countryId = fields.countryId;
  channel.genreId = fields.genreId;
  channel.genre = fields.genre;
  channel.comment = fields.comment;
}

int userChannelIndexById(const Catalogue& catalogue, int32_t id) {
  return firstInListOrder(catalogue, [id](const Channel& c) { return c.id == id && c.userDefined == 1; });
}

// A position out of range, or a channel that is not the user's own, is refused without touching
// the model.
bool removeUserChannelAt(CatalogueModel& model, int position) {
  std::vector<Channel>& channels = model.catalogue.channels;
  if (position < 0 || static_cast<size_t>(position) >= channels.size()) return false;
  if (channels[static_cast<size_t>(position)].userDefined != 1) return false;
  eraseChannel(model.catalogue, static_cast<size_t>(position));
  return true;
}
