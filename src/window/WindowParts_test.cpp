// The action set, the menus, the button row and the search line over a real core and
// real containers: the enabling rules in every state with and without a search, for
// plain, read-only and vault containers; a button per enabled action; the language
// and theme; searching by typing, Escape, clearing and leaving the line.
#include "browser/FileIconProvider.h"
#include "core/AppSettings.h"
#include "core/Application.h"
#include "core/StowboxCore.h"
#include "testsupport/ContainerFixtures.h"
#include "testsupport/CoreSignals.h"
#include "window/Actions.h"
#include "window/MainButton.h"
#include "window/MainButtonsLayout.h"
#include "window/MenuBar.h"
#include "window/SearchLine.h"

#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QSpacerItem>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using fixtures::Kind;

namespace {

// Prefixes the source text of two contexts with "T:", so a test can tell a caption that was
// translated again from one that was left alone: "New stowbox" becomes "T:New stowbox".
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // Wrapped so that == compares characters; comparing the raw pointers would compare
        // addresses.
        const QLatin1String ctx(context);
        if (ctx == QLatin1String("Actions") || ctx == QLatin1String("MenuBar"))
            return QStringLiteral("T:") + QString::fromUtf8(source);
        // A null string tells Qt that this translator has no answer, so the lookup goes on and
        // ends at the source text. Captions of other contexts stay unmarked.
        return {};
    }
    // A QTranslator without a loaded file reports itself empty, and installTranslator then returns
    // false and sends no LanguageChange event. This one computes its texts, so it has to say that
    // it has some.
    bool isEmpty() const override { return false; }
};

// The cast yields null unless the running application object is an Application, which is why
// main() builds one itself.
Application* app()
{
    return qobject_cast<Application*>(QCoreApplication::instance());
}

// One row of expectations for one action. The test starts from enabledIn and lets the three flags
// take the action away again.
struct Rule
{
    const char* name;
    // A pointer to the getter, not to the action, so the table can be static and does not depend
    // on an Actions object. It is called as (_actions->*rule.action)().
    QAction* (Actions::*action)() const;
    // A list of five entries has a second meaning in the test: such an action is expected to be
    // enabled whatever the flags say.
    QList<int> enabledIn;  // states 0 to 4
    bool search;           // disabled while a search is open
    bool readOnly;         // disabled for read-only and vault containers
    // This flag also picks the actions whose tool tip is compared with the vault text.
    bool vault;            // disabled for vault containers
};

// Builds the table on the first call and hands out the same one by reference afterwards.
const QList<Rule>& rules()
{
    // Read a row like this: Save has {3}, true, true, false, so it is expected in state 3 for a
    // plain container without a search, and nowhere else in states 0 to 4. Extract has {4}, true,
    // false, true: a read-only container still allows it, while a vault or an open search does
    // not.
    static const QList<Rule> table = {
        {"New", &Actions::newAction, {2, 3, 4}, false, false, false},
        {"Add files", &Actions::addFilesAction, {1, 2, 3, 4}, true, true, false},
        {"Add folder", &Actions::addFolderAction, {1, 2, 3, 4}, true, true, false},
        {"Delete", &Actions::deleteAction, {2, 3, 4}, false, true, false},
        {"Move", &Actions::moveAction, {2, 3, 4}, false, true, false},
        {"Search", &Actions::searchAction, {2, 3, 4}, false, false, false},
        {"Save", &Actions::saveAction, {3}, true, true, false},
        {"Create", &Actions::createAction, {2}, true, true, false},
        {"Extract", &Actions::extractAction, {4}, true, false, true},
        {"Extract items", &Actions::extractItemsAction, {4}, false, false, true},
        {"Drop", &Actions::dropItemsAction, {4}, false, false, true},
        {"Diagnostics", &Actions::diagnosticAction, {4}, true, false, false},
        {"Info about stowbox", &Actions::infoStowboxAction, {3, 4}, false, false, false},
        {"Rebuild indexes", &Actions::rebuildIndexesAction, {3, 4}, true, true, false},
        {"Show log", &Actions::showLogAction, {0, 1, 2, 3, 4}, false, false, false},
        {"About", &Actions::infoAction, {0, 1, 2, 3, 4}, false, false, false},
        {"Settings", &Actions::settingsAction, {0, 1, 2, 3, 4}, false, false, false},
        {"Exit", &Actions::exitAction, {0, 1, 2, 3, 4}, false, false, false},
        {"Properties", &Actions::propertiesAction, {0, 1, 2, 3, 4}, false, false, false},
        {"Support us", &Actions::supportUsAction, {0, 1, 2, 3, 4}, false, false, false},
    };
    return table;
}

} // namespace

