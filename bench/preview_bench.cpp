// Figures of the image and code previews. A 10k x 10k PNG and JPEG made at run
// time are opened in the image view from a container and from disk (a new file
// list still reads its sources), beside a plain QImageReader of the same file:
// open time, peak memory over the decoded size, what zoom to 800 % and panning
// add, and each repaint. An 8 MiB C++ file is shown highlighted in the text view
// beside a plain editor without highlighting. Each subject runs in a process of
// its own so that its memory is its own. Rule: figures are printed beside their
// goals, never asserted.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>

#include "AppBenchCore.h"
#include "core/AppSettings.h"
#include "core/StowboxCore.h"
#include "preview/CodeEdit.h"
#include "preview/ImageCanvas.h"
#include "preview/ImageView.h"
#include "preview/PreviewGeneration.h"
#include "preview/TextView.h"

namespace {

using appbench::listFromDisk;
using appbench::openContainer;
using appbench::pack;
using appbench::print;
using appbench::waitFor;


constexpr int side = 10000;
// At 4 bytes a pixel this is 10000 * 10000 * 4 / 1024 = 390625 KiB, the base of the peak memory
// goal.
constexpr double decodedKiB = double(side) * side * 4 / 1024;
constexpr qint64 sourceSize = 8LL * 1024 * 1024;

double ms(const QElapsedTimer& timer) { return double(timer.nsecsElapsed()) / 1e6; }

// Finds the line starting with key, colon included, and returns its second word: "VmRSS:   1234
// kB" gives 1234. A file that can't be opened or a key that isn't there gives 0.
qint64 statusKiB(const char* key) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith(key)) return line.simplified().split(' ').value(1).toLongLong();
  return 0;
}
// VmRSS is what is resident now, VmHWM the highest it has been since the process started or
// resetPeak() last ran.
qint64 residentKiB() { return statusKiB("VmRSS:"); }
qint64 peakKiB() { return statusKiB("VmHWM:"); }
// Starts a new peak from the current resident size.
void resetPeak() {
  // Linux resets VmHWM when 5 is written here. If the file can't be opened nothing changes, and
  // later peaks still include what came before.
  QFile refs(QStringLiteral("/proc/self/clear_refs"));
  if (refs.open(QIODevice::WriteOnly)) refs.write("5");
}

// Smooth bands with fine detail, so neither format has an easy time.
QImage picture() {
  QImage image(side, side, QImage::Format_RGB32);
  for (int y = 0; y < side; ++y) {
    // A row may be written as QRgb because Format_RGB32 holds one 32-bit value per pixel.
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    // The XOR touches only the low bits, so each channel stays within 0 to 255. At x = 5000, y =
    // 33 red is 127 ^ 1 = 126, green 0 ^ 8 = 8 and blue 35231 & 0xff = 159.
    for (int x = 0; x < side; ++x)
      line[x] = qRgb((x * 255 / side) ^ (y & 31), (y * 255 / side) ^ (x & 15), ((x + y) * 7) & 0xff);
  }
  return image;
}

bool writeSource(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QByteArray text;
  // Whole lines are added until the size is reached, so the file may run over by part of one line.
  // The five kinds give a highlighter comments, numbers, escaped strings, directives and keywords
  // in turn.
  for (int line = 0; text.size() < sourceSize; ++line) {
    switch (line % 5) {
      case 0: text += "// step " + QByteArray::number(line) + " of the generated table\n"; break;
      case 1: text += "static const int value" + QByteArray::number(line) + " = 0x" + QByteArray::number(line, 16) + ";\n"; break;
      case 2: text += "if (value" + QByteArray::number(line - 1) + " > limit) { return \"too \\\"large\\\"\"; }\n"; break;
      case 3: text += "#define NAME_" + QByteArray::number(line) + " " + QByteArray::number(line * 3.5) + "\n"; break;
      default: text += "for (int i = 0; i < 10; ++i) total += table[i];\n"; break;
    }
  }
  return file.write(text) == text.size();
}

// Notes the first paint event of the widget it is installed on. The flag is never cleared, so each
// measurement needs a probe of its own.
class PaintProbe : public QObject {
public:
  bool painted = false;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    // False lets the event go on to the widget, which then paints as usual.
    return false;
  }
};

double timedRepaint(QWidget* widget) {
  QElapsedTimer timer;
  timer.start();
  // repaint() paints before it returns, unlike update(), so the timer covers the painting itself.
  widget->repaint();
  return ms(timer);
}

