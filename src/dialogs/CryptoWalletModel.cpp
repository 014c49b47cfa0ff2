// Filtering and cell layout of the donation coins: entry row x columns +
// column, in table order. Rule: an empty cell answers nothing for every role.
#include "dialogs/CryptoWalletModel.h"

#include <QFont>

// Keeps a list of pointers to the coins whose symbol or name contains a text, and maps grid cells
// onto that list. setFilter refills the list, the row and column counts are derived from its
// length, and data reaches a coin through coinAt, so display and lookup share one bounds check.
// The empty filter set here matches every coin, so a new model starts with the full table.
CryptoWalletModel::CryptoWalletModel(QObject* parent) : QAbstractTableModel(parent)
{
    setFilter(QString());
}

QList<CryptoWallet>& CryptoWalletModel::coinTable()
{
    return DonationCoinTable;
}

QString CryptoWalletModel::iconPath(const CryptoWallet& coin)
{
    return QStringLiteral(":/crypto/images/crypto/%1.svg").arg(coin.symbol.toLower());
}

void CryptoWalletModel::setFilter(const QString& filter)
{
    _filter = filter;
    _coins.clear();
    // Bound by reference because the address of the table's own element is stored, not that of a
    // copy. Adding or removing table entries can invalidate these pointers until setFilter runs
    // again.
    for (CryptoWallet& coin : coinTable()) {
        if (coin.symbol.contains(filter, Qt::CaseInsensitive) || coin.name.contains(filter, Qt::CaseInsensitive))
            _coins.append(&coin);
    }
}

CryptoWallet* CryptoWalletModel::coinAt(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this || _columns < 1)
        return nullptr;
    const qsizetype position = qsizetype(index.row()) * _columns + index.column();
    // Without the column test, column 3 of row 0 in a 3-column grid would answer with the coin of
    // row 1, column 0. The position test covers the unfilled end of the last row.
    if (index.column() >= _columns || position >= _coins.size())
        return nullptr;
    return _coins.at(position);
}

int CryptoWalletModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || _columns < 1)
        return 0;
    // Rounds up so that a partly filled last row counts: 7 coins in 3 columns give (7 + 2) / 3 = 3
    // rows.
    return int((_coins.size() + _columns - 1) / _columns);
}

int CryptoWalletModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return int(std::min<qsizetype>(_coins.size(), _columns));
}

QVariant CryptoWalletModel::data(const QModelIndex& index, int role) const
{
    const CryptoWallet* coin = coinAt(index);
    if (!coin)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return QStringLiteral("%1 (%2)").arg(coin->name, coin->symbol);
    case Qt::DecorationRole:
        return iconPath(*coin);
    case Qt::FontRole: {
        QFont font;
        font.setPointSize(8);
        font.setWeight(QFont::Normal);
        return font;
    }
    case Qt::TextAlignmentRole:
        return int(Qt::AlignHCenter);
    default:
        return {};
    }
}

QVariant CryptoWalletModel::headerData(int, Qt::Orientation, int) const
{
    return {};
}

Qt::ItemFlags CryptoWalletModel::flags(const QModelIndex&) const
{
    return Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}
