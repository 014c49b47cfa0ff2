// The rules of one syntax definition as the highlighter scans them. Shared by value
// between Definition copies and never changed after loading, so a highlighter may
// keep a reference while the repository lives.
#pragma once

#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QSharedData>
#include <QString>
#include <QStringList>

#include "preview/syntax/Theme.h"

namespace syntax {

struct DelimitedRule {
  QString open;
  QString close;
  QChar escape;             // null: no escapes
  bool multiline = false;   // may run on over line ends
  Theme::TextStyle style = Theme::String;
};

struct PatternRule {
  QRegularExpression regex;  // matched anchored at the scan position
  Theme::TextStyle style = Theme::Others;
  bool lineStart = false;    // only at the first non-blank character of a line
};

class DefinitionData : public QSharedData {
public:
  QString name;
  QString section;
  QStringList extensions;
  QList<QRegularExpression> globs;  // the extensions, compiled, ignoring case
  int priority = 0;
  bool hidden = false;

  bool caseSensitive = true;
  QHash<QString, Theme::TextStyle> keywords;  // lower case when not caseSensitive
  QStringList lineComments;
  QList<DelimitedRule> blockComments;
  QList<DelimitedRule> strings;
  QList<PatternRule> patterns;
  QString preprocessor;      // prefix of a preprocessor line, after leading blanks
  QString identifierChars;   // besides letters, digits and '_'
  QString operators;
  bool numbers = false;
  bool functions = false;    // an identifier before '(' is a function
  bool tags = false;         // markup: <name attr="value"> and &entities;
};

}  // namespace syntax
