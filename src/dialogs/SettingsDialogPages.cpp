// The two pages of the settings window: the default author details and the
// container parameters. Rule: every field starts from the in-memory settings,
// read once here; nothing on a page writes them.
#include "dialogs/SettingsDialog.h"

#include "core/AppSettings.h"
#include "dialogs/DataSizeSpinBoxLayout.h"
#include "dialogs/SafeTextEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Builds the widgets of the two settings tabs and fills them from the in-memory parameters. The
// helpers at the top give labels and entries a common look; the two page methods arrange them and
// keep the fields in the dialog's member pointers. SettingsDialog::accept later reads those
// pointers and resetToDefault refreshes some of them, so both pages must exist before either runs.
// Widgets are created without a parent and are adopted by the page once their layout joins the
// page's own layout.
QFont sizedFont(QFont font, int points, QFont::Weight weight)
{
    font.setPointSize(points);
    font.setWeight(weight);
    return font;
}

QLabel* heading(const QString& text)
{
    auto* label = new QLabel(text);
    label->setFont(sizedFont(label->font(), 12, QFont::Bold));
    return label;
}

QLabel* fieldLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setFont(sizedFont(label->font(), 8, QFont::Normal));
    QPalette palette = label->palette();
    // The colour is set for all palette groups, so the label looks the same in an active, inactive
    // or disabled window.
    palette.setColor(QPalette::All, QPalette::WindowText, AppSettings::secondaryTextColor());
    label->setPalette(palette);
    return label;
}

// Colours the area behind the text through the Base role, which line and text edits use for their
// background. It changes a copy of the palette, so the other roles stay as they were.
void setBase(QWidget* field)
{
    field->setAutoFillBackground(true);
    QPalette palette = field->palette();
    palette.setColor(QPalette::All, QPalette::Base, AppSettings::baseColor());
    field->setPalette(palette);
}

QLineEdit* lineField(const QString& text, const QString& placeholder)
{
    auto* edit = new QLineEdit(text);
    edit->setPlaceholderText(placeholder);
    edit->setTextMargins(5, 5, 5, 5);
    edit->setMinimumHeight(35);
    setBase(edit);
    return edit;
}

QTextEdit* textField(const QString& text)
{
    // The field is a SafeTextEdit because setText below detects markup and renders it. An image
    // named by a stored description would otherwise be requested from wherever the markup points.
    auto* edit = new SafeTextEdit;
    setBase(edit);
    edit->setText(text);
    return edit;
}

// Puts a label tightly above its field. The returned layout owns neither widget; they get their
// parent when the caller adds the layout to a page.
QVBoxLayout* block(QLabel* label, QWidget* field)
{
    auto* layout = new QVBoxLayout;
    layout->setSpacing(1);
    layout->addWidget(label);
    layout->addWidget(field);
    return layout;
}

}  // namespace

// Creates the author tab and sets four of the dialog's field pointers. The returned page has no
// parent; the tab widget takes it over in addTab.
QWidget* SettingsDialog::createAuthorPage()
{
    const AppSettings::Parameters& parameters = appSettings->parametersGroup();
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(heading(tr("Stowbox author details")));

    _authorEdit = lineField(parameters.author, tr("Enter your name"));
    _authorEdit->setFont(sizedFont(_authorEdit->font(), 8, QFont::Normal));
    _copyrightEdit = lineField(parameters.copyright, tr("Enter copyright"));
    _contactsEdit = textField(parameters.contacts);
    _descriptionEdit = textField(parameters.description);
    // The object names are how the tests find the fields with findChild, so renaming one breaks
    // its test.
    _authorEdit->setObjectName(QStringLiteral("author"));
    _copyrightEdit->setObjectName(QStringLiteral("copyright"));
    _contactsEdit->setObjectName(QStringLiteral("contacts"));
    _descriptionEdit->setObjectName(QStringLiteral("description"));

    layout->addLayout(block(fieldLabel(tr("Author")), _authorEdit));
    layout->addLayout(block(fieldLabel(tr("Copyright")), _copyrightEdit));
    layout->addLayout(block(fieldLabel(tr("Contacts")), _contactsEdit));
    layout->addLayout(block(fieldLabel(tr("Description")), _descriptionEdit));
    layout->addStretch();
    return page;
}

