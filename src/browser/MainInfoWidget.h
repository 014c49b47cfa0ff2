// The hint shown in place of the tree while nothing is loaded: a picture and two
// lines asking to drag files or a container onto the window. Follows theme and language.
#pragma once

#include <QColor>
#include <QWidget>

class QLabel;
class QSvgWidget;

class MainInfoWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MainInfoWidget(QWidget* parent = nullptr);
    ~MainInfoWidget() override;

    QColor colour() const { return _color; }
    QString text() const;

private slots:
    void onLanguageChanged();
    void onOsThemeChanged();

private:
    void rebuild();

    QSvgWidget* _picture = nullptr;
    QLabel* _label = nullptr;
    QColor _color;
};
