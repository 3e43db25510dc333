#include "catalogue_dump.h"

#include "catalogue/catalogue_loader.h"
#include "catalogue/text_codec.h"
#include "catalogue/user_files.h"

#include <QJsonArray>

namespace {

QJsonArray NamedListJson(const QList<CatalogueName>& list) {
  QJsonArray out;
  for (const CatalogueName& entry : list) out.append(QJsonObject{{"id", entry.id}, {"name", DecodeText(entry.name)}});
  return out;
}

QJsonObject ChannelJson(const Channel& c, const ChannelVotes& v) {
  return QJsonObject{
      {"id", c.id},
      {"favorited", c.favorited},
      {"group_id", c.category},
      {"sent", c.sent},
      {"name", DecodeText(c.name)},
      {"url", DecodeText(c.url)},
      {"bitrate", c.bitrate},
      {"type_id", c.playerType},
      {"homepage", DecodeText(c.homepage)},
      {"country_id", c.countryId},
      {"genre_id", c.genreId},
      {"genre", DecodeText(c.genre)},
      {"comment", DecodeText(c.comment)},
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

QJsonObject ModelToJson(const CatalogueModel& model) {
  const Catalogue& info = model.catalogue;
  QJsonArray channels;
  for (size_t i = 0; i < info.channels.size(); ++i)
    channels.append(ChannelJson(info.channels[i], i < info.votes.size() ? info.votes[i] : ChannelVotes{}));
  return QJsonObject{
      {"stVersion", DecodeText(info.versionStamp)},
      {"dtVersion", FromSerialDate(info.versionDate).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))},
      {"countries", NamedListJson(info.countries)},
      {"genres", NamedListJson(info.genres)},
      {"ud_max", info.highestUserId},
      {"channels", channels},
  };
}

QJsonObject DumpCatalogue(const DumpOptions& options, bool* ok) {
  CatalogueModel model;
  ResetModel(model);
  model.catalogue.keepVotes = true;
  QJsonValue error = QJsonValue::Null;
  if (!options.favoritesPath.isEmpty() && !LoadFavoritesFile(model, options.favoritesPath)) error = kRestartMessage;
  if (error.isNull() && !options.userdefPath.isEmpty()) {
    QString message;
    if (LoadUserChannelsFile(model, options.userdefPath, &message)) error = message;
  }
  bool opened = false;
  if (error.isNull()) {
    const CatalogueLoadResult result = LoadCatalogue(model, options.cataloguePath, options.keys);
    opened = result.archiveOpened;
    if (result.error) error = CatalogueErrorText(*result.error);
    if (result.kind == CatalogueLoadResult::Kind::TooLarge) error = CatalogueTooLargeText(result.channels);
  }
  QJsonObject json = ModelToJson(model);
  json.insert(QStringLiteral("error"), error);
  if (ok) *ok = error.isNull() && opened;
  return json;
}
