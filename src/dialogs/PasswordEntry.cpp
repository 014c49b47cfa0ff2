// The password entries' shared rule and its hint. The text is translated in the
// context "PasswordEntry".
#include "dialogs/PasswordEntry.h"

#include "core/AppSettings.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace passwords {

QValidator* validator(QObject* parent)
{
    // The expression of the create form, unchanged: passwords it let through stay valid.
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[\\S\\d\\w]+")), parent);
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
}

} // namespace passwords
