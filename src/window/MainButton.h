// One large button of the main button row: the action's icon text under an icon that
// turns to its coloured form while the mouse is over it; colours follow the theme.
// Rule: the button shows its own icons, never the action's (the actions carry none),
// so every change of the action puts the normal icon back.
#pragma once

#include <QIcon>
#include <QToolButton>

class QAction;

class MainButton : public QToolButton
{
    Q_OBJECT
public:
    explicit MainButton(QWidget* parent = nullptr);

    void setAction(QAction* action);
    void setIcons(const QIcon& hover, const QIcon& normal);
    void updateStyle();

public slots:
    void setVisible(bool visible) override;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QIcon _hoverIcon;
    QIcon _normalIcon;
};
