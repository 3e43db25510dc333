/*
 * Publishes an XMLTV guide for the service. Only channels and programmes whose guide id maps to
 * catalogue channel ids are kept, and each is rewritten under each of those ids. The result is
 * written gzipped through a save file. The map comes from a tab-separated file; when a catalogue
 * is given, its unmapped channels are also matched by name and country during a first read of the
 * guide. GuideCopier then streams the guide a second time: it buffers one top-level element at a
 * time as tokens and replays it through QXmlStreamWriter into GzipDevice. runGuideBuild parses the
 * command line, loads the map and catalogue, and prints the counts.
 */
#include "guide_build.h"

#include "catalogue/catalogue_loader.h"
#include "catalogue/text_codec.h"
#include "guide/channel_matching.h"
#include "guide/guide_bytes.h"
#include "guide/xmltv_reader.h"

#include <zlib.h>
#include <QCommandLineParser>
#include <QFile>
#include <QSaveFile>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cstdio>

namespace {

// One element of the guide, kept while it is read so it can be written under each of its ids.
constexpr qsizetype kMaxElementChars = 16 << 20;
// 4 GiB cap on guide bytes, used by both the channel pass and the copy pass.
constexpr qint64 kMaxGuideBytes = qint64(4) << 30;

// One reader token kept for replay. Attributes are filled only for start tags; text is filled for
// character data and comments.
struct Token {
  QXmlStreamReader::TokenType type;
  QString name;
  QXmlStreamAttributes attributes;
  QString text;
  bool cdata = false;
};

// What the XML writer writes, gzipped into the output file.
class GzipDevice : public QIODevice {
 public:
  explicit GzipDevice(QIODevice& out) : out_(out) {
    // A windowBits value of 16 + MAX_WBITS selects the gzip wrapper instead of raw zlib; level 6
    // and memLevel 8 are zlib's usual middle settings.
    deflateInit2(&stream_, 6, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // Opened write-only so QXmlStreamWriter can write to it.
    open(QIODevice::WriteOnly);
  }
  ~GzipDevice() override { deflateEnd(&stream_); }

  // Ends the gzip stream; false when the output could not take it.
  bool finish() { return pump(nullptr, 0, Z_FINISH) && !failed_; }

 protected:
  // The device is write-only, so every read fails.
  qint64 readData(char*, qint64) override { return -1; }
  // Returning -1 on failure lets the writer record an error, which buildServiceGuide checks
  // through writer.hasError().
  qint64 writeData(const char* data, qint64 size) override { return pump(data, size, Z_NO_FLUSH) ? size : -1; }

 private:
  // Feeds the input to deflate and drains the output in 64 KiB chunks. It loops while a chunk
  // comes back full, since more output may be pending, or, with Z_FINISH, until deflate reports
  // the stream ended. Once set, failed_ stays set, so finish() reports a failure from any earlier
  // write.
  bool pump(const char* data, qint64 size, int flush) {
    stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    stream_.avail_in = static_cast<uInt>(size);
    char buffer[64 * 1024];
    int status = Z_OK;
    do {
      stream_.next_out = reinterpret_cast<Bytef*>(buffer);
      stream_.avail_out = sizeof buffer;
      status = deflate(&stream_, flush);
      const qint64 produced = qint64(sizeof buffer) - stream_.avail_out;
      if (produced > 0 && out_.write(buffer, produced) != produced) failed_ = true;
    } while (!failed_ && (stream_.avail_out == 0 || (flush == Z_FINISH && status != Z_STREAM_END)));
    return !failed_;
  }

  QIODevice& out_;
  z_stream stream_{};
  bool failed_ = false;
};

// The guide's channels (first pass): ids and display names, for matching by name.
std::optional<std::vector<GuideChannel>> readGuideChannels(const QString& path, QString* error) {
  // This is the first of two reads of the guide; the copy reopens the file.
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
    return std::nullopt;
  }
  std::vector<GuideChannel> channels;
  XmltvHandlers handlers;
  handlers.channel = [&](XmltvChannel& channel) {
    // Only each channel's id, display names and icon are kept; programmes are read and ignored.
    channels.push_back({channel.id, channel.displayNames, channel.icon});
    return QString();
  };
  handlers.programme = [](XmltvProgramme&) { return QString(); };
  XmltvLimits limits;
  // The programme count is unlimited here; only the inflated size is capped.
  limits.maxProgrammes = std::numeric_limits<qint64>::max();
  limits.maxInflatedBytes = kMaxGuideBytes;
  const XmltvReadResult read = readXmltv(file, file.size(), limits, handlers);
  if (!read.error.isEmpty()) {
    *error = read.error;
    return std::nullopt;
  }
  return channels;
}

// The catalogue channels the map leaves out, matched to guide channels by name and country.
void matchByName(const CatalogueModel& model, const std::vector<GuideChannel>& channels, GuideIdMap& map) {
  // Collects every catalogue id the map already assigns to any guide id, so name matching only
  // fills gaps.
  QSet<int32_t> mapped;
  for (const std::vector<int32_t>& ids : std::as_const(map))
    for (int32_t id : ids) mapped.insert(id);
  const GuideChannelIndex index(channels);
  for (const Channel& channel : model.catalogue.channels) {
    // Skips user-defined channels and channels the map already covers.
    if (channel.userDefined != kCatalogueChannel || mapped.contains(channel.id)) continue;
    // The catalogue channel's country name is converted to a country code for the match.
    const QString country = countryCodeOfName(decodeText(nameById(channel.countryId, model.catalogue.countries)));
    if (const std::optional<QString> found = matchGuideChannel({}, decodeText(channel.name), country, index)) {
      // One guide id may collect several catalogue ids, but each catalogue id is added at most
      // once, because it is marked as mapped here.
      map[*found].push_back(channel.id);
      mapped.insert(channel.id);
    }
  }
}

// Streams a guide from GuideBytes into the writer, replaying each mapped top-level element under
// its catalogue ids. It adds counts and errors to the shared result.
class GuideCopier {
 public:
  GuideCopier(const GuideIdMap& map, QXmlStreamWriter& writer, GuideBuildResult& result)
      : map_(map), writer_(writer), result_(result) {}

