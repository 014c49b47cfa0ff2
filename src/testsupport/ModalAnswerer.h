#pragma once

// Answers modal boxes in tests: a timer looks for the active modal widget and
// answers it (a message box by its button, any other dialog by accept or
// reject), so no test waits on a box nobody sees. Rule: it only ever answers
// the active modal widget; it never creates or closes other windows.

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

class QWidget;

class ModalAnswerer : public QObject {
    Q_OBJECT

public:
    // Presses `button` in message boxes; accepts (or rejects) other dialogs.
    explicit ModalAnswerer(QMessageBox::StandardButton button = QMessageBox::Ok, bool acceptDialogs = true,
                           QObject* parent = nullptr);
    // Hands every modal widget found to `answer`, which must close it.
    explicit ModalAnswerer(std::function<void(QWidget*)> answer, QObject* parent = nullptr);

    int answered() const { return _answered; }
    // Text of the last message box answered.
    QString lastText() const { return _lastText; }

private:
    void check();

    QTimer _timer;
    std::function<void(QWidget*)> _answer;
    QPointer<QWidget> _last;
    QString _lastText;
    int _answered = 0;
};
