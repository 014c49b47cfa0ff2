// Figures of the program's start with a container of about 100k nodes on the
// command line: from the process start to the browser's first paint of the
// opened container's rows, beside the store's own open of the same container,
// each in a fresh process, several rounds. The subject is the application's own
// start-up (Application::start with "-ns" and the path, as main runs it); the
// peer is the bare library open. The goal compares like with like: both whole
// processes, from starting each to its figure; the open call alone and the span
// from main are printed beside for reading. Rule: figures are printed beside
// their goals, never asserted.
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <vector>

#include "AppBenchCore.h"
#include "core/Application.h"
#include "core/MessageHandler.h"
#include "core/StowboxCore.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "store/Veltra.h"

namespace {

constexpr int fileCount = 100000;
constexpr int perDirectory = 1000;
constexpr int rounds = 5;

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

using appbench::print;

bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool makeSource(const QString& root) {
  for (int i = 0; i < fileCount; ++i) {
    const QString directory = QStringLiteral("%1/d%2").arg(root).arg(i / perDirectory, 3, 10, QLatin1Char('0'));
    if (i % perDirectory == 0 && !QDir().mkpath(directory)) return false;
    if (!writeFile(QStringLiteral("%1/f%2.txt").arg(directory).arg(i), "file " + QByteArray::number(i) + "\n"))
      return false;
  }
  return true;
}

bool pack(const QString& source, const QString& dir) {
  orvik::Framework framework;
  orvik::Log log(&framework, std::string());
  log.setTargets({});
  orvik::Veltra store(&framework, &log);
  store.setPath(dir.toStdString(), "many");
  return store.add(source.toStdString(), 0) && store.pack();
}

// The peer: the library's open of the container, timed around the call.
int storeOpen(const QString& path, Clock::time_point start) {
  orvik::Framework framework;
  orvik::Log log(&framework, std::string());
  log.setTargets({});
  orvik::Veltra store(&framework, &log);
  const auto before = Clock::now();
  if (!store.open(path.toStdString())) return 3;
  print("open", msSince(before));
  print("sinceMain", msSince(start));
  return 0;
}

// Reports the first paint of the browser's tree once it shows the opened
// container's rows, then ends the program.
class FirstPaint : public QObject {
public:
  explicit FirstPaint(Clock::time_point start) : _start(start) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (_done || event->type() != QEvent::Paint) return false;
    auto* view = qobject_cast<QAbstractItemView*>(watched->parent());
    if (!view || view->viewport() != watched || !view->inherits("TreeView") || !view->model()) return false;
    if (!stowCore || stowCore->state() != StowboxCore::Unchanged) return false;
    if (view->model()->rowCount(view->rootIndex()) == 0) return false;
    _done = true;
    // After this paint has run.
    QTimer::singleShot(0, [this] {
      print("painted", msSince(_start));
      QCoreApplication::exit(0);
    });
    return false;
  }

private:
  Clock::time_point _start;
  bool _done = false;
};

int window(int argc, char** argv, const QString& path, Clock::time_point start) {
  qInstallMessageHandler(messageHandler);
  if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
  QByteArray program = argv[0];
  QByteArray noSplash = "-ns";
  QByteArray file = QFile::encodeName(path);
  char* arguments[] = {program.data(), noSplash.data(), file.data(), nullptr};
  int count = 3;
  (void)argc;
  int exitCode = 0;
  {
    Application application(count, arguments);
    FirstPaint probe(start);
    application.installEventFilter(&probe);
    QTimer::singleShot(60000, [] { QCoreApplication::exit(4); });
    application.start();
    if (!application.isInitialized()) return 5;
    exitCode = application.exec();
  }
  return exitCode;
}

struct Run {
  std::map<QString, double> figures;
  double wall = 0;  // from QProcess::start to the child's last figure
  int exitCode = 0;
};

