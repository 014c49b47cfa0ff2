// A language switch while a container is shown: the texts the main window made
// before it (the column headers of the tree and of the search hits, the search
// summary, the search line's placeholder) follow it at once, without a restart,
// there and back again.
#include "browser/ControlPanel.h"
#include "browser/FileIconProvider.h"
#include "browser/FileManager.h"
#include "browser/TreeView.h"
#include "core/AppSettings.h"
#include "core/Application.h"
#include "core/StowboxCore.h"
#include "testsupport/ContainerFixtures.h"
#include "testsupport/CoreSignals.h"
#include "window/Actions.h"
#include "window/MainButtonsLayout.h"
#include "window/MainWindow.h"
#include "window/SearchLine.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

// Shows one loaded container in one window and switches the language under it, row by row,
// comparing the visible texts with the translations in force. The window, core and container are
// made once and shared, so each row starts from the language and the search state the row before
// left behind. Because of that the rows depend on their order, and the helpers read the texts from
// the live widgets each time instead of keeping them.
class LanguageSwitchTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void theShownTextsFollowTheSwitch_data();
    void theShownTextsFollowTheSwitch();

private:
    Application* app() { return qobject_cast<Application*>(QCoreApplication::instance()); }
    QStringList headers() const;
    QStringList panelTexts() const;

    QTemporaryDir _dir;
    AppSettings* _settings = nullptr;
    StowboxCore* _core = nullptr;
    Actions* _actions = nullptr;
    MainWindow* _window = nullptr;
};

void LanguageSwitchTest::initTestCase()
{
    // Settings, core and actions are made before the window that works with them, and
    // cleanupTestCase deletes them in the reverse order, the window first.
    _settings = new AppSettings;
    FileIconProvider::setWorkDir(QDir(_dir.path()));
    _core = new StowboxCore;
    _actions = new Actions;
    // Fixes the starting language, so the first row really switches, whatever the machine's locale
    // is.
    app()->setLanguage(QLocale(QStringLiteral("en_US")));
    const fixtures::Container box = fixtures::makeContainer(_dir.filePath(QStringLiteral("box")), fixtures::Kind::Plain);
    QVERIFY(!box.path.isEmpty());
    _window = new MainWindow;
    _window->resize(1100, 700);
    _window->show();
    QVERIFY(QTest::qWaitForWindowExposed(_window));
    // Listens before the load starts, so that its end cannot be missed.
    CoreSignals recorder(_core);
    _core->loadStowbox(box.path);
    QVERIFY(recorder.waitFinished(1, 20000));
    QTRY_COMPARE(_core->state(), StowboxCore::Unchanged);
}

void LanguageSwitchTest::cleanupTestCase()
{
    app()->setLanguage(QLocale(QStringLiteral("en_US")));
    delete _window;
    delete _actions;
    delete _core;
    delete _settings;
}

QStringList LanguageSwitchTest::headers() const
{
    const QAbstractItemModel* model = _window->fileManager()->treeView()->model();
    QStringList texts;
    for (int column = 0; column < model->columnCount(); ++column)
        texts.append(model->headerData(column, Qt::Horizontal).toString());
    return texts;
}

QStringList LanguageSwitchTest::panelTexts() const
{
    QStringList texts;
    // findChildren searches all levels, so a label counts wherever it sits in the panel.
    for (const QLabel* label : _window->fileManager()->controlPanel()->findChildren<QLabel*>())
        texts.append(label->text());
    return texts;
}

void LanguageSwitchTest::theShownTextsFollowTheSwitch_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("searching");
    // In this order: each row switches from the language of the row before.
    QTest::newRow("to German, tree") << "de_DE" << false;
    QTest::newRow("to Japanese, tree") << "ja_JP" << false;
    QTest::newRow("back to English, tree") << "en_US" << false;
    QTest::newRow("to German, search hits") << "de_DE" << true;
    QTest::newRow("back to English, search hits") << "en_US" << true;
}

void LanguageSwitchTest::theShownTextsFollowTheSwitch()
{
    QFETCH(QString, code);
    QFETCH(bool, searching);
    const QString query = QStringLiteral("txt");
    // The first search row starts the search; the second finds the hits still shown and leaves
    // them, so the switch back has to refresh hits already there.
    if (searching && _core->searchStatus() != StowboxCore::SearchStatus::Shown)
        _core->search(query);
    if (!searching)
        _core->clearSearch();
    // Makes sure that the row looks at the view it names; otherwise it would compare the headers
    // of the wrong model.
    QCOMPARE(_core->searchStatus() == StowboxCore::SearchStatus::Shown, searching);
    // Each model translates its headers in its own context, so the expected texts must be looked
    // up in the same one.
    const char* context = searching ? "SearchFilesModel" : "FilesModel";
    const QString before = headers().value(1);

    app()->setLanguage(QLocale(code));
    const QString size = QCoreApplication::translate(context, "Size");
    // The translation is in force: a check against English would prove nothing.
    if (code != QLatin1String("en_US"))
        QVERIFY2(size != QLatin1String("Size"), qPrintable(code));
    // Shows that this row changed something: "back to English, tree" compares "Size" with the
    // Japanese header before it. Run alone, that row would start in English and fail here.
    QVERIFY(size != before);
    // Read straight after the switch, with no event loop in between, so headers refreshed only
    // later would fail.
    QCOMPARE(headers(), (QStringList{QCoreApplication::translate(context, "Name"), size,
                                     QCoreApplication::translate(context, "Modified")}));
    QCOMPARE(_window->buttonsLayout()->searchLine()->placeholderText(),
             QCoreApplication::translate("SearchLine", "Srearch..."));
    if (searching) {
        // The query goes in after the lookup, because the translation is found by the text with
        // its %1.
        const QString title =
            QCoreApplication::translate("ControlPanel", "Search for <b>\"%1\"</b> in this stowbox.").arg(query);
        // On failure all the panel's texts are printed, so the stale one can be seen.
        QVERIFY2(panelTexts().contains(title), qPrintable(panelTexts().join(QLatin1String(" | "))));
    }
}

int main(int argc, char** argv)
{
    Application application(argc, argv);
    LanguageSwitchTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "LanguageSwitch_test.moc"
