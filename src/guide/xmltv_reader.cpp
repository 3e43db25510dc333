/*
 * Streams an XMLTV document chunk by chunk from GuideBytes through QXmlStreamReader. It builds one
 * channel or programme at a time and hands each to the caller's handlers when its element closes.
 * Element depth steers the reading: depth 1 must be <tv>, depth 2 opens a channel or programme,
 * depth 3 opens one of its fields, and deeper elements only add their text to the open field.
 * Texts, names per channel, categories, nesting depth, element size and the number of programmes
 * are bounded. The result keeps the first error met, and readXmltv stops there.
 */
#include "guide/xmltv_reader.h"

#include "guide/guide_bytes.h"
#include "guide/guide_time.h"

#include <QCoreApplication>
#include <QXmlStreamReader>

namespace {

// Longer texts are cut; no guide needs more, and a hostile one must not grow a field unbounded.
constexpr qsizetype kMaxShortText = 1024;
constexpr qsizetype kMaxDescription = 32 * 1024;
constexpr int kMaxNamesPerChannel = 64;
constexpr int kMaxCategories = 32;

enum class Field { None, DisplayName, Title, SubTitle, Description, Category, Episode, Skipped };

void appendBounded(QString& text, QStringView more, qsizetype bound) {
  // Example: with 1020 characters kept and a bound of 1024, only the first 4 characters of more
  // are added; once the bound is reached, nothing more is.
  if (text.size() < bound) text += more.left(bound - text.size());
}

class XmltvParser {
 public:
  XmltvParser(const XmltvLimits& limits, const XmltvHandlers& handlers, XmltvReadResult& result)
      : limits_(limits), handlers_(handlers), result_(result) {
    xml_.setNamespaceProcessing(false);
  }

  // Reads what the data added so far holds; false when the read is over (result_.error set).
  bool feed(const QByteArray& data) {
    if (ended_) return true;  // what follows the document is not read
    xml_.addData(data);
    bytesWithoutToken_ += data.size();
    while (true) {
      const QXmlStreamReader::TokenType token = xml_.readNext();
      // A premature end here only means the chunk ran out in the middle of a token; the reader
      // goes on when more data is added.
      if (xml_.error() == QXmlStreamReader::PrematureEndOfDocumentError) break;
      if (xml_.hasError()) return fail(xmlError());
      // A token was read, so the count of bytes that have not yet produced one starts again.
      bytesWithoutToken_ = 0;
      if (!handle(token)) return false;
      if (token == QXmlStreamReader::EndDocument) {
        ended_ = true;
        return true;
      }
    }
    // The count grows across feed calls for as long as no token comes, so a single element larger
    // than maxElementBytes is refused rather than buffered.
    if (bytesWithoutToken_ > limits_.maxElementBytes)
      return fail(QCoreApplication::translate("XmltvReader",
                                              "An element of the guide is larger than %1, more than any guide needs.")
                      .arg(guideSizeText(limits_.maxElementBytes)));
    return true;
  }

  // After the last data: the document must have ended.
  void finish() {
    // The first error stands; a document that then ends early does not replace it.
    if (!result_.error.isEmpty()) return;
    if (!sawRoot_) {
      fail(QCoreApplication::translate("XmltvReader", "The file is not an XMLTV guide: it holds no <tv> element."));
    } else if (!ended_) {
      fail(QCoreApplication::translate("XmltvReader", "The guide ends early after line %1: the file is incomplete.")
               .arg(xml_.lineNumber()));
    }
  }

 private:
  bool fail(const QString& message) {
    // Only the first message is kept, so the errors that follow a limit's or handler's error do
    // not replace it.
    if (result_.error.isEmpty()) result_.error = message;
    return false;
  }

  QString xmlError() const {
    return QCoreApplication::translate("XmltvReader", "The guide is not well-formed XML at line %1, column %2: %3")
        .arg(xml_.lineNumber())
        .arg(xml_.columnNumber())
        .arg(xml_.errorString());
  }

  bool handle(QXmlStreamReader::TokenType token) {
    switch (token) {
      case QXmlStreamReader::DTD:
        // A guide names its DTD at most; declarations are how entity bombs and external entities
        // come in, so a document type that declares any is refused whole.
        if (!xml_.entityDeclarations().isEmpty())
          return fail(
              QCoreApplication::translate("XmltvReader",
                                          "The guide declares entities in its document type, which a guide never "
                                          "needs; it is refused."));
        return true;
      case QXmlStreamReader::StartElement: return startElement();
      case QXmlStreamReader::EndElement: return endElement();
      case QXmlStreamReader::Characters:
        // Text outside a field, or in a field being skipped, is dropped; text inside deeper
        // elements still reaches the open field, because depth 4 leaves field_ as it was.
        if (field_ != Field::None && field_ != Field::Skipped)
          appendBounded(text_, xml_.text(), field_ == Field::Description ? kMaxDescription : kMaxShortText);
        return true;
      default: return true;
    }
  }

