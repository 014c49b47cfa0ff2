// Figures of the text preview on a 90 MB generated source file: the text view over
// the container (packed with the application's default settings), the same view
// over the file on disk (a new file list still reads its sources), and a plain
// QPlainTextEdit loading the file, each in a process of its own so that resident
// memory is its own. Then a 5 MiB file of one line, in the text view and in a plain
// QPlainTextEdit: its horizontal scroll range, where a find of its last word leaves
// the view, and the longest stretch the GUI thread is blocked while word wrap is
// turned on and the wrapped text paged through. Last, the memory estimate the
// large-file question and the view's refusal ask, beside the peak memory measured
// while a text of short lines (the source file) and one of long lines opens.
// Rule: every figure is measured here, never asserted; the goals are printed
// beside them.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

#include "AppBenchCore.h"
#include "core/AppSettings.h"
#include "core/StowboxCore.h"
#include "preview/CodeEdit.h"
#include "preview/OpenPreview.h"
#include "preview/PreviewGeneration.h"
#include "preview/TextMemoryCost.h"
#include "preview/TextView.h"
#include "store/Veltra.h"

namespace {

using appbench::listFromDisk;
using appbench::openContainer;
using appbench::pack;
using appbench::print;
using appbench::waitFor;


// Decimal megabytes. generate() stops at the first line that reaches this size, so the file may
// run over by less than one line. The printed bytes column and residentPerByte use this nominal
// figure, not the real file size.
constexpr qint64 targetSize = 90LL * 1000 * 1000;
constexpr qint64 longLineSize = 5LL * 1024 * 1024;
// Also the name runSubject() looks up in the opened container and in the disk listing, so the file
// on disk and its entry have to share it.
const char* const fileName = "generated.cpp";
const char* const longLineName = "oneline.json";
// Lines of some two thousand bytes, as a log of long records has them.
const char* const longLinesName = "records.log";
constexpr qint64 longLinesSize = 90LL * 1000 * 1000;
// Has to stay absent from the generated text: a search for it runs through the whole document and
// finds nothing.
const char* const missQuery = "qqzzxx_no_such_word";
const char* const hitQuery = "NEEDLE_MARK";

// Taken from nanoseconds, so that a page painted in a fraction of a millisecond doesn't round to
// 0.
double ms(const QElapsedTimer& timer) { return double(timer.nsecsElapsed()) / 1e6; }

// Finds the line starting with the field name and returns its number. "VmRSS:   123456 kB" is
// simplified to "VmRSS: 123456 kB", and the second word gives 123456. The colon in the field keeps
// a longer name from matching. An unreadable file or an absent field gives 0.
qint64 statusKiB(const char* field) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  // A size of 0 is what /proc reports: read it whole.
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith(field)) return line.simplified().split(' ').value(1).toLongLong();
  return 0;
}

qint64 residentKiB() { return statusKiB("VmRSS:"); }
qint64 peakKiB() { return statusKiB("VmHWM:"); }

// The peak so far becomes the present resident size, so that the peak read later
// is the peak of what came after.
void resetPeak() {
  QFile clear(QStringLiteral("/proc/self/clear_refs"));
  // QFile buffers the write; it reaches the kernel when clear is destroyed at the end of this
  // function, before the caller reads its baseline. Where the file can't be opened, the old peak
  // stays.
  if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}

// Source-like lines; ten hits of the marker in the last thousand lines.
bool generate(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QByteArray block;
  qint64 written = 0;
  int line = 0;
  int markers = 0;
  // Lines are gathered in blocks of up to 4096 to keep the number of writes low. written counts
  // finished blocks only, so written + block.size() is the offset of the next line.
  while (written < targetSize) {
    block.clear();
    for (int i = 0; i < 4096 && written + block.size() < targetSize; ++i, ++line) {
      // The last 60000 bytes hold some 1500 lines of about 38 bytes, and so around 16 multiples of
      // 97. The cap ends the marking at ten, the number the search goal speaks of.
      const bool marker = written + block.size() > targetSize - 60000 && line % 97 == 0 && markers < 10;
      switch (line % 6) {
        case 0: block += "// step " + QByteArray::number(line) + " of the generated pipeline\n"; break;
        case 1: block += "static int value" + QByteArray::number(line) + " = compute(" + QByteArray::number(line % 977) + ", 0x1f);\n"; break;
        case 2: block += "if (value" + QByteArray::number(line - 1) + " > limit) { return \"too large\"; }\n"; break;
        case 3: block += "    for (int i = 0; i < " + QByteArray::number(line % 61) + "; ++i) total += table[i];\n"; break;
        case 4: block += "    std::string name = \"item_" + QByteArray::number(line) + "\";\n"; break;
        default: block += "}\n"; break;
      }
      if (marker) {
        // Goes in before the newline just written, so the marker ends its own line and adds none:
        // "}" becomes "} // NEEDLE_MARK".
        block.insert(block.size() - 1, QByteArray(" // ") + hitQuery);
        ++markers;
      }
    }
    if (file.write(block) != block.size()) return false;
    written += block.size();
  }
  return true;
}

