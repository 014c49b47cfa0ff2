// The open road: the question when something is loaded, the password of an encrypted
// container, the load task, and the report of a failed load, which tells a container
// of an older format (seen in the last ten log records) from any other failure.
#include "window/MainWindow.h"

#include "dialogs/PasswordPromptDialog.h"
#include "window/CommandBoxes.h"
#include "window/LogModel.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "window/Actions.h"

void MainWindow::open(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const StowboxCore::State state = stowCore->state();
    QString question;
    if (state == StowboxCore::NewList)
        question = tr("Are you sure you want to reset all changes and open %1?").arg(name);
    else if (state == StowboxCore::Modified || state == StowboxCore::Unchanged)
        question = tr("Are you sure you want to close the stowbox and open %1?").arg(name);
    if (!question.isEmpty()) {
        if (!boxes::confirm(this, tr("New"), question))
            return;
        stowCore->reset();
        QCoreApplication::processEvents();
    }

    if (stowCore->isEncrypted(path)) {
        // The create form's rule for passwords, so the password typed here is the
        // one that was set, not a silently different one.
        PasswordPromptDialog prompt(tr("Password"), tr("Enter password:"), this);
        if (prompt.exec() != QDialog::Accepted || prompt.password().isEmpty())
            return;
        stowCore->setPassword(prompt.password(), 128);
    }

    stowCore->loadStowbox(path);
    showProgress({true, tr("Loading stowbox..."), path, 1, 0, [] { stowCore->hardReset(); }});
}

bool MainWindow::olderFormatInLog() const
{
    const LogModel* log = stowCore->logModel().data();
    if (!log)
        return false;
    const int rows = log->rowCount();
    for (int row = qMax(0, rows - 10); row < rows; ++row) {
        const QString message = log->index(row, LogModel::MessageColumn).data(Qt::DisplayRole).toString();
        if (message.contains(QLatin1String("has format")) && message.contains(QLatin1String("requires")))
            return true;
    }
    return false;
}

void MainWindow::onLoadStowboxFinished(bool result, QString path)
{
    dropProgress();
    if (result)
        return;

    auto* box = new QMessageBox(this);
    QString informative;
    if (olderFormatInLog()) {
        box->setText(tr("This stowbox was created by an older application version"));
        informative = tr("The container format of previous versions is not supported: create a new archive "
                         "with this version. The exact reason is in the log.");
    } else {
        box->setText(tr("Read stowbox error"));
        informative = tr("Can't read stowbox: \n%1").arg(path) + QStringLiteral("\n\n")
            + tr("Possible reasons: a wrong password, a damaged container, or a container written by a newer "
                 "library version — the latter happens when the shell is rolled back to an older build, and "
                 "updating the application opens it again. The exact reason is in the log.");
    }
    boxes::setUpFailureBox(*box, QMessageBox::Critical, QString(), box->text(), Qt::RichText);
    box->setInformativeText(informative.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
    boxes::setInformativeFormat(*box, Qt::RichText);

    // Bound to the click, not to exec's answer: a box shown later from the pending
    // list has nobody waiting for its answer.
    connect(box->button(QMessageBox::Help), &QAbstractButton::clicked, this, [this] {
        QTimer::singleShot(0, this, [] {
            if (appActions)
                appActions->showLogAction()->trigger();
        });
    });
    if (stowCore->isEncrypted(path)) {
        QPushButton* again = box->addButton(tr("Enter password again"), QMessageBox::ActionRole);
        connect(again, &QAbstractButton::clicked, this,
                [this, path] { QTimer::singleShot(0, this, [this, path] { open(path); }); });
    }
    execOrPend(box);
}
