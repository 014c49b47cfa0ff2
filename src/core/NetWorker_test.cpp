// NetWorker against a small HTTP server on 127.0.0.1: bodies, error statuses,
// a refused connection, a server that never answers (transfer timeout) and a
// reply past the cap (aborted while it arrives), each ending in one signal.

#include <QNetworkProxy>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include "core/NetWorker.h"

namespace {

// Drives NetWorker with real loopback requests and reads each outcome from a QSignalSpy on
// replyFinished, whose first argument is the request's id and whose second is the body. One server
// object, a member of the test class, serves every test function. It lives in the test's own
// thread, so it accepts and answers only while a wait runs the event loop. The request path
// selects what it does: a complete answer, silence, or a stream left open. Its disconnect count
// grows across tests, so it means something only against a value taken earlier.
constexpr qint64 MiB = 1024 * 1024;

// Answers by request path; a socket it keeps open is remembered so the test
// can see whether the client gave up on it.
class TinyHttpServer : public QObject {
    Q_OBJECT
public:
    TinyHttpServer() {
        connect(&server, &QTcpServer::newConnection, this, &TinyHttpServer::accept);
        // No port is given, so the system picks a free one, which url() reads back.
        if (!server.listen(QHostAddress::LocalHost)) qFatal("cannot listen");
    }
    QString url(const QString& path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server.serverPort()).arg(path);
    }
    int disconnects = 0;

private:
    void accept() {
        // One newConnection signal may stand for several waiting sockets, so the queue is emptied
        // until it gives null.
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket]() { read(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this]() { ++disconnects; });
        }
    }
    void read(QTcpSocket* socket) {
        // TCP may deliver the header in pieces, so bytes are gathered per socket until the blank
        // line that ends it.
        QByteArray& request = requests[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n")) return;
        // "GET /a HTTP/1.1" splits at its spaces, and part 1 is "/a". Without a second part
        // value() gives an empty array, which falls through to the default answer.
        const QByteArray path = request.split(' ').value(1);
        request.clear();
        if (path == "/silent") return;
        if (path == "/missing") return respond(socket, "404 Not Found", "nope");
        if (path == "/broken") return respond(socket, "500 Internal Server Error", "oops");
        if (path == "/announced-big") return respond(socket, "200 OK", QByteArray(2 * MiB, 'x'));
        if (path == "/streamed-big") {
            // No length: the client learns the size only as the bytes arrive;
            // the rest never comes, so only an abort ends the request early.
            socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
            // 1048576 + 524288 = 1572864 bytes. The size must stay above NetWorker's cap, or the
            // request would sit until its transfer timeout.
            socket->write(QByteArray(MiB + MiB / 2, 'y'));
            return;
        }
        if (path == "/a") return respond(socket, "200 OK", "answer A");
        if (path == "/b") return respond(socket, "200 OK", "answer B");
        respond(socket, "200 OK", "hello body");
    }
    void respond(QTcpSocket* socket, const QByteArray& status, const QByteArray& body) {
        socket->write("HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        // Closes only after the bytes already written have gone out, so the body is not cut short.
        socket->disconnectFromHost();
    }

    QTcpServer server;
    QMap<QTcpSocket*, QByteArray> requests;
};

}  // namespace

class NetWorkerTest : public QObject {
    Q_OBJECT

private slots:
    // A proxy set on the machine could otherwise answer in place of the loopback server, above all
    // for the refused connection.
    void initTestCase() { QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); }
    void oneRequestEndsInOneSignalWithItsAnswer_data();
    void oneRequestEndsInOneSignalWithItsAnswer();
    void aRefusedConnectionGivesTheEmptyAnswer();
    void aServerThatNeverAnswersEndsAtTheTransferTimeout();
    void aReplyPastTheCapIsAbortedWhileItArrives_data();
    void aReplyPastTheCapIsAbortedWhileItArrives();
    void twoRequestsGetTwoIdsAndTheirOwnAnswers();

private:
    TinyHttpServer http;
};

