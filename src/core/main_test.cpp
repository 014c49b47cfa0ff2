// The built program's informational options and its output, run as a user runs it.
#include <QDir>
#include <QProcess>
#include <QtTest>

namespace {

// Starts the stowbox executable that lies beside the test binary as a child process and judges it
// from outside, by whether it ends, its exit code and its standard output. The data-driven tests
// go through run(), which condenses one launch into a Run, while the fatal-message test drives
// QProcess itself because it needs a different environment. Qt Test calls initTestCase first, and
// its failure stops the remaining tests, so a program that was not built is reported once with its
// path.
QString program()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("stowbox"));
}

// The defaults describe a launch that never got going: not finished, exit code -1, no output.
// run() returns them untouched when the process cannot start.
struct Run
{
    bool finished = false;
    int exitCode = -1;
    QByteArray out;
};

// Runs the program; one that is still running after `wait` ms is killed (it opened
// its window, or waits on the licence agreement).
Run run(const QStringList& arguments, int wait)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Added to a copy of the system environment, so display and library settings still reach the
    // child. It applies to the informational options too, where the exact comparison of the output
    // then also shows that no debug text slipped in.
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=true"));
    process.setProcessEnvironment(environment);
    process.start(program(), arguments);
    Run result;
    if (!process.waitForStarted())
        return result;
    result.finished = process.waitForFinished(wait);
    if (!result.finished) {
        process.kill();
        // kill() only requests the end; this second wait lets the child really go before its
        // output is read and the QProcess is destroyed.
        process.waitForFinished();
    } else {
        // An exit code means something only after a normal exit, so a crash is mapped to -1 and
        // cannot pass for 0.
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
    result.out = process.readAllStandardOutput();
    return result;
}

} // namespace

class MainTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void theInformationalOptionsPrintAndExit_data();
    void theInformationalOptionsPrintAndExit();
    void optionsAreCaseSensitive_data();
    void optionsAreCaseSensitive();
    void aFatalMessageIsOneLabelledLine();
};

void MainTest::initTestCase()
{
    QVERIFY2(QFileInfo(program()).isExecutable(), qPrintable(program()));
}

void MainTest::theInformationalOptionsPrintAndExit_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("out");
    // Must follow version::application and version::build. Build "0" is hidden by showsBuild();
    // with build "7" the line would read "Version: 1.4.7".
    const QByteArray version = "Version: 1.4\n";
    const QByteArray library = "Veltra version: 3.2.1\n";
    QTest::newRow("--version alone") << QStringList{"--version"} << version;
    QTest::newRow("-V after a file") << QStringList{"box.sbx", "-V"} << version;
    // main() searches the whole argument list for the version options before it looks for the
    // library ones, so the order on the command line does not matter.
    QTest::newRow("version wins over -LV") << QStringList{"-LV", "--version"} << version;
    QTest::newRow("--libVersion") << QStringList{"--libVersion"} << library;
    QTest::newRow("-LV with -ns") << QStringList{"-ns", "-LV"} << library;
}

void MainTest::theInformationalOptionsPrintAndExit()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, out);
    const Run result = run(arguments, 20000);
    QVERIFY(result.finished);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, out);
}

void MainTest::optionsAreCaseSensitive_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("-v") << QStringList{"-v"};
    QTest::newRow("--VERSION") << QStringList{"--VERSION"};
    QTest::newRow("-lv") << QStringList{"-lv"};
}

void MainTest::optionsAreCaseSensitive()
{
    QFETCH(QStringList, arguments);
    // The program starts as usual and waits for its user; its debug output, switched
    // on for every category here, never reaches standard output.
    const Run result = run(arguments, 1500);
    // Still running after 1500 ms is the expected result, so each row takes that full time.
    QVERIFY(!result.finished);
    QVERIFY(!result.out.contains("Version"));
    QVERIFY2(!result.out.contains("DEBUG"), result.out.constData());
}

void MainTest::aFatalMessageIsOneLabelledLine()
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Qt raises a fatal message when the platform plugin cannot be found. That happens while the
    // application object is built, after main() has installed the message handler that must format
    // it.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
    process.setProcessEnvironment(environment);
    process.start(program(), {QStringLiteral("-ns")});
    QVERIFY(process.waitForFinished(20000));
    const QList<QByteArray> lines = process.readAllStandardOutput().split('\n');
    QVERIFY(!lines.isEmpty());
    // Matched against one line at a time: two spaces, FATAL, two spaces, a colon, a bracketed time
    // with milliseconds, then at least one character of text. Other lines may stand around it, as
    // a single match is enough.
    static const QRegularExpression pattern(QStringLiteral(
        "^  FATAL  : \\[\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}\\] .+"));
    bool found = false;
    for (const QByteArray& line : lines)
        found = found || pattern.match(QString::fromUtf8(line)).hasMatch();
    QVERIFY(found);
}

QTEST_GUILESS_MAIN(MainTest)
#include "main_test.moc"
