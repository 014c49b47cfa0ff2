// Texts, icons and colours of the pending-changes table.
// Rule: a path column's display text is rich text made of escaped names only,
// so a name holding markup shows as typed; every name and path has its
// bidirectional controls made visible.
#include "browser/UpdateNodesModel.h"

#include "browser/FileIconProvider.h"
#include "core/AppSettings.h"
#include "core/UiHelpers.h"

#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QTextDocument>

namespace {

// "/" alone is emptied, then every "/" is followed by a blank.
QString shownPath(const QString& path)
{
    // The root is emptied because suffix() starts with its own slash: "/" plus an item "a" reads
    // "/ a" and not "/ / a", while "/docs" becomes "/ docs" and then "/ docs/ a".
    QString text = path == QLatin1String("/") ? QString() : path;
    // Escaping comes before the blanks are put in, and neither step disturbs the other, as the
    // HTML entities hold no slash.
    return visibleName(text).toHtmlEscaped().replace(QLatin1String("/"), QLatin1String("/ "));
}

// Gives the item's own name in bold behind its folder path. An invalid colour leaves the colour
// attribute empty.
QString suffix(const QString& name, const QColor& colour)
{
    // Both values go into one arg() call, which fills the places in a single pass, so a name that
    // itself holds "%2" is not filled in again.
    return QStringLiteral("/ <font color=\"%2\"><b>%1</b></font>")
        .arg(visibleName(name).toHtmlEscaped(), colour.isValid() ? colour.name() : QString());
}

} // namespace

UpdateNodesModel::UpdateNodesModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

UpdateNodesModel::~UpdateNodesModel() = default;

// Swaps the whole list without telling a view, so indexes and row counts taken earlier no longer
// fit.
void UpdateNodesModel::setNodes(const QList<UpdateNode>& nodes)
{
    _nodes = nodes;
}

int UpdateNodesModel::rowCount(const QModelIndex& parent) const
{
    // A table has no child rows; answering 0 for a valid parent keeps a view from looking for
    // children below a cell.
    return parent.isValid() ? 0 : int(_nodes.size());
}

int UpdateNodesModel::columnCount(const QModelIndex&) const
{
    return 4;
}

QVariant UpdateNodesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case 0: return tr("Action");
    case 1: return tr("Item");
    case 2: return tr("Target path");
    case 3: return tr("Source path");
    default: return {};
    }
}

Qt::ItemFlags UpdateNodesModel::flags(const QModelIndex&) const
{
    // Without ItemIsSelectable the rows can't be selected. No check box appears either, since
    // data() answers nothing for the check state role.
    return Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
}

// Columns 0 and 1 come back as plain text, columns 2 and 3 as rich text. The tool tip in data()
// depends on this split, so a column that changes its kind must change there too.
QString UpdateNodesModel::displayText(const UpdateNode& node, int column) const
{
    const QString target = shownPath(node.targetPath);
    const QString source = shownPath(node.sourcePath);
    const QColor success = AppSettings::successColor();
    const QColor error = AppSettings::errorColor();
    const QColor info = AppSettings::infoColor();
    switch (column) {
    case 0:
        switch (node.type) {
        case UpdateNode::Added: return tr("Added").toUpper();
        case UpdateNode::Removed: return tr("Removed").toUpper();
        case UpdateNode::Moved: return tr("Moved").toUpper();
        case UpdateNode::Renamed: return tr("Renamed").toUpper();
        case UpdateNode::LinkCreated: return tr("Link created").toUpper();
        case UpdateNode::FoldCreated: return tr("Fold created").toUpper();
        }
        // Reached when the type matches none of the cases above. The inner switches have no
        // default, which lets a compiler warn about an enumerator that has no case.
        return QStringLiteral("-");
    case 1:
        return visibleName(node.targetName);
    case 2:
        switch (node.type) {
        case UpdateNode::Removed: return target + suffix(node.targetName, error);
        case UpdateNode::LinkCreated: return target + suffix(node.targetName, info);
        case UpdateNode::Added:
        case UpdateNode::Moved:
        case UpdateNode::Renamed:
        case UpdateNode::FoldCreated: return target + suffix(node.targetName, success);
        }
        return target + suffix(node.targetName, QColor());
    case 3:
        switch (node.type) {
        // An added item shows its source path alone, with no bold name behind it.
        case UpdateNode::Added: return source;
        // A file renamed from "a" to "b" shows "a" in the error colour here and "b" in the success
        // colour in column 2.
        case UpdateNode::Moved:
        case UpdateNode::Renamed: return source + suffix(node.sourceName, error);
        case UpdateNode::LinkCreated: return source + suffix(node.sourceName, success);
        case UpdateNode::Removed:
        case UpdateNode::FoldCreated: return QString();
        }
        return QString();
    default:
        return {};
    }
}

