// Every caption of the button row fits its 70-pixel button in every interface
// language, drawn with the fonts the program meets on a machine set up by
// scripts/install-deps.sh (DejaVu for the Latin, Greek and Cyrillic captions, the
// system's Noto faces for Japanese, Chinese, Korean and Hindi): a longer translation
// is cut in the middle ("Date…ügen") and the user can no longer read the command.
// A caption with characters no installed font has would show boxes: it fails too.

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QTextLayout>
#include <QTranslator>
#include <QtTest>

#include "core/AppFonts.h"
#include "core/Languages.h"
#include "window/Actions.h"
#include "window/MainButton.h"

namespace {

// The characters of text that no font, the fallbacks of the system included, draws
// in font: the toolkit leaves them on glyph 0, the box.
QString undrawn(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int missing = 0;
    for (const QGlyphRun& run : layout.glyphRuns())
        for (quint32 glyph : run.glyphIndexes())
            missing += glyph == 0;
    return missing ? QStringLiteral("%1 glyphs without a font").arg(missing) : QString();
}

} // namespace

class ButtonCaptionsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        appfonts::registerBundled();
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")));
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
                const QString boxes = undrawn(caption, button.font());
                if (!boxes.isEmpty()) cut << QStringLiteral("%1: \"%2\" %3").arg(code, caption, boxes);
                // The width with the fallback faces that draw the script.
                const int width = QFontMetrics(button.font()).horizontalAdvance(caption);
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
