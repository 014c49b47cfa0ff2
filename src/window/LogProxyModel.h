// The level filter of the log viewer: a record passes when its level's box is checked;
// a level outside 1 to 3 never passes. A message is shown with its invisible controls
// made visible (it quotes names from containers); the log model keeps it as written.
#pragma once

#include <QSortFilterProxyModel>

class LogProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit LogProxyModel(QObject* parent = nullptr);

    void setLevels(bool info, bool warning, bool error);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    bool _showInfo = true;
    bool _showWarning = true;
    bool _showError = true;
};