QVariant UpdateNodesModel::data(const QModelIndex& index, int role) const
{
    // The last column allowed here, 3, must move together with columnCount() and headerData().
    if (!index.isValid() || index.row() < 0 || index.row() >= _nodes.size() || index.column() < 0
        || index.column() > 3)
        return {};
    const UpdateNode& node = _nodes.at(index.row());
    const int column = index.column();
    // This takes FoldCreated as the highest enumerator. A kind placed behind it would get no text
    // colour in column 0.
    const bool known = node.type <= UpdateNode::FoldCreated;
    switch (role) {
    case Qt::DisplayRole:
        return displayText(node, column);
    case Qt::DecorationRole: {
        if (!fileIconProvider || column == 0)
            return {};
        // A node without an icon of its own gets one chosen by its source name, not by the name it
        // will have.
        if (column == 1)
            return node.icon.isNull() ? QVariant(fileIconProvider->fileIcon(QFileInfo(node.sourceName)))
                                      : node.icon;
        if (column == 2)
            return fileIconProvider->icon(QAbstractFileIconProvider::Folder);
        // Just column 3 gets this far. Removed items and created folds have no source text there,
        // and so no icon.
        if (node.type == UpdateNode::Added)
            return fileIconProvider->icon(QAbstractFileIconProvider::Drive);
        if (node.type == UpdateNode::Moved || node.type == UpdateNode::Renamed
            || node.type == UpdateNode::LinkCreated)
            return fileIconProvider->icon(QAbstractFileIconProvider::Folder);
        return {};
    }
    case Qt::ToolTipRole: {
        QTextDocument document;
        // Plain columns are escaped first, or a name such as "<b>x</b>" would lose its tags when
        // read back. The path columns are HTML already, and escaping them again would show their
        // markup.
        document.setHtml(QStringLiteral("<h3><b>%1</b></h3>")
                             .arg(column == 0 || column == 1 ? displayText(node, column).toHtmlEscaped()
                                                             : displayText(node, column)));
        return document.toPlainText();
    }
    case Qt::FontRole: {
        if (column != 0)
            return {};
        QFont font;
        font.setWeight(QFont::Bold);
        return font;
    }
    case Qt::TextAlignmentRole:
        return column == 0 ? int(Qt::AlignRight | Qt::AlignVCenter) : int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        return AppSettings::backgroundColor(index.row());
    case Qt::ForegroundRole:
        if (column == 0) {
            if (!known)
                return {};
            // These colours belong to the kind, not to the name in a path: a moved item's action
            // is in the error colour here, but its target name in column 2 is in the success
            // colour.
            switch (node.type) {
            case UpdateNode::Removed:
            case UpdateNode::Moved: return AppSettings::errorColor();
            case UpdateNode::Renamed: return AppSettings::warningColor();
            case UpdateNode::LinkCreated: return AppSettings::infoColor();
            case UpdateNode::Added:
            case UpdateNode::FoldCreated: return AppSettings::successColor();
            }
            return {};
        }
        // This is the base colour of the path columns; the bold name carries its own colour inside
        // the rich text.
        if (column >= 2)
            return AppSettings::secondaryTextColor();
        return {};
    default:
        return {};
    }
}
