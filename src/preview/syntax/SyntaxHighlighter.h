// Colours a text document by one syntax definition and one theme, block by block.
// Constructs that run over line ends (block comments, multi-line strings, open tags,
// continued preprocessor lines) are carried in the block state; keep its encoding in
// step with SyntaxHighlighter.cpp. On demand, only the blocks a view asks for carry
// formats (each formatted block holds a text layout of its own): never colour the
// whole document there.
#pragma once

#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextCharFormat>

#include <vector>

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

  // On demand, changes of the text, the definition or the theme only forget what
  // was coloured, and colourBlocks colours what a view shows. The states of the
  // blocks before it are carried in the blocks' own user state, so a view of a
  // large document pays with formats only for the lines it has shown. Switch it
  // on while the document is empty.
  void setOnDemand(bool on);
  bool isOnDemand() const { return _onDemand; }
  // Colours the blocks from first to last (inclusive) that are not coloured yet;
  // true when a format changed. Outside the on-demand mode it does nothing.
  bool colourBlocks(const QTextBlock& first, const QTextBlock& last);
  // On demand: the blocks coloured for the current text, definition and theme.
  int colouredBlockCount() const;

protected:
  void highlightBlock(const QString& text) override;

private:
  void applyFormat(int start, int length, Theme::TextStyle style);
  int scanTagBody(const QString& text, int pos);
  int previousState() const;
  void setState(int state);
  void scanStatesUpTo(int blockNumber);
  void forgetFrom(int position);
  void forgetColours();

  Definition _definition;
  Theme _theme;
  QTextCharFormat _formats[Theme::TextStyleCount];
  bool _hasFormat[Theme::TextStyleCount] = {};

  bool _onDemand = false;
  bool _colouring = false;     // our own format changes come back as content changes
  QTextBlock _stateBlock;      // valid while only the state of this block is scanned
  int _knownStates = 0;        // leading blocks whose user state is right
  std::vector<bool> _coloured; // by block number
};

}  // namespace syntax
