// Builds the row in its fixed order and moves the search line in and out of it as the
// core's search status changes; searching itself is the core's.
#include "window/MainButtonsLayout.h"

#include "window/Actions.h"
#include "window/MainButton.h"
#include "window/SearchLine.h"

#include <QAction>
#include <QSpacerItem>

namespace {

// Lays out the command buttons, the search line and a stretching spacer in one row. A button
// follows its action's enabled state, while the Search button is also hidden and shown by the
// search status. Text typed into the line goes to the core, and the core's status signal comes
// back to open or close the line; a press on Search only arranges the focus. The actions must
// exist before the row is built, but the core may be absent, and then the search line stays
// hidden.
QIcon buttonIcon(const char* name)
{
    return QIcon(QString::fromLatin1(name));
}

} // namespace

MainButtonsLayout::MainButtonsLayout(QWidget* parent)
    : QHBoxLayout()
    , _parent(parent)
{
    _newButton = createButton(buttonIcon(":/new"), buttonIcon(":/new_ne"), appActions->newAction());
    _addFilesButton = createButton(buttonIcon(":/add"), buttonIcon(":/add_ne"), appActions->addFilesAction());
    _addFolderButton =
        createButton(buttonIcon(":/addFold"), buttonIcon(":/addFold_ne"), appActions->addFolderAction());
    _deleteButton = createButton(buttonIcon(":/delete"), buttonIcon(":/delete_ne"), appActions->deleteAction());
    _saveButton = createButton(buttonIcon(":/save"), buttonIcon(":/save_ne"), appActions->saveAction());
    _createButton = createButton(buttonIcon(":/create"), buttonIcon(":/create_ne"), appActions->createAction());
    _extractButton =
        createButton(buttonIcon(":/extract"), buttonIcon(":/extract_ne"), appActions->extractAction());
    _searchButton = createButton(buttonIcon(":/search"), buttonIcon(":/search_ne"), appActions->searchAction());
    _infoButton = createButton(buttonIcon(":/info"), buttonIcon(":/info_ne"), appActions->infoAction());
    _supportUsButton =
        createButton(buttonIcon(":/donate"), buttonIcon(":/donate_ne"), appActions->supportUsAction());

    _searchLine = new SearchLine;
    if (_parent)
        _searchLine->setParent(_parent);
    _searchLine->hide();
    _spacer = new QSpacerItem(300, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);

    addWidget(_newButton);
    addSpacing(15);
    addWidget(_addFilesButton);
    addWidget(_addFolderButton);
    addWidget(_deleteButton);
    addSpacing(15);
    addWidget(_saveButton);
    addWidget(_createButton);
    addWidget(_extractButton);
    addWidget(_searchButton);
    addWidget(_searchLine);
    addItem(_spacer);
    addWidget(_supportUsButton);
    addWidget(_infoButton);

    if (stowCore) {
        connect(stowCore, &StowboxCore::searchProcessChanged, this, &MainButtonsLayout::onSearchProcessChanged);
        // editingFinished can also come from a lost focus, not only from Return, so an empty line
        // must not start a search.
        connect(_searchLine, &QLineEdit::editingFinished, this, [this] {
            if (!_searchLine->text().isEmpty())
                stowCore->search(_searchLine->text());
        });
        connect(_searchLine, &SearchLine::cleared, stowCore,
                [] { stowCore->setSearchStatus(StowboxCore::SearchStatus::LineOpen); });
        connect(_searchLine, &SearchLine::cancel, stowCore, &StowboxCore::clearSearch);
    }
    connect(appActions->searchAction(), &QAction::triggered, this, &MainButtonsLayout::onSearchActionTriggered);
}

MainButtonsLayout::~MainButtonsLayout()
{
    // A spacer taken out during a search belongs to nobody else; one still in the row is deleted
    // with the layout's items.
    if (indexOf(_spacer) < 0)
        delete _spacer;
    // The widgets are the row's own; the layout would only forget them.
    delete _searchLine;
    for (MainButton* button : {_newButton, _addFilesButton, _addFolderButton, _deleteButton, _saveButton,
                               _createButton, _extractButton, _searchButton, _infoButton, _supportUsButton})
        delete button;
}

MainButton* MainButtonsLayout::createButton(const QIcon& hover, const QIcon& normal, QAction* action)
{
    auto* button = new MainButton(_parent);
    // The icons come after the action, because setting the default action changes the button's
    // icon and setIcons() puts the normal one in place.
    button->setAction(action);
    button->setIcons(hover, normal);
    // enabledChanged reports changes only, so the present state is applied once by hand.
    button->setVisible(action->isEnabled());
    connect(action, &QAction::enabledChanged, button, &MainButton::setVisible);
    return button;
}

void MainButtonsLayout::onSearchProcessChanged(StowboxCore::SearchStatus status, QString string)
{
    Q_UNUSED(string);
    if (status != StowboxCore::SearchStatus::Off) {
        // The status can change several times while the line is open; the spacer is taken out only
        // on the first.
        if (_searchLine->isHidden())
            removeItem(_spacer);
        _searchLine->show();
        _searchButton->hide();
        // A focus given to the hidden line is lost once the focus moves on
        // before it shows (the buttons a search hides hand theirs on), so the
        // line takes it now: what is typed after pressing Search lands here.
        if (_focusWhenShown) {
            _focusWhenShown = false;
            _searchLine->setFocus(Qt::OtherFocusReason);
            _searchLine->selectAll();
        }
        return;
    }
    if (!_searchLine->isHidden()) {
        // Puts the spacer back before the last two buttons. Without it the row has 13 items, so it
        // goes in at 11, right after the search line at 10.
        insertItem(count() - 2, _spacer);
        _searchLine->clear();
        _searchLine->hide();
    }
    // With no core the state counts as Initial, and the Search button stays hidden.
    const StowboxCore::State state = stowCore ? stowCore->state() : StowboxCore::Initial;
    if (state != StowboxCore::Initial && state != StowboxCore::Nothing)
        _searchButton->show();
}

void MainButtonsLayout::onSearchActionTriggered()
{
    // Noted before any status change shows the line; if it is open already, the focus below takes
    // effect at once and nothing is left to do later.
    _focusWhenShown = _searchLine->isHidden();
    _searchLine->setFocus(Qt::OtherFocusReason);
    _searchLine->selectAll();
}
