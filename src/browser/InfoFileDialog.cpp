// Building the properties dialog from one node record and the store's read-only
// lookups (children, recursive size, link target).
// Rule: names are outside input: every name or path shown has its bidirectional
// controls made visible, and is escaped first where it goes into rich text.
#include "browser/InfoFileDialog.h"

#include "core/AppFonts.h"

#include "browser/FileIconProvider.h"
#include "core/AppSettings.h"
#include "core/StowboxCore.h"
#include "core/UiHelpers.h"

#include <QDateTime>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace {

// Builds the whole properties window in the constructor and never refreshes it, so a later change
// to the node doesn't reach the labels. The header and the window icon come from displayName(),
// itemSize() and itemIcon(), which branch on the node's kind and give an empty or zero result for
// a null node. The rows below go through addRow() in the order they are shown. Child counts,
// directory sizes and link targets are asked of the store, which is fetched anew at each use and
// may be null.
orvik::Veltra* store()
{
    return stowCore ? stowCore->veltra() : nullptr;
}

QString fullName(const orvik::Veltra::Node* node)
{
    return QString::fromStdString(node->fullName());
}

QLocale interfaceLocale()
{
    return appSettings ? appSettings->mainGroup().locale : QLocale();
}

QString timeText(quint64 milliseconds)
{
    // The record's unsigned milliseconds since the epoch go to Qt as signed. Zero gets no special
    // text: it shows as the epoch in local time.
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(qint64(milliseconds)).toLocalTime();
    const QLocale locale = interfaceLocale();
    // Both texts go into one arg() call, so a percent sign in the date could not be taken for the
    // second placeholder.
    return QStringLiteral("%1 %2").arg(locale.toString(time.date(), QLocale::LongFormat),
                                       locale.toString(time.time(), QLocale::ShortFormat));
}

void paintSecondary(QLabel* label)
{
    QPalette palette = label->palette();
    palette.setBrush(QPalette::All, QPalette::WindowText, AppSettings::secondaryTextColor());
    label->setPalette(palette);
}

QLabel* labelWithFont(const QString& text, int points, int weight)
{
    auto* label = new QLabel(text);
    QFont font = label->font();
    font.setPointSize(points);
    font.setWeight(QFont::Weight(weight));
    label->setFont(font);
    return label;
}

// A container path for a rich-text row: arrows between the names, controls
// made visible, markup escaped (arrowPath escapes).
QString shownPath(const QString& path)
{
    return InfoFileDialog::arrowPath(visibleName(path));
}

QString homeImage()
{
    // The file path is escaped because it sits inside a quoted attribute, where a quote in it
    // would end the src value early.
    return QStringLiteral("<html><img src=\"%1\" width=\"%2\" height=\"%3\"/></html>")
        .arg(homeIconFile(10, AppSettings::secondaryTextColor()).toHtmlEscaped())
        .arg(10)
        .arg(10);
}

} // namespace

