// The scanner of the syntax layer: one pass over each block, first rule that
// matches at a position wins (patterns, block comments, line comments, strings,
// tags, numbers, words, operators). Block states: 0 nothing open; 1000 + i block
// comment i; 2000 + i multi-line string i; 3000 inside a tag; 4000 a preprocessor
// line continued with a backslash. On demand, the blocks before the ones shown
// are scanned for their state alone (no formats), then the shown ones coloured.
#include "preview/syntax/SyntaxHighlighter.h"

#include <QColor>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

#include "preview/syntax/DefinitionData.h"

namespace syntax {

namespace {

constexpr int commentState = 1000;
constexpr int stringState = 2000;
constexpr int tagState = 3000;
constexpr int preprocessorState = 4000;

bool startsAt(const QString& text, int pos, const QString& token) {
  return QStringView(text).mid(pos).startsWith(token);
}

bool isWordChar(QChar c, const QString& extra) {
  const ushort u = c.unicode();
  if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_') return true;
  if (u < 128) return !extra.isEmpty() && extra.contains(c);
  return c.isLetterOrNumber();
}

bool isWordStart(QChar c, const QString& extra) {
  return !c.isDigit() && isWordChar(c, extra);
}

// The position after the closing delimiter, or -1 when the line ends first.
int delimitedEnd(const QString& text, int pos, const DelimitedRule& rule) {
  const int n = text.size();
  const QChar first = rule.close.at(0);
  while (pos < n) {
    const QChar c = text.at(pos);
    if (!rule.escape.isNull() && c == rule.escape) {
      pos += 2;
      continue;
    }
    if (c == first && startsAt(text, pos, rule.close)) return pos + rule.close.size();
    ++pos;
  }
  return -1;
}

// A number's end: decimal, hexadecimal or floating, with digit separators and
// type suffixes taken along.
int numberEnd(const QString& text, int pos, bool* isFloat) {
  const int n = text.size();
  *isFloat = false;
  auto digit = [&](int i) { return i < n && (text.at(i).isDigit() || text.at(i) == u'_' || text.at(i) == u'\''); };
  if (text.at(pos) == u'0' && pos + 1 < n && (text.at(pos + 1) == u'x' || text.at(pos + 1) == u'X')) {
    pos += 2;
    while (pos < n && (isxdigit(text.at(pos).toLatin1()) || text.at(pos) == u'_' || text.at(pos) == u'\'')) ++pos;
  } else {
    while (digit(pos)) ++pos;
    if (pos < n && text.at(pos) == u'.' && !(pos + 1 < n && text.at(pos + 1) == u'.')) {
      *isFloat = true;
      ++pos;
      while (digit(pos)) ++pos;
    }
    if (pos < n && (text.at(pos) == u'e' || text.at(pos) == u'E')) {
      int exponent = pos + 1;
      if (exponent < n && (text.at(exponent) == u'+' || text.at(exponent) == u'-')) ++exponent;
      if (exponent < n && text.at(exponent).isDigit()) {
        *isFloat = true;
        pos = exponent;
        while (digit(pos)) ++pos;
      }
    }
  }
  while (pos < n && text.at(pos).isLetterOrNumber()) ++pos;
  return pos;
}

// Whether a line that starts with nothing open may leave something open: only a
// block comment, a multi-line string, a tag or a continued preprocessor line can,
// and each needs its opening token on the line.
bool mayLeaveOpen(const DefinitionData& d, const QString& text) {
  for (const DelimitedRule& rule : d.blockComments)
    if (text.contains(rule.open)) return true;
  for (const DelimitedRule& rule : d.strings)
    if (rule.multiline && text.contains(rule.open)) return true;
  if (d.tags && text.contains(u'<')) return true;
  return !d.preprocessor.isEmpty() && text.endsWith(u'\\');
}

}  // namespace

SyntaxHighlighter::SyntaxHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {}
SyntaxHighlighter::SyntaxHighlighter(QObject* parent) : QSyntaxHighlighter(parent) {}
SyntaxHighlighter::~SyntaxHighlighter() {
  // The base class lets go of the document in its own destructor, and that edit
  // fires contentsChange: the on-demand handler must not run on what is left of
  // this object by then.
  if (QTextDocument* doc = document()) disconnect(doc, &QTextDocument::contentsChange, this, nullptr);
}

void SyntaxHighlighter::setDefinition(const Definition& definition) {
  if (definition == _definition) return;
  _definition = definition;
  if (_onDemand) {
    _knownStates = 0;
    forgetColours();
  } else {
    rehighlight();
  }
}

void SyntaxHighlighter::setOnDemand(bool on) {
  if (on == _onDemand || !document()) return;
  _onDemand = on;
  QTextDocument* doc = document();
  // The base class colours every changed block at once; on demand a change only
  // marks where the known states end.
  disconnect(doc, &QTextDocument::contentsChange, this, nullptr);
  if (on) {
    connect(doc, &QTextDocument::contentsChange, this, [this](int position, int, int) {
      if (!_colouring) forgetFrom(position);
    });
    _knownStates = 0;
    forgetColours();
  } else {
    connect(doc, SIGNAL(contentsChange(int,int,int)), this, SLOT(_q_reformatBlocks(int,int,int)));
    rehighlight();
  }
}

void SyntaxHighlighter::forgetFrom(int position) {
  const QTextBlock block = document()->findBlock(position);
  const int number = block.isValid() ? block.blockNumber() : document()->blockCount();
  _knownStates = qMin(_knownStates, number);
  if (int(_coloured.size()) > number) _coloured.resize(size_t(number));
}

// Blocks coloured before keep their old formats until they are shown again.
void SyntaxHighlighter::forgetColours() { _coloured.clear(); }

int SyntaxHighlighter::colouredBlockCount() const {
  return int(std::count(_coloured.begin(), _coloured.end(), true));
}

int SyntaxHighlighter::previousState() const {
  return _stateBlock.isValid() ? _stateBlock.previous().userState() : previousBlockState();
}

void SyntaxHighlighter::setState(int state) {
  if (_stateBlock.isValid())
    _stateBlock.setUserState(state);
  else
    setCurrentBlockState(state);
}

// Sets the user state of every block before blockNumber by scanning without formats:
// a block's layout is never touched here.
void SyntaxHighlighter::scanStatesUpTo(int blockNumber) {
  if (_knownStates >= blockNumber) return;
  const DefinitionData* d = _definition.data();
  QTextBlock block = document()->findBlockByNumber(_knownStates);
  while (block.isValid() && _knownStates < blockNumber) {
    const QString text = block.text();
    if (!d) {
      block.setUserState(-1);
    } else if (block.previous().userState() <= 0 && !mayLeaveOpen(*d, text)) {
      block.setUserState(0);  // what the full scan would find, at a fraction of its cost
    } else {
      _stateBlock = block;
      highlightBlock(text);
      _stateBlock = QTextBlock();
    }
    block = block.next();
    ++_knownStates;
  }
}

bool SyntaxHighlighter::colourBlocks(const QTextBlock& first, const QTextBlock& last) {
  if (!_onDemand || !first.isValid() || first.document() != document()) return false;
  const int lastNumber = last.isValid() ? last.blockNumber() : first.blockNumber();
  if (lastNumber < first.blockNumber()) return false;
  // Every block to colour gets its state first, so that the base class, finding the
  // state unchanged, stops at the block's end instead of running on to the end.
  scanStatesUpTo(lastNumber + 1);
  if (int(_coloured.size()) <= lastNumber) _coloured.resize(size_t(lastNumber) + 1, false);
  bool changed = false;
  _colouring = true;
  QTextCursor batch(document());
  batch.beginEditBlock();  // one layout update for the whole range
  for (QTextBlock block = first; block.isValid() && block.blockNumber() <= lastNumber; block = block.next()) {
    if (_coloured[size_t(block.blockNumber())]) continue;
    rehighlightBlock(block);
    _coloured[size_t(block.blockNumber())] = true;
    changed = true;
  }
  batch.endEditBlock();
  _colouring = false;
  return changed;
}

void SyntaxHighlighter::setTheme(const Theme& theme) {
  _theme = theme;
  if (_onDemand) forgetColours();
  for (int i = 0; i < Theme::TextStyleCount; ++i) {
    const QRgb rgb = theme.textColor(Theme::TextStyle(i));
    _formats[i] = QTextCharFormat();
    _hasFormat[i] = rgb != 0 && i != Theme::Normal;
    if (_hasFormat[i]) _formats[i].setForeground(QColor::fromRgba(rgb));
  }
}

void SyntaxHighlighter::applyFormat(int start, int length, Theme::TextStyle style) {
  if (_stateBlock.isValid()) return;
  if (length > 0 && _hasFormat[style]) setFormat(start, length, _formats[style]);
}

// Attributes, values and the closing '>' of a tag; the position after the tag,
// or -1 when the line ends inside it.
int SyntaxHighlighter::scanTagBody(const QString& text, int pos) {
  const DefinitionData* d = _definition.data();
  const int n = text.size();
  while (pos < n) {
    const QChar c = text.at(pos);
    if (c == u'>') {
      applyFormat(pos, 1, Theme::Keyword);
      return pos + 1;
    }
    if (c == u'/' && pos + 1 < n && text.at(pos + 1) == u'>') {
      applyFormat(pos, 2, Theme::Keyword);
      return pos + 2;
    }
    if (c == u'"' || c == u'\'') {
      const int close = text.indexOf(c, pos + 1);
      const int end = close < 0 ? n : close + 1;
      applyFormat(pos, end - pos, Theme::String);
      pos = end;
      continue;
    }
    if (c == u'=') {
      applyFormat(pos, 1, Theme::Operator);
      ++pos;
      continue;
    }
    if (isWordStart(c, d->identifierChars)) {
      int end = pos + 1;
      while (end < n && isWordChar(text.at(end), d->identifierChars)) ++end;
      applyFormat(pos, end - pos, Theme::Others);
      pos = end;
      continue;
    }
    ++pos;
  }
  return -1;
}

void SyntaxHighlighter::highlightBlock(const QString& text) {
  const DefinitionData* d = _definition.data();
  if (!d) return;
  const int n = text.size();
  int state = qMax(previousState(), 0);
  int pos = 0;

  // Constructs left open by the previous block.
  if (state >= commentState && state < commentState + d->blockComments.size()) {
    const DelimitedRule& rule = d->blockComments.at(state - commentState);
    const int close = text.indexOf(rule.close);
    if (close < 0) {
      applyFormat(0, n, rule.style);
      setState(state);
      return;
    }
    pos = close + rule.close.size();
    applyFormat(0, pos, rule.style);
  } else if (state >= stringState && state < stringState + d->strings.size()) {
    const DelimitedRule& rule = d->strings.at(state - stringState);
    const int end = delimitedEnd(text, 0, rule);
    if (end < 0) {
      applyFormat(0, n, rule.style);
      setState(state);
      return;
    }
    applyFormat(0, end, rule.style);
    pos = end;
  } else if (state == tagState && d->tags) {
    const int end = scanTagBody(text, 0);
    if (end < 0) {
      setState(state);
      return;
    }
    pos = end;
  } else if (state == preprocessorState && !d->preprocessor.isEmpty()) {
    applyFormat(0, n, Theme::Preprocessor);
    setState(text.endsWith(u'\\') ? preprocessorState : 0);
    return;
  }
  state = 0;

  bool lineStart = pos == 0;
  int operatorStart = -1;
  auto flushOperators = [&](int end) {
    if (operatorStart >= 0) applyFormat(operatorStart, end - operatorStart, Theme::Operator);
    operatorStart = -1;
  };

  while (pos < n) {
    const QChar c = text.at(pos);
    if (c.isSpace()) {
      flushOperators(pos);
      ++pos;
      continue;
    }
    const bool atLineStart = lineStart;
    lineStart = false;

    if (atLineStart && !d->preprocessor.isEmpty() && startsAt(text, pos, d->preprocessor)) {
      applyFormat(pos, n - pos, Theme::Preprocessor);
      if (text.endsWith(u'\\')) state = preprocessorState;
      break;
    }

    bool matched = false;
    for (const PatternRule& rule : d->patterns) {
      if (rule.lineStart && !atLineStart) continue;
      const QRegularExpressionMatch match =
          rule.regex.match(text, pos, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
      if (match.hasMatch() && match.capturedLength() > 0) {
        flushOperators(pos);
        applyFormat(pos, match.capturedLength(), rule.style);
        pos += match.capturedLength();
        matched = true;
        break;
      }
    }
    if (matched) continue;

    for (int i = 0; i < d->blockComments.size() && !matched; ++i) {
      const DelimitedRule& rule = d->blockComments.at(i);
      if (c != rule.open.at(0) || !startsAt(text, pos, rule.open)) continue;
      flushOperators(pos);
      const int close = text.indexOf(rule.close, pos + rule.open.size());
      const int end = close < 0 ? n : close + rule.close.size();
      applyFormat(pos, end - pos, rule.style);
      if (close < 0) state = commentState + i;
      pos = end;
      matched = true;
    }
    if (matched) continue;

    for (const QString& marker : d->lineComments) {
      if (c == marker.at(0) && startsAt(text, pos, marker)) {
        flushOperators(pos);
        applyFormat(pos, n - pos, Theme::Comment);
        pos = n;
        matched = true;
        break;
      }
    }
    if (matched) break;

    for (int i = 0; i < d->strings.size() && !matched; ++i) {
      const DelimitedRule& rule = d->strings.at(i);
      if (c != rule.open.at(0) || !startsAt(text, pos, rule.open)) continue;
      flushOperators(pos);
      const int end = delimitedEnd(text, pos + rule.open.size(), rule);
      applyFormat(pos, (end < 0 ? n : end) - pos, rule.style);
      if (end < 0 && rule.multiline) state = stringState + i;
      pos = end < 0 ? n : end;
      matched = true;
    }
    if (matched) continue;

    if (d->tags && c == u'<' && pos + 1 < n &&
        (text.at(pos + 1).isLetter() || text.at(pos + 1) == u'/' || text.at(pos + 1) == u'!' ||
         text.at(pos + 1) == u'?')) {
      flushOperators(pos);
      int end = pos + 2;
      while (end < n && isWordChar(text.at(end), d->identifierChars)) ++end;
      applyFormat(pos, end - pos, Theme::Keyword);
      const int after = scanTagBody(text, end);
      if (after < 0) {
        state = tagState;
        break;
      }
      pos = after;
      continue;
    }
    if (d->tags && c == u'&') {
      const int semicolon = text.indexOf(u';', pos + 1);
      if (semicolon > pos + 1 && semicolon - pos <= 12) {
        flushOperators(pos);
        applyFormat(pos, semicolon + 1 - pos, Theme::Char);
        pos = semicolon + 1;
        continue;
      }
    }

    if (d->numbers && (c.isDigit() || (c == u'.' && pos + 1 < n && text.at(pos + 1).isDigit()))) {
      flushOperators(pos);
      bool isFloat = false;
      const int end = numberEnd(text, pos, &isFloat);
      applyFormat(pos, end - pos, isFloat ? Theme::Float : Theme::DecVal);
      pos = end;
      continue;
    }

    if (isWordStart(c, d->identifierChars)) {
      flushOperators(pos);
      int end = pos + 1;
      while (end < n && isWordChar(text.at(end), d->identifierChars)) ++end;
      // A view on the block's own characters: no copy for the lookup.
      const QString word = QString::fromRawData(text.constData() + pos, end - pos);
      auto found = d->caseSensitive ? d->keywords.constFind(word) : d->keywords.constFind(word.toLower());
      if (found != d->keywords.constEnd()) {
        applyFormat(pos, end - pos, found.value());
      } else if (d->functions) {
        int next = end;
        while (next < n && text.at(next) == u' ') ++next;
        if (next < n && text.at(next) == u'(') applyFormat(pos, end - pos, Theme::Function);
      }
      pos = end;
      continue;
    }

    if (!d->operators.isEmpty() && d->operators.contains(c)) {
      if (operatorStart < 0) operatorStart = pos;
      ++pos;
      continue;
    }
    flushOperators(pos);
    ++pos;
  }
  flushOperators(qMin(pos, n));
  setState(state);
}

}  // namespace syntax
