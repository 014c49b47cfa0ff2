// The syntax definitions and themes embedded in the application (":/syntax/..."),
// loaded once when the repository is built. Lookups never touch the disk; the
// repository must outlive every highlighter that uses its definitions.
#pragma once

#include <QList>
#include <QPalette>
#include <QString>

#include "preview/syntax/Definition.h"
#include "preview/syntax/Theme.h"

namespace syntax {

class Repository {
public:
  enum DefaultTheme { LightTheme, DarkTheme };

  // Reads the definitions and themes below the given resource folder, which holds
  // "definitions" and "themes" folders of JSON files.
  explicit Repository(const QString& folder = QStringLiteral(":/syntax"));

  // Sorted by translated section, then by name.
  QList<Definition> definitions() const;
  // Case-insensitive; an invalid definition when there is none.
  Definition definitionForName(const QString& name) const;
  // The definition whose glob matches the file name (path parts are ignored), the
  // highest priority first; an invalid definition when none matches.
  Definition definitionForFileName(const QString& fileName) const;

  QList<Theme> themes() const { return _themes; }
  Theme defaultTheme(DefaultTheme kind = LightTheme) const;
  // The light or the dark default, after the lightness of the palette's Base colour.
  Theme themeForPalette(const QPalette& palette) const;

private:
  QList<Definition> _definitions;
  QList<Theme> _themes;
};

}  // namespace syntax