// The core, the actions, the row and the three containers are built once and shared by the cases.
// init() resets the core alone, so a case that changes a caption, the language or the theme has to
// put it back itself.
class WindowPartsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    // QtTest calls this before each test function, and again before each data row.
    void init();

    void enablingFollowsStateSearchAndFlags_data();
    void enablingFollowsStateSearchAndFlags();
    void aNormalContainerClearsTheVaultTips();
    void aLanguageChangeRetranslatesActionsAndMenus();
    void theThemeGroupIsExclusiveAndFollowsTheStoredTheme();
    void theMenusHoldTheirEntriesInOrder();
    void theThemeRecoloursEveryCaption();
    void aButtonShownAgainShowsItsNormalIcon();

    void theSearchButtonsLineTakesWhatIsTyped_data();
    void theSearchButtonsLineTakesWhatIsTyped();
    void typingSearchesOnceAfterThePause();
    void escapeClosesTheLineAndPutsTheSpacerBack();
    void afterAResetTheSearchButtonStaysHidden();
    void emptyingTheLineReturnsToAnOpenLine();
    void leavingTheLine_data();
    void leavingTheLine();

private:
    bool open(const fixtures::Container& box);
    void openSearch();

    // Holds the containers and the icon work directory; it is removed together with the test
    // object, after cleanupTestCase().
    QTemporaryDir _dir;
    AppSettings* _settings = nullptr;
    StowboxCore* _core = nullptr;
    Actions* _actions = nullptr;
    // Keyed by int(Kind). The cases open these containers and do not write to them, so one set
    // serves the whole run.
    QMap<int, fixtures::Container> _boxes;
    QWidget* _host = nullptr;
    // Belongs to the layouts of _host and goes with it, so it is not deleted separately.
    MainButtonsLayout* _row = nullptr;
};

// Builds the shared objects in the order settings, core, actions, row; cleanupTestCase() takes
// them down the other way round.
void WindowPartsTest::initTestCase()
{
    QVERIFY(_dir.isValid());
    _settings = new AppSettings;
    FileIconProvider::setWorkDir(QDir(_dir.path()));
    _core = new StowboxCore;
    _actions = new Actions;
    for (Kind kind : {Kind::Plain, Kind::ReadOnly, Kind::Vault}) {
        // A directory per kind keeps the three containers apart.
        const QString where = _dir.filePath(QStringLiteral("k%1").arg(int(kind)));
        _boxes[int(kind)] = fixtures::makeContainer(where, kind);
        // An empty path is how a failed fixture shows itself; stopping here spares the later cases
        // a misleading failure.
        QVERIFY(!_boxes[int(kind)].path.isEmpty());
    }
    _host = new QWidget;
    _row = new MainButtonsLayout(_host);
    auto* outer = new QVBoxLayout(_host);
    outer->addLayout(_row);
    _host->resize(1000, 100);
    // The host has to be on screen for the cases that move the keyboard focus and type.
    _host->show();
}

// Deletes in the reverse order of construction. Deleting the host also deletes its layouts and the
// widgets parented to it.
void WindowPartsTest::cleanupTestCase()
{
    delete _host;
    delete _actions;
    delete _core;
    delete _settings;
}

// Ends a search left open by the case before, then empties the core, so a case does not depend on
// its predecessor.
void WindowPartsTest::init()
{
    _core->clearSearch();
    _core->reset();
}

// Loads a container and waits for the result; false means either that the wait timed out or that
// the load failed.
bool WindowPartsTest::open(const fixtures::Container& box)
{
    // Created before the load so that the finished signal cannot slip past it. The trailing
    // underscore avoids Qt's signals macro.
    CoreSignals signals_(_core);
    _core->loadStowbox(box.path);
    // The && matters: after a timeout the list may be empty, and first() must not be called on an
    // empty list.
    return signals_.waitFinished() && signals_.finished.first().result;
}