  bool startElement() {
    // depth_ rises for every element, read or not, and endElement lowers it for each, so it always
    // holds the current depth.
    if (++depth_ > limits_.maxDepth)
      return fail(QCoreApplication::translate("XmltvReader", "The guide nests its elements deeper than %1 levels.")
                      .arg(limits_.maxDepth));
    const QStringView name = xml_.name();
    // Elements deeper than 3, and depth-3 elements outside a channel or programme, count only
    // toward the depth; they leave field_ unset.
    if (depth_ > 3 || (depth_ == 3 && !inChannel_ && !inProgramme_)) return true;
    // Only the elements read below need their attributes, which QXmlStreamReader copies out.
    const QXmlStreamAttributes attributes = xml_.attributes();
    if (depth_ == 1) {
      if (name != u"tv")
        return fail(
            QCoreApplication::translate("XmltvReader", "The file is not an XMLTV guide: its root element is <%1>.")
                .arg(name));
      sawRoot_ = true;
      result_.generator = attributes.value(QLatin1String("generator-info-name")).toString().left(kMaxShortText);
    } else if (depth_ == 2) {
      if (name == u"channel") {
        inChannel_ = true;
        channel_ = {};
        channel_.id = attributes.value(QLatin1String("id")).trimmed().toString().left(kMaxShortText);
      } else if (name == u"programme") {
        startProgramme(attributes);
      }
    } else if (depth_ == 3) {
      startField(name, attributes);
    }
    return true;
  }

  void startProgramme(const QXmlStreamAttributes& attributes) {
    inProgramme_ = true;
    programmeValid_ = true;
    programme_ = {};
    programme_.channelId = attributes.value(QLatin1String("channel")).trimmed().toString().left(kMaxShortText);
    const std::optional<qint64> start = parseXmltvTime(attributes.value(QLatin1String("start")));
    const QStringView stopText = attributes.value(QLatin1String("stop")).trimmed();
    const std::optional<qint64> stop = stopText.isEmpty() ? std::nullopt : parseXmltvTime(stopText);
    // A stop that is present but unreadable makes the programme bad, while a missing stop just
    // leaves stopUtc empty; bad times are tested first, so a programme with both faults counts
    // once, in badTimes.
    if (!start || (!stopText.isEmpty() && !stop)) {
      ++result_.badTimes;
      programmeValid_ = false;
    } else if (programme_.channelId.isEmpty()) {
      ++result_.noChannel;
      programmeValid_ = false;
    } else {
      programme_.startUtc = *start;
      programme_.stopUtc = stop;
    }
  }

  void startField(QStringView name, const QXmlStreamAttributes& attributes) {
    text_.clear();
    // Skipped is the default, so the text of any element not accepted below, or of a repeat, is
    // not collected.
    field_ = Field::Skipped;
    if (inChannel_) {
      if (name == u"display-name" && channel_.displayNames.size() < kMaxNamesPerChannel) {
        field_ = Field::DisplayName;
        lang_ = attributes.value(QLatin1String("lang")).toString().left(32);
      } else if (name == u"icon" && channel_.icon.isEmpty()) {
        channel_.icon = attributes.value(QLatin1String("src")).trimmed().toString().left(kMaxShortText * 4);
      }
      return;
    }
    // The first non-blank title, sub-title and description win: endField stores no blank value, so
    // a later one is still taken.
    if (name == u"title" && programme_.title.isEmpty())
      field_ = Field::Title;
    else if (name == u"sub-title" && programme_.subTitle.isEmpty())
      field_ = Field::SubTitle;
    else if (name == u"desc" && programme_.description.isEmpty())
      field_ = Field::Description;
    else if (name == u"category" && programme_.categories.size() < kMaxCategories)
      field_ = Field::Category;
    else if (name == u"episode-num") {
      const QStringView system = attributes.value(QLatin1String("system"));
      if ((system == u"xmltv_ns" && programme_.episodeXmltvNs.isEmpty()) ||
          (system == u"onscreen" && programme_.episodeOnScreen.isEmpty())) {
        field_ = Field::Episode;
        // lang_ is reused to hold the episode system until endField.
        lang_ = system.toString();
      }
    } else if (name == u"icon" && programme_.icon.isEmpty()) {
      programme_.icon = attributes.value(QLatin1String("src")).trimmed().toString().left(kMaxShortText * 4);
    }
  }

