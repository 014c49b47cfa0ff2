// The syntax layer: lookups of definitions by file name and name, the colours the
// highlighter puts on small samples, and theme colours.
#include <QGuiApplication>
#include <QPalette>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextLayout>

#include "preview/syntax/Repository.h"
#include "preview/syntax/SyntaxHighlighter.h"

using syntax::Definition;
using syntax::Repository;
using syntax::SyntaxHighlighter;
using syntax::Theme;

namespace {

// The foreground colour the highlighter set at one position of one block, or 0.
QRgb colourAt(const QTextDocument& document, int blockNumber, int position) {
  // The block must exist: an out-of-range number gives an invalid block, which has no layout to
  // read.
  const QTextBlock block = document.findBlockByNumber(blockNumber);
  // A syntax highlighter puts its colours into the block's layout as extra formats and leaves the
  // document's own character formats alone, so the layout is the place to look.
  for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
    // Ranges are half open: start 4 with length 3 covers positions 4, 5 and 6. The property check
    // matters because a format without a foreground still returns a brush whose colour is opaque
    // black, which would not read as "no colour".
    if (position >= range.start && position < range.start + range.length && range.format.hasProperty(QTextFormat::ForegroundBrush))
      return range.format.foreground().color().rgba();
  }
  return 0;
}

}  // namespace

