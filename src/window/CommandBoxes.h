// The boxes every command of the main window shares: the Yes/Cancel confirmation,
// the failure box with "Show more..." and the reason it gives, and the list of
// paths shown in a box.
// Rule: a value from outside (a path, a container or item name) never reaches a box
// as markup: it is escaped in rich text, and every other label is plain text.
#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

class QWidget;

namespace boxes {

// Asks with Question icon, Yes and Cancel (Cancel the default); true for Yes.
bool confirm(QWidget* parent, const QString& title, const QString& text, Qt::TextFormat format = Qt::PlainText,
             const QString& informative = QString());

// A failure box: Ok (default) and Help captioned "   Show more...   "; text formats
// as given, the informative text plain unless told otherwise.
void setUpFailureBox(QMessageBox& box, QMessageBox::Icon icon, const QString& title, const QString& text,
                     Qt::TextFormat format, const QString& informative = QString());

// Adds why the operation failed to a box (a sentence of failureReason), plain
// text after what the informative text already says; nothing when empty.
void setReason(QMessageBox& box, const QString& reason);

// Runs a failure box; "Show more..." opens the log window.
void execFailureBox(QMessageBox& box);

// "Heading:<br>" and the entries, escaped, joined with "<br>" inside the indented
// citation; more than 15 entries are cut to 15 and "...".
QString pathList(const QString& heading, QStringList entries);

// The box's informative text is shown in this format (the toolkit guesses otherwise).
void setInformativeFormat(QMessageBox& box, Qt::TextFormat format);

} // namespace boxes
