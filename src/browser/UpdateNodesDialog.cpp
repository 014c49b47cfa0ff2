// Building the pending-changes window: a read-only table over a copy of the
// core's changes, an Ok button, and the window geometry kept per window class.
// Rule: the model is deleted after the view that shows it.
#include "browser/UpdateNodesDialog.h"

#include "browser/UpdateNodeDelegate.h"
#include "browser/UpdateNodesModel.h"
#include "core/AppSettings.h"
#include "core/StowboxCore.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// The constructor sets the flags and default size, lets saved geometry override that size, then
// builds the table, whose model is filled before the view gets it. Settings and core are optional;
// without them the matching step is skipped. The destructor saves the geometry and then takes view
// and model apart by hand.
UpdateNodesDialog::UpdateNodesDialog(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    auto* layout = new QVBoxLayout(this);
    Qt::WindowFlags windowFlags = this->windowFlags() | Qt::WindowMaximizeButtonHint;
    windowFlags &= ~(Qt::MSWindowsFixedSizeDialogHint | Qt::WindowContextHelpButtonHint
                     | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus
                     | Qt::WindowMinimizeButtonHint);
    setWindowFlags(windowFlags);

    setWindowTitle(tr("Changes made"));
    setMinimumSize(1200, 600);
    resize(1200, 600);
    if (appSettings)
        appSettings->restoreGeometry(this);

    _tableView = new QTableView;
    _tableView->setAlternatingRowColors(true);
    _tableView->setFocusPolicy(Qt::NoFocus);
    _tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    _tableView->setTextElideMode(Qt::ElideMiddle);
    // A view does not take ownership of its delegate; as a child of the dialog it outlives the
    // view, which the destructor deletes first.
    _delegate = new UpdateNodeDelegate(this);
    _tableView->setItemDelegate(_delegate);

    _model = new UpdateNodesModel;
    if (stowCore)
        _model->setNodes(stowCore->updateNodes());
    _tableView->setModel(_model);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setText(QCoreApplication::translate("QPushButton", "Ok"));
    ok->setDefault(true);
    ok->setAutoDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    layout->addWidget(_tableView);
    layout->addWidget(buttons);
    // Widths apply to existing columns, so they are set once the model is in place; together they
    // take 1120 of the 1200 minimum width.
    _tableView->setColumnWidth(0, 120);
    _tableView->setColumnWidth(1, 240);
    _tableView->setColumnWidth(2, 380);
    _tableView->setColumnWidth(3, 380);
}

UpdateNodesDialog::~UpdateNodesDialog()
{
    if (appSettings)
        appSettings->saveGeometry(this);
    // Child widgets would otherwise go in the base destructor, which runs after this body and so
    // after the model is gone.
    delete _tableView;
    _tableView = nullptr;
    delete _model;
}