bool generateLongLines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QByteArray block;
  qint64 written = 0;
  // The size is checked between lines, so the last record is written whole. At about 2000 bytes a
  // line this makes roughly 45000 lines, against over two million in the source file of the same
  // size.
  for (int line = 0; written < longLinesSize; ++line) {
    block = "2026-12-17T01:00:00." + QByteArray::number(line % 1000) + "Z request=" + QByteArray::number(line);
    block += " trace=";
    while (block.size() < 1990 + line % 20) block += "span_" + QByteArray::number(line % 8191) + ",";
    // The fill loop stops at 1990 to 2009 bytes, depending on the line number, plus whatever the
    // last span adds, so neighbouring lines differ a little in length.
    block += '\n';
    if (file.write(block) != block.size()) return false;
    written += block.size();
  }
  return true;
}

// Minified JSON: records without a blank, the marker as the last value.
bool generateLongLine(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QByteArray line = "[";
  // Stops 64 bytes short to leave room for the tail. A record takes at most 32 bytes here and the
  // closing one 23, so the file ends just under longLineSize.
  for (int i = 0; line.size() < longLineSize - 64; ++i)
    line += "{\"id\":" + QByteArray::number(i) + ",\"name\":\"item_" + QByteArray::number(i % 977) + "\"},";
  // The marker sits at the far right end, so a find has to scroll horizontally to show it. No
  // newline follows, which keeps the text a single block.
  line += "{\"last\":\"" + QByteArray(hitQuery) + "\"}]";
  return file.write(line) == line.size();
}

// The longest single stretch of GUI-thread work while word wrap is switched on,
// the result painted, the events that follow handled for half a second, and the
// wrapped text paged through.
double longestWrapBlock(QPlainTextEdit* editor, const std::function<void()>& wrapOn) {
  double longest = 0;
  QElapsedTimer timer;
  timer.start();
  wrapOn();
  // repaint() paints at once, where update() would only post an event; the layout needed for the
  // first wrapped screen therefore falls into this first stretch.
  editor->viewport()->repaint();
  longest = ms(timer);
  QElapsedTimer span;
  span.start();
  // Wrapping work put off to later events shows up here. Each processEvents() call counts as one
  // stretch and the longest is kept, not the sum: slices of 5, 9 and 7 ms give 9.
  while (span.elapsed() < 500) {
    timer.restart();
    QCoreApplication::processEvents();
    longest = std::max(longest, ms(timer));
  }
  // Paging brings up text that may not have been laid out yet, so a view that defers its wrapping
  // pays for it in these steps.
  for (int i = 0; i < 20; ++i) {
    timer.restart();
    editor->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    editor->viewport()->repaint();
    QCoreApplication::processEvents();
    longest = std::max(longest, ms(timer));
  }
  return longest;
}

// Event filter for an editor's viewport. It notes that a paint event has arrived and returns
// false, so that the viewport still handles it. The flag is not reset, so a probe serves for one
// first paint; install it before the window is shown.
class PaintProbe : public QObject {
public:
  bool painted = false;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    return false;
  }
};

// All times in milliseconds. pageMax is what the 50 ms scrolling goal is held against, since a
// mean would hide a single slow page.
struct Scrolling {
  double jumpToEnd = 0;
  double pageMean = 0;
  double pageMax = 0;
};

