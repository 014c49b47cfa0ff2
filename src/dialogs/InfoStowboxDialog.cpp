// The properties rows, each under its condition, and the description below
// them. Rule: the dialog only reads; the record is taken once, when it opens.
#include "dialogs/InfoStowboxDialog.h"

#include "core/AppSettings.h"
#include "core/UiBoxes.h"
#include "core/StowboxCore.h"
#include "dialogs/SafeTextBrowser.h"

#include <QDateTime>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Appends one key and value pair to the grid. The labels are made without a parent; they become
// the dialog's once the constructor adds the grid to its main layout.
void addRow(QGridLayout* grid, const QString& key, const QString& value)
{
    auto* valueLabel = new QLabel;
    QFont font = valueLabel->font();
    font.setPointSize(8);
    auto* keyLabel = new QLabel;
    // The format is fixed before any text is set, so Qt does not guess at rich text: a value such
    // as "<b>x</b>" appears with its tags.
    for (QLabel* label : {keyLabel, valueLabel}) {
        label->setTextFormat(Qt::PlainText);
        label->setFont(font);
    }
    keyLabel->setText(key);
    valueLabel->setText(value);
    valueLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPalette palette = valueLabel->palette();
    palette.setColor(QPalette::All, QPalette::WindowText, AppSettings::secondaryTextColor());
    valueLabel->setPalette(palette);

    // A new QGridLayout already counts one row, so the first pair lands in row 1, the next in row
    // 2, and row 0 stays empty.
    const int row = grid->rowCount();
    grid->addWidget(keyLabel, row, 0, 1, 1, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(valueLabel, row, 1, 1, 3, Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace

// Takes milliseconds since the Unix epoch and gives the date and time in the local time zone; the
// locale decides only the wording and order. Zero is not special here: the constructor leaves such
// rows out before calling.
QString InfoStowboxDialog::timeText(quint64 msecs, const QLocale& locale)
{
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(qint64(msecs));
    return QStringLiteral("%1 %2").arg(locale.toString(time.date(), QLocale::LongFormat),
                                       locale.toString(time.time(), QLocale::ShortFormat));
}

InfoStowboxDialog::InfoStowboxDialog(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    setWindowTitle(tr("About stowbox"));
    setFixedWidth(450);
    fitWidthToTitle(this);
    setMaximumHeight(600);

    // Without a core or its container object the record keeps its defaults, and the conditions
    // below then skip the rows that depend on it.
    orvik::Pyxa::info_t info;
    if (stowCore && stowCore->veltra())
        info = stowCore->veltra()->info(std::string());
    const QLocale locale = appSettings ? appSettings->mainGroup().locale : QLocale();
    auto text = [](const std::string& value) { return QString::fromStdString(value); };

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    auto rows = [grid](const QString& key, const QString& value) { addRow(grid, key, value); };

    if (!info.version.empty())
        rows(tr("Version:"), text(info.version));
    if (!info.system.empty())
        rows(tr("System:"), text(info.system));
    if (info.created != 0)
        rows(tr("Create:"), timeText(info.created, locale));
    if (info.modified != 0)
        rows(tr("Update:"), timeText(info.modified, locale));
    // The one row without a condition; with no core it reads "packing time".
    const bool modificationTimes = stowCore && stowCore->hasModificationTimes();
    rows(tr("File dates:"), modificationTimes ? tr("modification time") : tr("packing time"));
    if (stowCore && stowCore->isEncrypted())
        rows(tr("Encryption:"), tr("yes"));
    if (stowCore && stowCore->isReadOnly())
        rows(tr("Read-only:"), tr("yes"));
    if (stowCore && stowCore->isVault())
        rows(tr("Vault:"), tr("extracting to disk is forbidden"));
    if (!info.author.empty())
        rows(tr("Author:"), text(info.author));
    if (!info.contacts.empty())
        rows(tr("Contacts:"), text(info.contacts));
    if (!info.copyright.empty())
        rows(tr("Copyright:"), text(info.copyright));
    layout->addLayout(grid);

    if (!info.description.empty()) {
        layout->addSpacing(20);
        auto* title = new QLabel(tr("Description"));
        QFont font = title->font();
        font.setPointSize(12);
        font.setWeight(QFont::Bold);
        title->setFont(font);
        title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        layout->addWidget(title);

        auto* browser = new SafeTextBrowser;
        browser->setObjectName(QStringLiteral("description"));
        browser->setFrameShape(QFrame::NoFrame);
        QPalette palette = browser->palette();
        palette.setColor(QPalette::All, QPalette::Text, AppSettings::secondaryTextColor());
        // The browser's background takes the dialog's window colour, so the text seems to lie on
        // the dialog itself. The local palette hides the method of that name, hence "this->".
        palette.setColor(QPalette::All, QPalette::Base, this->palette().color(QPalette::Window));
        browser->setPalette(palette);
        // Unlike the labels above, setText detects markup, so a description with tags is shown
        // formatted; SafeTextBrowser decides what that markup may load.
        browser->setText(text(info.description));
        layout->addWidget(browser);
    }
    // With no description, the stretch takes the spare height and keeps the rows together at the
    // top.
    layout->addStretch();
    layout->addSpacing(20);
}
