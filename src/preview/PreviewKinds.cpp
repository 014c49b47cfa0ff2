// The extension sets of the previews. "svg", "ts" and "sub" are text on purpose:
// an SVG opens as its source, not as an image.
#include "preview/PreviewKinds.h"

#include <QFileInfo>
#include <QSet>

namespace {

// Built on the first call and kept. Lookups are exact, so callers must lower-case first. Entries
// such as "gitignore" match a name that starts with a dot, since the suffix of ".gitignore" is
// "gitignore"; a bare "Makefile" has no suffix and matches nothing.
const QSet<QString>& textExtensions() {
  static const QSet<QString> set = {
      "txt", "text", "log", "md", "markdown", "csv", "tsv", "json", "xml", "html", "htm", "css", "js", "ts",
      "tsx", "jsx", "c", "cc", "cpp", "cxx", "h", "hh", "hpp", "hxx", "inl", "java", "kt", "kts", "py", "rb",
      "go", "rs", "php", "sh", "bash", "zsh", "bat", "cmd", "ps1", "cmake", "make", "makefile", "ini", "cfg",
      "conf", "config", "yaml", "yml", "toml", "sql", "rtf", "tex", "svg", "srt", "sub", "err", "nfo", "asc",
      "lst", "readme", "gitignore", "dockerfile", "properties", "gradle", "plist", "diff", "patch"};
  return set;
}

const QSet<QString>& imageExtensions() {
  static const QSet<QString> set = {"png", "jpg", "jpeg", "jpe", "jfif", "gif", "bmp", "wbmp",
                                    "webp", "tif", "tiff", "ico", "icns", "xbm", "xpm", "pbm",
                                    "pgm", "ppm", "pnm", "tga", "dds", "heic", "heif", "avif"};
  return set;
}

const QSet<QString>& audioExtensions() {
  static const QSet<QString> set = {"mp3", "wav", "ogg", "oga", "flac", "m4a", "aac", "wma", "opus", "aiff", "aif"};
  return set;
}

const QSet<QString>& videoExtensions() {
  static const QSet<QString> set = {"mp4", "m4v", "mkv", "webm", "avi", "mov", "wmv",
                                    "flv", "mpg", "mpeg", "m2ts", "3gp", "ogv", "vob"};
  return set;
}

// Takes what follows the last dot, so "notes.txt.PNG" gives "png", and a name without a dot gives
// an empty string.
QString suffixOf(const QString& fileName) { return QFileInfo(fileName).suffix().toLower(); }

}  // namespace

// Expects the suffix without its dot, in any case: "PNG" gives Image, ".png" gives None.
PreviewKind classifyPreviewSuffix(const QString& suffix) {
  const QString lower = suffix.toLower();
  if (lower.isEmpty()) return PreviewKind::None;
  if (textExtensions().contains(lower)) return PreviewKind::Text;
  if (imageExtensions().contains(lower)) return PreviewKind::Image;
  // One player serves both sets, so they share a kind here; fileKindOf() keeps them apart.
  if (videoExtensions().contains(lower) || audioExtensions().contains(lower)) return PreviewKind::Media;
  return PreviewKind::None;
}

PreviewKind classifyPreviewName(const QString& fileName) { return classifyPreviewSuffix(QFileInfo(fileName).suffix()); }

// Uses the same sets as classifyPreviewSuffix() but with a finer answer: "clip.MP4" is Video here
// and Media there. A new extension added to a set therefore reaches both functions.
FileKind fileKindOf(const QString& fileName) {
  const QString suffix = suffixOf(fileName);
  if (suffix.isEmpty()) return FileKind::None;
  if (textExtensions().contains(suffix)) return FileKind::Text;
  if (imageExtensions().contains(suffix)) return FileKind::Image;
  if (audioExtensions().contains(suffix)) return FileKind::Audio;
  if (videoExtensions().contains(suffix)) return FileKind::Video;
  return FileKind::None;
}

// An empty suffix answers false, as no set holds an empty entry.
bool isTextSuffix(const QString& suffix) { return textExtensions().contains(suffix.toLower()); }
bool isImageSuffix(const QString& suffix) { return imageExtensions().contains(suffix.toLower()); }
