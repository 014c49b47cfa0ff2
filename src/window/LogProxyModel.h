// The level filter of the log viewer: a record passes when its level's box is checked;
// a level outside 1 to 3 never passes.
#pragma once

#include <QSortFilterProxyModel>

class LogProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit LogProxyModel(QObject* parent = nullptr);

    void setLevels(bool info, bool warning, bool error);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    bool _showInfo = true;
    bool _showWarning = true;
    bool _showError = true;
};
