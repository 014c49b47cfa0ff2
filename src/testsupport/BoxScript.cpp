// Answers the active modal widget from the queue of a BoxScript through the shared
// modal answerer. Rule: a widget is recorded once however often the timer sees it;
// a box that stays open after an answer (a "More details..." button) takes the next one.

#include "testsupport/BoxScript.h"

#include <QAbstractButton>
#include <QDebug>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace {

// Plays a queue of prepared answers against the modal widgets of a test, one answer per widget.
// Each factory packs a closure that acts on a widget and reports whether it fitted, with a text
// for messages. The answerer passes a widget to onModal, which records what describe reads from
// it, takes the next answer and runs it; a missing or unfitting answer becomes a problem and the
// widget is dismissed. Afterwards problems() gathers those entries, the unused answers and a
// window still open. Scripts nest through the static _current, so a new one silences its
// predecessor until it is destroyed.
QString plainCaption(const QAbstractButton* button) {
    QString text = button->text();
    text.remove(QLatin1Char('&'));
    return text.trimmed();
}

// A message box is asked directly; in other widgets the whole child tree is searched and the first
// button box found supplies the list. With neither, the list is empty, so describe records no
// captions and clickWhere reports no fit.
QList<QAbstractButton*> buttonsOf(QWidget* widget) {
    QList<QAbstractButton*> buttons;
    if (auto* box = qobject_cast<QMessageBox*>(widget)) return box->buttons();
    if (auto* buttonBox = widget->findChild<QDialogButtonBox*>()) return buttonBox->buttons();
    return buttons;
}

// The one line edit of a prompt of our own (not a toolkit dialog); null otherwise.
QLineEdit* soleEntry(QWidget* widget) {
    if (!qobject_cast<QDialog*>(widget) || qobject_cast<QFileDialog*>(widget)) return nullptr;
    const QList<QLineEdit*> entries = widget->findChildren<QLineEdit*>();
    return entries.size() == 1 ? entries.first() : nullptr;
}

// Has to run before the answer does, since answering may close the widget. The test for a sole
// line edit comes last because an input dialog holds a line edit too and would otherwise be taken
// for a prompt.
SeenBox describe(QWidget* widget) {
    SeenBox seen;
    seen.kind = QString::fromLatin1(widget->metaObject()->className());
    seen.title = widget->windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(widget)) {
        seen.kind = QStringLiteral("QMessageBox");
        seen.text = box->text();
        seen.informative = box->informativeText();
        seen.format = box->textFormat();
        // Looked up by the toolkit's internal object name; when the box has no such label, the
        // format keeps its AutoText default.
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
            seen.informativeFormat = label->textFormat();
        seen.icon = box->icon();
    } else if (auto* input = qobject_cast<QInputDialog*>(widget)) {
        seen.kind = QStringLiteral("QInputDialog");
        seen.text = input->labelText();
    } else if (qobject_cast<QFileDialog*>(widget)) {
        seen.kind = QStringLiteral("QFileDialog");
    } else if (QLineEdit* entry = soleEntry(widget)) {
        // A prompt of our own: its question is the label that names the entry.
        for (QLabel* label : widget->findChildren<QLabel*>())
            if (label->buddy() == entry) seen.text = label->text();
    }
    for (QAbstractButton* button : buttonsOf(widget)) seen.buttons.append(plainCaption(button));
    return seen;
}

// Returns straight after the first match: the click may close the box, or open another modal loop
// and come back much later, so the remaining buttons are not touched.
bool clickWhere(QWidget* widget, const std::function<bool(QAbstractButton*)>& fits) {
    for (QAbstractButton* button : buttonsOf(widget)) {
        if (fits(button)) {
            button->click();
            return true;
        }
    }
    return false;
}

}  // namespace

