// The video track's codec of an MP4/QuickTime or Matroska/WebM file, from its
// header boxes or elements. Rule: never more than the bounds below is read, and
// every length the file gives is checked against what was read.
#include "preview/VideoTrackCodec.h"

#include <QIODevice>

#include "core/UiHelpers.h"

namespace {

// The movie box of a long file is a small share of it; the tracks of a
// Matroska file come before its clusters.
constexpr qint64 maxMovieBox = 16 * 1024 * 1024;
constexpr qint64 matroskaHead = 1024 * 1024;

quint64 bigEndian(const QByteArray& bytes, qsizetype at, int count) {
  quint64 value = 0;
  for (int i = 0; i < count; ++i) value = value << 8 | quint8(bytes.at(at + i));
  return value;
}

QString codecName(const QByteArray& code) {
  static const struct {
    const char* code;
    const char* name;
  } known[] = {{"av01", "AV1"},   {"avc1", "H.264"}, {"avc3", "H.264"}, {"hvc1", "HEVC"},
               {"hev1", "HEVC"},  {"vp09", "VP9"},   {"vp08", "VP8"},   {"mp4v", "MPEG-4"},
               {"V_AV1", "AV1"},  {"V_VP9", "VP9"},  {"V_VP8", "VP8"},  {"V_MPEG4/ISO/AVC", "H.264"},
               {"V_MPEGH/ISO/HEVC", "HEVC"}, {"V_THEORA", "Theora"}, {"V_MPEG2", "MPEG-2"}};
  for (const auto& entry : known)
    if (code == entry.code) return QString::fromLatin1(entry.name);
  return visibleName(QString::fromLatin1(code));
}

// The boxes directly inside bytes[from, to): (type, body start, body end).
template <typename Visit>
void eachBox(const QByteArray& bytes, qsizetype from, qsizetype to, Visit visit) {
  for (qsizetype at = from; at + 8 <= to;) {
    qint64 size = qint64(bigEndian(bytes, at, 4));
    qsizetype header = 8;
    if (size == 1) {
      if (at + 16 > to) return;
      size = qint64(bigEndian(bytes, at + 8, 8));
      header = 16;
    } else if (size == 0) {
      size = to - at;
    }
    if (size < header || size > to - at) return;
    visit(bytes.mid(at + 4, 4), at + header, at + qsizetype(size));
    at += qsizetype(size);
  }
}

// The sample entry code of the first track of the movie box whose handler is video.
QString movieVideoCodec(const QByteArray& movie) {
  QString found;
  eachBox(movie, 0, movie.size(), [&](const QByteArray& type, qsizetype begin, qsizetype end) {
    if (type != "trak" || !found.isEmpty()) return;
    QByteArray handler, entry;
    // trak > mdia > (hdlr, minf > stbl > stsd)
    const auto walk = [&](auto& self, qsizetype from, qsizetype to) -> void {
      eachBox(movie, from, to, [&](const QByteArray& inner, qsizetype b, qsizetype e) {
        if (inner == "mdia" || inner == "minf" || inner == "stbl") self(self, b, e);
        if (inner == "hdlr" && e - b >= 12) handler = movie.mid(b + 8, 4);
        if (inner == "stsd" && e - b >= 16) entry = movie.mid(b + 12, 4);
      });
    };
    walk(walk, begin, end);
    if (handler == "vide" && entry.size() == 4) found = codecName(entry);
  });
  return found;
}

QString mp4VideoCodec(QIODevice* file) {
  const qint64 length = file->size();
  for (qint64 at = 0; at + 8 <= length;) {
    if (!file->seek(at)) return QString();
    const QByteArray head = file->read(16);
    if (head.size() < 8) return QString();
    qint64 size = qint64(bigEndian(head, 0, 4));
    qint64 header = 8;
    if (size == 1 && head.size() == 16) {
      size = qint64(bigEndian(head, 8, 8));
      header = 16;
    } else if (size == 0) {
      size = length - at;
    }
    if (size < header || size > length - at) return QString();
    if (head.mid(4, 4) == "moov") {
      if (size - header > maxMovieBox || !file->seek(at + header)) return QString();
      return movieVideoCodec(file->read(size - header));
    }
    at += size;
  }
  return QString();
}

// A CodecID element (0x86, a one-byte size) holding a video codec id ("V_...").
QString matroskaVideoCodec(QIODevice* file) {
  if (!file->seek(0)) return QString();
  const QByteArray head = file->read(matroskaHead);
  for (qsizetype at = head.indexOf("V_"); at >= 2; at = head.indexOf("V_", at + 1)) {
    const quint8 size = quint8(head.at(at - 1));
    if (quint8(head.at(at - 2)) != 0x86 || (size & 0x80) == 0) continue;
    const qsizetype count = size & 0x7f;
    if (count < 3 || at + count > head.size()) continue;
    return codecName(head.mid(at, count));
  }
  return QString();
}

}  // namespace

QString videoTrackCodec(QIODevice* file) {
  if (!file || !file->isOpen() || file->isSequential()) return QString();
  const qint64 start = file->pos();
  QString codec;
  if (file->seek(0)) {
    const QByteArray magic = file->read(12);
    if (magic.startsWith("\x1a\x45\xdf\xa3"))
      codec = matroskaVideoCodec(file);
    else if (magic.size() == 12 && (magic.mid(4, 4) == "ftyp" || magic.mid(4, 4) == "moov" ||
                                    magic.mid(4, 4) == "mdat" || magic.mid(4, 4) == "free"))
      codec = mp4VideoCodec(file);
  }
  file->seek(start);
  return codec;
}