// Four containers, counting none, times search closed and open give eight rows, from "nothing
// opened" to "vault, search open".
void WindowPartsTest::enablingFollowsStateSearchAndFlags_data()
{
    QTest::addColumn<int>("container");  // -1 none
    QTest::addColumn<bool>("search");
    for (int container : {-1, int(Kind::Plain), int(Kind::ReadOnly), int(Kind::Vault)}) {
        for (bool search : {false, true}) {
            const QString name = container < 0 ? QStringLiteral("nothing opened")
                : container == int(Kind::Plain) ? QStringLiteral("plain")
                : container == int(Kind::ReadOnly) ? QStringLiteral("read-only")
                                                   : QStringLiteral("vault");
            QTest::newRow(qPrintable(name + (search ? QStringLiteral(", search open") : QString())))
                << container << search;
        }
    }
}

// Calls the state slot directly with 0 to 5 instead of bringing the core into each state. The core
// supplies what the slot combines with the number: the read-only and vault flags and the search
// status.
void WindowPartsTest::enablingFollowsStateSearchAndFlags()
{
    QFETCH(int, container);
    QFETCH(bool, search);
    if (container >= 0)
        QVERIFY(open(_boxes[container]));
    if (search)
        _core->setSearchStatus(StowboxCore::SearchStatus::LineOpen);
    // A vault counts as read-only too, so one vault row exercises both flags.
    const bool readOnly = container == int(Kind::ReadOnly) || container == int(Kind::Vault);
    const bool vault = container == int(Kind::Vault);
    // Confirms the premise first: if a fixture carried other flags, the expectations below would
    // be computed for the wrong container.
    QCOMPARE(_core->isReadOnly(), readOnly);
    QCOMPARE(_core->isVault(), vault);

    for (int state = 0; state <= 5; ++state) {
        if (state == 5) {
            // Above 4 the table is skipped: what was enabled stays, the rest still applies.
            for (const Rule& rule : rules())
                (_actions->*rule.action)()->setEnabled(true);
        }
        // invokeMethod reaches the slot by name and returns false if no slot matches. The object
        // lives in this thread, so the slot has finished when the call returns.
        QVERIFY(QMetaObject::invokeMethod(_actions, "onStateChange", Q_ARG(StowboxCore::State,
                                                                             StowboxCore::State(state))));
        for (const Rule& rule : rules()) {
            // For Save in state 3 the list {3} gives true. With a search open, the next step turns
            // that into false because its search flag is set. In state 5 the start value is true
            // for each row, since the actions were enabled just before.
            bool expected = state == 5 || rule.enabledIn.contains(state);
            if ((search && rule.search) || (readOnly && rule.readOnly) || (vault && rule.vault))
                expected = false;
            // Comes last so that it wins: a row naming the five states stands for an action that
            // no state, search or container turns off.
            if (rule.enabledIn.size() == 5)
                expected = true;
            QAction* action = (_actions->*rule.action)();
            QVERIFY2(action->isEnabled() == expected,
                     qPrintable(QStringLiteral("%1 in state %2").arg(QLatin1String(rule.name)).arg(state)));
            // Outside a vault the tip is the text without its dots, so "Extract stowbox in..."
            // gives "Extract stowbox in". In a vault the tip carries the reason, even in states
            // where the action would be disabled anyway.
            if (rule.vault)
                QCOMPARE(action->toolTip(),
                         vault ? QStringLiteral("The stowbox is a vault: extracting to disk is forbidden")
                               : action->text().remove(QStringLiteral("...")));
        }
        // A button for every enabled action of the row, none for a disabled one; the
        // Search button gives way to the open line.
        const QList<QPair<MainButton*, QAction*>> buttons = {
            {_row->newButton(), _actions->newAction()},           {_row->addFilesButton(), _actions->addFilesAction()},
            {_row->addFolderButton(), _actions->addFolderAction()}, {_row->deleteButton(), _actions->deleteAction()},
            {_row->saveButton(), _actions->saveAction()},           {_row->createButtonOf(), _actions->createAction()},
            {_row->extractButton(), _actions->extractAction()},     {_row->infoButton(), _actions->infoAction()},
            {_row->supportUsButton(), _actions->supportUsAction()},
        };
        // isHidden() tells whether the button itself was hidden, whereas isVisible() would also
        // depend on its parents.
        for (const auto& [button, action] : buttons)
            QVERIFY2(button->isHidden() == !action->isEnabled(), qPrintable(action->iconText()));
        // Checked apart from the nine pairs above, because with the line open the button is hidden
        // while its action can still be enabled.
        if (!search)
            QCOMPARE(_row->searchButton()->isHidden(), !_actions->searchAction()->isEnabled());
    }
}

