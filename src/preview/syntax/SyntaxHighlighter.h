// Colours a text document by one syntax definition and one theme, block by block.
// Constructs that run over line ends (block comments, multi-line strings, open tags,
// continued preprocessor lines) are carried in the block state; keep its encoding in
// step with SyntaxHighlighter.cpp.
#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

#include "preview/syntax/Definition.h"
#include "preview/syntax/Theme.h"

namespace syntax {

class DefinitionData;

class SyntaxHighlighter : public QSyntaxHighlighter {
  Q_OBJECT
public:
  explicit SyntaxHighlighter(QTextDocument* document);
  explicit SyntaxHighlighter(QObject* parent = nullptr);
  ~SyntaxHighlighter() override;

  Definition definition() const { return _definition; }
  Theme theme() const { return _theme; }

  // Colours the document again when the definition changes; an invalid
  // definition turns colouring off.
  void setDefinition(const Definition& definition);
  // Takes the theme's colours for the next highlighting pass (rehighlight applies it).
  void setTheme(const Theme& theme);

protected:
  void highlightBlock(const QString& text) override;

private:
  void applyFormat(int start, int length, Theme::TextStyle style);
  int scanTagBody(const QString& text, int pos);

  Definition _definition;
  Theme _theme;
  QTextCharFormat _formats[Theme::TextStyleCount];
  bool _hasFormat[Theme::TextStyleCount] = {};
};

}  // namespace syntax
