// Filter over the core's FilesModel for the directory chooser: mode 1 shows
// every row but only directories can be picked, mode 2 hides all but
// directories; every mode shows the name column alone.
#pragma once

#include <QSortFilterProxyModel>

class ProxyFilesModel : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit ProxyFilesModel(int mode = 0, QObject* parent = nullptr);
    ~ProxyFilesModel() override;

    int mode() const { return _mode; }

    Qt::ItemFlags flags(const QModelIndex& index) const override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool filterAcceptsColumn(int sourceColumn, const QModelIndex& sourceParent) const override;

private:
    int _mode;
};