  // Copies the guide from bytes; false (result.error set) when it cannot be read.
  bool copy(GuideBytes& bytes) {
    // Depth 1 is <tv>. Tokens at depth 2 and deeper are buffered as one top-level element;
    // whitespace between elements at depth 1 is dropped.
    int depth = 0;
    bool started = false;
    std::vector<Token> element;
    qsizetype elementChars = 0;
    for (;;) {
      const QXmlStreamReader::TokenType type = reader_.readNext();
      // A premature end only means the buffered bytes ran out, so more are fetched and parsing
      // resumes. An empty chunk with no error means the file ended inside the document.
      if (type == QXmlStreamReader::Invalid) {
        if (reader_.error() != QXmlStreamReader::PrematureEndOfDocumentError) return fail(reader_.errorString());
        const QByteArray more = bytes.next();
        if (!bytes.error().isEmpty()) return fail(bytes.error());
        if (more.isEmpty()) return fail(QStringLiteral("the guide ends early"));
        reader_.addData(more);
        continue;
      }
      if (type == QXmlStreamReader::EndDocument) break;
      if (type == QXmlStreamReader::StartElement) {
        ++depth;
        if (depth == 1) {
          // The root must be <tv>. Only its attributes are copied; a new prolog and DOCTYPE are
          // written, and anything before the root in the input is left out.
          if (reader_.name() != u"tv") return fail(QStringLiteral("this is no XMLTV guide (no <tv>)"));
          writer_.writeStartDocument();
          writer_.writeDTD(QStringLiteral("<!DOCTYPE tv SYSTEM \"xmltv.dtd\">"));
          writer_.writeStartElement(QStringLiteral("tv"));
          writer_.writeAttributes(reader_.attributes());
          started = true;
          continue;
        }
      }
      if (depth >= 2) {
        Token token{type, reader_.qualifiedName().toString(), {}, {}, false};
        if (type == QXmlStreamReader::StartElement) token.attributes = reader_.attributes();
        if (type == QXmlStreamReader::Characters) {
          token.text = reader_.text().toString();
          token.cdata = reader_.isCDATA();
        }
        if (type == QXmlStreamReader::Comment) token.text = reader_.text().toString();
        // Counts the characters of names, texts and attributes across the whole element. Going
        // over 16 Mi characters (16 << 20) aborts, which bounds the memory one element can take.
        elementChars += token.name.size() + token.text.size();
        for (const QXmlStreamAttribute& attribute : token.attributes)
          elementChars += attribute.qualifiedName().size() + attribute.value().size();
        if (elementChars > kMaxElementChars) return fail(QStringLiteral("an element of the guide is too large"));
        element.push_back(std::move(token));
      }
      // When an end tag brings depth back to 1, the buffered element is complete: it is written
      // and the buffer reset. The end tag itself was buffered above, before the depth dropped.
      if (type == QXmlStreamReader::EndElement) {
        --depth;
        if (depth == 1) {
          writeElement(element);
          element.clear();
          elementChars = 0;
        }
      }
    }
    // A document with no start element at all never checks for <tv>, so it is rejected here.
    if (!started) return fail(QStringLiteral("this is no XMLTV guide (no <tv>)"));
    // Each element is preceded by a newline, so this puts </tv> on its own line.
    writer_.writeCharacters(QStringLiteral("\n"));
    writer_.writeEndElement();
    writer_.writeEndDocument();
    return true;
  }

