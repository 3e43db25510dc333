/*
 * Loads a catalogue through the program's own load steps and renders the resulting model as one
 * JSON object. The steps run in order: reset, optional favourites, optional user channels, then
 * the catalogue file with votes kept. Each step runs only while no earlier step set an error.
 * modelToJson walks the channels in order, pairs each with the vote record at the same index and
 * decodes every stored text. dumpCatalogue adds an "error" member, which is null when no step
 * failed.
 */
#include "catalogue_dump.h"

#include "catalogue/catalogue_loader.h"
#include "catalogue/text_codec.h"
#include "catalogue/user_files.h"

#include <QJsonArray>

namespace {

QJsonArray namedListJson(const QList<CatalogueName>& list) {
  QJsonArray out;
  // Ids are copied as stored; only the names go through decodeText.
  for (const CatalogueName& entry : list) out.append(QJsonObject{{"id", entry.id}, {"name", decodeText(entry.name)}});
  return out;
}

QJsonObject channelJson(const Channel& c, const ChannelVotes& v) {
  return QJsonObject{
      {"id", c.id},
      {"favorited", c.favorited},
      {"group_id", c.category},
      {"sent", c.sent},
      {"name", decodeText(c.name)},
      {"url", decodeText(c.url)},
      {"bitrate", c.bitrate},
      {"type_id", c.playerType},
      {"homepage", decodeText(c.homepage)},
      {"country_id", c.countryId},
      {"genre_id", c.genreId},
      {"genre", decodeText(c.genre)},
      {"comment", decodeText(c.comment)},
      {"rating", v.rating},
      {"rated", v.rated},
      {"rt", c.meanRating},
      {"workfine", v.workfine},
      {"notworking", v.notworking},
      {"wrong", v.wrong},
      {"duplicate", v.duplicate},
      {"spam", v.spam},
      {"status", c.status},
      {"usdef", c.userDefined},
  };
}

}  // namespace

QJsonObject modelToJson(const CatalogueModel& model) {
  const Catalogue& catalogue = model.catalogue;
  QJsonArray channels;
  // The votes list may be shorter than the channel list; a channel with no vote record at its
  // index gets a default-constructed ChannelVotes.
  for (size_t i = 0; i < catalogue.channels.size(); ++i)
    channels.append(
        channelJson(catalogue.channels[i], i < catalogue.votes.size() ? catalogue.votes[i] : ChannelVotes{}));
  return QJsonObject{
      {"stVersion", decodeText(catalogue.versionStamp)},
      {"dtVersion", fromSerialDate(catalogue.versionDate).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))},
      {"countries", namedListJson(catalogue.countries)},
      {"genres", namedListJson(catalogue.genres)},
      {"ud_max", catalogue.highestUserId},
      {"channels", channels},
  };
}

QJsonObject dumpCatalogue(const DumpOptions& options, bool* ok) {
  CatalogueModel model;
  resetModel(model);
  // Set before any file is loaded, because modelToJson reads the per-channel vote records.
  model.catalogue.keepVotes = true;
  QJsonValue error = QJsonValue::Null;
  // A favourites failure stores restartMessage() and skips the two later steps, since each of them
  // first checks that error is still null.
  if (!options.favoritesPath.isEmpty() && !loadFavoritesFile(model, options.favoritesPath)) error = restartMessage();
  if (error.isNull() && !options.userdefPath.isEmpty()) {
    QString message;
    if (loadUserChannelsFile(model, options.userdefPath, &message)) error = message;
  }
  bool opened = false;
  if (error.isNull()) {
    const CatalogueLoadResult result = loadCatalogueFile(model, options.cataloguePath, options.keys);
    opened = result.archiveOpened;
    // A TooLarge result is checked after the error text and overrides it, so the size message wins
    // when both apply.
    if (result.error) error = catalogueErrorText(*result.error);
    if (result.kind == CatalogueLoadResult::Kind::TooLarge) error = catalogueTooLargeText(result.channels);
  }
  // The JSON is built even after a failure, so it shows whatever the model held when loading
  // stopped.
  QJsonObject json = modelToJson(model);
  json.insert(QStringLiteral("error"), error);
  // ok needs the archive to have been opened as well as no error, so a load that sets no error but
  // opens nothing still reports false.
  if (ok) *ok = error.isNull() && opened;
  return json;
}
