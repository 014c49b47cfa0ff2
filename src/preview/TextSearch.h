// The whole-document search of the text view: every match of a query in document
// order, at most a limit of them, with a probe for one more. Rule: empty matches
// and matches that do not reach past the last accepted one are never collected,
// so a pattern such as "a*" cannot loop or report overlapping hits.
#pragma once

#include <QList>
#include <QString>
#include <QTextCursor>

#include <functional>

class QTextDocument;

struct TextSearchQuery {
  QString text;               // exactly as typed
  bool matchCase = false;
  bool wholeWord = false;
  bool regularExpression = false;
};

struct TextSearchResult {
  enum Status { Empty = 0, InvalidPattern = 1, NoResults = 2, Found = 3 };
  Status status = Empty;
  QList<QTextCursor> matches;  // each cursor's selection is one match
  bool moreThanLimit = false;  // a match beyond the limit exists
  QString patternError;        // the expression engine's own words
};

constexpr int textSearchLimit = 2000;
// The whole-word wrapper around a regular expression.
inline constexpr const char* wholeWordPattern = "\\b(?:%1)\\b";

// Whether a block of the document carries on the line of the block before it (a
// long line held in pieces); such blocks are searched as one line with the ones
// before them. Without it every block is a line of its own.
using ContinuesLine = std::function<bool(int blockNumber)>;

TextSearchResult searchDocument(const QTextDocument* document, const TextSearchQuery& query,
                                int limit = textSearchLimit, const ContinuesLine& continuesLine = {});