InfoFileDialog::InfoFileDialog(const orvik::Veltra::Node* node, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , _node(node)
{
    setWindowTitle(tr("%1 - properties").arg(visibleName(displayName())));
    const QIcon icon = itemIcon();
    setWindowIcon(icon);
    setMinimumWidth(400);

    auto* header = new QHBoxLayout;
    auto* iconLabel = new QLabel;
    iconLabel->setPixmap(icon.pixmap(QSize(45, 45), QIcon::Normal, QIcon::Off));
    header->addWidget(iconLabel);
    header->addSpacing(20);
    auto* texts = new QVBoxLayout;
    auto* nameRow = new QHBoxLayout;
    auto* nameLabel = labelWithFont(visibleName(displayName()), 12, 700);
    // The name isn't escaped here, so the format must be plain text. Left to detect the format,
    // the label could read a name such as one starting with a bold tag as markup.
    nameLabel->setTextFormat(Qt::PlainText);
    nameRow->addWidget(nameLabel);
    nameRow->addStretch();
    const bool link = _node && _node->kind == orvik::Veltra::NODE_LINK;
    // itemSize() gives 0 for a link, which would read as an empty file, so the header leaves the
    // size blank and the row below shows dashes.
    nameRow->addWidget(labelWithFont(link ? QString() : formatSize(itemSize()), 12, 400));
    texts->addLayout(nameRow);
    auto* timeLabel = labelWithFont(_node ? timeText(_node->time) : QString(), 8, 400);
    paintSecondary(timeLabel);
    texts->addWidget(timeLabel);
    header->addLayout(texts);

    auto* grid = new QGridLayout;
    // The child count below uses _node on the strength of this value alone, so the 0 given for a
    // null node must not equal NODE_DIRECTORY.
    const quint8 kind = _node ? _node->kind : 0;
    QString type = tr("Not define");
    if (kind == orvik::Veltra::NODE_FILE)
        type = tr("File");
    else if (kind == orvik::Veltra::NODE_DIRECTORY)
        type = tr("Catalog");
    else if (kind == orvik::Veltra::NODE_LINK)
        type = tr("Link");
    addRow(grid, tr("Type:"), type);

    if (kind == orvik::Veltra::NODE_DIRECTORY && store()) {
        int catalogs = 0, files = 0, links = 0;
        // Only direct children are counted, while the size row covers the whole subtree. A file
        // split into chunks has several records here, and taking index 0 alone counts it once.
        for (const orvik::Veltra::Node* child : store()->children(_node->id)) {
            if (child->kind == orvik::Veltra::NODE_DIRECTORY)
                ++catalogs;
            else if (child->kind == orvik::Veltra::NODE_FILE && child->index == 0)
                ++files;
            else if (child->kind == orvik::Veltra::NODE_LINK)
                ++links;
        }
        addRow(grid, tr("Contains:"), tr("Catalogs: %1; Files: %2; Links: %3").arg(catalogs).arg(files).arg(links));
    }

    const quint64 size = itemSize();
    // The pattern has no blank before the B because groupedBytes() already ends with one: 1002003
    // gives "1 002 003 B".
    addRow(grid, tr("Size:"),
           link ? QStringLiteral("--") : tr("%1 (%2B)").arg(formatSize(size), groupedBytes(size)));

    const quint64 id = _node ? _node->id : 0;
    addRow(grid, tr("Path:"), homeImage() + shownPath(nodePath(store(), id, true)));
    if (link) {
        // The row appears for every link: without a store, or when follow() gives 0, its value is
        // "Undefined".
        const quint64 target = store() ? store()->follow(id) : 0;
        addRow(grid, tr("Link to:"),
               target ? homeImage() + shownPath(nodePath(store(), target, true))
                      : tr("Undefined"));
    }
    addRow(grid, tr("Modified:"), _node ? timeText(_node->time) : QString());

    // Passing the dialog installs the layout on it. The labels were made without a parent and
    // become the dialog's children here, which then deletes them.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addSpacing(20);
    layout->addLayout(grid);
    layout->addStretch();
}

InfoFileDialog::~InfoFileDialog() = default;

QString InfoFileDialog::groupedBytes(quint64 bytes)
{
    QStringList groups;
    do {
        // Takes the lowest three digits and shifts the rest down: 1002003 yields 3, then 2, then
        // 1, prepended as "003", "002" and "1". The loop tests at its end, so 0 still gives one
        // group.
        const quint64 group = bytes % 1000;
        bytes /= 1000;
        // bytes is already divided here, so a value above 0 means a higher group follows and this
        // one needs its leading zeros.
        groups.prepend(bytes > 0 ? QStringLiteral("%1").arg(group, 3, 10, QLatin1Char('0'))
                                 : QString::number(group));
    } while (bytes > 0);
    QString text;
    for (const QString& group : groups)
        text += group + QLatin1Char(' ');
    return text;
}

QString InfoFileDialog::arrowPath(const QString& path)
{
    const QString arrow = QLatin1Char(' ') + appfonts::symbolHtml(0x2B9E) + QLatin1Char(' ');
    // Escaping must come before the arrows go in, or it would turn their markup into visible text.
    // It adds no slash or backslash itself.
    QString text = path.toHtmlEscaped();
    text.replace(QLatin1Char('/'), arrow);
    text.replace(QLatin1Char('\\'), arrow);
    return text;
}

QString InfoFileDialog::displayName() const
{
    if (!_node)
        return {};
    if (_node->kind == orvik::Veltra::NODE_FILE || _node->kind == orvik::Veltra::NODE_LINK)
        return fullName(_node);
    // A directory is shown by its name field, while files and links go through fullName(). Other
    // kinds get no name, so the window title is then " - properties".
    if (_node->kind == orvik::Veltra::NODE_DIRECTORY)
        return QString::fromStdString(_node->name);
    return {};
}

quint64 InfoFileDialog::itemSize() const
{
    if (!_node)
        return 0;
    if (_node->kind == orvik::Veltra::NODE_FILE)
        return _node->size;
    if (_node->kind == orvik::Veltra::NODE_DIRECTORY && store())
        return store()->size(_node->id);
    return 0;
}

QIcon InfoFileDialog::itemIcon() const
{
    if (!_node || !fileIconProvider)
        return {};
    switch (_node->kind) {
    case orvik::Veltra::NODE_FILE:
        return fileIconProvider->fileIcon(QFileInfo(displayName()));
    case orvik::Veltra::NODE_DIRECTORY:
        // The match is case-sensitive: "Tools.app" gets the bundle icon, "Kit.APP" the folder
        // icon. One fixed name serves all bundles, and the test asks for the same string, so
        // change both together.
        if (displayName().endsWith(QLatin1String(".app")))
            return fileIconProvider->fileIcon(QFileInfo(QStringLiteral("applicatoin.app")));
        return fileIconProvider->icon(QAbstractFileIconProvider::Folder);
    case orvik::Veltra::NODE_LINK: {
        const quint64 target = store() ? store()->follow(_node->id) : 0;
        const orvik::Veltra::NodeRef ref = target ? store()->node(target) : orvik::Veltra::NodeRef{0, nullptr};
        // A link whose target has no record gets the plain file icon, without the link variant
        // used below.
        if (!ref.second)
            return fileIconProvider->icon(QAbstractFileIconProvider::File);
        if (ref.second->kind == orvik::Veltra::NODE_FILE)
            return fileIconProvider->linkFileIcon(QFileInfo(fullName(ref.second)));
        if (ref.second->kind == orvik::Veltra::NODE_DIRECTORY)
            return fileIconProvider->linkTypeIcon(QAbstractFileIconProvider::Folder);
        return {};
    }
    default:
        return {};
    }
}

void InfoFileDialog::addRow(QGridLayout* grid, const QString& title, const QString& value)
{
    // An empty QGridLayout already reports one row, so the first pair lands in row 1 and row 0
    // stays empty. Later calls append below.
    const int row = grid->rowCount();
    auto* titleLabel = new QLabel(title);
    QFont titleFont = titleLabel->font();
    titleFont.setPointSize(8);
    titleLabel->setFont(titleFont);
    grid->addWidget(titleLabel, row, 0, 1, 1, Qt::AlignLeft | Qt::AlignTop);
    auto* valueLabel = new QLabel(value);
    QFont font = valueLabel->font();
    font.setPointSize(8);
    valueLabel->setFont(font);
    // The value is read as markup, which the home image and the arrows need. Callers must
    // therefore escape names before passing them, as shownPath() does.
    valueLabel->setTextFormat(Qt::RichText);
    valueLabel->setWordWrap(true);
    valueLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    paintSecondary(valueLabel);
    grid->addWidget(valueLabel, row, 1, 1, 4);
}