Scrolling scroll(QPlainTextEdit* editor) {
  Scrolling figures;
  QScrollBar* bar = editor->verticalScrollBar();
  QElapsedTimer timer;
  timer.start();
  bar->setValue(bar->maximum());
  editor->viewport()->repaint();
  figures.jumpToEnd = ms(timer);
  // This jump to the middle is not timed. It leaves over a million lines below, so that none of
  // the 100 page steps stops short at the end and repaints the same text.
  bar->setValue(bar->maximum() / 2);
  editor->viewport()->repaint();
  std::vector<double> pages;
  for (int i = 0; i < 100; ++i) {
    timer.restart();
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    editor->viewport()->repaint();
    pages.push_back(ms(timer));
  }
  double sum = 0;
  for (double page : pages) sum += page;
  // pages holds exactly 100 entries here, so neither the division nor the dereferenced maximum can
  // meet an empty vector.
  figures.pageMean = sum / double(pages.size());
  figures.pageMax = *std::max_element(pages.begin(), pages.end());
  return figures;
}

// The plain editor's own find from the start: every hit, then the miss that ends it.
std::pair<double, int> plainFind(QPlainTextEdit* editor, const QString& query) {
  QElapsedTimer timer;
  timer.start();
  // find() searches onward from the cursor and moves it to the hit, so the count is right only
  // from the start. Scrolling to the hits is part of the time.
  editor->moveCursor(QTextCursor::Start);
  int hits = 0;
  while (editor->find(query)) ++hits;
  return {ms(timer), hits};
}

std::pair<double, int> viewFind(TextView* view, const QString& query) {
  QTextCursor start(view->editor()->document());
  view->editor()->setTextCursor(start);
  // Signals are blocked so that setting the text doesn't set off a search before the timer starts.
  // runFind() is then called directly and timed alone.
  view->findField()->blockSignals(true);
  view->findField()->setText(query);
  view->findField()->blockSignals(false);
  QElapsedTimer timer;
  timer.start();
  view->runFind();
  return {ms(timer), int(view->matches().size())};
}

