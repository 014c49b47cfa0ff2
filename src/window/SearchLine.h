// The search line of the button row (and the filter line of the support dialog):
// a pause of 1000 ms after the last key starts a search, Escape or leaving it empty
// cancels, emptying it returns to an open line without results.
// Rule: leaving the line never repeats a search whose results are shown.
#pragma once

#include <QLineEdit>
#include <QTimer>

class SearchLine : public QLineEdit
{
    Q_OBJECT
public:
    SearchLine();

    QTimer* typingTimer() { return &_typingTimer; }

signals:
    void cancel();
    void cleared();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private slots:
    void onTextEdited();
    void onCheckEdit();

private:
    QTimer _typingTimer;
};
