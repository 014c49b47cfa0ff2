// The find bar of the text view: the limit with its probe, wrap-around, empty
// regular-expression matches, invalid patterns, the whole-word wrapper, case with
// regular expressions, the selection taken over as query, Enter during the delay,
// and the bar's width and place over the editor.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "core/AppSettings.h"
#include "preview/CodeEdit.h"
#include "preview/TextSearch.h"
#include "preview/TextView.h"
#include "preview/TextViewFixture_test.h"
#include "testsupport/PreviewRun.h"

namespace {

// 5 MiB of minified JSON on one line, the marker as its last value, thousands of
// characters along its row however the line is held.
QByteArray longLine() {
  // Starts well past any single row's width. The only letters the loop writes are those of the
  // "id" keys, so NEEDLE can occur once and "1 of 1" is the one right answer.
  QByteArray line = "[";
  while (line.size() < 5 * 1024 * 1024 - 2048) line += "{\"id\":" + QByteArray::number(line.size()) + "},";
  // The cut to 5240832 bytes may fall inside an element, so the text need not parse as JSON. With
  // the 18-byte tail it ends at 5240850 bytes, still below 5 MiB.
  line.truncate(5 * 1024 * 1024 - 2048);
  return line + "{\"last\":\"NEEDLE\"}]";
}

// An ordinary line, then a line of two pieces: INSIDE well within the first piece and
// -ACROSS- over the boundary after its AC (no blank in the piece's last quarter,
// so the piece is exactly one piece long).
QByteArray pieces() {
  // 2000 + 8 bytes put INSIDE far from the boundary. The filler on the next line brings the length
  // to longLinePiece - 3, so "-AC" fills the first piece and "ROSS-" opens the second. This needs
  // a longLinePiece above 2011.
  QByteArray line = QByteArray(2000, 'x') + " INSIDE ";
  line += QByteArray(CodeEdit::longLinePiece - 3 - line.size(), 'x') + "-ACROSS-";
  line += QByteArray(100, 'x');
  return "an ordinary line with SHORT in it\n" + line + "\n";
}

}  // namespace

// One container is opened for the whole run and each test builds its own TextView on a file in it,
// so a bar's query, options and matches do not carry over. Most tests set the query while the bar
// is hidden and then call openFindBar(), which searches at once, so the results can be compared
// without waiting for the delay timer. Two tests call searchDocument() directly, without a window.
class TextSearchTest : public QObject, protected PreviewRun {
  Q_OBJECT

private slots:
  void initTestCase() {
    startRun();
    QByteArray tall;
    for (int i = 0; i < 1000; ++i) tall += "row " + QByteArray::number(i) + "\n";
    // Rows in the data tables address characters by position in these texts, so changing a text
    // moves the expected numbers. In select.txt the two lines take 12 characters each with their
    // line breaks, so the z run covers positions 24 to 323.
    QVERIFY(textviewtest::openContainer(dir.path(), "search",
                                        {{"a5000.txt", QByteArray(5000, 'a')},
                                         {"a2000.txt", QByteArray(2000, 'a')},
                                         {"three.txt", "x a x a x a"},
                                         {"baaab.txt", "baaab"},
                                         {"words.txt", "a b ab ba a|b"},
                                         {"abc.txt", "abc"},
                                         {"select.txt", "hello world\nsecond line\n" + QByteArray(300, 'z')},
                                         {"tall.txt", tall},
                                         {"oneline.json", longLine()},
                                         {"pieces.txt", pieces()}}));
  }
  void cleanupTestCase() {
    endRun();
  }

  // The values of a row are streamed in the order of the columns declared here, and their types
  // must match. A new column therefore has to be added to every row at the same place.
  void edgeCases_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("prefill");    // the query field's text before the bar opens
    QTest::addColumn<int>("selectFrom");     // the editor's selection (or caret) before
    QTest::addColumn<int>("selectTo");
    QTest::addColumn<QString>("options");    // "c" case, "w" whole word, "r" regular expression
    QTest::addColumn<QString>("typed");      // typed after the bar opened
    QTest::addColumn<QString>("action");     // "", "next", "previous", "enter"
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("selected");   // the editor's selection afterwards
    QTest::addColumn<QString>("query");      // the query field afterwards
    QTest::addColumn<bool>("errorBorder");

