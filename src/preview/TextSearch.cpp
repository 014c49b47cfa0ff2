// Collecting walks the document with its own find, so the document's notion of a
// whole word and of a block (regular expressions never span line ends) holds.
#include "preview/TextSearch.h"

#include <QRegularExpression>
#include <QTextDocument>

namespace {

class Finder {
public:
  Finder(const QTextDocument* document, const TextSearchQuery& query, const QRegularExpression& expression)
      : _document(document), _query(query), _expression(expression) {
    if (query.matchCase) _flags |= QTextDocument::FindCaseSensitively;
    if (query.wholeWord && !query.regularExpression) _flags |= QTextDocument::FindWholeWords;
  }

  QTextCursor next(const QTextCursor& from) const {
    return _query.regularExpression ? _document->find(_expression, from, _flags)
                                    : _document->find(_query.text, from, _flags);
  }

private:
  const QTextDocument* _document;
  const TextSearchQuery& _query;
  const QRegularExpression& _expression;
  QTextDocument::FindFlags _flags;
};

}  // namespace

TextSearchResult searchDocument(const QTextDocument* document, const TextSearchQuery& query, int limit) {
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

  const Finder finder(document, query, expression);
  QTextCursor cursor(const_cast<QTextDocument*>(document));
  int lastEnd = -1;
  // The next match that is not empty and ends past the last accepted one; null
  // at the end of the document. The cursor is left where the next try starts.
  auto nextAccepted = [&]() -> QTextCursor {
    for (;;) {
      const QTextCursor match = finder.next(cursor);
      if (match.isNull()) return match;
      cursor = match;
      if (match.selectionEnd() > lastEnd && match.selectionStart() != match.selectionEnd()) return match;
      cursor.setPosition(match.selectionEnd());
      if (!cursor.movePosition(QTextCursor::NextCharacter)) return QTextCursor();
    }
  };
  while (result.matches.size() < limit) {
    const QTextCursor match = nextAccepted();
    if (match.isNull()) break;
    result.matches.append(match);
    lastEnd = match.selectionEnd();
  }
  // Only a match that would have been collected counts as one beyond the limit.
  if (result.matches.size() == limit) result.moreThanLimit = !nextAccepted().isNull();
  result.status = result.matches.isEmpty() ? TextSearchResult::NoResults : TextSearchResult::Found;
  return result;
}