// Creates the parameters tab. The size rows are layouts, not widgets, which is why they are added
// with addLayout and need separate treatment for colours below.
QWidget* SettingsDialog::createParametersPage()
{
    const AppSettings::Parameters& parameters = appSettings->parametersGroup();
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(15);
    layout->addWidget(heading(tr("Stowbox settings")));

    _optimizeBox = new QCheckBox(tr("Enable memory optimization"));
    _optimizeBox->setObjectName(QStringLiteral("optimize"));
    _optimizeBox->setChecked(parameters.optimize);
    layout->addWidget(_optimizeBox);

    auto* methodRow = new QHBoxLayout;
    auto* methodLabel = new QLabel(tr("Default compression method:"));
    _methodCombo = new QComboBox;
    _methodCombo->setObjectName(QStringLiteral("method"));
    // The visible text is the map's value and the item data its key. accept stores the text, so
    // the names in the map are also what the settings hold.
    for (auto method = CompressionNameMap.cbegin(); method != CompressionNameMap.cend(); ++method)
        _methodCombo->addItem(method.value(), int(method.key()));
    // On a combo box that is not editable, an unknown name changes nothing, so the first entry
    // stays selected. A stored "FASTEST" therefore shows NONE, and Ok writes NONE.
    _methodCombo->setCurrentText(parameters.defaultMthCmp);
    methodRow->addWidget(methodLabel, 5);
    methodRow->addWidget(_methodCombo, 2);
    layout->addLayout(methodRow);

    // The type of the count passed in decides the row's limit: a 64-bit count allows up to 1024
    // Gb, a 32-bit one only 3 Gb. The casts here keep the signed split and box sizes on the 64-bit
    // side.
    _splitRow = new DataSizeSpinBoxLayout(quint64(parameters.defaultSplitSize), tr("Split into parts by default:"));
    _maxBoxRow = new DataSizeSpinBoxLayout(quint64(parameters.maxBox), tr("Maximum stowbox size:"));
    // A row shows whole units only: 1024 appears as "1024 B", but 1025 and 1536 both appear as "1
    // Kb", and Ok then writes 1024 for either.
    _minFrameRow = new DataSizeSpinBoxLayout(parameters.minFrame, tr("Minimum size of one block:"));
    _maxFrameRow = new DataSizeSpinBoxLayout(parameters.maxFrame, tr("Maximum size of one block:"));
    _maxCacheRow = new DataSizeSpinBoxLayout(parameters.maxCache, tr("Maximum cache size:"));
    _splitRow->setObjectName(QStringLiteral("defaultSplitSize"));
    _maxBoxRow->setObjectName(QStringLiteral("maxBox"));
    _minFrameRow->setObjectName(QStringLiteral("minFrame"));
    _maxFrameRow->setObjectName(QStringLiteral("maxFrame"));
    _maxCacheRow->setObjectName(QStringLiteral("maxCache"));
    for (DataSizeSpinBoxLayout* row : {_splitRow, _maxBoxRow, _minFrameRow, _maxFrameRow, _maxCacheRow})
        layout->addLayout(row);
    layout->addStretch();

    auto* defaultRow = new QHBoxLayout;
    auto* defaultButton = new QPushButton(tr("Default"));
    defaultButton->setObjectName(QStringLiteral("default"));
    // Keeps Enter from starting a reset, as the button would otherwise become the dialog's default
    // while it has focus.
    defaultButton->setAutoDefault(false);
    defaultRow->addStretch();
    defaultRow->addWidget(defaultButton);
    layout->addLayout(defaultRow);
    connect(defaultButton, &QPushButton::clicked, this, &SettingsDialog::resetToDefault);

    // A layout has no palette to inherit, so each row is handed the page's colours through its own
    // setPalette, next to the plain widgets.
    const QPalette palette = page->palette();
    _optimizeBox->setPalette(palette);
    methodLabel->setPalette(palette);
    _methodCombo->setPalette(palette);
    for (DataSizeSpinBoxLayout* row : {_splitRow, _maxBoxRow, _minFrameRow, _maxFrameRow, _maxCacheRow})
        row->setPalette(palette);
    return page;
}