// Expects the view to be shown already, with the probe on its canvas and the timer started before
// the view was built. baseKiB is the resident size from before the view, so the peak counts only
// what opening added.
int imageSubject(ImageView* view, double baseKiB, const QElapsedTimer& opened, PaintProbe& probe) {
  waitFor([&] { return probe.painted; });
  print("open", ms(opened));
  print("peakKiB", double(peakKiB()) - baseKiB);
  if (!view->hasImage()) return 3;
  print("fittedRepaint", timedRepaint(view->scrollArea()->viewport()));

  // Pending events are handled first so that their memory falls into the baseline. With the peak
  // reset as well, the last figure holds only what zooming and panning added.
  QCoreApplication::processEvents();
  const double before = double(residentKiB());
  resetPeak();
  view->zoomSlider()->setValue(view->zoomSlider()->maximum());
  QCoreApplication::processEvents();
  double worst = timedRepaint(view->scrollArea()->viewport());
  // The zoom reached is printed rather than assumed, since it depends on the slider's maximum.
  print("zoom", view->zoom() * 100);
  print("zoomRepaint", worst);
  QScrollBar* across = view->scrollArea()->horizontalScrollBar();
  QScrollBar* down = view->scrollArea()->verticalScrollBar();
  double sum = 0;
  constexpr int steps = 40;
  // With a maximum of 78000 and a page of 1200, for example, the bar goes from 26000 to 26000 + 39
  // * 1200 / 2 = 49400. Work done inside setValue is not timed, only the repaint after it.
  for (int i = 0; i < steps; ++i) {
    // Half a page at a time, along a diagonal through the middle.
    across->setValue(across->maximum() / 3 + i * across->pageStep() / 2);
    down->setValue(down->maximum() / 3 + i * down->pageStep() / 2);
    const double one = timedRepaint(view->scrollArea()->viewport());
    sum += one;
    // worst began as the repaint after the zoom, so repaintMax covers that one and the panning.
    worst = std::max(worst, one);
  }
  print("panRepaintMean", sum / steps);
  print("repaintMax", worst);
  print("zoomPanAddKiB", double(peakKiB()) - before);
  return 0;
}

int readerSubject(const QString& path, double baseKiB) {
  QElapsedTimer timer;
  timer.start();
  QImageReader reader(path);
  // The limit is in megabytes. The picture takes about 381 MiB decoded, more than Qt 6 allows by
  // default, and the read would fail without this.
  reader.setAllocationLimit(1024);
  QImage image = reader.read();
  if (image.isNull()) return 3;
  // Part of the timed work, as a view needs a pixmap to draw. Moving the image lets Qt reuse its
  // pixels instead of holding a second copy, which would raise the peak.
  const QPixmap pixmap = QPixmap::fromImage(std::move(image));
  print("open", ms(timer));
  print("peakKiB", double(peakKiB()) - baseKiB);
  return pixmap.isNull() ? 3 : 0;
}

// True once a line on screen carries highlighting formats: the editor colours
// the lines it paints, never the whole document up front.
bool highlighted(QPlainTextEdit* editor) {
  // Both positions are in viewport coordinates, so the walk covers just the blocks from the top
  // edge to the bottom one. In a short document it ends at the last block.
  const QTextBlock first = editor->cursorForPosition(QPoint(0, 0)).block();
  const QTextBlock last = editor->cursorForPosition(QPoint(0, editor->viewport()->height() - 1)).block();
  for (QTextBlock block = first; block.isValid(); block = block.next()) {
    if (block.layout() && !block.layout()->formats().isEmpty()) return true;
    if (block == last) break;
  }
  return false;
}