// The child's side of the benchmark: prepares one subject, measures it and prints its figures for
// runChild() to parse. Returns 0 when done, 2 when the input can't be opened or listed, 3 when the
// view painted but did not load the text.
int runSubject(const QString& subject, const QString& work) {
  AppSettings settings;
  StowboxCore core;
  PreviewGeneration::instance();
  const QString source = QDir(work).filePath(fileName);
  quint64 id = 0;
  // Only these two subjects get their id here. The long-file view subjects list their own file
  // further down, and the plain editors need no id.
  if (subject == QLatin1String("container")) {
    if (!openContainer(QDir(work).filePath(QStringLiteral("bench.sbx")))) return 2;
    id = stowCore->findChild(0, QString::fromLatin1(fileName))->id;
  } else if (subject == QLatin1String("disk")) {
    if (!listFromDisk(source)) return 2;
    id = stowCore->findChild(0, QString::fromLatin1(fileName))->id;
  }
  // Events left over from opening or listing are handled first, so that their work and memory
  // aren't charged to the editor. Then the peak is reset and the baseline taken, in that order, so
  // that both later differences start from about the same point.
  QCoreApplication::processEvents();
  resetPeak();
  const qint64 before = residentKiB();

  PaintProbe probe;
  QElapsedTimer timer;
  timer.start();
  // Every subject is timed the same way: from the start of its process's work to
  // the first paint of the editor's viewport, with the memory it holds by then.
  auto showAndMeasure = [&](QWidget* window) {
    window->show();
    waitFor([&] { return probe.painted; });
    print("firstPaint", ms(timer));
    print("residentKiB", double(residentKiB() - before));
    print("peakKiB", double(peakKiB() - before));
  };
  // What the large-file question and the view's refusal reckon with for the file.
  auto printEstimate = [&](quint64 nodeId) {
    // Bytes to KiB, the unit of the /proc figures the estimate is compared with.
    print("estimateKiB", double(textOpenCost(nodeId, stowCore->nodeInfo(nodeId).size)) / 1024.0);
  };
  // Takes its own baseline after the listing, so it doesn't use showAndMeasure(), whose baseline
  // is older. It prints memory, blocks and the estimate only; no table asks for its times.
  if (subject == QLatin1String("longlines")) {
    if (!listFromDisk(QDir(work).filePath(QString::fromLatin1(longLinesName)))) return 2;
    id = stowCore->findChild(0, QString::fromLatin1(longLinesName))->id;
    QCoreApplication::processEvents();
    resetPeak();
    const qint64 listed = residentKiB();
    timer.restart();
    auto* view = new TextView(id, nullptr);
    view->editor()->viewport()->installEventFilter(&probe);
    view->show();
    waitFor([&] { return probe.painted; });
    print("residentKiB", double(residentKiB() - listed));
    print("peakKiB", double(peakKiB() - listed));
    if (!view->isLoaded()) return 3;
    print("lines", view->editor()->document()->blockCount());
    printEstimate(id);
    delete view;
    return 0;
  }
  if (subject == QLatin1String("longplain")) {
    QPlainTextEdit editor;
    editor.setReadOnly(true);
    // Without wrapping, the long line runs past the viewport and gives a horizontal range. The
    // editor's default wraps at the widget's width, which would leave no range to measure.
    editor.setLineWrapMode(QPlainTextEdit::NoWrap);
    editor.resize(900, 700);
    editor.viewport()->installEventFilter(&probe);
    QFile file(QDir(work).filePath(QString::fromLatin1(longLineName)));
    if (!file.open(QIODevice::ReadOnly)) return 2;
    editor.setPlainText(QString::fromUtf8(file.readAll()));
    showAndMeasure(&editor);
    print("hbarMaximum", editor.horizontalScrollBar()->maximum());
    editor.moveCursor(QTextCursor::Start);
    editor.find(QString::fromLatin1(hitQuery));
    QCoreApplication::processEvents();
    print("hbarAfterFind", editor.horizontalScrollBar()->value());
    // Comes last because wrapping takes away the horizontal range that the two figures above
    // depend on.
    print("wrapLongest", longestWrapBlock(&editor, [&] { editor.setLineWrapMode(QPlainTextEdit::WidgetWidth); }));
    return 0;
  }
  if (subject == QLatin1String("longview")) {
    if (!listFromDisk(QDir(work).filePath(QString::fromLatin1(longLineName)))) return 2;
    id = stowCore->findChild(0, QString::fromLatin1(longLineName))->id;
    QCoreApplication::processEvents();
    // Restarted after the listing, so firstPaint covers building and showing the view, as it does
    // for the other subjects.
    timer.restart();
    auto* view = new TextView(id, nullptr);
    view->editor()->viewport()->installEventFilter(&probe);
    showAndMeasure(view);
    if (!view->isLoaded()) return 3;
    print("lines", view->editor()->document()->blockCount());
    printEstimate(id);
    print("hbarMaximum", view->editor()->horizontalScrollBar()->maximum());
    // The time and count are dropped; what matters is where the search leaves the scroll bar, read
    // after pending events have run.
    viewFind(view, QString::fromLatin1(hitQuery));
    QCoreApplication::processEvents();
    print("hbarAfterFind", view->editor()->horizontalScrollBar()->value());
    // Switched on through the view's own button rather than the editor, so that whatever the view
    // does on wrapping is measured with it.
    print("wrapLongest", longestWrapBlock(view->editor(), [&] { view->wordWrapButton()->setChecked(true); }));
    delete view;
    return 0;
  }
  if (subject == QLatin1String("plain")) {
    QPlainTextEdit editor;
    editor.setReadOnly(true);
    editor.resize(900, 700);
    editor.viewport()->installEventFilter(&probe);
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) return 2;
    // The timer is already running, so reading and decoding count towards the first paint. While
    // this line runs, the 90 MB of bytes and the decoded text of some 180 MB in UTF-16 exist
    // together, which raises the peak.
    editor.setPlainText(QString::fromUtf8(file.readAll()));
    showAndMeasure(&editor);
    const Scrolling figures = scroll(&editor);
    print("jumpToEnd", figures.jumpToEnd);
    print("pageMean", figures.pageMean);
    print("pageMax", figures.pageMax);
    const auto miss = plainFind(&editor, QString::fromLatin1(missQuery));
    const auto hit = plainFind(&editor, QString::fromLatin1(hitQuery));
    print("findMiss", miss.first);
    print("findHits", hit.first);
    print("hits", hit.second);
    return 0;
  }

  // Container and disk share this path; only the source behind the id differs, so their figures
  // can be compared directly.
  auto* view = new TextView(id, nullptr);
  view->editor()->viewport()->installEventFilter(&probe);
  showAndMeasure(view);
  if (!view->isLoaded()) return 3;
  print("lines", view->editor()->document()->blockCount());
  printEstimate(id);
  const Scrolling figures = scroll(view->editor());
  print("jumpToEnd", figures.jumpToEnd);
  print("pageMean", figures.pageMean);
  print("pageMax", figures.pageMax);
  const auto miss = viewFind(view, QString::fromLatin1(missQuery));
  const auto hit = viewFind(view, QString::fromLatin1(hitQuery));
  print("findMiss", miss.first);
  print("findHits", hit.first);
  print("hits", hit.second);
  delete view;
  return 0;
}

