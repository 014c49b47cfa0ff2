// Typing restarts a single-shot timer; its timeout hands the text on through
// editingFinished, as Return does. Focus-out skips the line edit's own handling,
// which would emit editingFinished after any edit and so search again.
#include "window/SearchLine.h"

#include "core/Application.h"
#include "core/StowboxCore.h"

#include <QDebug>
#include <QKeyEvent>

SearchLine::SearchLine()
    : QLineEdit(nullptr)
{
    setPlaceholderText(tr("Srearch..."));
    if (auto* app = qobject_cast<Application*>(QCoreApplication::instance()))
        connect(app, &Application::languageChanged, this, [this] { setPlaceholderText(tr("Srearch...")); });
    setFrame(true);
    hide();
    setClearButtonEnabled(true);
    setTextMargins(5, 5, 5, 5);
    setMinimumSize(1, 35);
    _typingTimer.setSingleShot(true);
    _typingTimer.setInterval(1000);
    connect(&_typingTimer, &QTimer::timeout, this, &SearchLine::onCheckEdit);
    connect(this, &QLineEdit::textEdited, this, &SearchLine::onTextEdited);
}

void SearchLine::onTextEdited()
{
    if (!text().isEmpty()) {
        _typingTimer.start();
        return;
    }
    emit cleared();
    _typingTimer.stop();
}

void SearchLine::onCheckEdit()
{
    if (!text().isEmpty())
        emit editingFinished();
}

void SearchLine::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    qDebug() << "SearchLine::focusOutEvent";
    if (text().isEmpty()) {
        emit cancel();
        return;
    }
    const StowboxCore::SearchStatus status = stowCore ? stowCore->searchStatus() : StowboxCore::SearchStatus::Off;
    if (status == StowboxCore::SearchStatus::Off || status == StowboxCore::SearchStatus::LineOpen)
        emit editingFinished();
}

void SearchLine::keyReleaseEvent(QKeyEvent* event)
{
    QWidget::keyReleaseEvent(event);
    if (event->key() == Qt::Key_Escape)
        emit cancel();
}
