// Matching runs on the text of one file line at a time, the pieces of a long line
// joined, and keeps the document's own find rules: a non-breaking space counts as
// a space, a whole word has no letter or digit beside it, and a regular
// expression never spans a line end. A match over a piece boundary is then found
// like any other and selected across the blocks it covers.
#include "preview/TextSearch.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <vector>

namespace {

// One file line: its text and, for each block it is held in, where that block
// starts in the text and in the document.
struct Line {
  QString text;
  std::vector<int> pieceStarts;     // ascending, the first is 0
  std::vector<int> piecePositions;  // document position of each piece's first character

  // A start at a piece boundary lies in the later piece, an end in the earlier
  // one, so a selection never takes in a separator it does not need.
  int startPosition(int at) const {
    const auto piece = std::upper_bound(pieceStarts.begin(), pieceStarts.end(), at) - pieceStarts.begin() - 1;
    return piecePositions[piece] + at - pieceStarts[piece];
  }
  int endPosition(int at) const {
    auto piece = std::lower_bound(pieceStarts.begin(), pieceStarts.end(), at) - pieceStarts.begin() - 1;
    if (piece < 0) piece = 0;
    return piecePositions[piece] + at - pieceStarts[piece];
  }
};

// Reads the line that starts at block and leaves block at the first block after it.
Line readLine(QTextBlock& block, const ContinuesLine& continuesLine) {
  Line line;
  do {
    line.pieceStarts.push_back(int(line.text.size()));
    line.piecePositions.push_back(block.position());
    line.text += block.text();
    block = block.next();
  } while (block.isValid() && continuesLine && continuesLine(block.blockNumber()));
  line.text.replace(QChar::Nbsp, u' ');
  return line;
}

bool isWholeWord(const QString& text, qsizetype start, qsizetype end) {
  return (start == 0 || !text.at(start - 1).isLetterOrNumber()) && (end == text.size() || !text.at(end).isLetterOrNumber());
}

class Finder {
public:
  Finder(const TextSearchQuery& query, const QRegularExpression& expression)
      : _query(query), _expression(expression),
        _sensitivity(query.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive) {}

  // The first match in text at or after from, as start and length; false if none.
  bool next(const QString& text, qsizetype from, qsizetype& start, qsizetype& length) const {
    while (from <= text.size()) {
      if (_query.regularExpression) {
        const QRegularExpressionMatch match = _expression.match(text, from);
        if (!match.hasMatch()) return false;
        start = match.capturedStart();
        length = match.capturedLength();
        return true;
      }
      start = text.indexOf(_query.text, from, _sensitivity);
      if (start < 0) return false;
      length = _query.text.size();
      if (!_query.wholeWord || isWholeWord(text, start, start + length)) return true;
      from = start + 1;
    }
    return false;
  }

private:
  const TextSearchQuery& _query;
  const QRegularExpression& _expression;
  Qt::CaseSensitivity _sensitivity;
};

}  // namespace

TextSearchResult searchDocument(const QTextDocument* document, const TextSearchQuery& query, int limit,
                                const ContinuesLine& continuesLine) {
  TextSearchResult result;
  if (!document || query.text.isEmpty()) return result;

  QRegularExpression expression;
  if (query.regularExpression) {
    const QString pattern = query.wholeWord ? QString::fromLatin1(wholeWordPattern).arg(query.text) : query.text;
    expression.setPattern(pattern);
    expression.setPatternOptions(query.matchCase ? QRegularExpression::NoPatternOption
                                                 : QRegularExpression::CaseInsensitiveOption);
    if (!expression.isValid()) {
      result.status = TextSearchResult::InvalidPattern;
      result.patternError = expression.errorString();
      return result;
    }
  }

  const Finder finder(query, expression);
  auto* editable = const_cast<QTextDocument*>(document);
  // Collects up to one match past the limit, which only sets the probe: empty
  // matches are stepped over, and the next try starts where a match ended, so
  // no two matches overlap.
  bool beyond = false;
  for (QTextBlock block = document->begin(); block.isValid() && !beyond;) {
    const Line line = readLine(block, continuesLine);
    qsizetype from = 0;
    qsizetype start = 0;
    qsizetype length = 0;
    while (finder.next(line.text, from, start, length)) {
      if (length == 0) {
        const bool pair = start + 1 < line.text.size() && line.text.at(start).isHighSurrogate() &&
                          line.text.at(start + 1).isLowSurrogate();
        from = start + (pair ? 2 : 1);
        continue;
      }
      if (result.matches.size() == limit) {
        beyond = true;
        break;
      }
      QTextCursor match(editable);
      match.setPosition(line.startPosition(int(start)));
      match.setPosition(line.endPosition(int(start + length)), QTextCursor::KeepAnchor);
      result.matches.append(match);
      from = start + length;
    }
  }
  result.moreThanLimit = beyond;
  result.status = result.matches.isEmpty() ? TextSearchResult::NoResults : TextSearchResult::Found;
  return result;
}