    // The limit is 2000 matches; finding one more only adds the "+" and is not collected, so count
    // stays 2000. The next row has no match beyond the limit and must show no "+".
    QTest::newRow("5000 a: 1 of 2000+") << "a5000.txt" << "a" << 0 << 0 << "" << "" << ""
                                        << "1 of 2000+" << 2000 << "a" << "a" << false;
    QTest::newRow("exactly 2000: 1 of 2000") << "a2000.txt" << "a" << 0 << 0 << "" << "" << ""
                                             << "1 of 2000" << 2000 << "a" << "a" << false;
    // In "x a x a x a" the matches start at 2, 6 and 10. The caret at 10 makes opening select the
    // third one, and the step after it lands on the first.
    QTest::newRow("next on the last wraps to the first") << "three.txt" << "a" << 10 << 10 << "" << "" << "next"
                                                         << "1 of 3" << 3 << "a" << "a" << false;
    QTest::newRow("previous on the first wraps to the last") << "three.txt" << "a" << 0 << 0 << "" << "" << "previous"
                                                             << "3 of 3" << 3 << "a" << "a" << false;
    // The expression also matches emptily at 0, before the first b, and again after the run of a.
    // Only the non-empty match from 1 to 4 may be counted or highlighted.
    QTest::newRow("a* in baaab: one match, empty ones skipped") << "baaab.txt" << "a*" << 0 << 0 << "r" << "" << ""
                                                                 << "1 of 1" << 1 << "aaa" << "a*" << false;
    QTest::newRow("an opening parenthesis is invalid") << "abc.txt" << "(" << 0 << 0 << "r" << "" << ""
                                                       << "Invalid pattern" << 0 << "" << "(" << true;
    // Whole words are the a at 0, the b at 2, and the a and b around the bar at 10 and 12. Without
    // a group in the wrapper, \b would bind to one alternative each and ab would add two matches,
    // giving 6.
    QTest::newRow("the whole-word wrapper around a|b") << "words.txt" << "a|b" << 0 << 0 << "rw" << "" << ""
                                                       << "1 of 4" << 4 << "a" << "a|b" << false;
    QTest::newRow("a|b without whole words") << "words.txt" << "a|b" << 0 << 0 << "r" << "" << ""
                                             << "1 of 8" << 8 << "a" << "a|b" << false;
    QTest::newRow("plain whole words") << "words.txt" << "ab" << 0 << 0 << "w" << "" << ""
                                       << "1 of 1" << 1 << "ab" << "ab" << false;
    QTest::newRow("regular expression Abc with Match Case misses abc") << "abc.txt" << "Abc" << 0 << 0 << "rc" << ""
                                                                        << "" << "No results" << 0 << "" << "Abc"
                                                                        << true;
    QTest::newRow("regular expression Abc without Match Case finds abc") << "abc.txt" << "Abc" << 0 << 0 << "r" << ""
                                                                          << "" << "1 of 1" << 1 << "abc" << "Abc"
                                                                          << false;
    // The selection replaces the old query "keep". The match that begins at the selection's start
    // becomes the current one, so the same word stays selected.
    QTest::newRow("one selected word becomes the query") << "select.txt" << "keep" << 6 << 11 << "" << "" << ""
                                                         << "1 of 1" << 1 << "world" << "world" << false;
    // Positions 6 to 18 cover "world", the line break and "second". The query stays "keep", which
    // is not in the file, and a search without results must leave the editor's selection alone.
    // QTextCursor reports the break as U+2029.
    QTest::newRow("a selection over a line break is not taken") << "select.txt" << "keep" << 6 << 18 << "" << "" << ""
                                                                << "No results" << 0 << "world\u2029second" << "keep"
                                                                << true;
    QTest::newRow("257 selected characters are not taken") << "select.txt" << "keep" << 24 << 281 << "" << "" << ""
                                                           << "No results" << 0 << QString(257, 'z') << "keep" << true;
    // 256 is the longest selection taken over. Of the 300 z, 44 remain after the first match, too
    // few for a second one.
    QTest::newRow("256 selected characters are taken") << "select.txt" << "keep" << 24 << 280 << "" << "" << ""
                                                       << "1 of 1" << 1 << QString(256, 'z') << QString(256, 'z')
                                                       << false;
    // From the caret at 3 the pending search selects the match at 6, the second of three. If Enter
    // also stepped, the status would be "3 of 3".
    QTest::newRow("Enter within 150 ms searches without stepping") << "three.txt" << "" << 3 << 3 << "" << "a"
                                                                   << "enter" << "2 of 3" << 3 << "a" << "a" << false;
    QTest::newRow("an empty query clears the status") << "three.txt" << "" << 0 << 0 << "" << "" << ""
                                                      << "" << 0 << "" << "" << false;
  }
  // Runs one row through a fresh window: state before opening, opening, an optional edit and key,
  // then every visible result. The query, options and selection have to be in place before
  // openFindBar(), because that call reads them and searches.
  void edgeCases() {
    QFETCH(QString, file);
    QFETCH(QString, prefill);
    QFETCH(int, selectFrom);
    QFETCH(int, selectTo);
    QFETCH(QString, options);
    QFETCH(QString, typed);
    QFETCH(QString, action);
    QFETCH(QString, status);
    QFETCH(int, count);
    QFETCH(QString, selected);
    QFETCH(QString, query);
    QFETCH(bool, errorBorder);

    TextView view(textviewtest::idOf(file), nullptr);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(view.isLoaded());
    // A changed text starts the find timer even while the bar is hidden. No event loop runs
    // between here and the opening, so the timer cannot fire early.
    view.findField()->setText(prefill);
    view.caseToggle()->setChecked(options.contains('c'));
    view.wholeWordToggle()->setChecked(options.contains('w'));
    view.regexToggle()->setChecked(options.contains('r'));
    QTextCursor selection(view.editor()->document());
    selection.setPosition(selectFrom);
    selection.setPosition(selectTo, QTextCursor::KeepAnchor);
    view.editor()->setTextCursor(selection);

    view.openFindBar();
    QVERIFY(view.findBar()->isVisible());
    // Opening has searched already; a timer still running would repeat the search later and could
    // move the current match under the checks below.
    QVERIFY(!view.findTimer()->isActive());
    if (!typed.isEmpty()) {
      view.findField()->setText(typed);
      QVERIFY(view.findTimer()->isActive());
    }
    if (action == "next") view.findNext();
    if (action == "previous") view.findPrevious();
    if (action == "enter") {
      // The key goes through the event filter on the field, so this covers filterKey() as well as
      // findNext(). The stopped timer shows that the delayed search was used up and will not run a
      // second time.
      QTest::keyClick(view.findField(), Qt::Key_Return);
      QVERIFY(!view.findTimer()->isActive());
    }

    QCOMPARE(view.findStatusLabel()->text(), status);
    QCOMPARE(view.matches().size(), count);
    QCOMPARE(view.editor()->textCursor().selectedText(), selected);
    QCOMPARE(view.findField()->text(), query);
    // The field shows an error through its style sheet and the label through its palette, so each
    // is checked in its own way. Both "No results" and "Invalid pattern" count as errors; an empty
    // query does not.
    QCOMPARE(view.findField()->styleSheet().contains(AppSettings::errorColor().name()), errorBorder);
    const QColor labelColour = view.findStatusLabel()->palette().color(QPalette::WindowText);
    QCOMPARE(labelColour, errorBorder ? AppSettings::errorColor() : AppSettings::secondaryTextColor());
    if (status == "Invalid pattern") {
      QVERIFY(!view.findField()->toolTip().isEmpty());
      QCOMPARE(view.findField()->toolTip(), view.patternError());
    } else {
      QVERIFY(view.findField()->toolTip().isEmpty());
    }
    // Highlights share the editor's extra selections with the current-line bar, which is there
    // only if its colour is valid. For 2000 matches the list thus holds 2000 or 2001 entries.
    const int currentLine = view.editor()->currentLineColor().isValid() ? 1 : 0;
    QCOMPARE(view.editor()->extraSelections().size(), count + currentLine);
  }

  void aMatchAtTheEndOfAVeryLongLineIsScrolledIntoView() {
    TextView view(textviewtest::idOf("oneline.json"), nullptr);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(view.isLoaded());
    QScrollBar* horizontal = view.editor()->horizontalScrollBar();
    QVERIFY(horizontal->maximum() > 0);
    // Starting at 0 is what lets the later check prove that the search did the scrolling. A value
    // above 0 alone could still miss the match, so the caret's rectangle must also lie inside the
    // viewport.
    QCOMPARE(horizontal->value(), 0);
    view.findField()->setText("NEEDLE");
    view.openFindBar();
    QCOMPARE(view.findStatusLabel()->text(), QString("1 of 1"));
    QCOMPARE(view.editor()->textCursor().selectedText(), QString("NEEDLE"));
    QVERIFY(horizontal->value() > 0);
    QVERIFY(view.editor()->viewport()->rect().contains(view.editor()->cursorRect()));
  }

  void aLongLineIsSearchedAsOneLine_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("options");  // "w" whole word, "r" regular expression
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("found");    // the match's text, the pieces joined
    QTest::addColumn<bool>("across");      // whether its selection spans two blocks

    QTest::newRow("plain, in an ordinary line") << "SHORT" << "" << "1 of 1" << "SHORT" << false;
    QTest::newRow("plain, inside a piece") << "INSIDE" << "" << "1 of 1" << "INSIDE" << false;
    QTest::newRow("plain, across a boundary") << "ACROSS" << "" << "1 of 1" << "ACROSS" << true;
    QTest::newRow("whole word, across a boundary") << "across" << "w" << "1 of 1" << "ACROSS" << true;
    // ROSS opens the second piece, but in the file's line the letter C stands before it, so there
    // is no word boundary. Searching block by block would wrongly find it here and in the "^ROSS"
    // row.
    QTest::newRow("whole word, a piece's start is no word start") << "ROSS" << "w" << "No results" << "" << false;
    QTest::newRow("expression, in an ordinary line") << "^an ordinary" << "r" << "1 of 1" << "an ordinary" << false;
    QTest::newRow("expression, across a boundary") << "-A.R+OSS-" << "r" << "1 of 1" << "-ACROSS-" << true;
    QTest::newRow("expression, whole word across") << "ACR?OSS" << "rw" << "1 of 1" << "ACROSS" << true;
    QTest::newRow("expression, ^ is the file line's start") << "^ROSS" << "r" << "No results" << "" << false;
    // This match runs from the first piece to the end of the line and is too long to write out. An
    // empty found text means that the joined text is not compared; the block boundary still is.
    QTest::newRow("expression, $ is the file line's end") << "INSIDE.*-ACROSS-x+$" << "r" << "1 of 1" << "" << true;
  }
  void aLongLineIsSearchedAsOneLine() {
    QFETCH(QString, query);
    QFETCH(QString, options);
    QFETCH(QString, status);
    QFETCH(QString, found);
    QFETCH(bool, across);

    TextView view(textviewtest::idOf("pieces.txt"), nullptr);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(view.isLoaded());
    // Block 0 is the ordinary line, and blocks 1 and 2 are the two pieces of the long one. If the
    // editor did not split there, the rows marked across would test nothing.
    QVERIFY(view.editor()->continuesLine(2));
    view.wholeWordToggle()->setChecked(options.contains('w'));
    view.regexToggle()->setChecked(options.contains('r'));
    view.findField()->setText(query);
    view.openFindBar();

    QCOMPARE(view.findStatusLabel()->text(), status);
    if (status == "No results") return;
    const QTextCursor selection = view.editor()->textCursor();
    QCOMPARE(selection.hasSelection(), true);
    QString joined = selection.selectedText();
    // A selection over two blocks holds one U+2029 between them, although the file has no break
    // there. It is counted first and then removed, so "AC" and "ROSS" compare as ACROSS.
    QCOMPARE(joined.count(QChar(0x2029)), across ? 1 : 0);
    joined.remove(QChar(0x2029));
    if (!found.isEmpty()) QCOMPARE(joined, found);
    QCOMPARE(view.matches().first().selectionStart(), selection.selectionStart());
    QCOMPARE(view.matches().first().selectionEnd(), selection.selectionEnd());
  }

  void theWholeWordWrapperIsWhatIsSearched() {
    QTextDocument document(QStringLiteral("ab a"));
    // In "ab a" only the a at 3 is a whole word. An ungrouped \ba|b\b would also match the a at 0
    // and the b at 1, three matches in all.
    const TextSearchResult result = searchDocument(&document, {QStringLiteral("a|b"), false, true, true});
    QCOMPARE(QString::fromLatin1(wholeWordPattern).arg("a|b"), QString("\\b(?:a|b)\\b"));
    QCOMPARE(result.matches.size(), 1);
    QCOMPARE(result.matches.first().selectionStart(), 3);
  }

  void theProbeCountsOnlyMatchesThatWouldBeCollected() {
    // One real match and then only empty ones: no "+" after a limit of 1.
    QTextDocument document(QStringLiteral("aa b"));
    // After "aa" the expression matches only emptily in the rest of the text. A probe that took
    // such a match for a further result would set moreThanLimit.
    const TextSearchResult result = searchDocument(&document, {QStringLiteral("a*"), false, false, true}, 1);
    QCOMPARE(result.matches.size(), 1);
    QVERIFY(!result.moreThanLimit);
  }

  void closingRemovesTheHighlightsAndKeepsTheQuery() {
    TextView view(textviewtest::idOf("three.txt"), nullptr);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.findField()->setText("a");
    view.openFindBar();
    const int currentLine = view.editor()->currentLineColor().isValid() ? 1 : 0;
    QCOMPARE(view.editor()->extraSelections().size(), 3 + currentLine);
    view.closeFindBar();
    QVERIFY(!view.findBar()->isVisible());
    QCOMPARE(view.editor()->extraSelections().size(), currentLine);
    QCOMPARE(view.findField()->text(), QString("a"));
    // Closing clears the highlights but not the match list, so matches() being filled does not
    // mean that anything is highlighted.
    QCOMPARE(view.matches().size(), 3);
    view.regexToggle()->setChecked(true);  // hidden bar: no search
    QCOMPARE(view.editor()->extraSelections().size(), currentLine);
  }

  void theOptionKeysActOnlyWhileTheBarIsShown() {
    TextView view(textviewtest::idOf("three.txt"), nullptr);
    view.show();
    view.activateWindow();
    // Shortcuts of this kind fire only in the active window, so waiting for exposure would not be
    // enough here. Without activation the first check would pass for the wrong reason.
    QVERIFY(QTest::qWaitForWindowActive(&view));
    QTest::keyClick(view.editor(), Qt::Key_C, Qt::AltModifier);
    QVERIFY(!view.caseToggle()->isChecked());
    view.openFindBar();
    for (const auto& [key, toggle] : {std::pair{Qt::Key_C, view.caseToggle()}, std::pair{Qt::Key_W, view.wholeWordToggle()},
                                      std::pair{Qt::Key_R, view.regexToggle()}}) {
      QTest::keyClick(view.findField(), key, Qt::AltModifier);
      QVERIFY(toggle->isChecked());
    }
  }

  void theBarCannotOpenWithoutLoadedText() {
    // Node id 0 stands for no file here, so nothing is loaded and the bar must refuse to open.
    TextView view(0, nullptr);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.openFindBar();
    QVERIFY(!view.findBar()->isVisible());
  }

  void theBarWidthFollowsTheEditor_data() {
    QTest::addColumn<int>("editorWidth");
    QTest::addColumn<int>("barWidth");
    // The bar keeps 8 pixels free on both sides: 300 - 17 - 16 = 267. At 1000 pixels the same sum
    // gives 967, which findBarMaximumWidth cuts to 560.
    QTest::newRow("300-pixel editor with a 17-pixel scroll bar") << 300 << 267;
    QTest::newRow("1000-pixel editor") << 1000 << 560;
  }
  void theBarWidthFollowsTheEditor() {
    QFETCH(int, editorWidth);
    QFETCH(int, barWidth);
    TextView view(textviewtest::idOf("tall.txt"), nullptr);
    // The style sheet fixes the scroll bar at 17 pixels, since its width otherwise depends on the
    // platform's style and the expected numbers would not hold.
    view.editor()->verticalScrollBar()->setStyleSheet("QScrollBar:vertical { width: 17px; }");
    view.editor()->setFixedWidth(editorWidth);
    view.resize(editorWidth + 300, 600);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.openFindBar();
    QTRY_COMPARE(view.editor()->verticalScrollBar()->width(), 17);
    // Placed again after the scroll bar has reached its final width, so the check does not depend
    // on which layout event came last.
    view.positionFindBar();
    QCOMPARE(view.findBar()->width(), barWidth);
    const QPoint editor = view.editor()->mapTo(&view, QPoint(0, 0));
    QCOMPARE(view.findBar()->y(), editor.y() + 8);
    // The bar sits at the right, 8 pixels before the scroll bar. For 300 pixels that is 300 - 17 -
    // 267 - 8 = 8, exactly the left margin; for 1000 it is 415.
    QCOMPARE(view.findBar()->x(), qMax(editor.x() + 8, editor.x() + editorWidth - 17 - barWidth - 8));
  }
};

QTEST_MAIN(TextSearchTest)
#include "TextSearch_test.moc"
