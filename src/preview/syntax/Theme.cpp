// Theme files are JSON: {"name", "dark", "editor": {role: colour}, "text": {style: colour}}
// with colours as "#rrggbb" or "#aarrggbb". Unknown keys are ignored so that a theme
// file can carry more than this layer paints.
#include "preview/syntax/Theme.h"

#include <QColor>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace syntax {

// Zeroed arrays make 0 the value for "not given by the theme", which the getters pass on
// unchanged.
class ThemeData : public QSharedData {
public:
  QString name;
  bool dark = false;
  QRgb editor[Theme::EditorColorRoleCount] = {};
  QRgb text[Theme::TextStyleCount] = {};
};

namespace {

// The index is the enum value: entry i is the JSON key for editor[i]. A new or moved role needs
// the same change here.
const char* const roleNames[Theme::EditorColorRoleCount] = {
    "BackgroundColor", "TextSelection", "CurrentLine", "SearchHighlight",
    "IconBorder", "LineNumbers", "CurrentLineNumber"};

// Indexed by TextStyle in the same way, and also searched by styleForName.
const char* const styleNames[Theme::TextStyleCount] = {
    "Normal", "Keyword", "DataType", "DecVal", "Float", "String",
    "Char", "Comment", "Preprocessor", "Function", "Operator", "Others"};

// A missing key arrives as an empty string and ends as 0. Opaque black is 0xff000000, so "#000000"
// stays distinct from a missing colour.
QRgb colourValue(const QString& text) {
  const QColor colour = QColor::fromString(text);
  return colour.isValid() ? colour.rgba() : 0;
}

}  // namespace

Theme::Theme() = default;
Theme::Theme(ThemeData* data) : d(data) {}
Theme::Theme(const Theme& other) = default;
Theme& Theme::operator=(const Theme& other) = default;
Theme::~Theme() = default;

bool Theme::isValid() const { return d; }
QString Theme::name() const { return d ? d->name : QString(); }
bool Theme::isDark() const { return d && d->dark; }

QRgb Theme::editorColor(EditorColorRole role) const {
  if (!d || role < 0 || role >= EditorColorRoleCount) return 0;
  return d->editor[role];
}

QRgb Theme::textColor(TextStyle style) const {
  if (!d || style < 0 || style >= TextStyleCount) return 0;
  return d->text[style];
}

// The match is exact, including case. Normal is both a real result and the fallback, so only ok
// tells them apart; ok may be null.
Theme::TextStyle Theme::styleForName(const QString& name, bool* ok) {
  for (int i = 0; i < TextStyleCount; ++i) {
    if (name == QLatin1String(styleNames[i])) {
      if (ok) *ok = true;
      return TextStyle(i);
    }
  }
  if (ok) *ok = false;
  return Normal;
}

Theme Theme::fromFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return Theme();
  const QJsonDocument json = QJsonDocument::fromJson(file.readAll());
  const QJsonObject root = json.object();
  const QString name = root.value(QLatin1String("name")).toString();
  // Catches malformed JSON too: it parses to an empty object, which has no name.
  if (name.isEmpty()) return Theme();

  auto* data = new ThemeData;
  data->name = name;
  data->dark = root.value(QLatin1String("dark")).toBool();
  const QJsonObject editor = root.value(QLatin1String("editor")).toObject();
  // Loops over the known roles rather than the file's keys, so each entry is set.
  for (int i = 0; i < EditorColorRoleCount; ++i)
    data->editor[i] = colourValue(editor.value(QLatin1String(roleNames[i])).toString());
  const QJsonObject text = root.value(QLatin1String("text")).toObject();
  for (int i = 0; i < TextStyleCount; ++i)
    data->text[i] = colourValue(text.value(QLatin1String(styleNames[i])).toString());
  return Theme(data);
}

}  // namespace syntax
