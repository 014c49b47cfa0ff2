// Definition files are JSON (resources/syntax/definitions): name, section, globs and
// the rules of DefinitionData. A rule that names an unknown style or an invalid
// pattern is dropped, never the whole definition.
#include "preview/syntax/Definition.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "preview/syntax/DefinitionData.h"

namespace syntax {

namespace {

// Section names, so that the translation pass finds them.
[[maybe_unused]] const char* const sectionNames[] = {
    QT_TRANSLATE_NOOP("syntax::Definition", "Sources"),
    QT_TRANSLATE_NOOP("syntax::Definition", "Scripts"),
    QT_TRANSLATE_NOOP("syntax::Definition", "Markup"),
    QT_TRANSLATE_NOOP("syntax::Definition", "Configuration"),
    QT_TRANSLATE_NOOP("syntax::Definition", "Other"),
};

// A value that is missing or not an array gives an empty list, so a lone string in the JSON is not
// taken as a list of one.
QStringList stringList(const QJsonValue& value) {
  QStringList list;
  for (const QJsonValue& entry : value.toArray()) list.append(entry.toString());
  return list;
}

// A missing style is fine and takes the fallback; a style that is given but unknown returns false,
// which tells the caller to drop the rule.
bool readStyle(const QJsonObject& rule, Theme::TextStyle fallback, Theme::TextStyle* style) {
  const QJsonValue value = rule.value(QLatin1String("style"));
  if (value.isUndefined()) {
    *style = fallback;
    return true;
  }
  bool ok = false;
  *style = Theme::styleForName(value.toString(), &ok);
  return ok;
}

// The order of the file is kept and matters twice: the scanner takes the first rule that matches,
// so a longer opening such as three quotes must come before a single one, and a rule's index
// becomes part of the block state.
QList<DelimitedRule> delimitedRules(const QJsonValue& value, Theme::TextStyle fallback,
                                    bool multilineByDefault) {
  QList<DelimitedRule> rules;
  for (const QJsonValue& entry : value.toArray()) {
    const QJsonObject object = entry.toObject();
    DelimitedRule rule;
    rule.open = object.value(QLatin1String("open")).toString();
    rule.close = object.value(QLatin1String("close")).toString();
    const QString escape = object.value(QLatin1String("escape")).toString();
    if (!escape.isEmpty()) rule.escape = escape.at(0);
    rule.multiline = object.value(QLatin1String("multiline")).toBool(multilineByDefault);
    // The scanner reads the first character of both delimiters without checking, so a rule with an
    // empty one must never reach the list.
    if (rule.open.isEmpty() || rule.close.isEmpty()) continue;
    if (!readStyle(object, fallback, &rule.style)) continue;
    rules.append(rule);
  }
  return rules;
}

}  // namespace

// Defined here and not in the header, where DefinitionData is only declared and the shared pointer
// could not delete it.
Definition::Definition() = default;
// Takes ownership: copies share the data by reference count and the last one to go deletes it.
// Equality compares this pointer, so the same file loaded twice gives two unequal definitions.
Definition::Definition(DefinitionData* data) : d(data) {}
Definition::Definition(const Definition& other) = default;
Definition& Definition::operator=(const Definition& other) = default;
Definition::~Definition() = default;

bool Definition::isValid() const { return d; }
bool Definition::isHidden() const { return d && d->hidden; }
QString Definition::name() const { return d ? d->name : QString(); }
QString Definition::section() const { return d ? d->section : QString(); }
QStringList Definition::extensions() const { return d ? d->extensions : QStringList(); }
int Definition::priority() const { return d ? d->priority : 0; }

QString Definition::translatedName() const {
  if (!d) return QString();
  return QCoreApplication::translate("syntax::Language", d->name.toUtf8().constData());
}

// The context has to match the one in sectionNames above; a section without a translation comes
// back as written in the file.
QString Definition::translatedSection() const {
  if (!d) return QString();
  return QCoreApplication::translate("syntax::Definition", d->section.toUtf8().constData());
}

Definition Definition::fromFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return Definition();
  const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
  const QString name = root.value(QLatin1String("name")).toString();
  // Also catches malformed JSON, which parses to an empty object and therefore has no name.
  if (name.isEmpty()) return Definition();

  auto* data = new DefinitionData;
  data->name = name;
  data->section = root.value(QLatin1String("section")).toString(QStringLiteral("Other"));
  data->extensions = stringList(root.value(QLatin1String("extensions")));
  // The expressions are anchored to the whole file name, so *.h matches a.h but not a.hpp.
  for (const QString& glob : std::as_const(data->extensions)) {
    data->globs.append(QRegularExpression(
        QRegularExpression::wildcardToRegularExpression(glob),
        QRegularExpression::CaseInsensitiveOption));
  }
  data->priority = root.value(QLatin1String("priority")).toInt();
  data->hidden = root.value(QLatin1String("hidden")).toBool();
  // Has to be read before the keywords and patterns, which both depend on it.
  data->caseSensitive = root.value(QLatin1String("caseSensitive")).toBool(true);

  const QJsonObject keywords = root.value(QLatin1String("keywords")).toObject();
  for (auto it = keywords.begin(); it != keywords.end(); ++it) {
    bool ok = false;
    const Theme::TextStyle style = Theme::styleForName(it.key(), &ok);
    if (!ok) continue;
    // When case is ignored the scanner lowers each word before its lookup, so the keys must be
    // stored in lower case as well. A word listed under several styles keeps the last one
    // inserted.
    for (const QString& word : stringList(it.value()))
      data->keywords.insert(data->caseSensitive ? word : word.toLower(), style);
  }

  data->lineComments = stringList(root.value(QLatin1String("lineComment")));
  // Block comments run over line ends unless a rule says otherwise; strings stop at the line end
  // unless a rule says otherwise.
  data->blockComments = delimitedRules(root.value(QLatin1String("blockComment")), Theme::Comment, true);
  data->strings = delimitedRules(root.value(QLatin1String("strings")), Theme::String, false);
  for (const QJsonValue& entry : root.value(QLatin1String("patterns")).toArray()) {
    const QJsonObject object = entry.toObject();
    PatternRule rule;
    rule.regex = QRegularExpression(object.value(QLatin1String("regex")).toString(),
                                    data->caseSensitive ? QRegularExpression::NoPatternOption
                                                        : QRegularExpression::CaseInsensitiveOption);
    rule.lineStart = object.value(QLatin1String("lineStart")).toBool();
    // An empty pattern is valid but could only match nothing, so it is dropped along with the
    // invalid ones.
    if (!rule.regex.isValid() || rule.regex.pattern().isEmpty()) continue;
    if (!readStyle(object, Theme::Others, &rule.style)) continue;
    rule.regex.optimize();
    data->patterns.append(rule);
  }
  data->preprocessor = root.value(QLatin1String("preprocessor")).toString();
  data->identifierChars = root.value(QLatin1String("identifierChars")).toString();
  data->operators = root.value(QLatin1String("operators")).toString();
  data->numbers = root.value(QLatin1String("numbers")).toBool();
  data->functions = root.value(QLatin1String("functions")).toBool();
  data->tags = root.value(QLatin1String("tags")).toBool();
  return Definition(data);
}

}  // namespace syntax
