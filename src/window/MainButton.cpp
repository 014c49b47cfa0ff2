// The button's look: 70 x 70 pixels, icon 35 x 35 over an 8-point caption, a text
// colour of the palette's darkness, the hover icon only while the mouse is inside.
#include "window/MainButton.h"

#include "core/AppSettings.h"
#include "core/Application.h"

#include <QAction>
#include <QEnterEvent>

MainButton::MainButton(QWidget* parent)
    : QToolButton(parent)
{
    QFont buttonFont = font();
    buttonFont.setPointSize(8);
    setFont(buttonFont);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(70, 70);
    setIconSize(QSize(35, 35));
    setAutoFillBackground(true);
    setCheckable(false);
    updateStyle();
    if (auto* app = qobject_cast<Application*>(QCoreApplication::instance()))
        connect(app, &Application::osThemeChanged, this, &MainButton::updateStyle);
}

void MainButton::setAction(QAction* action)
{
    // The default action hands its own (empty) icon to the button on every change.
    connect(action, &QAction::changed, this, [this] {
        setIcon(_normalIcon);
        update();
    });
    setDefaultAction(action);
}

void MainButton::setIcons(const QIcon& hover, const QIcon& normal)
{
    _hoverIcon = hover;
    _normalIcon = normal;
    setIcon(_normalIcon);
}

void MainButton::updateStyle()
{
    const QString color = isDarkPalette() ? QStringLiteral("#f2f2f2") : QStringLiteral("#202020");
    setStyleSheet(QStringLiteral("QToolButton { margin: 0px; border: 0px; color: %1; }"
                                 "QToolButton:pressed { background-color: rgba(0, 0, 0, 0.15); color: %1; }"
                                 "QToolButton:disabled { color: %1; }")
                      .arg(color));
}

void MainButton::setVisible(bool visible)
{
    QToolButton::setVisible(visible);
    if (visible) {
        // A button hidden under the mouse gets no leave event.
        setIcon(_normalIcon);
        update();
    }
}

void MainButton::enterEvent(QEnterEvent* event)
{
    setIcon(_hoverIcon);
    update();
    QToolButton::enterEvent(event);
}

void MainButton::leaveEvent(QEvent* event)
{
    setIcon(_normalIcon);
    update();
    QToolButton::leaveEvent(event);
}
