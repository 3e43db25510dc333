/*
 * Turns an XMLTV file into a stream of XML bytes and decides on the first chunk whether to inflate
 * it. next() is the entry point. Its first call reads a chunk and tests the two gzip magic bytes.
 * After that, each call returns either the chunk as read or up to 256 KiB of inflated output,
 * counted against maxInflated_. input_ and consumed_ are shared by both paths; fill replaces
 * input_ and resets consumed_. Once error_ is set or finished_ is true, next returns empty for
 * good.
 */
#include "guide/guide_bytes.h"

#include <QCoreApplication>

namespace {

constexpr qint64 kReadChunk = 256 * 1024;
constexpr int kInflateChunk = 256 * 1024;

}  // namespace

QString guideSizeText(qint64 bytes) {
  // Integer division rounds down, so 1536 bytes reads "1 KiB".
  if (bytes >= 1024 * 1024) return QCoreApplication::translate("GuideBytes", "%1 MiB").arg(bytes / (1024 * 1024));
  if (bytes >= 1024) return QCoreApplication::translate("GuideBytes", "%1 KiB").arg(bytes / 1024);
  const int count = static_cast<int>(bytes);
  // Below 1024 the count fits in an int, and %n picks the plural form.
  return QCoreApplication::translate("GuideBytes", "%n bytes", nullptr, count);
}

GuideBytes::~GuideBytes() {
  if (inflating_) inflateEnd(&stream_);
}

QByteArray GuideBytes::next() {
  if (!error_.isEmpty() || finished_) return {};
  if (!started_) {
    started_ = true;
    if (!fill()) return {};
    gzip_ = input_.size() >= 2 && uchar(input_[0]) == 0x1f && uchar(input_[1]) == 0x8b;
    // An empty file fails fill with no error, so the first call returns empty and a later call
    // only sees started_.
    if (gzip_ && !startInflate()) return {};
  }
  QByteArray out = gzip_ ? inflateSome() : plainSome();
  if (!out.isEmpty()) {
    inflated_ += out.size();
    // The chunk that passes the bound is counted and then dropped along with everything after it,
    // so the reader never receives more than maxInflated_ bytes.
    if (inflated_ > maxInflated_) {
      error_ =
          QCoreApplication::translate("GuideBytes", "The guide is larger than %1 unpacked, more than any guide needs.")
              .arg(guideSizeText(maxInflated_));
      return {};
    }
  }
  return out;
}

// Reads the next chunk of the file into input_; false at its end or on a read error.
bool GuideBytes::fill() {
  input_.resize(kReadChunk);
  const qint64 n = source_.read(input_.data(), kReadChunk);
  if (n < 0) {
    error_ = QCoreApplication::translate("GuideBytes", "The guide cannot be read: %1").arg(source_.errorString());
    input_.clear();
    return false;
  }
  input_.resize(n);
  fileRead_ += n;
  consumed_ = 0;
  // A read of zero bytes at the end also returns false but leaves error_ empty; callers tell the
  // end from a failure by checking error_.
  return n > 0;
}

QByteArray GuideBytes::plainSome() {
  if (consumed_ >= input_.size() && !fill()) {
    finished_ = true;
    return {};
  }
  // When nothing of input_ has been taken, the whole buffer is returned without a copy through
  // Qt's implicit sharing.
  QByteArray out = consumed_ == 0 ? input_ : input_.mid(consumed_);
  consumed_ = input_.size();
  return out;
}

bool GuideBytes::startInflate() {
  stream_ = {};
  // 16 + MAX_WBITS makes zlib expect a gzip header and trailer instead of a raw zlib stream.
  if (inflateInit2(&stream_, 16 + MAX_WBITS) != Z_OK) {
    error_ = QCoreApplication::translate("GuideBytes", "The guide cannot be unpacked: zlib did not start.");
    return false;
  }
  inflating_ = true;
  return true;
}

QByteArray GuideBytes::inflateSome() {
  QByteArray out(kInflateChunk, Qt::Uninitialized);
  stream_.next_out = reinterpret_cast<Bytef*>(out.data());
  stream_.avail_out = kInflateChunk;
  while (stream_.avail_out > 0) {
    if (consumed_ >= input_.size() && !fill()) {
      if (!error_.isEmpty()) return {};
      // The end of the file is valid only right after a member has ended; otherwise the last
      // member was cut short.
      if (memberEnded_) {
        finished_ = true;
        break;
      }
      error_ = QCoreApplication::translate("GuideBytes", "The guide's gzip data ends early: the file is incomplete.");
      return {};
    }
    if (memberEnded_) {
      // Another gzip member may follow; anything else after the first is ignored, as gzip does.
      if (input_.size() - consumed_ < 2 || uchar(input_[consumed_]) != 0x1f || uchar(input_[consumed_ + 1]) != 0x8b) {
        finished_ = true;
        break;
      }
      // inflateReset keeps zlib's allocated state and starts reading the next member's header.
      inflateReset(&stream_);
      memberEnded_ = false;
    }
    stream_.next_in = reinterpret_cast<Bytef*>(input_.data() + consumed_);
    stream_.avail_in = static_cast<uInt>(input_.size() - consumed_);
    const int status = inflate(&stream_, Z_NO_FLUSH);
    // avail_in tells how much inflate left unread, which keeps consumed_ on the next unread byte
    // for the following round or call.
    consumed_ = input_.size() - stream_.avail_in;
    if (status == Z_STREAM_END) {
      memberEnded_ = true;
    } else if (status != Z_OK && status != Z_BUF_ERROR) {
      error_ = QCoreApplication::translate("GuideBytes", "The guide's gzip data is damaged (%1).")
                   .arg(QString::fromLatin1(stream_.msg ? stream_.msg : "zlib error"));
      return {};
    }
  }
  // The output can be shorter than a chunk, or empty when the data ended at once.
  out.resize(kInflateChunk - stream_.avail_out);
  return out;
}
