// Every caption of the button row fits its 70-pixel button in every interface
// language: a longer translation is cut in the middle ("Date…ügen") and the
// user can no longer read the command.

#include <QFontDatabase>
#include <QFontMetrics>
#include <QTranslator>
#include <QtTest>

#include <algorithm>

#include "core/Languages.h"
#include "window/Actions.h"
#include "window/MainButton.h"

class ButtonCaptionsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        for (const char* font : {":/fonts/DejaVuSans.ttf", ":/fonts/DejaVuSans-Bold.ttf"})
            QVERIFY(QFontDatabase::addApplicationFont(QString::fromLatin1(font)) >= 0);
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans")));
    }

    void everyCaptionFitsInEveryLanguage() {
        QStringList cut;
        const QMap<QString, QString> languages = Languages::table();
        for (auto it = languages.begin(); it != languages.end(); ++it) {
            const QString code = it.key();
            QTranslator translator;
            const bool english = code.startsWith(QLatin1String("en"));
            if (!english && !translator.load(QStringLiteral(":/languages/%1.qm").arg(code))) {
                cut << code + ": no translation";
                continue;
            }
            if (!english) QCoreApplication::installTranslator(&translator);
            Actions actions;
            actions.retranslate();
            MainButton button;
            // The caption's room: the button less the tool button's text margins
            // (three pixels a side in this style: "Add folder" fits, "Unterstützen" is cut).
            const int room = button.width() - 6;
            const QList<QAction*> row = {actions.newAction(),     actions.addFilesAction(), actions.addFolderAction(),
                                         actions.saveAction(),    actions.createAction(),   actions.extractAction(),
                                         actions.deleteAction(),  actions.searchAction(),   actions.infoAction(),
                                         actions.supportUsAction()};
            for (QAction* action : row) {
                const QString caption = action->iconText();
                if (caption.isEmpty()) continue;
                // A script our font lacks is drawn by whatever font the system
                // falls back to, so its width here says nothing.
                const QFontMetrics metrics(button.font());
                const QList<uint> characters = caption.toUcs4();
                if (!std::all_of(characters.begin(), characters.end(),
                                 [&](uint c) { return metrics.inFontUcs4(c); }))
                    continue;
                const int width = metrics.horizontalAdvance(caption);
                if (width > room) cut << QStringLiteral("%1: \"%2\" %3 > %4 px").arg(code, caption).arg(width).arg(room);
            }
            if (!english) QCoreApplication::removeTranslator(&translator);
        }
        for (const QString& line : cut) qWarning().noquote() << line;
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("%1 captions are cut").arg(cut.size())));
    }
};

QTEST_MAIN(ButtonCaptionsTest)
#include "ButtonCaptions_test.moc"