// Opens a vault and then a plain container with the same Actions object, so a tip that outlived
// its vault would show.
void WindowPartsTest::aNormalContainerClearsTheVaultTips()
{
    QVERIFY(open(_boxes[int(Kind::Vault)]));
    // Without this check the absence of the tip further down would prove nothing.
    QCOMPARE(_actions->extractAction()->toolTip(),
             QStringLiteral("The stowbox is a vault: extracting to disk is forbidden"));
    _core->reset();
    QVERIFY(open(_boxes[int(Kind::Plain)]));
    for (QAction* action : {_actions->extractAction(), _actions->extractItemsAction(), _actions->dropItemsAction()})
        QVERIFY(!action->toolTip().contains(QStringLiteral("vault")));
    QVERIFY(_actions->extractAction()->isEnabled());
}

// Switches to marked texts and back, checking both times that captions follow the languageChanged
// signal.
void WindowPartsTest::aLanguageChangeRetranslatesActionsAndMenus()
{
    // Must exist before the signal is emitted, as the case is about menus already built.
    MenuBar menus;
    // The name of a language must read the same in whatever language the program runs. With a
    // single language there is no second entry, the string stays empty and the comparison is
    // skipped.
    const QString german = _actions->languageActions().size() > 1 ? _actions->languageActions()[1]->text()
                                                                   : QString();
    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    // Emitted by hand because the test installs the translator itself and does not go through
    // setLanguage().
    emit app()->languageChanged();
    QCOMPARE(_actions->newAction()->text(), QStringLiteral("T:New stowbox"));
    QCOMPARE(_actions->newAction()->iconText(), QStringLiteral("T:New"));
    QCOMPARE(_actions->infoAction()->text(), QStringLiteral("T:About program Stowbox"));
    QCOMPARE(_actions->themeActions()[1]->text(), QStringLiteral("T:Dark"));
    QCOMPARE(menus.fileMenu()->title(), QStringLiteral("T:File"));
    QCOMPARE(menus.themeMenu()->title(), QStringLiteral("T:Theme"));
    // The button shows the action's short iconText, hence "T:New" and not "T:New stowbox".
    QCOMPARE(_row->newButton()->text(), QStringLiteral("T:New"));
    if (!german.isEmpty())
        QCOMPARE(_actions->languageActions()[1]->text(), german);
    // Later cases compare with the untranslated captions, so the marks have to go, and the second
    // signal makes the actions read their texts again.
    QCoreApplication::removeTranslator(&marking);
    emit app()->languageChanged();
    QCOMPARE(_actions->newAction()->text(), QStringLiteral("New stowbox"));
    // Setting new texts must leave the shortcut in place.
    QCOMPARE(_actions->newAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    QCOMPARE(_actions->languageActions().size(), Application::languages().size());
    QCOMPARE(_actions->languageActions().first()->data().toString(), Application::languages().firstKey());
}

// Triggers theme entries and checks that the application, the palette and the check marks agree.
void WindowPartsTest::theThemeGroupIsExclusiveAndFollowsTheStoredTheme()
{
    const QList<QAction*> themes = _actions->themeActions();
    QCOMPARE(themes.size(), 3);
    // The position is not the value: the entries carry 1, 2 and 0, so the last one holds 0, the
    // System scheme.
    QCOMPARE(themes[0]->data().toInt(), 1);
    QCOMPARE(themes[1]->data().toInt(), 2);
    QCOMPARE(themes[2]->data().toInt(), 0);
    themes[1]->trigger();
    QCOMPARE(app()->colorScheme(), Application::ColorScheme::Dark);
    QVERIFY(isDarkPalette());
    QVERIFY(themes[1]->isChecked());
    QVERIFY(!themes[0]->isChecked() && !themes[2]->isChecked());
    themes[0]->setChecked(false);
    // Retranslating must leave the mark on the theme in force, here Dark.
    _actions->retranslate();
    QVERIFY(themes[1]->isChecked());
    // Also returns the application to the System scheme for the cases that follow.
    themes[2]->trigger();
    QCOMPARE(app()->colorScheme(), Application::ColorScheme::System);
    QVERIFY(themes[2]->isChecked() && !themes[1]->isChecked());
}

void WindowPartsTest::theMenusHoldTheirEntriesInOrder()
{
    MenuBar menus;
    // Turns a menu into a list of strings: "|" for a separator, the title for a submenu, the text
    // for a plain entry. One comparison then covers content, order and grouping.
    auto entries = [](QMenu* menu) {
        QStringList list;
        for (QAction* action : menu->actions())
            list.append(action->isSeparator() ? QStringLiteral("|")
                            : action->menu()  ? action->menu()->title()
                                              : action->text());
        return list;
    };
    QCOMPARE(entries(menus.fileMenu()), (QStringList{"New stowbox", "Save stowbox", "|", "Add files in stowbox",
                                                     "Add directories in stowbox", "|", "Exit"}));
    QCOMPARE(entries(menus.commandsMenu()),
             (QStringList{"Remove selected items", "Extract selected items in...", "Move selected items",
                          "Search in stowbox", "|", "Create stowbox...", "Extract stowbox in...", "Run diagnostics...",
                          "Rebuild indexes...", "|", "Info about stowbox", "Show log"}));
    QCOMPARE(entries(menus.parametersMenu()), (QStringList{"Language", "Theme", "Settings..."}));
    QCOMPARE(entries(menus.referenceMenu()), (QStringList{"About program Stowbox", "Support us"}));
    // Compares pointers: the menu has to hold the very actions of the set, in the same order, not
    // copies with equal texts.
    QCOMPARE(menus.languageMenu()->actions(), _actions->languageActions());
    QCOMPARE(menus.fileMenu()->minimumWidth(), 250);
}

// Goes from light to dark, so a caption that kept its first colour is found.
void WindowPartsTest::theThemeRecoloursEveryCaption()
{
    app()->applyColorScheme(Application::ColorScheme::Light);
    QVERIFY(_row->newButton()->styleSheet().contains(QStringLiteral("color: #202020;")));
    app()->applyColorScheme(Application::ColorScheme::Dark);
    // findChildren searches the whole tree below the host, so a button added to the row later is
    // covered without naming it here.
    for (MainButton* button : _host->findChildren<MainButton*>())
        QVERIFY(button->styleSheet().contains(QStringLiteral("color: #f2f2f2;")));
    app()->applyColorScheme(Application::ColorScheme::System);
}

// Hides the button while its hover icon is on, as happens when a click makes it disappear and no
// leave event arrives.
void WindowPartsTest::aButtonShownAgainShowsItsNormalIcon()
{
    MainButton* button = _row->addFilesButton();
    // The icons are compared as images drawn at the same 35 by 35 size, since QIcon has no
    // comparison of its own.
    const QImage normal = QIcon(QStringLiteral(":/add_ne")).pixmap(35, 35).toImage();
    const QImage hover = QIcon(QStringLiteral(":/add")).pixmap(35, 35).toImage();
    // If both resources drew the same picture, the comparisons below could not tell the two states
    // apart.
    QVERIFY(normal != hover);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    // sendEvent delivers at once, so the hover icon can be checked without waiting.
    QCoreApplication::sendEvent(button, &enter);
    QCOMPARE(button->icon().pixmap(35, 35).toImage(), hover);
    button->setVisible(false);
    button->setVisible(true);
    QCOMPARE(button->icon().pixmap(35, 35).toImage(), normal);
    // A change of the action (its text) must not take the icon away.
    _actions->addFilesAction()->setText(QStringLiteral("changed"));
    QCOMPARE(button->icon().pixmap(35, 35).toImage(), normal);
    // Puts back the caption that was changed above, which the other cases rely on.
    _actions->retranslate();
}

// Plays both halves of a press on Search, in the order in which they happen in the program: first
// the action's slots, then the opening of the line.
void WindowPartsTest::openSearch()
{
    _actions->searchAction()->trigger();  // the row gives the line focus; the window would open it
    _core->setSearchStatus(StowboxCore::SearchStatus::LineOpen);
}

// Search is pressed while the focus is elsewhere in the row (at start it sits
// on the first button). The row's slot asks the focus for the line while it
// is still hidden; the window's slot then opens the line, and a button the
// search hides hands its focus on. What the user types next must land in the
// line, not in a button.
void WindowPartsTest::theSearchButtonsLineTakesWhatIsTyped_data()
{
    QTest::addColumn<int>("focused");  // an index into focusedButtons below
    QTest::newRow("new, still shown") << 0;
    QTest::newRow("add files, hidden by the search") << 1;
    QTest::newRow("search, hidden by the line") << 2;
}

void WindowPartsTest::theSearchButtonsLineTakesWhatIsTyped()
{
    using Button = MainButton* (MainButtonsLayout::*)() const;
    // The order must match the indices of the data rows.
    const Button focusedButtons[] = {&MainButtonsLayout::newButton, &MainButtonsLayout::addFilesButton,
                                     &MainButtonsLayout::searchButton};
    QFETCH(int, focused);
    QVERIFY(open(_boxes[int(Kind::Plain)]));
    _host->activateWindow();
    // While no window of the program is active, focusWidget() is null and the focus checks below
    // could not succeed.
    QVERIFY(QTest::qWaitForWindowActive(_host));
    MainButton* before = (_row->*focusedButtons[focused])();
    SearchLine* line = _row->searchLine();
    // The starting point of the case: the button is there to take the focus and the line is still
    // closed.
    QVERIFY(!before->isHidden());
    QVERIFY(line->isHidden());
    before->setFocus(Qt::TabFocusReason);
    // Polled, as the focus can take a turn of the event loop to arrive. The cast gives both sides
    // the same type, which QCOMPARE needs.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(before));
    openSearch();
    QVERIFY(!line->isHidden());
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(line));
    // The keys go to whatever holds the focus, not to the line by name, so a focus that moved on
    // would lose the text and fail the next check.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("report"));
    QCOMPARE(line->text(), QStringLiteral("report"));
}