 private:
  // Always returns false, so callers can return fail(...) directly.
  bool fail(const QString& message) {
    result_.error = QStringLiteral("cannot read the guide: %1").arg(message);
    return false;
  }

  // A top-level element: a matched channel or programme once per catalogue id, nothing else.
  void writeElement(const std::vector<Token>& element) {
    // Only <channel> and <programme> survive; any other top-level element is dropped without being
    // counted.
    if (element.empty() || element.front().type != QXmlStreamReader::StartElement) return;
    const Token& start = element.front();
    const bool channel = start.name == u"channel";
    if (!channel && start.name != u"programme") return;
    // A channel is identified by its "id" attribute, a programme by its "channel" attribute.
    const QString key = channel ? QStringLiteral("id") : QStringLiteral("channel");
    const QString guideId = start.attributes.value(key).toString();
    const auto found = map_.constFind(guideId);
    // An unmapped guide id, or one mapped to an empty list, counts a channel as unmatched and a
    // programme as dropped.
    if (found == map_.cend() || found->empty()) {
      if (channel)
        ++result_.unmatchedChannels;
      else
        ++result_.droppedProgrammes;
      return;
    }
    // The element is replayed once per catalogue id. For example, guide id "abc" mapped to 5 and 9
    // gives <channel id="5"> and <channel id="9">, and every programme of "abc" is written twice.
    for (int32_t id : *found) {
      writer_.writeCharacters(QStringLiteral("\n"));
      for (size_t i = 0; i < element.size(); ++i) {
        const Token& token = element[i];
        switch (token.type) {
          case QXmlStreamReader::StartElement:
            writer_.writeStartElement(token.name);
            for (const QXmlStreamAttribute& attribute : token.attributes) {
              // Only the key attribute of the outer start tag takes the catalogue id; attributes
              // of nested elements are copied as they are.
              const bool renamed = i == 0 && attribute.qualifiedName() == key;
              writer_.writeAttribute(attribute.qualifiedName().toString(),
                                     renamed ? QString::number(id) : attribute.value().toString());
            }
            break;
          case QXmlStreamReader::EndElement: writer_.writeEndElement(); break;
          case QXmlStreamReader::Characters:
            if (token.cdata)
              writer_.writeCDATA(token.text);
            else
              writer_.writeCharacters(token.text);
            break;
          case QXmlStreamReader::Comment: writer_.writeComment(token.text); break;
          // Other buffered token kinds are not written.
          default: break;
        }
      }
      if (channel) {
        // guideChannels counts distinct guide ids written, while catalogueChannels counts every
        // copy.
        if (!written_.contains(guideId)) ++result_.guideChannels;
        written_.insert(guideId);
        ++result_.catalogueChannels;
      } else {
        ++result_.programmes;
      }
    }
  }

  const GuideIdMap& map_;
  QXmlStreamWriter& writer_;
  GuideBuildResult& result_;
  QXmlStreamReader reader_;
  QSet<QString> written_;
};

// Prefixes the tool name, writes to stderr and returns exit code 2 for the caller to return.
int printError(const QString& text) {
  std::fprintf(stderr, "tellvane-catalog: %s\n", qPrintable(text));
  return 2;
}

}  // namespace

// Reads "guide-id<TAB>catalogue-id" lines; blank lines and lines starting with "#" are skipped.
// Line numbers in error messages count every line from 1, skipped ones included.
std::optional<GuideIdMap> readGuideIdMap(const QString& path, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
    return std::nullopt;
  }
  GuideIdMap map;
  for (int number = 1; !file.atEnd(); ++number) {
    // Trimming also strips a leading tab, which is why the tab must sit after at least one
    // character.
    const QString line = QString::fromUtf8(file.readLine()).trimmed();
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    const qsizetype tab = line.indexOf(u'\t');
    bool ok = false;
    // A missing tab, a tab at position 0 or a non-numeric id all leave ok false. For example,
    // "bbc1.uk\t42" adds 42 under "bbc1.uk".
    const int32_t id = tab > 0 ? line.mid(tab + 1).trimmed().toInt(&ok) : 0;
    if (!ok) {
      *error = QStringLiteral("%1 line %2: not \"guide-id<TAB>catalogue-id\"").arg(path).arg(number);
      return std::nullopt;
    }
    std::vector<int32_t>& ids = map[line.left(tab).trimmed()];
    // Duplicate pairs are ignored; one guide id can still map to several catalogue ids.
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  }
  return map;
}