// Qt Test runs the private slots in order, and a slot with a twin ending in _data runs once for
// each row of that twin. The one repository member serves every slot, so a test must not depend on
// changing it.
class SyntaxLayerTest : public QObject {
  Q_OBJECT
  Repository repository;

private slots:
  // An empty definition column means that no definition may be found for the name.
  void findsTheDefinitionOfAFileName_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("definition");
    QTest::newRow("cpp") << "main.cpp" << "C++";
    // The capital H also checks that the suffix is matched without regard to case.
    QTest::newRow("header goes to C++, the higher priority") << "Types.H" << "C++";
    QTest::newRow("c") << "plain.c" << "C";
    QTest::newRow("path parts ignored") << "dir/sub/script.PY" << "Python";
    QTest::newRow("whole-name glob") << "CMakeLists.txt" << "CMake";
    QTest::newRow("plain text has none") << "notes.txt" << "";
    // These names have no suffix in the usual sense, so they can only be found by matching the
    // whole file name.
    QTest::newRow("no dot") << "Makefile" << "Makefile";
    QTest::newRow("dot file") << ".gitignore" << "Git Ignore";
    QTest::newRow("svg is xml") << "logo.svg" << "XML";
    QTest::newRow("ts is TypeScript") << "app.ts" << "TypeScript";
    QTest::newRow("unknown") << "archive.tar.gz" << "";
    QTest::newRow("empty") << "" << "";
  }
  void findsTheDefinitionOfAFileName() {
    QFETCH(QString, fileName);
    QFETCH(QString, definition);
    const Definition found = repository.definitionForFileName(fileName);
    // Validity is compared first, so a row with an empty name demands an invalid result and not
    // merely a definition without a name.
    QCOMPARE(found.isValid(), !definition.isEmpty());
    QCOMPARE(found.name(), definition);
  }

  // The last two lookups cover the failure side: an unknown name and an empty one must both give
  // an invalid definition, not some default.
  void looksNamesUpIgnoringCase() {
    QCOMPARE(repository.definitionForName("c++").name(), QString("C++"));
    QCOMPARE(repository.definitionForName("json").name(), QString("JSON"));
    QVERIFY(!repository.definitionForName("Klingon").isValid());
    QVERIFY(!repository.definitionForName("").isValid());
  }

  void coversTheTextExtensionsSortedBySectionThenName() {
    const QList<Definition> all = repository.definitions();
    QVERIFY(all.size() >= 30);
    for (int i = 1; i < all.size(); ++i) {
      const int section = QString::localeAwareCompare(all[i - 1].translatedSection(), all[i].translatedSection());
      // Neighbours must be in strictly rising order: by section first, then by name within a
      // section. With a strict comparison, two names in one section that differ only in case fail
      // as well, so this also catches duplicates there. The message names the offending pair.
      QVERIFY2(section < 0 || (section == 0 && all[i - 1].name().compare(all[i].name(), Qt::CaseInsensitive) < 0),
               qPrintable(all[i - 1].name() + " before " + all[i].name()));
      QVERIFY(!all[i].extensions().isEmpty());
    }
    const QStringList withDefinition = {"md", "json", "xml", "html", "css", "js", "ts", "cpp", "h", "java", "kt", "py",
                                        "rb", "go", "rs", "php", "sh", "bat", "ps1", "cmake", "ini", "yaml", "toml",
                                        "sql", "tex", "diff", "patch", "properties", "gradle", "plist", "srt", "csv"};
    // Only the presence of a definition is checked here, not which one it is. A failure names the
    // suffix that has none.
    for (const QString& suffix : withDefinition)
      QVERIFY2(repository.definitionForFileName("file." + suffix).isValid(), qPrintable(suffix));
  }

  // Block and position both count from 0, and position is an index into that block's own text, not
  // into the whole document.
  void colours_data() {
    QTest::addColumn<QString>("definition");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("style");  // -1: no colour
    QTest::newRow("keyword") << "C++" << "return x;" << 0 << 0 << int(Theme::Keyword);
    QTest::newRow("data type") << "C++" << "int x = 42;" << 0 << 1 << int(Theme::DataType);
    QTest::newRow("plain identifier") << "C++" << "int x = 42;" << 0 << 4 << -1;
    QTest::newRow("decimal") << "C++" << "int x = 42;" << 0 << 8 << int(Theme::DecVal);
    // Position 5 is the dot of 1.5e3, so the literal must be coloured as one Float and not as two
    // decimals around a dot.
    QTest::newRow("float") << "C++" << "y = 1.5e3;" << 0 << 5 << int(Theme::Float);
    // The word starts with "return"; colouring it would mean that the keyword match ignores the
    // word's end.
    QTest::newRow("keyword inside a word is not one") << "C++" << "returned;" << 0 << 0 << -1;
    QTest::newRow("comment opened") << "C++" << "a /* b\nc */ d" << 0 << 4 << int(Theme::Comment);
    QTest::newRow("comment carried to the next line") << "C++" << "a /* b\nc */ d" << 1 << 0 << int(Theme::Comment);
    QTest::newRow("comment closed") << "C++" << "a /* b\nc */ d" << 1 << 5 << -1;
    // The middle line holds only "int", which would be a DataType if the comment state were lost
    // between the lines.
    QTest::newRow("comment over three lines") << "C++" << "/*\nint\n*/ int" << 1 << 0 << int(Theme::Comment);
    QTest::newRow("line comment") << "C++" << "x; // int" << 0 << 6 << int(Theme::Comment);
    // Without the C++ escapes the text is s = "a\"b"; x, where the string runs from position 4 to
    // 9. Position 8 is the b behind the escaped quote; a scanner that stopped at that quote would
    // leave it uncoloured.
    QTest::newRow("after an escaped quote still string") << "C++" << "s = \"a\\\"b\"; x" << 0 << 8 << int(Theme::String);
    QTest::newRow("after the string") << "C++" << "s = \"a\\\"b\"; int" << 0 << 12 << int(Theme::DataType);
    QTest::newRow("char") << "C++" << "c = 'q';" << 0 << 5 << int(Theme::Char);
    QTest::newRow("preprocessor") << "C++" << "  #include <x>" << 0 << 4 << int(Theme::Preprocessor);
    // The 1 on the second line would be a DecVal by itself. It is Preprocessor only because the
    // backslash at the end of the first line carries the directive on.
    QTest::newRow("continued macro") << "C++" << "#define A \\\n  1" << 1 << 2 << int(Theme::Preprocessor);
    // The blank before the parenthesis is deliberate input: a name followed by spaces and then "("
    // still counts as a function.
    QTest::newRow("function") << "C++" << "call (1);" << 0 << 0 << int(Theme::Function);
    QTest::newRow("operator") << "C++" << "a += b;" << 0 << 2 << int(Theme::Operator);
    QTest::newRow("python triple quote spans") << "Python" << "s = \"\"\"a\nb\"\"\" + 1" << 1 << 0 << int(Theme::String);
    QTest::newRow("python hash comment") << "Python" << "# def" << 0 << 2 << int(Theme::Comment);
    QTest::newRow("sql ignores case") << "SQL" << "Select 1" << 0 << 0 << int(Theme::Keyword);
    QTest::newRow("xml tag name") << "XML" << "<svg width=\"1\">" << 0 << 1 << int(Theme::Keyword);
    QTest::newRow("xml attribute value") << "XML" << "<svg width=\"1\">" << 0 << 12 << int(Theme::String);
    // Position 8 of the second line is the 1 between the quotes. It is an attribute value only if
    // the open tag is carried over the line end.
    QTest::newRow("xml tag over lines") << "XML" << "<svg\n width=\"1\">" << 1 << 8 << int(Theme::String);
    QTest::newRow("xml text is plain") << "XML" << "<a>text</a>" << 0 << 4 << -1;
    QTest::newRow("markdown heading") << "Markdown" << "## Title" << 0 << 4 << int(Theme::Keyword);
    QTest::newRow("ini section") << "INI Files" << "[main]\nkey=1" << 0 << 2 << int(Theme::Keyword);
    QTest::newRow("diff added line") << "Diff" << "+added" << 0 << 3 << int(Theme::String);
  }
  void colours() {
    QFETCH(QString, definition);
    QFETCH(QString, text);
    QFETCH(int, block);
    QFETCH(int, position);
    QFETCH(int, style);
    const Theme theme = repository.defaultTheme(Repository::LightTheme);
    // Hosted as in the editor: a plain document on its own reports the text it
    // is given in a way the highlighter does not follow.
    QPlainTextEdit host;
    QTextDocument& document = *host.document();
    // Declared after the host, so it is destroyed before the host and the document it works on.
    SyntaxHighlighter highlighter(&document);
    // The theme goes in before the definition and the text, because setTheme only takes effect
    // with the next highlighting pass. Set last, it would need a rehighlight before colours could
    // be read.
    highlighter.setTheme(theme);
    highlighter.setDefinition(repository.definitionForName(definition));
    host.setPlainText(text);
    // Only colours are compared, so two styles that share a colour in the light theme cannot be
    // told apart, and a style the theme leaves out would look like "no colour".
    const QRgb expected = style < 0 ? 0 : theme.textColor(Theme::TextStyle(style));
    QCOMPARE(colourAt(document, block, position), expected);
  }

  // One construct of every definition we ship that runs over a line end, and for
  // a definition without one, an open construct that must not run on. The last
  // line is checked, by the full pass and by the on-demand one the editor uses.
  void multiLineConstructsColourEveryLine_data() {
    // A style or inside of -1 stands for different things: for style it demands an uncoloured
    // position, while for inside it skips the check of the middle lines. The two-line samples have
    // no middle line at all.
    QTest::addColumn<QString>("definition");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");  // on the last line
    QTest::addColumn<int>("style");     // -1: no colour
    QTest::addColumn<int>("inside");    // of the lines between the first and the last
    const int comment = int(Theme::Comment);
    const int string = int(Theme::String);
    QTest::newRow("Bash string") << "Bash" << "echo \"a\nb\nc\" x" << 0 << string << string;
    QTest::newRow("Batch string stays on its line") << "Batch" << "echo \"a\nb" << 0 << -1 << -1;
    QTest::newRow("C comment") << "C" << "/* a\nb\nc */" << 0 << comment << comment;
    QTest::newRow("C++ raw string") << "C++" << "s = R\"(a\nb\nc)\";" << 0 << string << string;
    QTest::newRow("CMake bracket comment") << "CMake" << "#[[ a\nset(b)\nc ]]" << 0 << comment << comment;
    // The middle line looks like a call but must stay a comment. On the last line "]]" closes the
    // comment at position 1, so "set" at position 3 is coloured as a function again.
    QTest::newRow("CMake bracket comment, closed") << "CMake" << "#[[\nset(b)\n]] set(c)" << 3 << int(Theme::Function) << comment;
    // The closing bracket must carry as many = signs as the opening one. "]]" on the second line
    // therefore does not end "[=[", and the c on the third line is still comment.
    QTest::newRow("CMake bracket comment with =") << "CMake" << "#[=[ a\nb ]]\nc ]=]" << 0 << comment << comment;
    // Here "]=]" has one = too few and is passed over; "]==]" fills positions 0 to 3 of the last
    // line, and "set" starts at 5.
    QTest::newRow("CMake bracket comment with ==, closed") << "CMake" << "#[==[\nb ]=]\n]==] set(c)" << 5 << int(Theme::Function) << comment;
    QTest::newRow("CMake bracket argument") << "CMake" << "message([[ a\nset(b)\nc ]])" << 0 << string << string;
    QTest::newRow("CMake bracket argument with =") << "CMake" << "message([=[ a\nb ]]\nc ]=])" << 0 << string << string;
    QTest::newRow("CMake quoted argument") << "CMake" << "set(a \"x\ny\nz\")" << 0 << string << string;
    QTest::newRow("CSS comment") << "CSS" << "/* a\nb\nc */" << 0 << comment << comment;
    QTest::newRow("CSV quoted field") << "CSV" << "\"a\nb\nc\",d" << 0 << string << string;
    QTest::newRow("Diff line stays on its line") << "Diff" << "+added\nplain" << 0 << -1 << -1;
    QTest::newRow("Dockerfile string stays on its line") << "Dockerfile" << "RUN \"a\nb" << 0 << -1 << -1;
    QTest::newRow("Git Ignore comment stays on its line") << "Git Ignore" << "# a\nb" << 0 << -1 << -1;
    QTest::newRow("Go raw string") << "Go" << "s := `a\nb\nc`" << 0 << string << string;
    QTest::newRow("Groovy triple string") << "Groovy" << "s = \"\"\"a\nb\nc\"\"\"" << 0 << string << string;
    // The tag on the middle line must not be coloured as a tag while the comment is open.
    QTest::newRow("HTML comment") << "HTML" << "<!-- a\n<b>\nc -->" << 0 << comment << comment;
    QTest::newRow("INI string stays on its line") << "INI Files" << "k=\"a\nb" << 0 << -1 << -1;
    QTest::newRow("Java text block") << "Java" << "s = \"\"\"\na\nb\"\"\";" << 0 << string << string;
    QTest::newRow("JavaScript template") << "JavaScript" << "s = `a\nb\nc`;" << 0 << string << string;
    QTest::newRow("JSON string stays on its line") << "JSON" << "[\"a\nb" << 0 << -1 << -1;
    QTest::newRow("Kotlin comment") << "Kotlin" << "/* a\nb\nc */" << 0 << comment << comment;
    QTest::newRow("LaTeX comment stays on its line") << "LaTeX" << "% a\nb" << 0 << -1 << -1;
    QTest::newRow("Log string stays on its line") << "Log File" << "x \"a\nb" << 0 << -1 << -1;
    QTest::newRow("Makefile comment stays on its line") << "Makefile" << "# a\nb" << 0 << -1 << -1;
    // Four lines, so two middle ones are checked. The first would be a heading outside the fence,
    // and the last line checks that the closing fence has the fence's own colour.
    QTest::newRow("Markdown fence") << "Markdown" << "```\n# not a heading\nb\n```" << 0 << int(Theme::Preprocessor) << int(Theme::Preprocessor);
    QTest::newRow("PHP comment") << "PHP" << "/* a\nb\nc */" << 0 << comment << comment;
    QTest::newRow("PowerShell block comment") << "PowerShell" << "<# a\n$b\nc #>" << 0 << comment << comment;
    QTest::newRow("Python triple string") << "Python" << "s = '''a\nb\nc'''" << 0 << string << string;
    QTest::newRow("QMake string stays on its line") << "QMake" << "A = \"a\nb" << 0 << -1 << -1;
    // The line checked last is the closing "=end" itself, which still belongs to the comment.
    QTest::newRow("Ruby embedded document") << "Ruby" << "=begin\na\n=end" << 0 << comment << comment;
    QTest::newRow("Rust comment") << "Rust" << "/* a\nb\nc */" << 0 << comment << comment;
    QTest::newRow("RTF control word stays on its line") << "RTF" << "\\b a\nb" << 0 << -1 << -1;
    QTest::newRow("SQL comment") << "SQL" << "/* a\nselect\nc */" << 0 << comment << comment;
    QTest::newRow("SubRip tag stays on its line") << "SubRip Subtitles" << "<i>a\nb" << 0 << -1 << -1;
    QTest::newRow("TOML multi-line string") << "TOML" << "s = \"\"\"a\nb\nc\"\"\"" << 0 << string << string;
    QTest::newRow("TypeScript comment") << "TypeScript" << "/* a\nb\nc */" << 0 << comment << comment;
    QTest::newRow("XML CDATA") << "XML" << "<![CDATA[ a\n<b>\nc ]]>" << 0 << string << string;
    QTest::newRow("YAML string stays on its line") << "YAML" << "k: \"a\nb" << 0 << -1 << -1;
  }
  void multiLineConstructsColourEveryLine() {
    QFETCH(QString, definition);
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(int, style);
    QFETCH(int, inside);
    const Theme theme = repository.defaultTheme(Repository::LightTheme);
    // Without this check a misspelt definition name would leave the text uncoloured, and the rows
    // that expect no colour would pass for the wrong reason.
    QVERIFY2(repository.definitionForName(definition).isValid(), qPrintable(definition));
    const QRgb expected = style < 0 ? 0 : theme.textColor(Theme::TextStyle(style));
    // Both modes must give the same colours. Each gets a new editor and highlighter, so no formats
    // or block states are left over from the other.
    for (const bool onDemand : {false, true}) {
      QPlainTextEdit host;
      QTextDocument& document = *host.document();
      SyntaxHighlighter highlighter(&document);
      // The mode is switched while the document is still empty, as setOnDemand asks for.
      highlighter.setOnDemand(onDemand);
      highlighter.setTheme(theme);
      highlighter.setDefinition(repository.definitionForName(definition));
      host.setPlainText(text);
      // On demand, setting the text colours nothing by itself; the blocks have to be requested
      // before their formats can be read.
      if (onDemand) highlighter.colourBlocks(document.firstBlock(), document.lastBlock());
      const int last = document.blockCount() - 1;
      QVERIFY2(colourAt(document, last, position) == expected, onDemand ? "on demand" : "full pass");
          // The first and last lines are left out: three lines give last = 2, so only block 1 is
          // checked, at position 0. The message adds 1 to give a line number counted from 1.
          for (int middle = 1; middle < last && inside >= 0; ++middle)
        QVERIFY2(colourAt(document, middle, 0) == theme.textColor(Theme::TextStyle(inside)),
                 qPrintable(QString("line %1, %2").arg(middle + 1).arg(onDemand ? "on demand" : "full pass")));
    }
  }

  void anInvalidDefinitionTurnsColouringOff() {
    QPlainTextEdit host;
    QTextDocument& document = *host.document();
    SyntaxHighlighter highlighter(&document);
    highlighter.setTheme(repository.defaultTheme());
    highlighter.setDefinition(repository.definitionForName("C++"));
    host.setPlainText("int x;");
    // Shows that there was a colour to lose; otherwise the final check could pass without anything
    // having been turned off.
    QVERIFY(colourAt(document, 0, 0) != 0);
    // The old formats must be gone as soon as this returns, without a change of the text.
    highlighter.setDefinition(Definition());
    QCOMPARE(colourAt(document, 0, 0), QRgb(0));
  }

  void themesGiveTheirColoursAndZeroForWhatTheyLeaveOut() {
    const Theme light = repository.defaultTheme(Repository::LightTheme);
    const Theme dark = repository.defaultTheme(Repository::DarkTheme);
    QVERIFY(light.isValid() && dark.isValid());
    QVERIFY(!light.isDark() && dark.isDark());
    // qRgb sets alpha to 255, so these comparisons also require the backgrounds to be opaque.
    QCOMPARE(light.editorColor(Theme::BackgroundColor), qRgb(255, 255, 255));
    QCOMPARE(dark.editorColor(Theme::BackgroundColor), qRgb(0x1e, 0x1f, 0x22));
    QVERIFY(qAlpha(light.textColor(Theme::Keyword)) == 255);

    QTemporaryDir dir;
    const QString path = dir.filePath("sparse.json");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The smallest useful theme: a name, one editor role and one text style. All that the checks
    // below ask for beyond these must come back as 0.
    file.write("{\"name\": \"Sparse\", \"editor\": {\"LineNumbers\": \"#80102030\"}, \"text\": {\"Normal\": \"#000000\"}}");
    // Closing writes out the buffered text, so that fromFile reads the complete file.
    file.close();
    const Theme sparse = Theme::fromFile(path);
    QVERIFY(sparse.isValid());
    // With eight digits the alpha comes first: "#80102030" is alpha 0x80, red 0x10, green 0x20,
    // blue 0x30. qRgba takes the alpha last.
    QCOMPARE(sparse.editorColor(Theme::LineNumbers), qRgba(0x10, 0x20, 0x30, 0x80));
    QCOMPARE(sparse.editorColor(Theme::SearchHighlight), QRgb(0));
    QCOMPARE(sparse.textColor(Theme::Keyword), QRgb(0));
    QVERIFY(!Theme::fromFile(dir.filePath("missing.json")).isValid());
    QCOMPARE(Theme().editorColor(Theme::BackgroundColor), QRgb(0));
  }

  // Only the Base colour is set, once clearly dark and once clearly light; where exactly the
  // choice tips over between them is left open.
  void choosesTheThemeByThePalettesBase() {
    QPalette palette;
    palette.setColor(QPalette::Base, QColor("#202020"));
    QVERIFY(repository.themeForPalette(palette).isDark());
    palette.setColor(QPalette::Base, QColor("#f0f0f0"));
    QVERIFY(!repository.themeForPalette(palette).isDark());
  }
};

// The main function made here creates the application object before the test object, which the
// editor widgets in the tests depend on.
QTEST_MAIN(SyntaxLayerTest)
#include "SyntaxLayer_test.moc"
