// The About window's layout and texts. Rule: the product's web address and
// domain are build-time values; the link is the only rich text here and holds
// nothing from outside the program.
#include "dialogs/InfoDialog.h"

#include "core/AppFonts.h"
#include "core/AppSettings.h"
#include "core/UiBoxes.h"
#include "core/UiHelpers.h"
#include "core/Version.h"
#include "dialogs/LicenseDialog.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVersionNumber>

#ifndef STOWBOX_WEB_ADDRESS
#define STOWBOX_WEB_ADDRESS "https://stowbox.org"
#endif
#ifndef STOWBOX_WEB_DOMAIN
#define STOWBOX_WEB_DOMAIN "stowbox.org"
#endif

namespace {

const QString productName = QStringLiteral("Stowbox");

// The font is taken by value, so the caller's own font stays as it was; family and other traits
// carry over.
QFont sizedFont(QFont font, int points, QFont::Weight weight)
{
    font.setPointSize(points);
    font.setWeight(weight);
    return font;
}

// The palette is changed as a copy and set back, with one colour for the active, inactive and
// disabled states alike.
void setTextColor(QLabel* label, const QColor& color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::All, QPalette::WindowText, color);
    label->setPalette(palette);
}

// The format is set before the text, so Qt does not guess from the content whether it is markup.
// The label has no parent until a layout of the dialog takes it in.
QLabel* plainLabel(const QString& text)
{
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

}  // namespace

// Both values go in through a single arg call, so a "%1" or "%2" inside a release note stays as
// written.
QString InfoDialog::releaseNoteText(const QString& line)
{
    // Rich text only for the arrowhead's face: the line itself is escaped, and the two
    // leading blanks are kept as blanks.
    return QStringLiteral("&nbsp;&nbsp;%1 %2").arg(appfonts::symbolHtml(0x2B9E), line.toHtmlEscaped());
}

QString InfoDialog::versionText(const QString& version, const QString& build)
{
    if (build.isEmpty() || build == QLatin1String("0"))
        return version;
    return QStringLiteral("%1.%2").arg(version, build);
}

QString InfoDialog::releaseDateText(const QString& buildStamp, const QLocale& locale)
{
    // The first ten characters of "2026-10-30T00:34:47" are "2026-10-30". A stamp that does not
    // start with an ISO date gives an invalid date, and the text is then empty.
    return locale.toString(QDate::fromString(buildStamp.left(10), Qt::ISODate), QLocale::LongFormat);
}

QString InfoDialog::copyrightText(const QString& line, const QString& linkColor)
{
    const QString domain = QStringLiteral(STOWBOX_WEB_DOMAIN);
    // Escaping comes before the link is put in; the other way round, the link's own tags would be
    // escaped and shown as text.
    const QString escaped = line.toHtmlEscaped();
    // The search is case-sensitive, so a line with the domain in other letters comes back escaped
    // but without a link.
    if (!escaped.contains(domain))
        return escaped;
    // The colour goes into the markup as it is, so it must be a plain colour name such as
    // "#123456".
    const QString link = QStringLiteral("<a href=\"%1/\"><span style=\"color:%2;\">%3</span></a>")
                             .arg(QStringLiteral(STOWBOX_WEB_ADDRESS), linkColor, domain);
    return QString(escaped).replace(domain, link);
}

