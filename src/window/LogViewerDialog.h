// The log window: the core's log records in a table filtered by level, following the
// end of the log 300 ms after the last new record, with an export to a text file.
// Rule: the window never changes the log; a failed export says so and names the path.
#pragma once

#include <QDialog>
#include <QModelIndex>
#include <QTimer>

class LogProxyModel;
class QCheckBox;
class QPushButton;
class QTableView;

class LogViewerDialog : public QDialog
{
    Q_OBJECT
public:
    explicit LogViewerDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~LogViewerDialog() override;

    QTableView* tableView() const { return _tableView; }
    LogProxyModel* proxyModel() const { return _proxyModel; }
    QCheckBox* infoBox() const { return _infoBox; }
    QCheckBox* warningBox() const { return _warningBox; }
    QCheckBox* errorBox() const { return _errorBox; }
    QPushButton* saveButton() const { return _saveButton; }
    QTimer* scrollTimer() { return &_scrollTimer; }

private slots:
    void onRrowsInserted(QModelIndex parent, int first, int last);
    void onCheckStateChanged();
    void onScrollToBack();
    void onSaveLogToFile();

private:
    QTimer _scrollTimer;
    LogProxyModel* _proxyModel = nullptr;
    QTableView* _tableView = nullptr;
    QCheckBox* _infoBox = nullptr;
    QCheckBox* _warningBox = nullptr;
    QCheckBox* _errorBox = nullptr;
    QPushButton* _saveButton = nullptr;
};