void WindowPartsTest::typingSearchesOnceAfterThePause()
{
    QVERIFY(open(_boxes[int(Kind::Plain)]));
    openSearch();
    SearchLine* line = _row->searchLine();
    QVERIFY(!line->isHidden());
    QVERIFY(_row->searchButton()->isHidden());
    // indexOf gives -1 for an item outside the layout: the spacer is taken out while the line is
    // open.
    QCOMPARE(_row->indexOf(_row->spacer()), -1);
    // Created after the line was opened, so that the change to LineOpen is not counted.
    QSignalSpy searches(_core, &StowboxCore::searchProcessChanged);
    QSignalSpy finished(line, &QLineEdit::editingFinished);
    QCOMPARE(line->typingTimer()->interval(), 1000);
    QVERIFY(line->typingTimer()->isSingleShot());
    // Three keys but one search: the single-shot timer is running after the last of them, and
    // nothing has been reported yet.
    QTest::keyClicks(line, QStringLiteral("a.t"));
    QVERIFY(line->typingTimer()->isActive());
    QCOMPARE(finished.count(), 0);
    QVERIFY(finished.wait(3000));
    // Leaves room for a second, unwanted report after the first.
    QTest::qWait(100);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(searches.count(), 2);  // searching, then shown
    QCOMPARE(_core->searchStatus(), StowboxCore::SearchStatus::Shown);
    QCOMPARE(_core->searchString(), QStringLiteral("a.t"));
}