GuideBuildResult buildServiceGuide(const GuideBuildOptions& options) {
  GuideBuildResult result;
  // A copy, so name matching only adds to this build's map and leaves options.map as given.
  GuideIdMap map = options.map;
  if (options.catalogue) {
    // A catalogue costs a full extra read of the guide before the copy begins.
    const std::optional<std::vector<GuideChannel>> channels = readGuideChannels(options.xmltvPath, &result.error);
    if (!channels) return result;
    matchByName(*options.catalogue, *channels, map);
  }
  QFile input(options.xmltvPath);
  if (!input.open(QIODevice::ReadOnly)) {
    result.error = QStringLiteral("cannot read %1: %2").arg(options.xmltvPath, input.errorString());
    return result;
  }
  // QSaveFile writes to a temporary file and replaces the target only on commit, so every early
  // return below leaves any existing output untouched.
  QSaveFile output(options.outputPath);
  if (!output.open(QIODevice::WriteOnly)) {
    result.error = QStringLiteral("cannot write %1: %2").arg(options.outputPath, output.errorString());
    return result;
  }
  {
    // The scope ends the writer and GzipDevice, finishing deflate, before commit runs.
    GzipDevice gzip(output);
    QXmlStreamWriter writer(&gzip);
    GuideBytes bytes(input, kMaxGuideBytes);
    GuideCopier copier(map, writer, result);
    if (!copier.copy(bytes)) return result;
    // A failed write to the output sets writer.hasError() through GzipDevice; finish() then
    // flushes the gzip trailer.
    if (writer.hasError() || !gzip.finish()) {
      result.error = QStringLiteral("cannot write %1: %2").arg(options.outputPath, output.errorString());
      return result;
    }
  }
  if (!output.commit())
    result.error = QStringLiteral("cannot write %1: %2").arg(options.outputPath, output.errorString());
  return result;
}

int runGuideBuild(const QStringList& args) {
  QCommandLineParser parser;
  parser.addHelpOption();
  parser.addPositionalArgument("xmltv", "The XMLTV guide to publish (.xml or .xml.gz).");
  parser.addOption({{"o", "output"}, "The gzipped guide to write (the service's guide.xml.gz).", "file"});
  parser.addOption({"map", "Guide channels to catalogue channels: \"guide-id<TAB>catalogue-id\" per line.", "file"});
  parser.addOption({"catalogue", "The channels.dat whose channels the map leaves out are matched by name.", "file"});
  parser.addOption({"key", "Catalogue key text (default: the service's).", "text"});
  parser.addOption({"iv", "Catalogue IV text (default: the service's).", "text"});
  parser.process(args);
  // Needs exactly one guide path, an output file, and at least one of --map and --catalogue.
  if (parser.positionalArguments().size() != 1 || !parser.isSet("output") ||
      (!parser.isSet("map") && !parser.isSet("catalogue")))
    return printError("usage: guide XMLTV (--map FILE | --catalogue channels.dat) -o guide.xml.gz");
  GuideBuildOptions options;
  options.xmltvPath = parser.positionalArguments().first();
  options.outputPath = parser.value("output");
  QString error;
  if (parser.isSet("map")) {
    std::optional<GuideIdMap> map = readGuideIdMap(parser.value("map"), &error);
    if (!map) return printError(error);
    // The map file's pairs come first; catalogue matching only adds channels the map leaves out.
    options.map = std::move(*map);
  }
  // Declared outside the if so that options.catalogue, which points at it, stays valid through
  // buildServiceGuide.
  CatalogueModel model;
  if (parser.isSet("catalogue")) {
    resetModel(model);
    CatalogueKeys keys;
    // An unset --key or --iv leaves that field of CatalogueKeys at its default.
    if (parser.isSet("key")) keys.key = parser.value("key");
    if (parser.isSet("iv")) keys.iv = parser.value("iv");
    const CatalogueLoadResult loaded = loadCatalogueFile(model, parser.value("catalogue"), keys);
    if (loaded.error) return printError(catalogueErrorText(*loaded.error));
    // A catalogue rejected as too large stops the build, just like a load error.
    if (loaded.kind == CatalogueLoadResult::Kind::TooLarge) return printError(catalogueTooLargeText(loaded.channels));
    options.catalogue = &model;
  }
  const GuideBuildResult result = buildServiceGuide(options);
  if (!result.error.isEmpty()) return printError(result.error);
  // Reports distinct guide channels, the catalogue channels they were written for, programme
  // copies, and what was left unmatched.
  std::printf(
      "%d guide channels for %d catalogue channels, %lld programmes; %d guide channels (%lld programmes) "
      "unmatched\n",
      result.guideChannels, result.catalogueChannels, static_cast<long long>(result.programmes),
      result.unmatchedChannels, static_cast<long long>(result.droppedProgrammes));
  return 0;
}