// The comparison is exact and case-sensitive once the mnemonic is gone: a button labelled "&Save"
// fits "Save" but not "save".
BoxScript::Answer BoxScript::button(const QString& caption) {
    return {[caption](QWidget* w) { return clickWhere(w, [&](QAbstractButton* b) { return plainCaption(b) == caption; }); },
            QStringLiteral("button \"%1\"").arg(caption)};
}

// Fits message boxes alone, as the role is asked of the box. If two buttons share the role, the
// first one listed is clicked.
BoxScript::Answer BoxScript::role(QMessageBox::ButtonRole role) {
    return {[role](QWidget* w) {
                auto* box = qobject_cast<QMessageBox*>(w);
                return box && clickWhere(w, [&](QAbstractButton* b) { return box->buttonRole(b) == role; });
            },
            QStringLiteral("role %1").arg(int(role))};
}

BoxScript::Answer BoxScript::standard(QMessageBox::StandardButton which) {
    return {[which](QWidget* w) {
                auto* box = qobject_cast<QMessageBox*>(w);
                // Null both for a widget that is no message box and for a box without this
                // standard button, so either case is reported as not fitting.
                QAbstractButton* b = box ? box->button(which) : nullptr;
                if (!b) return false;
                b->click();
                return true;
            },
            QStringLiteral("standard button %1").arg(int(which))};
}

BoxScript::Answer BoxScript::input(const QString& text) {
    return {[text](QWidget* w) {
                if (auto* dialog = qobject_cast<QInputDialog*>(w)) {
                    dialog->setTextValue(text);
                    dialog->accept();
                    return true;
                }
                QLineEdit* entry = soleEntry(w);
                if (!entry) return false;
                // Inserted as typing or pasting would, so the entry's validator has its say.
                entry->clear();
                entry->insert(text);
                // The cast holds because soleEntry returns an entry only for a QDialog. A dialog
                // whose accept() refuses the text may stay open and then needs a further answer.
                static_cast<QDialog*>(w)->accept();
                return true;
            },
            QStringLiteral("input \"%1\"").arg(text)};
}

BoxScript::Answer BoxScript::files(const QStringList& paths) {
    return {[paths](QWidget* w) {
                auto* dialog = qobject_cast<QFileDialog*>(w);
                // An empty path list counts as not fitting, which also keeps the first() calls
                // below valid.
                if (!dialog || paths.isEmpty()) return false;
                auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                if (dialog->fileMode() == QFileDialog::Directory) {
                    dialog->setDirectory(paths.first());
                    // With the name cleared, accepting the dialog takes the directory just set;
                    // paths after the first are not used in this mode.
                    if (nameEdit) nameEdit->clear();
                } else {
                    // The folder comes from the first path and the others contribute their file
                    // names alone, so all paths must lie in one folder. Two files are entered as
                    // "a.txt" "b.txt", each in quotes, while a single name goes in bare.
                    dialog->setDirectory(QFileInfo(paths.first()).absolutePath());
                    QStringList names;
                    for (const QString& path : paths)
                        names.append(paths.size() == 1 ? QFileInfo(path).fileName()
                                                       : QLatin1Char('"') + QFileInfo(path).fileName() + QLatin1Char('"'));
                    if (nameEdit) nameEdit->setText(names.join(QLatin1Char(' ')));
                    else dialog->selectFile(names.join(QLatin1Char(' ')));
                }
                // accept() is protected in the file dialog; Return on it is the user's Open.
                static_cast<QDialog*>(dialog)->accept();
                return true;
            },
            QStringLiteral("files %1").arg(paths.join(QStringLiteral(", ")))};
}

BoxScript::Answer BoxScript::accept() {
    return {[](QWidget* w) {
                auto* dialog = qobject_cast<QDialog*>(w);
                if (!dialog) return false;
                dialog->accept();
                return true;
            },
            QStringLiteral("accept")};
}

BoxScript::Answer BoxScript::reject() {
    return {[](QWidget* w) {
                auto* dialog = qobject_cast<QDialog*>(w);
                if (!dialog) return false;
                dialog->reject();
                return true;
            },
            QStringLiteral("reject")};
}