void WindowPartsTest::escapeClosesTheLineAndPutsTheSpacerBack()
{
    QVERIFY(open(_boxes[int(Kind::Plain)]));
    openSearch();
    SearchLine* line = _row->searchLine();
    QTest::keyClicks(line, QStringLiteral("abc"));
    QTest::keyClick(line, Qt::Key_Escape);
    QCOMPARE(_core->searchStatus(), StowboxCore::SearchStatus::Off);
    QVERIFY(line->isHidden());
    QVERIFY(line->text().isEmpty());
    // The spacer returns to its old place near the end: in a row of 12 items it would be at 9,
    // Support us at 10 and one more item at 11.
    QCOMPARE(_row->indexOf(_row->spacer()), _row->count() - 3);
    QCOMPARE(_row->itemAt(_row->count() - 2)->widget(), _row->supportUsButton());
    // The spacer must come back with its width, not just as an item, or the buttons after it would
    // move.
    QCOMPARE(_row->spacer()->sizeHint(), QSize(300, 0));
    QVERIFY(!_row->searchButton()->isHidden());
}

// The reset leaves nothing to search, so Escape has to close the line without bringing back a
// button whose action is disabled.
void WindowPartsTest::afterAResetTheSearchButtonStaysHidden()
{
    QVERIFY(open(_boxes[int(Kind::Plain)]));
    openSearch();
    _core->reset();
    _row->searchLine()->setText(QStringLiteral("x"));
    QTest::keyClick(_row->searchLine(), Qt::Key_Escape);
    QVERIFY(_row->searchLine()->isHidden());
    QVERIFY(_row->searchButton()->isHidden());
    QVERIFY(_row->indexOf(_row->spacer()) >= 0);
}

