// "Changes made": the pending changes of the opened container, shown from the
// save question before they are written.
// Rule: the table holds a copy taken at construction; later changes appear only
// when the dialog is opened again.
#pragma once

#include <QDialog>

class QTableView;
class UpdateNodeDelegate;
class UpdateNodesModel;

class UpdateNodesDialog : public QDialog
{
    Q_OBJECT
public:
    explicit UpdateNodesDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~UpdateNodesDialog() override;

    QTableView* tableView() const { return _tableView; }
    UpdateNodesModel* model() const { return _model; }

private:
    UpdateNodesModel* _model = nullptr;
    QTableView* _tableView = nullptr;
    UpdateNodeDelegate* _delegate = nullptr;
};
