/*
 * Holds the open guide store, the user's per-channel choices read from a tab-separated file, and a
 * cache of the matches worked out so far, and answers which guide channel a catalogue channel
 * uses. A channel's guide channel comes from its choice first, then from the cache, then from
 * matchGuideChannel over an index built from the store's channels. reload and chooseGuideChannel
 * drop cached matches and emit guideChanged so the views ask again. The index exists exactly while
 * a store is open.
 */
#include "guide/programme_guide.h"

#include "catalogue/atomic_file.h"
#include "catalogue/text_codec.h"
#include "guide/channel_matching.h"

#include <QFile>
#include <QFileInfo>
#include <map>

namespace {

// A choices line longer than this is no choice of ours.
constexpr qsizetype kMaxChoiceLine = 4096;

}  // namespace

ProgrammeGuide::ProgrammeGuide(const QString& guideFolder, const QString& choicesPath, QObject* parent)
    : QObject(parent), folder_(guideFolder), choicesPath_(choicesPath) {
  // Choices are read whether or not a guide opens, since they live in their own file.
  readChoices();
  QString error;
  store_ = GuideStore::open(folder_, &error);
  if (!error.isEmpty()) qWarning("%s", qPrintable(error));
  if (store_) index_ = std::make_unique<GuideChannelIndex>(store_->channels());
}

ProgrammeGuide::~ProgrammeGuide() = default;

void ProgrammeGuide::reload() {
  QString error;
  std::unique_ptr<GuideStore> opened = GuideStore::open(folder_, &error);
  if (!error.isEmpty()) qWarning("%s", qPrintable(error));
  // A guide that cannot be read now leaves the one open in place.
  if (opened || error.isEmpty()) {
    // No error and no store means the folder holds no guide, so the open one is closed and its
    // index goes with it.
    store_ = std::move(opened);
    index_ = store_ ? std::make_unique<GuideChannelIndex>(store_->channels()) : nullptr;
  }
  // Matches are worked out again against whichever store is now open.
  matched_.clear();
  emit guideChanged();
}

void ProgrammeGuide::readChoices() {
  choices_.clear();
  QFile file(choicesPath_);
  if (!file.open(QIODevice::ReadOnly)) return;
  while (!file.atEnd()) {
    const QByteArray line = file.readLine(kMaxChoiceLine).trimmed();
    const qsizetype tab = line.indexOf('\t');
    // Skips lines with no tab or with an empty id; a later line for the same id replaces an
    // earlier one.
    if (tab <= 0) continue;
    bool ok = false;
    const int32_t id = line.left(tab).toInt(&ok);
    const QString guideId = QString::fromUtf8(line.mid(tab + 1));
    if (ok && !guideId.isEmpty()) choices_[id] = guideId;
  }
}

QString ProgrammeGuide::chosenGuideChannel(int32_t channelId) const {
  const auto found = choices_.find(channelId);
  return found == choices_.end() ? QString() : found->second;
}

bool ProgrammeGuide::chooseGuideChannel(int32_t channelId, const QString& guideChannelId, QString* error) {
  // Works on a copy, so a failed write leaves choices_ as it was.
  std::unordered_map<int32_t, QString> choices = choices_;
  if (guideChannelId.isEmpty())
    choices.erase(channelId);
  else
    choices[channelId] = guideChannelId;
  const std::map<int32_t, QString> sorted(choices.begin(), choices.end());  // a stable file
  QByteArray text;
  for (const auto& [id, guideId] : sorted) {
    QString clean = guideId;
    // A line break would split the entry into lines that readChoices reads apart.
    clean.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    text += QByteArray::number(id) + '\t' + clean.toUtf8() + '\n';
  }
  if (!writeFileAtomically(choicesPath_, text, error)) return false;
  choices_ = std::move(choices);
  // Dropping this channel's cached match makes it be matched again once its choice is cleared.
  matched_.erase(channelId);
  emit guideChanged();
  return true;
}

QString ProgrammeGuide::guideChannelOf(const CatalogueModel& model, const Channel& channel) {
  // A choice wins even over a cached match, so it takes effect without the cache being cleared.
  if (const auto chosen = choices_.find(channel.id); chosen != choices_.end()) return chosen->second;
  if (!index_) return {};
  if (const auto known = matched_.find(channel.id); known != matched_.end()) return known->second;
  QString tvgId, country;
  if (const auto kept = model.attributes.find(channel.id); kept != model.attributes.end()) {
    tvgId = kept->second.tvgId;
    country = kept->second.tvgCountry.left(2);
  }
  if (country.isEmpty() && channel.countryId != 0) country = countryCode(model, channel.countryId);
  // The service's guide names catalogue channels by their catalogue id.
  if (tvgId.isEmpty() && channel.userDefined == kCatalogueChannel) tvgId = QString::number(channel.id);
  const std::optional<QString> match = matchGuideChannel(tvgId, decodeText(channel.name), country, *index_);
  const QString found = match.value_or(QString());
  // A failed match is cached as "" too, so it is not tried again until the guide or a choice
  // changes.
  matched_[channel.id] = found;
  return found;
}

QString ProgrammeGuide::countryCode(const CatalogueModel& model, int32_t countryId) {
  // The catalogue names countries in words; the guide marks them with two-letter codes. Looked up
  // once per country: going through Qt's locales takes longer than the rest of a match.
  const QString name = decodeText(nameById(countryId, model.catalogue.countries));
  if (const auto known = countryCodes_.constFind(name); known != countryCodes_.cend()) return *known;
  const QString code = countryCodeOfName(name);
  // A name Qt does not know is cached as "" as well.
  countryCodes_.insert(name, code);
  return code;
}

std::vector<NowAndNext> ProgrammeGuide::nowAndNext(const CatalogueModel& model, const std::vector<int32_t>& positions,
                                                   qint64 atUtc) {
  std::vector<NowAndNext> answers(positions.size());
  if (!store_) return answers;
  QStringList ids;
  // asked[k] is the index in answers of ids[k], so the store's answers go back to the right rows;
  // positions {5, -1, 7} with only 5 matched give one id and asked {0}, leaving answers 1 and 2
  // empty.
  std::vector<size_t> asked;
  for (size_t i = 0; i < positions.size(); ++i) {
    const int32_t at = positions[i];
    if (at < 0 || static_cast<size_t>(at) >= model.catalogue.channels.size()) continue;
    const QString id = guideChannelOf(model, model.catalogue.channels[static_cast<size_t>(at)]);
    if (id.isEmpty()) continue;
    ids << id;
    asked.push_back(i);
  }
  if (ids.isEmpty()) return answers;
  std::vector<NowAndNext> found = store_->nowAndNext(ids, atUtc);
  for (size_t k = 0; k < asked.size() && k < found.size(); ++k) answers[asked[k]] = std::move(found[k]);
  return answers;
}
