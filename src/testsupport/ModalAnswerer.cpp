// Answers modal boxes in tests from a timer. Rule: one answer per modal widget
// shown; a box still open on the next tick is answered again.

#include "testsupport/ModalAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>

ModalAnswerer::ModalAnswerer(QMessageBox::StandardButton button, bool acceptDialogs, QObject* parent)
    : ModalAnswerer(
          [button, acceptDialogs](QWidget* widget) {
              if (auto* box = qobject_cast<QMessageBox*>(widget)) {
                  if (QAbstractButton* pressed = box->button(button)) {
                      pressed->click();
                      return;
                  }
                  box->done(button);
              } else if (auto* dialog = qobject_cast<QDialog*>(widget)) {
                  acceptDialogs ? dialog->accept() : dialog->reject();
              } else {
                  widget->close();
              }
          },
          parent) {}

ModalAnswerer::ModalAnswerer(std::function<void(QWidget*)> answer, QObject* parent)
    : QObject(parent), _answer(std::move(answer)) {
    connect(&_timer, &QTimer::timeout, this, &ModalAnswerer::check);
    _timer.start(20);
}

void ModalAnswerer::check() {
    QWidget* widget = QApplication::activeModalWidget();
    if (!widget || !widget->isVisible()) return;
    if (auto* box = qobject_cast<QMessageBox*>(widget)) _lastText = box->text();
    ++_answered;
    _last = widget;
    _answer(widget);
}
