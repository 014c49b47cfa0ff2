// Loading and lookups of the embedded syntax definitions and themes. The order of
// definitions() is what the syntax list shows: keep it stable (section, then name).
#include "preview/syntax/Repository.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include "preview/syntax/DefinitionData.h"

namespace syntax {

// Loads the JSON definitions and themes below the folder once and answers lookups by walking the
// two lists. A file that yields an invalid definition or theme is skipped. Definitions are then
// sorted, and that order also settles file-name lookups, where the earlier of two equal priorities
// wins. Themes stay in file-name order, and the first of the wanted lightness is the default.
Repository::Repository(const QString& folder) {
  const QDir definitionDir(folder + QStringLiteral("/definitions"));
  for (const QString& entry : definitionDir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
    const Definition definition = Definition::fromFile(definitionDir.filePath(entry));
    if (definition.isValid()) _definitions.append(definition);
  }
  std::stable_sort(_definitions.begin(), _definitions.end(), [](const Definition& a, const Definition& b) {
    // Translated here, at load: a translator installed later does not reorder the list.
    const int bySection = QString::localeAwareCompare(a.translatedSection(), b.translatedSection());
    if (bySection != 0) return bySection < 0;
    return QString::compare(a.name(), b.name(), Qt::CaseInsensitive) < 0;
  });

  const QDir themeDir(folder + QStringLiteral("/themes"));
  for (const QString& entry : themeDir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
    const Theme theme = Theme::fromFile(themeDir.filePath(entry));
    if (theme.isValid()) _themes.append(theme);
  }
}

QList<Definition> Repository::definitions() const { return _definitions; }

Definition Repository::definitionForName(const QString& name) const {
  for (const Definition& definition : _definitions) {
    if (definition.name().compare(name, Qt::CaseInsensitive) == 0) return definition;
  }
  return Definition();
}

Definition Repository::definitionForFileName(const QString& fileName) const {
  const QString name = QFileInfo(fileName).fileName();
  if (name.isEmpty()) return Definition();
  Definition best;
  for (const Definition& definition : _definitions) {
    // Only a strictly higher priority can replace a match: of matching definitions with priorities
    // 0, 5 and 5, the second is returned.
    if (best.isValid() && definition.priority() <= best.priority()) continue;
    for (const QRegularExpression& glob : definition.data()->globs) {
      if (glob.match(name).hasMatch()) {
        best = definition;
        break;
      }
    }
  }
  return best;
}

// Gives an invalid theme when none of the wanted lightness was loaded; it does not fall back to
// the other kind.
Theme Repository::defaultTheme(DefaultTheme kind) const {
  const bool dark = kind == DarkTheme;
  for (const Theme& theme : _themes) {
    if (theme.isDark() == dark) return theme;
  }
  return Theme();
}

Theme Repository::themeForPalette(const QPalette& palette) const {
  const bool dark = palette.color(QPalette::Base).lightness() < 128;
  return defaultTheme(dark ? DarkTheme : LightTheme);
}

}  // namespace syntax