Run runChild(const QString& subject, const QString& path, const QString& config) {
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
  if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  Run run;
  const auto start = Clock::now();
  child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--subject"), subject, path});
  QByteArray out;
  const QByteArray last = subject == QLatin1String("window") ? "RESULT painted=" : "RESULT sinceMain=";
  while (child.state() != QProcess::NotRunning || child.bytesAvailable() > 0) {
    child.waitForReadyRead(50);
    out += child.readAllStandardOutput();
    if (run.wall == 0 && out.contains(last)) run.wall = msSince(start);
    if (child.state() == QProcess::NotRunning && child.bytesAvailable() == 0) break;
  }
  child.waitForFinished(-1);
  out += child.readAllStandardOutput();
  run.exitCode = child.exitCode();
  for (const QByteArray& line : out.split('\n')) {
    if (!line.startsWith("RESULT ")) continue;
    const QList<QByteArray> pair = line.mid(7).split('=');
    if (pair.size() == 2) run.figures[QString::fromLatin1(pair[0])] = pair[1].toDouble();
  }
  return run;
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const auto start = Clock::now();
  if (argc >= 4 && QByteArray(argv[1]) == "--subject") {
    const QString subject = QString::fromLocal8Bit(argv[2]);
    const QString path = QString::fromLocal8Bit(argv[3]);
    if (subject == QLatin1String("store")) return storeOpen(path, start);
    return window(argc, argv, path, start);
  }

  QCoreApplication app(argc, argv);
  QTemporaryDir work;
  const QString source = work.filePath(QStringLiteral("many"));
  const QString container = work.filePath(QStringLiteral("many.sbx"));
  const QString config = work.filePath(QStringLiteral("config"));
  // A settings store past the first start, so no licence agreement waits.
  QDir().mkpath(config + QStringLiteral("/Stowbox"));
  if (!writeFile(config + QStringLiteral("/Stowbox/Stowbox.ini"), "[StowboxParameters]\nisFirstStart=false\n")) return 1;
  const auto made = Clock::now();
  if (!makeSource(source)) return 1;
  std::printf("made %d files in %d directories in %.0f ms\n", fileCount, fileCount / perDirectory, msSince(made));
  const auto packed = Clock::now();
  if (!pack(source, work.path())) return 1;
  std::printf("packed in %.0f ms: %lld bytes\n", msSince(packed), QFileInfo(container).size());

  std::vector<double> opens, storeWalls, paints, paintWalls;
  // One round of each first, unmeasured, so both meet a warm file cache.
  runChild(QStringLiteral("store"), container, config);
  runChild(QStringLiteral("window"), container, config);
  for (int i = 0; i < rounds; ++i) {
    const Run store = runChild(QStringLiteral("store"), container, config);
    const Run window = runChild(QStringLiteral("window"), container, config);
    if (store.exitCode != 0 || window.exitCode != 0)
      std::printf("round %d: store ended with %d, window with %d\n", i, store.exitCode, window.exitCode);
    opens.push_back(store.figures.count(QStringLiteral("open")) ? store.figures.at(QStringLiteral("open")) : 0);
    storeWalls.push_back(store.wall);
    paints.push_back(window.figures.count(QStringLiteral("painted")) ? window.figures.at(QStringLiteral("painted")) : 0);
    paintWalls.push_back(window.wall);
  }
  const double open = median(opens);
  const double opened = median(storeWalls);
  const double paint = median(paintWalls);
  std::printf("\n%-44s %10s\n", "figure (median of 5 rounds, ms)", "value");
  std::printf("%-44s %10.1f\n", "store open (the call alone)", open);
  std::printf("%-44s %10.1f\n", "first paint (main entry to paint)", median(paints));
  std::printf("%-44s %10.1f\n", "store open (process start to opened)", opened);
  std::printf("%-44s %10.1f\n", "first paint (process start to paint)", paint);
  // Like for like: both sides are whole processes, each timed from starting it to
  // the line it prints when done, so the start of a process counts on both sides.
  std::printf("\ngoals (both sides whole processes, from process start to opened / painted):\n");
  std::printf("  first paint %.0f ms < 1500 ms: %s\n", paint, paint < 1500 ? "met" : "missed");
  std::printf("  first paint %.0f ms <= 1.3 x store open %.0f ms (%.0f ms): %.2fx, %s\n", paint, opened, 1.3 * opened,
              opened > 0 ? paint / opened : 0.0, paint <= 1.3 * opened ? "met" : "missed");
  return 0;
}