  bool endElement() {
    // depth is the level of the element now closing, taken before the decrement.
    const int depth = depth_--;
    if (depth == 3 && field_ != Field::None) {
      endField();
    } else if (depth == 2 && inChannel_) {
      inChannel_ = false;
      // A channel without an id is neither counted nor passed on.
      if (channel_.id.isEmpty()) return true;
      ++result_.channels;
      if (handlers_.channel) {
        const QString error = handlers_.channel(channel_);
        if (!error.isEmpty()) return fail(error);
      }
    } else if (depth == 2 && inProgramme_) {
      inProgramme_ = false;
      // An invalid programme was already counted in badTimes or noChannel when it started; its
      // fields were read only to be dropped here.
      if (!programmeValid_) return true;
      // Tested before the count rises, so exactly maxProgrammes programmes are accepted and the
      // next one fails.
      if (result_.programmes >= limits_.maxProgrammes)
        return fail(QCoreApplication::translate("XmltvReader",
                                                "The guide holds more than %1 programmes, more than any guide needs.")
                        .arg(limits_.maxProgrammes));
      ++result_.programmes;
      if (handlers_.programme) {
        const QString error = handlers_.programme(programme_);
        if (!error.isEmpty()) return fail(error);
      }
    }
    return true;
  }

  void endField() {
    const Field field = field_;
    field_ = Field::None;
    if (field == Field::Skipped) return;
    // Descriptions keep their inner line breaks; in the other fields every run of white space
    // becomes one space.
    QString value = field == Field::Description ? text_.trimmed() : text_.simplified();
    if (value.isEmpty()) return;
    switch (field) {
      case Field::DisplayName: channel_.displayNames.push_back({std::move(value), lang_}); break;
      case Field::Title: programme_.title = std::move(value); break;
      case Field::SubTitle: programme_.subTitle = std::move(value); break;
      case Field::Description: programme_.description = std::move(value); break;
      case Field::Category: programme_.categories += std::move(value); break;
      case Field::Episode:
        (lang_ == u"xmltv_ns" ? programme_.episodeXmltvNs : programme_.episodeOnScreen) = std::move(value);
        break;
      default: break;
    }
  }

  // References to the caller's objects; readXmltv keeps them alive for the parser's whole life.
  const XmltvLimits& limits_;
  const XmltvHandlers& handlers_;
  XmltvReadResult& result_;
  QXmlStreamReader xml_;
  qint64 bytesWithoutToken_ = 0;
  int depth_ = 0;
  bool sawRoot_ = false, ended_ = false, inChannel_ = false, inProgramme_ = false, programmeValid_ = false;
  Field field_ = Field::None;
  QString text_, lang_;
  XmltvChannel channel_;
  XmltvProgramme programme_;
};

}  // namespace

XmltvReadResult readXmltv(QIODevice& source, qint64 totalBytes, const XmltvLimits& limits,
                          const XmltvHandlers& handlers) {
  XmltvReadResult result;
  GuideBytes bytes(source, limits.maxInflatedBytes);
  XmltvParser parser(limits, handlers, result);
  bool sawData = false;
  while (true) {
    // Cancellation is checked once per chunk, so it takes effect only between chunks.
    if (handlers.cancel && handlers.cancel->load(std::memory_order_relaxed)) {
      result.cancelled = true;
      result.error = QCoreApplication::translate("XmltvReader", "The guide import was cancelled.");
      return result;
    }
    const QByteArray chunk = bytes.next();
    // Progress is reported for every chunk, including the final empty one.
    if (handlers.progress) handlers.progress(bytes.fileBytesRead(), totalBytes);
    if (!bytes.error().isEmpty()) {
      result.error = bytes.error();
      return result;
    }
    // An empty chunk with no error marks the end of the data.
    if (chunk.isEmpty()) break;
    sawData = true;
    if (!parser.feed(chunk)) return result;
  }
  // An empty source gets its own message instead of finish()'s message about a missing <tv>.
  if (!sawData) {
    result.error = QCoreApplication::translate("XmltvReader", "The guide file is empty.");
    return result;
  }
  parser.finish();
  return result;
}
