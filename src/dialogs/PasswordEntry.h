#pragma once

// The one rule of every entry that takes a container's password: no white space.
// The create form has always refused it, so no container made here holds a password
// with a blank; an entry that asks for the password again must refuse it the same
// way, or the password as typed never opens the container.
// Rule: a refused character is never dropped silently: the hint under the entry shows,
// until the entry's text changes to one without white space.

#include <QString>

class QLabel;
class QLineEdit;
class QObject;
class QValidator;
class QWidget;

namespace passwords {

// Characters other than white space (any of Unicode's, as QChar::isSpace counts
// it); empty while editing is allowed.
QValidator* validator(QObject* parent);

// "White space cannot be part of a password.", hidden until an entry refuses input.
QLabel* refusalHint(QWidget* parent = nullptr);
QString refusalText();

// The entry takes the validator (typed or pasted text with white space is refused
// as a whole) and shows the hint whenever it refuses something; the hint goes
// when the text next changes and holds no white space.
void guard(QLineEdit* edit, QValidator* validator, QLabel* hint);

} // namespace passwords