// Runs in the child process and prints its figures for runChild() to collect. Returns 0 when done,
// 2 when the input can't be opened or found, and 3 when no image came out.
int runSubject(const QString& subject, const QString& work) {
  AppSettings settings;
  StowboxCore core;
  // Called before the baseline is taken, so that what it sets up is not charged to the subject.
  PreviewGeneration::instance();
  // The two editor subjects get the PNG path here too, but do not use it.
  const bool jpeg = subject.endsWith(QLatin1String("jpg"));
  const QString image = QDir(work).filePath(jpeg ? QStringLiteral("big.jpg") : QStringLiteral("big.png"));
  const QString source = QDir(work).filePath(QStringLiteral("big.cpp"));
  QCoreApplication::processEvents();
  resetPeak();
  const double base = double(residentKiB());

  if (subject.startsWith(QLatin1String("reader"))) return readerSubject(image, base);
  if (subject == QLatin1String("plain-editor")) {
    QPlainTextEdit editor;
    PaintProbe probe;
    // The text is painted on the viewport, not on the editor itself, so the probe goes there.
    editor.viewport()->installEventFilter(&probe);
    editor.resize(900, 700);
    QElapsedTimer timer;
    timer.start();
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) return 2;
    editor.setPlainText(QString::fromUtf8(file.readAll()));
    editor.show();
    waitFor([&] { return probe.painted; });
    print("shown", ms(timer));
    return 0;
  }

  quint64 id = 0;
  const QString fileName = subject == QLatin1String("editor") ? QStringLiteral("big.cpp") : QFileInfo(image).fileName();
  if (subject.startsWith(QLatin1String("container")) || subject == QLatin1String("editor")) {
    if (!openContainer(QDir(work).filePath(QStringLiteral("bench.sbx")))) return 2;
  } else if (!listFromDisk(image)) {
    return 2;
  }
  // From here the container and disk subjects are alike: the view is given only the node's id.
  const orvik::Veltra::Node* node = stowCore->findChild(0, fileName);
  if (!node) return 2;
  id = node->id;
  QCoreApplication::processEvents();
  // A second baseline, so that opening the container or listing the file counts neither in the
  // view's memory nor in its time.
  resetPeak();
  const double opened = double(residentKiB());

  PaintProbe probe;
  QElapsedTimer timer;
  timer.start();
  if (subject == QLatin1String("editor")) {
    auto* view = new TextView(id, nullptr);
    // Installed before show(), or the first paint could be missed.
    view->editor()->viewport()->installEventFilter(&probe);
    view->show();
    waitFor([&] { return probe.painted; });
    print("firstPaint", ms(timer));
    // The highlighter may finish after the first paint: count until the last
    // line carries its formats and has been painted.
    waitFor([&] { return highlighted(view->editor()); }, 60000);
    // Draws the formats that have just arrived, so "shown" includes painting them.
    view->editor()->viewport()->repaint();
    print("shown", ms(timer));
    // Asked again because the result of the wait is not used. A 1 means that some line on screen
    // has formats, not that the whole document has.
    print("highlightedToEnd", highlighted(view->editor()) ? 1 : 0);
    delete view;
    return 0;
  }
  auto* view = new ImageView(id, nullptr);
  view->resize(1200, 900);
  view->canvas()->installEventFilter(&probe);
  view->show();
  const int result = imageSubject(view, opened, timer, probe);
  delete view;
  return result;
}

// Starts this program again for one subject and gathers lines such as "RESULT open=12.5" into
// figures["open"] = 12.5. Other output is skipped, and errors pass through to the terminal.
std::map<QString, double> runChild(const QString& program, const QString& subject, const QString& work) {
  QProcess child;
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.start(program, {QStringLiteral("--subject"), subject, QStringLiteral("--work"), work});
  // Waits without a time limit, so subjects run one after another and never compete with each
  // other.
  child.waitForFinished(-1);
  std::map<QString, double> figures;
  for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
    if (!line.startsWith("RESULT ")) continue;
    const QList<QByteArray> pair = line.mid(7).split('=');
    if (pair.size() == 2) figures[QString::fromLatin1(pair[0])] = pair[1].toDouble();
  }
  // A failed subject is reported, but the figures it printed before failing are kept.
  if (child.exitCode() != 0) std::printf("subject %s ended with %d\n", qPrintable(subject), child.exitCode());
  return figures;
}

const char* met(bool ok) { return ok ? "met" : "missed"; }

}  // namespace