void WindowPartsTest::emptyingTheLineReturnsToAnOpenLine()
{
    QVERIFY(open(_boxes[int(Kind::Plain)]));
    openSearch();
    SearchLine* line = _row->searchLine();
    // Searches through the core directly, which skips the pause after typing.
    _core->search(QStringLiteral("a"));
    line->setText(QStringLiteral("a"));
    QCOMPARE(_core->searchStatus(), StowboxCore::SearchStatus::Shown);
    QSignalSpy cleared(line, &SearchLine::cleared);
    // setText() left the cursor at the end, so Backspace removes the single letter and the line
    // becomes empty.
    QTest::keyClick(line, Qt::Key_Backspace);
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(_core->searchStatus(), StowboxCore::SearchStatus::LineOpen);
    QVERIFY(!line->isHidden());
    // A timer still running would start a search for nothing a second later.
    QVERIFY(!line->typingTimer()->isActive());
}

void WindowPartsTest::leavingTheLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("searchedBefore");
    // Statuses travel as int, so the column needs no registered enum type.
    QTest::addColumn<int>("status");
    QTest::newRow("empty closes the search") << QString() << false << int(StowboxCore::SearchStatus::Off);
    QTest::newRow("a text starts the search") << QStringLiteral("b") << false
                                              << int(StowboxCore::SearchStatus::Shown);
    QTest::newRow("shown results are not searched again") << QStringLiteral("b") << true
                                                          << int(StowboxCore::SearchStatus::Shown);
}

void WindowPartsTest::leavingTheLine()
{
    QFETCH(QString, text);
    QFETCH(bool, searchedBefore);
    QFETCH(int, status);
    QVERIFY(open(_boxes[int(Kind::Plain)]));
    openSearch();
    SearchLine* line = _row->searchLine();
    line->setText(text);
    if (searchedBefore)
        _core->search(text);
    // Created after the preparations, so it counts just what leaving the line sets off.
    QSignalSpy searches(_core, &StowboxCore::searchProcessChanged);
    // A made-up event, delivered at once, independent of where the real focus is. The reason
    // matters: QLineEdit does not report the end of editing when the focus goes to a popup or
    // another window.
    QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(line, &out);
    QCOMPARE(int(_core->searchStatus()), status);
    // Results already on show must not be fetched twice, hence no signal at all in this row.
    if (searchedBefore)
        QCOMPARE(searches.count(), 0);
    else if (!text.isEmpty())
        QCOMPARE(searches.count(), 2);  // searching, then shown
    else
        QVERIFY(!searches.isEmpty());  // the hidden line may lose its real focus too
}

// Written out instead of using QTEST_MAIN, which would create a plain QApplication and make app()
// return null. The number of failures becomes the exit code.
int main(int argc, char** argv)
{
    Application application(argc, argv);
    WindowPartsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WindowParts_test.moc"
