#pragma once

// A script of answers for the modal boxes a test expects, in order: each box that
// appears takes the next answer (a button by text, role or standard button, a text
// for an input dialog, paths for the toolkit's own file dialog, accept, reject or a
// callback) and is recorded with its title, texts, icon and buttons. A box with no
// answer left is an unexpected box: it is recorded as a failure and rejected, so the
// test fails instead of hanging; so is a box still open when the test checks.
// Rule: native file dialogs are switched off for the whole test program; only the
// newest living script answers (an older one waits until the newer is gone).

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

#include "testsupport/ModalAnswerer.h"

class QWidget;

struct SeenBox {
    QString kind;         // class name: "QMessageBox", "QInputDialog", "QFileDialog", ...
    QString title;
    QString text;         // message box text, input dialog label, the label of a prompt's entry
    QString informative;  // message box informative text
    Qt::TextFormat format = Qt::AutoText;  // of the message box text
    Qt::TextFormat informativeFormat = Qt::AutoText;  // of its informative label
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;  // captions as shown, trimmed, without "&"
};

class BoxScript : public QObject {
    Q_OBJECT

public:
    struct Answer {
        std::function<bool(QWidget*)> act;  // false: the answer does not fit the box
        QString what;
    };

    // Button whose caption (trimmed, "&" removed) is `caption`.
    static Answer button(const QString& caption);
    static Answer role(QMessageBox::ButtonRole role);
    static Answer standard(QMessageBox::StandardButton button);
    // An input dialog, or a prompt of our own with one line edit: the text typed, then Ok.
    static Answer input(const QString& text);
    // A file dialog: these paths chosen (one directory for a directory dialog).
    static Answer files(const QStringList& paths);
    static Answer accept();
    static Answer reject();
    // The callback must close the widget (or open another on top of it).
    static Answer call(std::function<void(QWidget*)> callback);

    explicit BoxScript(QList<Answer> answers = {}, QObject* parent = nullptr);
    ~BoxScript() override;

    BoxScript& then(const Answer& answer);
    // Modal windows of these classes are not boxes and are left alone; the progress
    // window ("ProgressBarDialog") is on the list from the start.
    void ignoreClass(const QString& className) { _ignored.append(className); }
    const QList<SeenBox>& seen() const { return _seen; }
    const SeenBox& last() const { return _seen.last(); }
    int answersLeft() const { return int(_answers.size()); }
    // Empty when every answer was used, no box came unexpected or wrongly answered
    // and none is open now (an open one is closed); the reason otherwise.
    QString problems();

private:
    void onModal(QWidget* widget);

    bool ignored(QWidget* widget) const;

    QList<Answer> _answers;
    QList<SeenBox> _seen;
    QStringList _ignored{QStringLiteral("ProgressBarDialog")};
    QStringList _problems;
    ModalAnswerer* _answerer = nullptr;
    BoxScript* _previous = nullptr;
    static BoxScript* _current;
};

// Fails the test when the script saw a problem.
#define BOXES_DONE(script)                                   \
    do {                                                     \
        const QString boxProblems = (script).problems();     \
        QVERIFY2(boxProblems.isEmpty(), qPrintable(boxProblems)); \
    } while (false)
