// The message handler's lines: labels, the file-and-line suffix, dropped debug
// output, and whole lines when several threads write at once.
#include "core/MessageHandler.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QThread>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

// Checks the line format by calling messageLine with fixed times, and the locking by running
// messageHandler for real. For the latter, standard output is pointed at a temporary file while
// several threads log, then put back before the file is checked line by line. The message type is
// declared as a metatype so that it can be a test data column.
Q_DECLARE_METATYPE(QtMsgType)

class MessageHandlerTest : public QObject
{
    Q_OBJECT
private slots:
    void aLineCarriesLabelTimeAndMessage_data();
    void aLineCarriesLabelTimeAndMessage();
    void theFileSuffixNeedsAFileAndALine_data();
    void theFileSuffixNeedsAFileAndALine();
    void linesOfConcurrentThreadsNeverInterleave();
};

void MessageHandlerTest::aLineCarriesLabelTimeAndMessage_data()
{
    QTest::addColumn<QtMsgType>("type");
    QTest::addColumn<QByteArray>("line");
    const QByteArray rest = " : [2026-03-04 05:06:07.089] hello";
    QTest::newRow("debug is dropped") << QtDebugMsg << QByteArray();
    QTest::newRow("warning") << QtWarningMsg << QByteArray("WARNING ") + rest;
    QTest::newRow("critical") << QtCriticalMsg << QByteArray("  ERROR ") + rest;
    QTest::newRow("fatal") << QtFatalMsg << QByteArray("  FATAL ") + rest;
    QTest::newRow("info") << QtInfoMsg << QByteArray("   INFO ") + rest;
}

void MessageHandlerTest::aLineCarriesLabelTimeAndMessage()
{
    QFETCH(QtMsgType, type);
    QFETCH(QByteArray, line);
    // The single digits and the 89 ms show the zero padding: 05:06:07.089.
    const QDateTime now(QDate(2026, 3, 4), QTime(5, 6, 7, 89));
    const QMessageLogContext context;
    QCOMPARE(messageLine(type, context, QStringLiteral("hello"), now), line);
}

void MessageHandlerTest::theFileSuffixNeedsAFileAndALine_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("line");
    QTest::addColumn<QByteArray>("suffix");
    QTest::newRow("file and line") << QByteArray("/src/browser/FileManager.cpp") << 42
                                   << QByteArray(" [FileManager.cpp:42]");
    QTest::newRow("line 0") << QByteArray("/src/browser/FileManager.cpp") << 0 << QByteArray();
    QTest::newRow("no file") << QByteArray() << 42 << QByteArray();
}

void MessageHandlerTest::theFileSuffixNeedsAFileAndALine()
{
    QFETCH(QByteArray, file);
    QFETCH(int, line);
    QFETCH(QByteArray, suffix);
    // An empty QByteArray still yields a non-null pointer, so the "no file" row passes nullptr
    // explicitly. The context keeps only the pointer; file must outlive it.
    const QMessageLogContext context(file.isEmpty() ? nullptr : file.constData(), line, "f", "c");
    const QDateTime now(QDate(2026, 1, 1), QTime(0, 0));
    const QByteArray text = messageLine(QtWarningMsg, context, QStringLiteral("m"), now);
    QCOMPARE(text, QByteArray("WARNING  : [2026-01-01 00:00:00.000] m") + suffix);
}

void MessageHandlerTest::linesOfConcurrentThreadsNeverInterleave()
{
    QTemporaryFile capture;
    QVERIFY(capture.open());
    // Text already buffered must leave before the switch, or it would land in the capture and fail
    // the pattern.
    std::fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    QVERIFY(dup2(capture.handle(), STDOUT_FILENO) >= 0);
    QtMessageHandler previous = qInstallMessageHandler(messageHandler);

    constexpr int threads = 4;
    constexpr int perThread = 300;
    QList<QThread*> workers;
    for (int t = 0; t < threads; ++t) {
        // t is captured by value because the loop changes it while the thread runs.
        workers.append(QThread::create([t] {
            for (int i = 0; i < perThread; ++i) {
                qWarning("thread %d message %d %s", t, i, "with a tail long enough to be split");
                // Should leave no trace; a printed debug line would fail the pattern below.
                qDebug("debug %d %d", t, i);
            }
        }));
        workers.last()->start();
    }
    // All workers must end before the handler and the descriptor are restored, or late lines would
    // miss the capture.
    for (QThread* worker : workers) {
        worker->wait();
        delete worker;
    }

    qInstallMessageHandler(previous);
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);

    // A second file object reads from the start, whatever the position of the capture's own
    // handle.
    QFile file(capture.fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Anchored at both ends, so two mixed lines cannot match. The suffix is optional because Qt
    // records file and line only in some build configurations.
    static const QRegularExpression pattern(QStringLiteral(
        "^WARNING  : \\[\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}\\] thread \\d message \\d+ "
        "with a tail long enough to be split( \\[MessageHandler_test\\.cpp:\\d+\\])?$"));
    int count = 0;
    for (const QByteArray& line : lines) {
        // The split leaves an empty piece after the final newline.
        if (line.isEmpty())
            continue;
        QVERIFY2(pattern.match(QString::fromUtf8(line)).hasMatch(), line.constData());
        ++count;
    }
    // 4 threads with 300 warnings each make 1200 lines; a lost one shows up here.
    QCOMPARE(count, threads * perThread);
}

QTEST_GUILESS_MAIN(MessageHandlerTest)
#include "MessageHandler_test.moc"
