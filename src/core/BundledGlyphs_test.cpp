// The symbols the program writes itself (arrowheads, the approximately-equal sign,
// dashes, the copyright sign ...) must be in a face it brings along: a system
// without such a font draws a box instead. The application's sources are read
// for them, so a symbol added later is held to the same rule. The letters of the
// language menu (the languages' own names) come from the system's fonts that
// scripts/install-deps.sh installs; they must draw without a box as well.
#include "core/AppFonts.h"
#include "core/Languages.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

namespace {

// The application's sources, beside the test data of the checkout.
QString sourceFolder()
{
    return QDir(QStringLiteral(STOWBOX_TEST_DATA "/../../src")).absolutePath();
}

struct Written {
    char32_t character;
    QString where;  // file:line
};

// Code points written inside the string and character literals of one source
// file, as characters or as \u and \U escapes; comments are skipped.
QList<Written> literalCharacters(const QString& name, const QString& text)
{
    QList<Written> found;
    const QList<uint> c = text.toUcs4();
    enum { Code, LineComment, BlockComment, Literal, Raw } state = Code;
    uint quote = 0;
    QString rawEnd;
    int line = 1;
    auto add = [&](uint character) { found.append({char32_t(character), QStringLiteral("%1:%2").arg(name).arg(line)}); };
    auto hex = [&](qsizetype from, int digits, uint& value) {
        if (from + digits > c.size())
            return false;
        bool ok = false;
        value = QString::fromUcs4(reinterpret_cast<const char32_t*>(c.data() + from), digits).toUInt(&ok, 16);
        return ok;
    };
    for (qsizetype i = 0; i < c.size(); ++i) {
        const uint ch = c[i];
        if (ch == '\n')
            ++line;
        const uint next = i + 1 < c.size() ? c[i + 1] : 0;
        switch (state) {
        case Code:
            if (ch == '/' && next == '/') {
                state = LineComment;
            } else if (ch == '/' && next == '*') {
                state = BlockComment;
                ++i;
            } else if (ch == '"' && i > 0 && c[i - 1] == 'R') {
                qsizetype open = i;
                while (open < c.size() && c[open] != '(')
                    ++open;
                rawEnd = QLatin1Char(')') + QString::fromUcs4(reinterpret_cast<const char32_t*>(c.data() + i + 1), open - i - 1)
                         + QLatin1Char('"');
                state = Raw;
                i = open;
            } else if (ch == '"' || (ch == '\'' && !(i > 0 && QChar::isDigit(c[i - 1])))) {
                state = Literal;  // a ' after a digit separates digits
                quote = ch;
            }
            break;
        case LineComment:
            if (ch == '\n')
                state = Code;
            break;
        case BlockComment:
            if (ch == '*' && next == '/') {
                state = Code;
                ++i;
            }
            break;
        case Literal: {
            uint value = 0;
            if (ch == '\\' && next == 'u' && hex(i + 2, 4, value)) {
                add(value);
                i += 5;
            } else if (ch == '\\' && next == 'U' && hex(i + 2, 8, value)) {
                add(value);
                i += 9;
            } else if (ch == '\\') {
                ++i;
            } else if (ch == quote || ch == '\n') {
                state = Code;
            } else if (ch > 0x7F) {
                add(ch);
            }
            break;
        }
        case Raw:
            if (ch == ')' && QString::fromUcs4(reinterpret_cast<const char32_t*>(c.data() + i),
                                               qMin<qsizetype>(rawEnd.size(), c.size() - i)) == rawEnd) {
                state = Code;
                i += rawEnd.size() - 1;
            } else if (ch > 0x7F) {
                add(ch);
            }
            break;
        }
    }
    return found;
}

bool isSymbol(char32_t character)
{
    switch (QChar::category(character)) {
    case QChar::Symbol_Math: case QChar::Symbol_Currency: case QChar::Symbol_Modifier: case QChar::Symbol_Other:
    case QChar::Punctuation_Connector: case QChar::Punctuation_Dash: case QChar::Punctuation_Open:
    case QChar::Punctuation_Close: case QChar::Punctuation_InitialQuote: case QChar::Punctuation_FinalQuote:
    case QChar::Punctuation_Other:
        return true;
    default:
        return false;
    }
}

// Glyph 0 is the box the toolkit draws for a character no font has.
int boxes(const QTextLayout& layout)
{
    int count = 0;
    for (const QGlyphRun& run : layout.glyphRuns())
        for (quint32 glyph : run.glyphIndexes())
            count += glyph == 0;
    return count;
}

} // namespace

class BundledGlyphsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        appfonts::registerBundled();
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans")));
    }

    void everySymbolOfTheSourcesIsInABundledFace()
    {
        QList<QRawFont> faces;
        QDirIterator fonts(QStringLiteral(":/fonts"), {QStringLiteral("*.ttf")}, QDir::Files);
        while (fonts.hasNext()) {
            QFile file(fonts.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            faces.append(QRawFont(file.readAll(), 12));
            QVERIFY(faces.last().isValid());
        }
        QCOMPARE(faces.size(), 6);

        QStringList missing;
        int symbols = 0;
        const QString root = sourceFolder();
        QVERIFY2(QDir(root).exists(QStringLiteral("core")), qPrintable(root));
        QDirIterator sources(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                             QDir::Files, QDirIterator::Subdirectories);
        while (sources.hasNext()) {
            const QString path = sources.next();
            if (path.endsWith(QLatin1String("_test.cpp")) || path.contains(QLatin1String("/testsupport/")))
                continue;
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString name = path.mid(root.size() + 1);
            for (const Written& written : literalCharacters(name, QString::fromUtf8(file.readAll()))) {
                if (!isSymbol(written.character))
                    continue;
                ++symbols;
                if (std::none_of(faces.begin(), faces.end(),
                                 [&](const QRawFont& face) { return face.supportsCharacter(written.character); }))
                    missing << QStringLiteral("U+%1 in %2").arg(uint(written.character), 4, 16, QLatin1Char('0')).arg(written.where);
            }
        }
        // The path arrows, the release notes' arrowheads, the donation estimate's sign ...
        QVERIFY(symbols >= 4);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral("; "))));
    }

    void theArrowheadIsDrawnByTheSymbolFace()
    {
        QTextDocument document;
        document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 8));
        document.setHtml(QStringLiteral("home ") + appfonts::symbolHtml(0x2B9E) + QStringLiteral(" a.txt"));
        QCOMPARE(document.toPlainText(), QStringLiteral("home \u2B9E a.txt"));
        // The block laid out with its character formats, as the label draws it.
        QStringList families;
        int blocks = 0;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next(), ++blocks) {
            QTextLayout layout(block.text(), document.defaultFont());
            layout.setFormats(block.textFormats());
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            QCOMPARE(boxes(layout), 0);
            for (const QGlyphRun& run : layout.glyphRuns())
                families << run.rawFont().familyName();
        }
        QCOMPARE(blocks, 1);
        QCOMPARE(families.count(appfonts::symbolFamily()), 1);
        QVERIFY(families.contains(QStringLiteral("DejaVu Sans")));
    }

    void everyLanguageNameOfTheMenuDraws()
    {
        QStringList boxed;
        const QMap<QString, QString> languages = Languages::table();
        for (auto it = languages.begin(); it != languages.end(); ++it) {
            QTextLayout layout(it.value(), QApplication::font());
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            if (boxes(layout))
                boxed << it.key() + QStringLiteral(" \"") + it.value() + QLatin1Char('"');
        }
        QVERIFY2(boxed.isEmpty(), qPrintable(boxed.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(BundledGlyphsTest)
#include "BundledGlyphs_test.moc"
