// The browser's tool bar: Back, the path row (or the search summary) and the three
// view-size buttons. Clicks leave through actionTrigger only; the browser decides.
// Names and queries are user data: they never reach a label or button as markup.
#pragma once

#include <QMap>
#include <QWidget>

class QAbstractButton;
class QHBoxLayout;
class QStandardItem;
class QToolButton;

class ControlPanel : public QWidget
{
    Q_OBJECT
public:
    enum class ActionType : quint8 { Back = 1, Path = 2, ViewSize = 3, SearchEverywhere = 4 };
    using ButtonItemMap = QMap<QAbstractButton*, QStandardItem*>;

    explicit ControlPanel(QWidget* parent = nullptr);
    ~ControlPanel() override;

    quint8 viewSize() const { return _viewSize; }
    void setBackButtonVisible(bool visible);
    void setPath(QStandardItem* item);
    void clearPath();
    void showSearchStatus(const QString& rootName, const QString& query, qint64 hitCount,
                          qint64 shown, bool tooShort);

signals:
    void actionTrigger(ControlPanel::ActionType actionType, QStandardItem* item = nullptr);

private slots:
    void onActionTriggered();
    void onOsThemeChanged();
    void onPathLayoutClicked();
    void onSearchEverywhereClicked();
    void onCheckViewButtonClicked();

private:
    QToolButton* makeViewButton(const QString& resource);
    void addPathButton(QStandardItem* item);

    quint8 _viewSize = 2;
    QHBoxLayout* _layout = nullptr;
    QToolButton* _backButton = nullptr;
    QToolButton* _normalButton = nullptr;
    QToolButton* _mediumButton = nullptr;
    QToolButton* _bigButton = nullptr;
    QHBoxLayout* _pathLayout = nullptr;
    QHBoxLayout* _viewLayout = nullptr;
    ButtonItemMap _buttonItems;
};
