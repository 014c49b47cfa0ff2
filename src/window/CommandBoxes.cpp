// The shared boxes of the commands. Texts are translated in "MainWindow", button
// captions in "QPushButton".
#include "window/CommandBoxes.h"

#include "core/UiBoxes.h"
#include "core/UiHelpers.h"
#include "window/Actions.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace {

QString caption(const char* text)
{
    return QCoreApplication::translate("QPushButton", text);
}

} // namespace

namespace boxes {

// The label is found by the toolkit's internal object name and exists only once an informative
// text is set, so call this afterwards; otherwise it does nothing.
void setInformativeFormat(QMessageBox& box, Qt::TextFormat format)
{
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        label->setTextFormat(format);
}

bool confirm(QWidget* parent, const QString& title, const QString& text, Qt::TextFormat format,
             const QString& informative)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::Cancel, parent);
    box.setTextFormat(format);
    if (!informative.isEmpty()) {
        setPlainInformativeText(box, informative);
    }
    box.button(QMessageBox::Yes)->setText(caption("Yes"));
    box.button(QMessageBox::Cancel)->setText(caption("Cancel"));
    // Pressing Enter straight away therefore cancels.
    box.setDefaultButton(QMessageBox::Cancel);
    // Escape or closing the window counts as Cancel and gives false.
    return box.exec() == QMessageBox::Yes;
}

void setUpFailureBox(QMessageBox& box, QMessageBox::Icon icon, const QString& title, const QString& text,
                     Qt::TextFormat format, const QString& informative)
{
    box.setIcon(icon);
    if (!title.isEmpty())
        box.setWindowTitle(title);
    box.setTextFormat(format);
    box.setText(text);
    if (!informative.isEmpty()) {
        setPlainInformativeText(box, informative);
    }
    // The buttons must be added before their captions are set, because button() returns null for
    // one the box does not have.
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Help);
    box.button(QMessageBox::Help)->setText(QStringLiteral("   %1   ").arg(caption("Show more...")));
    box.button(QMessageBox::Ok)->setText(caption("Ok"));
    box.setDefaultButton(QMessageBox::Ok);
    box.setModal(true);
}

void setReason(QMessageBox& box, const QString& reason)
{
    if (reason.isEmpty())
        return;
    const QString before = box.informativeText();
    // Keeps the earlier text: "A" with reason "B" becomes "A", a blank line, then "B".
    setPlainInformativeText(box, before.isEmpty() ? reason : before + QStringLiteral("\n\n") + reason);
}

void execFailureBox(QMessageBox& box)
{
    // Help is the button captioned "Show more..."; without an action set the box just closes.
    if (box.exec() == QMessageBox::Help && appActions)
        appActions->showLogAction()->trigger();
}

QString pathList(const QString& heading, QStringList entries)
{
    // Sixteen entries become fifteen and "...", which takes the place of the last one; exactly
    // fifteen are left whole.
    if (entries.size() > 15) {
        entries = entries.mid(0, 15);
        entries.append(QStringLiteral("..."));
    }
    // Each entry is escaped before joining, since escaping the joined text would turn the line
    // breaks into visible characters.
    for (QString& entry : entries)
        entry = visibleName(entry).toHtmlEscaped();
    return QStringLiteral("%1:<br>").arg(heading.toHtmlEscaped()) + QStringLiteral("<div style=\"margin-left:10px;\">")
        + QStringLiteral("<cite>") + entries.join(QStringLiteral("<br>")) + QStringLiteral("</cite>")
        + QStringLiteral("</div>");
}

} // namespace boxes