int main(int argc, char** argv) {
  // Set only when the caller has chosen no platform, and before the QApplication reads it.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QStringList arguments = app.arguments();
  const int subjectAt = int(arguments.indexOf(QStringLiteral("--subject")));
  const int workAt = int(arguments.indexOf(QStringLiteral("--work")));
  // Index 0 is the program and -1 means absent, hence the test for more than 0. A child leaves
  // here, before any picture is made.
  if (subjectAt > 0 && workAt > 0) return runSubject(arguments.value(subjectAt + 1), arguments.value(workAt + 1));

  // "--editor" measures only the code editor (no 10k x 10k pictures).
  const bool editorOnly = arguments.contains(QStringLiteral("--editor"));
  // Deleted with its files when main returns, by which time each child has ended.
  QTemporaryDir work;
  const QString png = work.filePath(QStringLiteral("big.png"));
  const QString jpg = work.filePath(QStringLiteral("big.jpg"));
  const QString cpp = work.filePath(QStringLiteral("big.cpp"));
  QElapsedTimer timer;
  timer.start();
  if (!editorOnly) {
    // Lives only in this block, so its 390625 KiB are released before packing starts.
    const QImage image = picture();
    QImageWriter pngWriter(png);
    pngWriter.setQuality(80);  // light compression: the figure is the reading, not the writing
    QImageWriter jpgWriter(jpg);
    jpgWriter.setQuality(85);
    if (!pngWriter.write(image) || !jpgWriter.write(image)) return 1;
  }
  if (!writeSource(cpp)) return 1;
  std::printf("made %d x %d PNG (%lld bytes), JPEG (%lld bytes) and C++ (%lld bytes) in %.0f ms\n", side, side,
              QFileInfo(png).size(), QFileInfo(jpg).size(), QFileInfo(cpp).size(), ms(timer));
  {
    // These exist only for the packing and are gone before the first child opens the container.
    AppSettings settings;
    StowboxCore core;
    timer.restart();
    if (!pack(editorOnly ? QStringList{cpp} : QStringList{png, jpg, cpp}, work.path())) return 1;
    std::printf("packed with the default settings in %.0f ms: %lld bytes\n", ms(timer),
                QFileInfo(work.filePath(QStringLiteral("bench.sbx"))).size());
  }

  const QString program = QCoreApplication::applicationFilePath();
  // Figures by subject, then by name. Reading one that was never reported gives 0, so reader
  // subjects show 0.0 for zooming and panning.
  std::map<QString, std::map<QString, double>> r;
  for (const char* subject : {"container-png", "disk-png", "reader-png", "container-jpg", "disk-jpg", "reader-jpg",
                              "editor", "plain-editor"}) {
    // Matches both "editor" and "plain-editor".
    if (editorOnly && !QByteArray(subject).contains("editor")) continue;
    r[QString::fromLatin1(subject)] = runChild(program, QString::fromLatin1(subject), work.path());
  }

  std::printf("\n%-16s %14s %14s %14s %14s %14s %14s\n", "figure", "container png", "disk png", "reader png",
              "container jpg", "disk jpg", "reader jpg");
  for (const char* key : {"open", "peakKiB", "fittedRepaint", "zoom", "zoomRepaint", "panRepaintMean", "repaintMax",
                          "zoomPanAddKiB"}) {
    std::printf("%-16s", key);
    for (const char* subject : {"container-png", "disk-png", "reader-png", "container-jpg", "disk-jpg", "reader-jpg"})
      std::printf(" %14.1f", r[QString::fromLatin1(subject)][key]);
    std::printf("\n");
  }
  std::printf("\n%-16s %14s %14s\n", "figure", "text view", "plain editor");
  std::printf("%-16s %14.1f %14s\n", "firstPaint", r["editor"]["firstPaint"], "-");
  std::printf("%-16s %14.1f %14.1f\n", "shown", r["editor"]["shown"], r["plain-editor"]["shown"]);

  std::printf("\ngoals (decoded size %.0f KiB):\n", decodedKiB);
  for (const char* format : {"png", "jpg"}) {
    // Without pictures the figures would read as 0 and pass for goals met, so these lines are left
    // out.
    if (editorOnly) break;
    auto& c = r[QStringLiteral("container-%1").arg(QLatin1String(format))];
    auto& d = r[QStringLiteral("disk-%1").arg(QLatin1String(format))];
    // The bound is 390625 + 150 * 1024 = 544225 KiB.
    std::printf("  %s peak %.0f KiB <= decoded + 150 MB (%.0f KiB): %s\n", format, c["peakKiB"],
                decodedKiB + 150 * 1024, met(c["peakKiB"] <= decodedKiB + 150 * 1024));
    std::printf("  %s zoom to 800 %% and panning add %.0f KiB < 50 MB: %s\n", format, c["zoomPanAddKiB"],
                met(c["zoomPanAddKiB"] < 50 * 1024));
    std::printf("  %s each repaint at most %.1f ms < 30 ms: %s\n", format,
                std::max(c["repaintMax"], c["fittedRepaint"]), met(std::max(c["repaintMax"], c["fittedRepaint"]) < 30));
    // The only goal measured against the disk subject: with 400 ms from disk, the container may
    // take up to 600 ms.
    std::printf("  %s open %.0f ms <= 1.5 x disk %.0f ms: %s\n", format, c["open"], d["open"],
                met(c["open"] <= 1.5 * d["open"]));
  }
  std::printf("  8 MiB C++ shown highlighted %.0f ms < 1000 ms: %s%s\n", r["editor"]["shown"],
              met(r["editor"]["shown"] < 1000), r["editor"]["highlightedToEnd"] > 0 ? "" : " (screen never highlighted)");
  return 0;
}