InfoDialog::InfoDialog(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The window and its button take the keyboard focus: Esc closes it like every dialog.
    setFixedWidth(500);
    setMinimumHeight(350);
    setWindowTitle(tr("About program %1").arg(productName));
    fitWidthToTitle(this);

    // Without settings the date follows Qt's default locale. The locale is read here once, so a
    // later change does not reach an open window.
    const QLocale locale = appSettings ? appSettings->mainGroup().locale : QLocale();
    const QString version = versionText(QString::fromLatin1(version::application), QString::fromLatin1(version::build));

    auto* product = plainLabel(productName);
    const QFont titleFont = sizedFont(product->font(), 12, QFont::Bold);
    const QFont smallFont = sizedFont(product->font(), 8, QFont::Normal);
    product->setFont(titleFont);

    auto* grid = new QGridLayout;
    grid->addWidget(product, 0, 0);
    const QList<QPair<QString, QString>> rows = {
        {tr("Application version:"), version},
        {tr("libVeltra version:"), QString::fromLatin1(version::library)},
        {tr("Release date:"), releaseDateText(QString::fromLatin1(version::buildDate), locale)},
    };
    // Grid row 0 holds the product name, so entry 0 goes to row 1 and the three entries fill rows
    // 1 to 3.
    for (int row = 0; row < rows.size(); ++row) {
        QLabel* caption = plainLabel(rows[row].first);
        QLabel* value = plainLabel(rows[row].second);
        caption->setFont(smallFont);
        value->setFont(smallFont);
        setTextColor(value, AppSettings::secondaryTextColor());
        grid->addWidget(caption, row + 1, 0);
        grid->addWidget(value, row + 1, 1);
    }
    auto* copyright = new QLabel;
    copyright->setTextFormat(Qt::RichText);
    // The link gets the normal text colour through its markup, while the palette set below colours
    // the rest of the line.
    copyright->setText(copyrightText(tr("Copyright © 2026 stowbox.org. All rights reserved."),
                                     AppSettings::textColor().name()));
    // Makes the link reachable by keyboard as well as by mouse. With external links on, the label
    // opens the address itself instead of emitting linkActivated.
    copyright->setTextInteractionFlags(Qt::TextBrowserInteraction);
    copyright->setOpenExternalLinks(true);
    copyright->setFont(smallFont);
    setTextColor(copyright, AppSettings::secondaryTextColor());
    // Row 4 is the first one free after the three entries and is a fixed number: another entry in
    // the list would need it moved. The line spans both columns.
    grid->addWidget(copyright, 4, 0, 1, 2);

    auto* icon = new QLabel;
    // Expanding makes both sides at least 100, so a picture that is not square ends up longer on
    // one side: 400 by 200 becomes 200 by 100.
    icon->setPixmap(QPixmap(QStringLiteral(":/app/icons/pngIcon"))
                        .scaled(100, 100, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));

    auto* description = plainLabel(tr("Universal cross-platform stowbox with the ability to encrypt and compressed data"));
    description->setWordWrap(true);
    description->setFont(smallFont);
    setTextColor(description, AppSettings::mutedColor());

    auto* notesHeading = plainLabel(tr("What's new in %1:").arg(QString::fromLatin1(version::application)));
    notesHeading->setFont(titleFont);
    auto* notes = new QVBoxLayout;
    QFont noteFont = sizedFont(QFont(), 8, QFont::Normal);
    // Heading and notes use the same version constant, so they cannot disagree. A version with no
    // notes leaves the heading standing alone.
    for (const QString& line : changelog(QVersionNumber::fromString(QString::fromLatin1(version::application)))) {
        auto* note = new QLabel;
        note->setTextFormat(Qt::RichText);
        note->setText(releaseNoteText(line));
        note->setWordWrap(true);
        note->setFont(noteFont);
        setTextColor(note, AppSettings::mutedColor());
        notes->addWidget(note);
    }

    auto* licenseButton = new QPushButton(QStringLiteral("     %1     ").arg(tr("License agreement")));
    licenseButton->setDefault(false);
    // A push button in a dialog is auto-default unless told otherwise, and Enter would then press
    // it. With both settings off, Enter does not open the licence.
    licenseButton->setAutoDefault(false);
    connect(licenseButton, &QPushButton::clicked, this, &InfoDialog::onLicenseAgreementShow);

    // Adding the rows to this layout gives the labels, the picture and the button the dialog as
    // their parent, which then deletes them.
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addSpacing(20);
    top->addLayout(grid);
    top->addStretch();
    layout->addLayout(top);
    layout->addSpacing(20);
    layout->addWidget(description);
    layout->addSpacing(20);
    layout->addWidget(notesHeading);
    layout->addLayout(notes);
    layout->addSpacing(20);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(licenseButton);
    buttonRow->addStretch();
    layout->addLayout(buttonRow);
    layout->addStretch();
}

void InfoDialog::onLicenseAgreementShow()
{
    // Mode 0 is the read-only form without the language box. exec blocks until it is closed, so a
    // local object is enough, and the result is not needed.
    LicenseDialog dialog(0, this);
    dialog.exec();
}
