// Builds the log window over the core's log model and keeps it at the end of the log;
// a burst of records restarts the single-shot timer, so it scrolls once per burst.
#include "window/LogViewerDialog.h"

#include "core/AppSettings.h"
#include "core/StowboxCore.h"
#include "core/UiBoxes.h"
#include "core/UiHelpers.h"
#include "window/LogModel.h"
#include "window/LogProxyModel.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Shows the core's log in a table and keeps its last row in view. Records pass from the core's
// model through the level filter to the table; the check boxes change only the filter, so an
// export, which goes straight to the core's model, does not depend on them. New rows and changed
// boxes both restart one timer, and its timeout does the scrolling. Without a core there is no
// log: Save stays hidden and a save attempt does nothing.
LogModel* coreLog()
{
    return stowCore ? stowCore->logModel().data() : nullptr;
}

} // namespace

LogViewerDialog::LogViewerDialog(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowTransparentForInput, false);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus, false);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowTitle(tr("Viewing logs"));
    setModal(false);
    resize(800, 600);
    if (appSettings)
        appSettings->restoreGeometry(this);

    LogModel* log = coreLog();
    _tableView = new QTableView(this);
    _tableView->setShowGrid(true);
    _tableView->setAlternatingRowColors(true);
    _tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    _proxyModel = new LogProxyModel(this);
    _proxyModel->setSourceModel(log);
    _tableView->setModel(_proxyModel);
    // Widths come after setModel(), since the header ignores a width for a column it does not have
    // yet.
    _tableView->setColumnWidth(0, 80);
    _tableView->setColumnWidth(1, 80);
    _tableView->setColumnWidth(2, 800);

    _infoBox = new QCheckBox(QCoreApplication::translate("QObject", "INFO"), this);
    _warningBox = new QCheckBox(QCoreApplication::translate("QObject", "WARNING"), this);
    _errorBox = new QCheckBox(QCoreApplication::translate("QObject", "ERROR"), this);
    for (QCheckBox* box : {_infoBox, _warningBox, _errorBox})
        box->setChecked(true);
    // The boxes were ticked before their signals were connected, so the filter gets its first
    // levels by hand here.
    _proxyModel->setLevels(_infoBox->isChecked(), _warningBox->isChecked(), _errorBox->isChecked());
    for (QCheckBox* box : {_infoBox, _warningBox, _errorBox})
        connect(box, &QCheckBox::stateChanged, this, &LogViewerDialog::onCheckStateChanged);

    _saveButton = new QPushButton(QStringLiteral("   %1   ").arg(tr("Save to file")), this);
    _saveButton->setDefault(false);
    _saveButton->setAutoDefault(false);
    _saveButton->setVisible(log && log->rowCount() > 0);
    connect(_saveButton, &QPushButton::clicked, this, &LogViewerDialog::onSaveLogToFile);

    auto* row = new QHBoxLayout;
    row->setSpacing(20);
    row->addWidget(_infoBox);
    row->addWidget(_warningBox);
    row->addWidget(_errorBox);
    row->addStretch();
    row->addWidget(_saveButton);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setDefault(true);
    ok->setAutoDefault(true);
    ok->setText(QCoreApplication::translate("QPushButton", "Ok"));
    connect(ok, &QPushButton::clicked, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(_tableView);
    layout->addWidget(buttons);

    if (log)
        connect(log, &QAbstractItemModel::rowsInserted, this, &LogViewerDialog::onRrowsInserted);
    _scrollTimer.setSingleShot(true);
    _scrollTimer.setInterval(300);
    connect(&_scrollTimer, &QTimer::timeout, this, &LogViewerDialog::onScrollToBack);

    // Shows the end of the records already there; the timer repeats it 300 ms later, once a window
    // shown right after construction has been laid out.
    onScrollToBack();
    _scrollTimer.start();
}

LogViewerDialog::~LogViewerDialog()
{
    if (appSettings)
        appSettings->saveGeometry(this);
    // The proxy is a child of this dialog; deleting it here takes it off the child list, so the
    // base destructor does not delete it again.
    delete _proxyModel;
    _proxyModel = nullptr;
}

void LogViewerDialog::onRrowsInserted(QModelIndex parent, int first, int last)
{
    Q_UNUSED(parent);
    Q_UNUSED(first);
    Q_UNUSED(last);
    // Starting a running timer begins its 300 ms anew: records at 0, 100 and 250 ms give one
    // scroll at about 550 ms.
    _scrollTimer.start();
    _saveButton->show();
}

void LogViewerDialog::onCheckStateChanged()
{
    _proxyModel->setLevels(_infoBox->isChecked(), _warningBox->isChecked(), _errorBox->isChecked());
    _scrollTimer.start();
}

void LogViewerDialog::onScrollToBack()
{
    // Counts filtered rows, not records: with 10 records of which 4 pass, the last row is index 3.
    const int rows = _proxyModel->rowCount();
    if (rows == 0)
        return;
    _tableView->scrollTo(_proxyModel->index(rows - 1, 0));
}

void LogViewerDialog::onSaveLogToFile()
{
    const QString path = QFileDialog::getSaveFileName(parentWidget(), tr("Save logs"), QDir::homePath(),
                                                      tr("Logs (*.%1)").arg(QStringLiteral("log")));
    // Asked for after the file dialog, whose event loop may have let the core change meanwhile; a
    // cancelled dialog gives an empty path.
    LogModel* log = coreLog();
    if (path.isEmpty() || !log)
        return;
    if (log->saveToFile(path)) {
        openInFileManager(path);
        return;
    }
    QMessageBox box(QMessageBox::Warning, tr("Save logs"), QString(), QMessageBox::Ok, this);
    // The path is the user's text, so it goes in as plain text and angle brackets in a name show
    // as they are.
    setPlainTexts(box, tr("The log could not be saved."), tr("Nothing was written to:\n%1").arg(path));
    box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("QPushButton", "Ok"));
    box.exec();
}
