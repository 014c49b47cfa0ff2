// A colour theme of the syntax layer: editor colours by role and one text colour
// per style, read from the embedded theme files. Colours are ARGB values; a role or
// style the theme leaves out reads as 0, which callers take as "not defined".
#pragma once

#include <QRgb>
#include <QSharedDataPointer>
#include <QString>

namespace syntax {

class ThemeData;

class Theme {
public:
  enum EditorColorRole {
    BackgroundColor,
    TextSelection,
    CurrentLine,
    SearchHighlight,
    IconBorder,
    LineNumbers,
    CurrentLineNumber,
    EditorColorRoleCount
  };

  enum TextStyle {
    Normal,
    Keyword,
    DataType,
    DecVal,
    Float,
    String,
    Char,
    Comment,
    Preprocessor,
    Function,
    Operator,
    Others,
    TextStyleCount
  };

  Theme();
  Theme(const Theme& other);
  Theme& operator=(const Theme& other);
  ~Theme();

  bool isValid() const;
  QString name() const;
  bool isDark() const;
  QRgb editorColor(EditorColorRole role) const;
  QRgb textColor(TextStyle style) const;

  // Reads a theme file; an unreadable or malformed file gives an invalid theme.
  static Theme fromFile(const QString& path);
  static TextStyle styleForName(const QString& name, bool* ok = nullptr);

private:
  explicit Theme(ThemeData* data);
  QSharedDataPointer<ThemeData> d;
};

}  // namespace syntax
