#pragma once

// The donation coins that pass a filter, laid out as a grid of cells for the
// support dialog's tiles. Rule: the model only points into DonationCoinTable,
// which outlives it; it announces no changes, its user rebuilds the view.

#include <QAbstractTableModel>
#include <QList>
#include <QString>

#include "core/AppTables.h"

class CryptoWalletModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit CryptoWalletModel(QObject* parent = nullptr);

    void setColumnCount(int columns) { _columns = columns; }
    void setFilter(const QString& filter);
    CryptoWallet* coinAt(const QModelIndex& index) const;
    static QList<CryptoWallet>& coinTable();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // ":/crypto/images/crypto/<symbol in lower case>.svg".
    static QString iconPath(const CryptoWallet& coin);

private:
    QList<CryptoWallet*> _coins;
    int _columns = 1;
    QString _filter;
};
