// The password entries' shared rule and its hint. The text is translated in the
// context "PasswordEntry".
#include "dialogs/PasswordEntry.h"

#include "core/AppSettings.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>

namespace passwords {

namespace {

bool holdsWhiteSpace(const QString& text)
{
    for (const QChar c : text)
        if (c.isSpace())
            return true;
    return false;
}

// Refuses any white space of Unicode, not only the ASCII blanks: a no-break or an
// ideographic space, pasted or given by an input method, looks like a blank, and a
// password holding one could never be typed again as the user sees it.
class NoWhiteSpace : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override
    {
        if (input.isEmpty())
            return Intermediate;
        return holdsWhiteSpace(input) ? Invalid : Acceptable;
    }
};

} // namespace

QValidator* validator(QObject* parent)
{
    return new NoWhiteSpace(parent);
}

QString refusalText()
{
    return QCoreApplication::translate("PasswordEntry", "White space cannot be part of a password.");
}

QLabel* refusalHint(QWidget* parent)
{
    auto* hint = new QLabel(parent);
    hint->setObjectName(QStringLiteral("refusalHint"));
    hint->setTextFormat(Qt::PlainText);
    hint->setWordWrap(true);
    hint->setText(refusalText());
    QPalette palette = hint->palette();
    palette.setColor(QPalette::All, QPalette::WindowText, AppSettings::secondaryTextColor());
    hint->setPalette(palette);
    hint->hide();
    return hint;
}

void guard(QLineEdit* edit, QValidator* validator, QLabel* hint)
{
    edit->setValidator(validator);
    QObject::connect(edit, &QLineEdit::inputRejected, hint, &QWidget::show);
    // A refusal leaves the text as it was, so the hint stays until the text
    // next changes; a text then without white space has nothing left to explain.
    QObject::connect(edit, &QLineEdit::textChanged, hint, [hint](const QString& text) {
        if (!holdsWhiteSpace(text))
            hint->hide();
    });
}

} // namespace passwords