void NetWorkerTest::oneRequestEndsInOneSignalWithItsAnswer_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("body") << "/hello" << QByteArray("hello body");
    // The server does send a body with both error statuses ("nope", "oops"); the empty answer
    // shows that NetWorker drops it.
    QTest::newRow("404") << "/missing" << QByteArray();
    QTest::newRow("500") << "/broken" << QByteArray();
}

void NetWorkerTest::oneRequestEndsInOneSignalWithItsAnswer() {
    QFETCH(QString, path);
    QFETCH(QByteArray, answer);
    NetWorker worker;
    QSignalSpy finished(&worker, &NetWorker::replyFinished);
    // The spy is connected before the request starts. wait() counts only signals that come after
    // it is called, so get() must return before its reply is announced.
    const quint64 id = worker.get(http.url(path));
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished[0][0].toULongLong(), id);
    QCOMPARE(finished[0][1].toByteArray(), answer);
}

void NetWorkerTest::aRefusedConnectionGivesTheEmptyAnswer() {
    quint16 port = 0;
    {
        // Listening for a moment yields a port that was free; the end of the block closes it, so
        // the connection below meets no listener.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        port = closed.serverPort();
    }
    NetWorker worker;
    QSignalSpy finished(&worker, &NetWorker::replyFinished);
    const quint64 id = worker.get(QStringLiteral("http://127.0.0.1:%1/").arg(port));
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished[0][0].toULongLong(), id);
    QVERIFY(finished[0][1].toByteArray().isEmpty());
}

void NetWorkerTest::aServerThatNeverAnswersEndsAtTheTransferTimeout() {
    NetWorker worker;
    QCOMPARE(worker.transferTimeout(), 15000);
    // Zero does not switch the timeout off: it is ignored and the 15000 ms stay.
    worker.setTransferTimeout(0);
    QCOMPARE(worker.transferTimeout(), 15000);
    // 300 ms lets the timeout come long before the 10 s wait below gives up.
    worker.setTransferTimeout(300);
    QSignalSpy finished(&worker, &NetWorker::replyFinished);
    const quint64 id = worker.get(http.url("/silent"));
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished[0][0].toULongLong(), id);
    QVERIFY(finished[0][1].toByteArray().isEmpty());
}

void NetWorkerTest::aReplyPastTheCapIsAbortedWhileItArrives_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("announced by its length") << "/announced-big";
    QTest::newRow("streamed without a length") << "/streamed-big";
}

void NetWorkerTest::aReplyPastTheCapIsAbortedWhileItArrives() {
    QFETCH(QString, path);
    NetWorker worker;
    // Long enough that only the cap can end the streamed request within the wait.
    worker.setTransferTimeout(120000);
    QSignalSpy finished(&worker, &NetWorker::replyFinished);
    // Earlier tests have already raised the count, so only a rise from here on belongs to this
    // request.
    const int disconnectsBefore = http.disconnects;
    const quint64 id = worker.get(http.url(path));
    QVERIFY(finished.wait(30000));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished[0][0].toULongLong(), id);
    QVERIFY(finished[0][1].toByteArray().isEmpty());
    // The client hung up: the server never closes the streamed reply itself.
    QTRY_VERIFY_WITH_TIMEOUT(http.disconnects > disconnectsBefore, 10000);
}

void NetWorkerTest::twoRequestsGetTwoIdsAndTheirOwnAnswers() {
    NetWorker worker;
    QSignalSpy finished(&worker, &NetWorker::replyFinished);
    const quint64 first = worker.get(http.url("/a"));
    const quint64 second = worker.get(http.url("/b"));
    QVERIFY(first != second);
    // Checks the size again and again, so it does not matter whether the two signals come together
    // or apart.
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, 10000);
    QMap<quint64, QByteArray> answers;
    // Answers may arrive in either order, so they are matched by id. Two signals with one id would
    // leave the other id without an entry, and its comparison would fail.
    for (const QList<QVariant>& signal : finished) answers.insert(signal[0].toULongLong(), signal[1].toByteArray());
    QCOMPARE(answers.value(first), QByteArray("answer A"));
    QCOMPARE(answers.value(second), QByteArray("answer B"));
}

QTEST_GUILESS_MAIN(NetWorkerTest)
#include "NetWorker_test.moc"