// Counts as fitting whatever the callback does, so a widget it leaves open shows up only through a
// later answer or in problems().
BoxScript::Answer BoxScript::call(std::function<void(QWidget*)> callback) {
    return {[callback](QWidget* w) {
                callback(w);
                return true;
            },
            QStringLiteral("callback")};
}

BoxScript* BoxScript::_current = nullptr;

BoxScript::BoxScript(QList<Answer> answers, QObject* parent) : QObject(parent), _answers(std::move(answers)) {
    // Remembers the script in charge so that the destructor can put it back; this makes the living
    // scripts a chain with the newest at its head.
    _previous = _current;
    _current = this;
    // Native dialogs are not Qt widgets that could be searched for a line edit or accepted from
    // here. The attribute is not reset when the script ends.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    _answerer = new ModalAnswerer([this](QWidget* widget) { onModal(widget); }, this);
}

BoxScript::~BoxScript() {
    // A script that is no longer the newest leaves _current alone, so the one in charge stays in
    // charge.
    if (_current == this) _current = _previous;
}

BoxScript& BoxScript::then(const Answer& answer) {
    _answers.append(answer);
    return *this;
}

bool BoxScript::ignored(QWidget* widget) const {
    // Compares the exact class name from the meta object, so a subclass with its own Q_OBJECT has
    // to be listed separately.
    return _ignored.contains(QString::fromLatin1(widget->metaObject()->className()));
}

void BoxScript::onModal(QWidget* widget) {
    // Returns before anything is recorded or taken, so a silenced script keeps its queue intact.
    if (ignored(widget) || _current != this) return;
    _seen.append(describe(widget));
    if (_answers.isEmpty()) {
        // The three texts go into one arg() call, which fills all places in a single pass; a
        // percent sign followed by a digit in a box text is therefore not taken for a place
        // marker.
        _problems.append(QStringLiteral("unexpected %1 \"%2\": %3")
                             .arg(_seen.last().kind, _seen.last().title, _seen.last().text));
        if (auto* dialog = qobject_cast<QDialog*>(widget)) dialog->reject();
        else widget->close();
        return;
    }
    // Taken off the queue before it acts: a click can open a second box and run its event loop
    // inside act(), and that nested onModal must find the following answer, not this one again.
    const Answer answer = _answers.takeFirst();
    if (!answer.act(widget)) {
        _problems.append(QStringLiteral("%1 does not fit %2 \"%3\" (%4)")
                             .arg(answer.what, _seen.last().kind, _seen.last().text,
                                  _seen.last().buttons.join(QStringLiteral(", "))));
        // Dismissed so the code that opened the box can continue and the test reaches its check
        // instead of hanging.
        if (auto* dialog = qobject_cast<QDialog*>(widget)) dialog->reject();
        else widget->close();
    }
}

// Reports and resets in one go: problems and unused answers are cleared, while the record in _seen
// stays. A second call therefore reports only what came up since, and any box that appears after
// the first call without a new answer is unexpected.
QString BoxScript::problems() {
    QStringList all = _problems;
    if (!_answers.isEmpty()) {
        QStringList left;
        for (const Answer& answer : _answers) left.append(answer.what);
        all.append(QStringLiteral("answers never used: %1").arg(left.join(QStringLiteral(", "))));
    }
    if (QWidget* open = QApplication::activeModalWidget(); open && open->isVisible() && !ignored(open)) {
        all.append(QStringLiteral("a %1 \"%2\" was left open").arg(QString::fromLatin1(open->metaObject()->className()),
                                                                      open->windowTitle()));
        if (auto* dialog = qobject_cast<QDialog*>(open)) dialog->reject();
        else open->close();
    }
    _problems.clear();
    _answers.clear();
    return all.join(QStringLiteral("; "));
}
