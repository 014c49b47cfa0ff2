// The tool bar above the browser's tree. Every rebuild of the path row deletes the
// previous row's widgets and map entries first, so no button outlives its item.
// Texts from the container (names, the query) are escaped for rich text, have
// their "&" doubled on buttons and their bidirectional controls made visible,
// so they show as written.
#include "browser/ControlPanel.h"

#include "core/AppSettings.h"
#include "core/Application.h"
#include "core/UiHelpers.h"

#include <QApplication>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStandardItem>
#include <QToolButton>

namespace {

// Lays out one horizontal bar and turns clicks on it into actionTrigger signals, which carry an
// action and, for path buttons, an item. setPath and showSearchStatus both start with clearPath
// and refill the same _pathLayout, so the row holds either a path or a search summary.
// _buttonItems ties each path button to its item, and onPathLayoutClicked looks the sender up
// there. _viewSize is stored before the signal goes out, so a listener can read it through
// viewSize().
const char* const toolButtonStyle =
    "QToolButton { margin: 1px; border: 0px; }QToolButton:hover { margin: 0px; }"
    "QToolButton:pressed { margin: 1px; background-color: rgba(0, 0, 0, 0.15); }"
    "QToolButton:checked { margin: 1px;background-color: rgba(0, 0, 0, 0.15);}";

// Recolours an icon by its alpha: SourceIn keeps the shape's transparency and replaces its colour
// with the frame colour. The colour is baked in, so a theme change needs a new pixmap.
QPixmap tintedPixmap(const QString& resource)
{
    QPixmap pixmap(resource);
    // QPainter cannot paint on a null pixmap, so a resource that fails to load is returned as it
    // is and gives an empty icon.
    if (pixmap.isNull())
        return pixmap;
    QPainter painter(&pixmap);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(pixmap.rect(), AppSettings::frameColor());
    // The painter must let go of the pixmap before it is returned.
    painter.end();
    return pixmap;
}

// A button reads a single "&" as a mnemonic mark, so "R&D" is stored as "R&&D" and drawn as "R&D".
// Apply this once only, since a second pass would show the doubled sign.
QString buttonText(QString text)
{
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

// QPalette::All covers the active, inactive and disabled groups, so the colour stays the same when
// the window loses focus.
void setAllGroups(QPalette& palette, QPalette::ColorRole role, const QColor& colour)
{
    palette.setColor(QPalette::All, role, colour);
}

// Works on a copy of the widget's own font, so the family is kept; the caller has to set the
// result back on the widget.
QFont panelFont(QFont font, int weight, bool underline = false)
{
    font.setWeight(QFont::Weight(weight));
    font.setPointSize(12);
    font.setUnderline(underline);
    return font;
}

// Returns a button without a parent or a connection. The caller must add it to a layout, which
// hands it to the panel, and connect it if it should react to clicks.
QToolButton* textButton(const QString& text, int weight, bool underline)
{
    auto* button = new QToolButton;
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setStyleSheet(QString::fromLatin1(toolButtonStyle));
    button->setAutoFillBackground(true);
    button->setCheckable(false);
    button->setText(buttonText(text));
    QPalette palette = button->palette();
    setAllGroups(palette, QPalette::ButtonText, AppSettings::secondaryTextColor());
    button->setPalette(palette);
    button->setFont(panelFont(button->font(), weight, underline));
    return button;
}

} // namespace

ControlPanel::ControlPanel(QWidget* parent)
    : QWidget(parent)
{
    _layout = new QHBoxLayout;
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->setSpacing(0);
    setLayout(_layout);

    _backButton = new QToolButton;
    _backButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    _backButton->setStyleSheet(QString::fromLatin1(toolButtonStyle));
    _backButton->setAutoFillBackground(true);
    _backButton->setCheckable(false);
    _backButton->setFixedSize(qRound(20 * 1.5), qRound(20 * 1.5));
    _backButton->setIconSize(QSize(20, 20));
    _backButton->setCursor(Qt::PointingHandCursor);

    _pathLayout = new QHBoxLayout;
    _pathLayout->setContentsMargins(15, 0, 15, 0);
    // The order of these items is fixed: back button 0, path row 1, stretch 2, view buttons 3. The
    // tests reach the rows by these indexes.
    _layout->addWidget(_backButton);
    _layout->addLayout(_pathLayout);
    _layout->addStretch();

    _viewLayout = new QHBoxLayout;
    _viewLayout->setContentsMargins(15, 0, 15, 0);
    _normalButton = makeViewButton(QStringLiteral(":/control/tree-normal"));
    _mediumButton = makeViewButton(QStringLiteral(":/control/tree-medium"));
    _bigButton = makeViewButton(QStringLiteral(":/control/tree-big"));

    _viewSize = 2;
    // Clicking, rather than only checking, runs onCheckViewButtonClicked, which unchecks the other
    // two buttons, so all three must exist by now. The actionTrigger it emits has no listener yet,
    // as the panel is still being constructed.
    _mediumButton->click();
    _layout->addLayout(_viewLayout);

    connect(_backButton, &QToolButton::clicked, this, &ControlPanel::onActionTriggered);
    if (auto* app = qobject_cast<Application*>(QCoreApplication::instance()))
        connect(app, &Application::osThemeChanged, this, &ControlPanel::onOsThemeChanged);
    // The back button has no icon or colours until this first call, which also covers the case
    // where the application object is not an Application and no theme signal is connected.
    onOsThemeChanged();
}

ControlPanel::~ControlPanel()
{
    _buttonItems.clear();
    // The layouts own no widgets; the buttons are children of the panel.
    clearPath();
    delete _bigButton;
    delete _mediumButton;
    delete _normalButton;
    delete _backButton;
}

// Adds the button to _viewLayout, which must exist already. The order of the calls sets the order
// on screen: normal, medium, big.
QToolButton* ControlPanel::makeViewButton(const QString& resource)
{
    auto* button = new QToolButton;
    button->setIcon(QIcon(tintedPixmap(resource)));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setStyleSheet(QString::fromLatin1(toolButtonStyle));
    button->setAutoFillBackground(true);
    button->setCheckable(true);
    button->setFixedSize(30, 30);
    button->setIconSize(QSize(20, 20));
    _viewLayout->addWidget(button);
    connect(button, &QToolButton::clicked, this, &ControlPanel::onCheckViewButtonClicked);
    return button;
}

void ControlPanel::setBackButtonVisible(bool visible)
{
    _backButton->setVisible(visible);
}

// Empties the row for both of its uses. The map goes first, so it never holds a key to a deleted
// button.
void ControlPanel::clearPath()
{
    _buttonItems.clear();
    // takeAt returns null once the row is empty, which ends the loop. Deleting a layout item
    // leaves its widget alive, so the widget is deleted separately and first; for a spacer
    // widget() is null and that delete does nothing.
    while (QLayoutItem* item = _pathLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

// Rebuilds the row from the top-level ancestor down to the item. For b inside a it gives home,
// arrow, a, arrow, b. A null item leaves the row empty, without even the home button.
void ControlPanel::setPath(QStandardItem* item)
{
    clearPath();
    if (!item)
        return;
    QList<QStandardItem*> chain;
    // The walk goes from the item upwards, so each ancestor is prepended to get the outermost
    // first. parent() is null for a top-level item, which ends it.
    for (QStandardItem* it = item; it; it = it->parent())
        chain.prepend(it);
    addPathButton(nullptr);
    for (QStandardItem* it : chain)
        addPathButton(it);
}

// A null item stands for home: it gets an icon, no text and no arrow in front. Any other item gets
// an arrow and then its name.
void ControlPanel::addPathButton(QStandardItem* item)
{
    if (item) {
        auto* separator = new QLabel;
        separator->setPixmap(tintedPixmap(QStringLiteral(":/control/right-arrow"))
                                 .scaled(10, 10, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        _pathLayout->addWidget(separator);
        _pathLayout->addSpacing(0);
    }
    auto* button = new QToolButton;
    button->setStyleSheet(QString::fromLatin1(toolButtonStyle));
    button->setAutoFillBackground(true);
    button->setCheckable(false);
    button->setIcon(QIcon(QStringLiteral(":/home")));
    if (item) {
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setText(buttonText(visibleName(item->data(Qt::DisplayRole).toString())));
    } else {
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setIcon(QIcon(tintedPixmap(QStringLiteral(":/home"))));
        button->setFixedSize(qRound(20 * 1.3), qRound(20 * 1.3));
        button->setIconSize(QSize(20, 20));
    }
    button->setFont(panelFont(button->font(), 700));
    QPalette palette = button->palette();
    setAllGroups(palette, QPalette::ButtonText, AppSettings::secondaryTextColor());
    button->setPalette(palette);
    button->setCursor(Qt::PointingHandCursor);
    _pathLayout->addWidget(button);
    // The map keeps a raw pointer it does not own, so the row must be cleared or rebuilt before
    // the item is deleted. Home is stored with a null value.
    _buttonItems.insert(button, item);
    connect(button, &QToolButton::clicked, this, &ControlPanel::onPathLayoutClicked);
}

void ControlPanel::showSearchStatus(const QString& rootName, const QString& query,
                                    qint64 hitCount, qint64 shown, bool tooShort)
{
    clearPath();
    QString countText;
    // The order of the cases matters. A query that is too short wins over any counts, and 1 takes
    // the singular before the limit is looked at. With 250 hits and 200 shown both numbers appear;
    // with 7 and 7, or with shown at 0, only the total does.
    if (tooShort)
        countText = tr("The query is too short to search.");
    else if (hitCount == 1)
        countText = tr("<b>1</b> item found");
    else if (shown != 0 && shown < hitCount)
        countText = tr("<b>%1</b> items found, first <b>%2</b> shown").arg(hitCount).arg(shown);
    else
        countText = tr("<b>%1</b> items found").arg(hitCount);

    // Escaping comes last, so whatever visibleName returns is escaped too and the only tags in the
    // title are those of the template.
    const QString escapedQuery = visibleName(query).toHtmlEscaped();
    QString titleText;
    QString folderText;
    if (!rootName.isEmpty()) {
        titleText = tr("Search for <b>\"%1\"</b> in").arg(escapedQuery);
        // Not HTML-escaped, because a tool button draws plain text and would show the entities.
        // textButton doubles the "&" instead.
        folderText = QStringLiteral("'%1'.").arg(visibleName(rootName));
    } else {
        titleText = tr("Search for <b>\"%1\"</b> in this stowbox.").arg(escapedQuery);
    }

    auto* title = new QLabel(titleText);
    auto* count = new QLabel(countText);
    for (QLabel* label : {title, count}) {
        // The <b> tags make a label rich text; the too-short sentence has none and shows as plain
        // text.
        label->setTextFormat(Qt::AutoText);
        label->setFont(panelFont(title->font(), 400));
        QPalette palette = label->palette();
        setAllGroups(palette, QPalette::WindowText, AppSettings::secondaryTextColor());
        label->setPalette(palette);
    }

    _pathLayout->addSpacing(15);
    // Title and count have the same stretch, so they share spare width in the row equally.
    _pathLayout->addWidget(title, 50);
    if (!folderText.isEmpty()) {
        _pathLayout->addSpacing(5);
        // This button only displays the folder: it has no connection and no entry in _buttonItems,
        // so clicking it emits nothing.
        QToolButton* folder = textButton(folderText, 700, false);
        folder->setContentsMargins(0, folder->contentsMargins().top(), 0,
                                   folder->contentsMargins().bottom());
        _pathLayout->addWidget(folder);
    }
    _pathLayout->addSpacing(5);
    _pathLayout->addWidget(count, 50);
    // Widening the search makes sense only when it was limited to a folder, so an empty rootName
    // gets no such button.
    if (!rootName.isEmpty()) {
        _pathLayout->addSpacing(15);
        QToolButton* all = textButton(tr("Search all"), 700, true);
        all->setCursor(Qt::PointingHandCursor);
        _pathLayout->addWidget(all);
        connect(all, &QToolButton::clicked, this, &ControlPanel::onSearchEverywhereClicked);
    }
}

void ControlPanel::onActionTriggered()
{
    if (sender() == _backButton)
        emit actionTrigger(ActionType::Back, nullptr);
}

void ControlPanel::onPathLayoutClicked()
{
    auto* button = qobject_cast<QAbstractButton*>(sender());
    // Looked up with constFind, not value(), because a null item is a valid entry for home and
    // must differ from a sender that is not in the map, for which nothing is emitted.
    auto found = _buttonItems.constFind(button);
    if (found != _buttonItems.constEnd())
        emit actionTrigger(ActionType::Path, found.value());
}

void ControlPanel::onSearchEverywhereClicked()
{
    emit actionTrigger(ActionType::SearchEverywhere, nullptr);
}

// The clicked button has already toggled itself when this runs, and only the other two are
// unchecked here. A click on the button that is on therefore turns it off while _viewSize keeps
// its value. setChecked does not emit clicked, so the slot is not entered again.
void ControlPanel::onCheckViewButtonClicked()
{
    QObject* source = sender();
    if (source == _normalButton) {
        _viewSize = 1;
        _mediumButton->setChecked(false);
        _bigButton->setChecked(false);
    } else if (source == _mediumButton) {
        _viewSize = 2;
        _normalButton->setChecked(false);
        _bigButton->setChecked(false);
    } else if (source == _bigButton) {
        _viewSize = 3;
        _normalButton->setChecked(false);
        _mediumButton->setChecked(false);
    }
    emit actionTrigger(ActionType::ViewSize, nullptr);
}

void ControlPanel::onOsThemeChanged()
{
    // A default-constructed QPalette takes the application's current palette, so this picks up the
    // new theme's button colour.
    const QColor buttonColour = QPalette().color(QPalette::Button);
    const QColor secondary = AppSettings::secondaryTextColor();
    QPalette backPalette = _backButton->palette();
    setAllGroups(backPalette, QPalette::Button, buttonColour);
    setAllGroups(backPalette, QPalette::ButtonText, secondary);
    _backButton->setPalette(backPalette);
    _backButton->setIcon(QIcon(tintedPixmap(QStringLiteral(":/control/back-arrow"))));
    for (int i = 0; i < _pathLayout->count(); ++i) {
        QWidget* widget = _pathLayout->itemAt(i)->widget();
        // Spacers are layout items without a widget.
        if (!widget)
            continue;
        QPalette palette = widget->palette();
        // Labels draw with WindowText and buttons with ButtonText; setting both roles on every
        // widget spares a check of its type.
        setAllGroups(palette, QPalette::WindowText, secondary);
        setAllGroups(palette, QPalette::ButtonText, secondary);
        setAllGroups(palette, QPalette::Button, buttonColour);
        widget->setPalette(palette);
    }
}
