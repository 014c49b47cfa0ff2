// The author form: heading, two one-line fields, two formatted fields and Ok.
// Rule: there is no Cancel button; Esc or closing rejects and the caller keeps
// its record.
#include "dialogs/AuthorEditDialod.h"

#include "core/AppSettings.h"
#include "core/UiBoxes.h"
#include "dialogs/SafeTextEdit.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Builds the author form out of small helpers, fills it from an info record and hands the edited
// texts back through four getters. The record is only read during construction and never written,
// so the caller has to fetch the texts itself after the dialog was accepted. The helpers create
// their widgets without a parent; these get their owner when their block is added to the dialog's
// main layout.
QLabel* fieldLabel(const QString& text)
{
    auto* label = new QLabel(text);
    QFont font = label->font();
    font.setPointSize(8);
    font.setWeight(QFont::Normal);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::All, QPalette::WindowText, AppSettings::secondaryTextColor());
    label->setPalette(palette);
    return label;
}

QLineEdit* lineField(const QString& text, const QString& placeholder)
{
    auto* edit = new QLineEdit(text);
    edit->setPlaceholderText(placeholder);
    edit->setTextMargins(5, 5, 5, 5);
    edit->setMinimumHeight(35);
    return edit;
}

// The returned layout has no owner yet. It must be added to a layout already set on a widget,
// which then adopts both the label and the field.
QVBoxLayout* block(QLabel* label, QWidget* field)
{
    auto* layout = new QVBoxLayout;
    layout->setSpacing(1);
    layout->addWidget(label);
    layout->addWidget(field);
    return layout;
}

}  // namespace

AuthorEditDialod::AuthorEditDialod(const orvik::Pyxa::info_t& info, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setWindowTitle(tr("Author information"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(450, 450);
    fitWidthToTitle(this);

    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(tr("Stowbox author details"));
    QFont headingFont = heading->font();
    headingFont.setPointSize(12);
    headingFont.setWeight(QFont::Bold);
    heading->setFont(headingFont);
    layout->addWidget(heading);

    _authorEdit = lineField(QString::fromStdString(info.author), tr("Enter your name"));
    _copyrightEdit = lineField(QString::fromStdString(info.copyright), tr("Enter copyright"));
    // Object names give code outside the class a handle on the private fields, for instance
    // through findChild(), so renaming one can break such a lookup.
    _authorEdit->setObjectName(QStringLiteral("author"));
    _copyrightEdit->setObjectName(QStringLiteral("copyright"));
    _contactsEdit = new SafeTextEdit;
    _contactsEdit->setObjectName(QStringLiteral("contacts"));
    // setText() guesses the format: text that looks like HTML is shown formatted, anything else as
    // it stands. A stored "<b>Ann</b>" therefore appears as a bold Ann, and contacts() returns
    // just "Ann", even when the user changed nothing.
    _contactsEdit->setText(QString::fromStdString(info.contacts));
    _descriptionEdit = new SafeTextEdit;
    _descriptionEdit->setObjectName(QStringLiteral("description"));
    // The three pieces are translated separately and joined with line breaks, so the hint takes
    // three lines.
    _descriptionEdit->setPlaceholderText(
        QStringList{tr("You can use plain text"), tr("or"), tr("HTML markup")}.join(QLatin1Char('\n')));
    _descriptionEdit->setText(QString::fromStdString(info.description));

    layout->addLayout(block(fieldLabel(tr("Author")), _authorEdit));
    layout->addLayout(block(fieldLabel(tr("Copyright")), _copyrightEdit));
    layout->addLayout(block(fieldLabel(tr("Contacts")), _contactsEdit));
    layout->addLayout(block(fieldLabel(tr("Description")), _descriptionEdit));

    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = buttons->addButton(QCoreApplication::translate("QPushButton", "Ok"), QDialogButtonBox::AcceptRole);
    // As the default button, Ok is also triggered by Enter in a one-line field.
    ok->setDefault(true);
    ok->setAutoDefault(true);
    // Connected to the button itself, not to the box's accepted() signal; connecting that as well
    // would call accept() twice per click.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(buttons);
    layout->addStretch();
}

QString AuthorEditDialod::author() const
{
    return _authorEdit->text();
}

QString AuthorEditDialod::copyright() const
{
    return _copyrightEdit->text();
}

QString AuthorEditDialod::contacts() const
{
    return _contactsEdit->toPlainText();
}

// Like contacts(), this drops the formatting and returns paragraphs separated by '\n'.
QString AuthorEditDialod::description() const
{
    return _descriptionEdit->toPlainText();
}