// Runs this program again for one subject and waits without a time limit. Errors pass straight
// through to the terminal, while standard output is collected and parsed.
std::map<QString, double> runChild(const QString& program, const QString& subject, const QString& work) {
  QProcess child;
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.start(program, {QStringLiteral("--subject"), subject, QStringLiteral("--work"), work});
  child.waitForFinished(-1);
  std::map<QString, double> figures;
  for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
    // Only lines such as "RESULT hits=10" count: the 7 characters of the prefix are cut off and
    // the rest is split into "hits" and 10. Other output is ignored, and so is a line without
    // exactly one equals sign.
    if (!line.startsWith("RESULT ")) continue;
    const QList<QByteArray> pair = line.mid(7).split('=');
    if (pair.size() == 2) figures[QString::fromLatin1(pair[0])] = pair[1].toDouble();
  }
  if (child.exitCode() != 0) std::printf("subject %s ended with %d\n", qPrintable(subject), child.exitCode());
  return figures;
}

}  // namespace

int main(int argc, char** argv) {
  // Has to be set before QApplication is built, which picks the platform plugin. A value set by
  // the user is kept, and the children inherit the variable.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QStringList arguments = app.arguments();
  const int subjectAt = int(arguments.indexOf(QStringLiteral("--subject")));
  const int workAt = int(arguments.indexOf(QStringLiteral("--work")));
  // Position 0 is the program itself and -1 means absent, so only real options pass. With both
  // present the process is a child and never reaches the generating and packing below.
  if (subjectAt > 0 && workAt > 0) return runSubject(arguments.value(subjectAt + 1), arguments.value(workAt + 1));

  QTemporaryDir work;
  const QString source = work.filePath(QString::fromLatin1(fileName));
  QElapsedTimer timer;
  timer.start();
  if (!generate(source)) return 1;
  std::printf("generated %s: %lld bytes in %.0f ms\n", fileName, QFileInfo(source).size(), ms(timer));
  if (!generateLongLine(work.filePath(QString::fromLatin1(longLineName)))) return 1;
  if (!generateLongLines(work.filePath(QString::fromLatin1(longLinesName)))) return 1;
  {
    // The scope ends the parent's settings and core before the first child starts and opens
    // bench.sbx for itself.
    AppSettings settings;
    StowboxCore core;
    timer.restart();
    if (!pack({source}, work.path())) return 1;
    std::printf("packed with the default settings in %.0f ms: %lld bytes\n", ms(timer),
                QFileInfo(work.filePath(QStringLiteral("bench.sbx"))).size());
  }

  const QString program = QCoreApplication::applicationFilePath();
  std::map<QString, std::map<QString, double>> results;
  // runChild() waits for its process, so the subjects run one after another and don't compete for
  // processor or memory.
  for (const QString& subject : {QStringLiteral("container"), QStringLiteral("disk"), QStringLiteral("plain")})
    results[subject] = runChild(program, subject, work.path());

  for (const QString& subject : {QStringLiteral("longview"), QStringLiteral("longplain"), QStringLiteral("longlines")})
    results[subject] = runChild(program, subject, work.path());
  // Bytes of memory per byte of text: 180000 KiB gives 184320000 / 90000000, about 2.05. Only the
  // subjects that open the 90 MB source belong here.
  for (const QString& subject : {QStringLiteral("container"), QStringLiteral("disk"), QStringLiteral("plain")})
    results[subject]["residentPerByte"] = results[subject]["residentKiB"] * 1024.0 / double(targetSize);

  // These have to match the names runSubject() prints. The lookup uses operator[], so a figure
  // that was not reported appears as 0.0.
  const char* keys[] = {"firstPaint", "jumpToEnd", "pageMean", "pageMax", "findMiss",
                        "findHits", "hits", "residentKiB", "residentPerByte"};
  std::printf("\n%-12s %14s %14s %14s\n", "figure", "container", "disk", "plain editor");
  for (const char* key : keys) {
    std::printf("%-12s %14.1f %14.1f %14.1f\n", key, results["container"][key], results["disk"][key],
                results["plain"][key]);
  }
  const char* longKeys[] = {"firstPaint", "residentKiB", "hbarMaximum", "hbarAfterFind", "wrapLongest"};
  std::printf("\none line of %lld bytes\n%-14s %14s %14s\n", longLineSize, "figure", "text view", "plain editor");
  for (const char* key : longKeys)
    std::printf("%-14s %14.1f %14.1f\n", key, results["longview"][key], results["longplain"][key]);

  // References into a std::map stay valid when further keys are inserted, so later lookups in
  // results don't disturb them.
  auto& c = results["container"];
  auto& d = results["disk"];
  auto& p = results["plain"];
  std::printf("\ngoals:\n");
  std::printf("  first paint %.0f ms <= 1.5 x disk %.0f ms: %s\n", c["firstPaint"], d["firstPaint"],
              c["firstPaint"] <= 1.5 * d["firstPaint"] ? "met" : "missed");
  std::printf("  scroll repaint max %.1f ms < 50 ms: %s\n", c["pageMax"], c["pageMax"] < 50 ? "met" : "missed");
  std::printf("  search without hits %.0f ms <= 2 x plain %.0f ms: %s\n", c["findMiss"], p["findMiss"],
              c["findMiss"] <= 2 * p["findMiss"] ? "met" : "missed");
  std::printf("  search with ten hits %.0f ms <= 2 x plain %.0f ms: %s\n", c["findHits"], p["findHits"],
              c["findHits"] <= 2 * p["findHits"] ? "met" : "missed");
  std::printf("  resident memory %.0f KiB <= 1.2 x plain %.0f KiB: %s\n", c["residentKiB"], p["residentKiB"],
              c["residentKiB"] <= 1.2 * p["residentKiB"] ? "met" : "missed");
  std::printf("\nmemory of opening a text: the estimate (%llu MiB, %llu per byte, %llu per block, %llu more per byte"
              " of a pieced text) against the measured peak\n",
              textCostBase >> 20, textCostPerByte, textCostPerBlock, textCostPerPiecedByte);
  std::printf("%-22s %12s %10s %14s %14s %14s %8s\n", "text", "bytes", "blocks", "estimate KiB", "peak KiB",
              "resident KiB", "off");
  // subject is the key into results; bytes is the nominal size, from which the generated file
  // differs by less than one line.
  struct Row {
    const char* label;
    const char* subject;
    double bytes;
  };
  const Row rows[] = {{"short lines (source)", "container", double(targetSize)},
                      {"long lines (records)", "longlines", double(longLinesSize)},
                      {"one line (json)", "longview", double(longLineSize)}};
  for (const Row& row : rows) {
    auto& r = results[row.subject];
    // Signed: an estimate of 300000 KiB against a peak of 250000 gives +20.0 %, and a negative
    // figure means the estimate was too low. Without a measured peak, 0 avoids the division.
    const double off = r["peakKiB"] > 0 ? (r["estimateKiB"] - r["peakKiB"]) / r["peakKiB"] * 100 : 0;
    std::printf("%-22s %12.0f %10.0f %14.0f %14.0f %14.0f %7.1f%%\n", row.label, row.bytes, r["lines"],
                r["estimateKiB"], r["peakKiB"], r["residentKiB"], off);
  }
  for (const Row& row : {rows[0], rows[1]}) {
    auto& r = results[row.subject];
    // Here a fraction, and the fallback is 1 rather than 0, so that a missing peak counts as a
    // missed goal instead of a perfect estimate. The file of one line is shown in the table but
    // has no goal.
    const double off = r["peakKiB"] > 0 ? (r["estimateKiB"] - r["peakKiB"]) / r["peakKiB"] : 1;
    std::printf("  estimate within 25 %% of the measured peak, %s: %s\n", row.label, qAbs(off) <= 0.25 ? "met" : "missed");
  }
  auto& l = results["longview"];
  std::printf("  long line wider than the view has a horizontal range (%.0f px): %s\n", l["hbarMaximum"],
              l["hbarMaximum"] > 0 ? "met" : "missed");
  std::printf("  a find at the end of the long line scrolls there (%.0f px): %s\n", l["hbarAfterFind"],
              l["hbarAfterFind"] > 0 ? "met" : "missed");
  // 16.7 ms is one frame at 60 Hz. The plain editor's figure is printed for comparison only and
  // takes no part in the verdict.
  std::printf("  word wrap of the long line blocks at most a frame, %.1f ms <= 16.7 ms (plain %.1f ms): %s\n",
              l["wrapLongest"], results["longplain"]["wrapLongest"], l["wrapLongest"] <= 16.7 ? "met" : "missed");
  // A missed goal doesn't change the exit status; only a failure to generate or pack returns 1.
  return 0;
}
