// GET requests through one QNetworkAccessManager. A reply is cut off as soon
// as it announces or holds more than REPLY_LIMIT bytes: the body is never read
// before the end, so what is waiting in the reply is what has arrived.

#include "core/NetWorker.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QUrl>

namespace {

bool overLimit(const QNetworkReply* reply) {
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    return reply->bytesAvailable() > NetWorker::REPLY_LIMIT ||
           (announced.isValid() && announced.toLongLong() > NetWorker::REPLY_LIMIT);
}

}  // namespace

NetWorker::NetWorker() : QObject(nullptr), manager(new QNetworkAccessManager(this)) {}

void NetWorker::setTransferTimeout(int milliseconds) {
    // The toolkit reads 0 as "no timeout", which no request may have.
    timeoutMs = milliseconds > 0 ? milliseconds : DEFAULT_TRANSFER_TIMEOUT_MS;
}

quint64 NetWorker::get(const QString& url) {
    const quint64 taskId = QRandomGenerator::global()->generate64();
    qDebug() << "NetWorker(QNAM) GET" << taskId << url;
    QNetworkRequest request(QUrl(url, QUrl::TolerantMode));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(timeoutMs);
    QNetworkReply* reply = manager->get(request);
    // Aborting makes the reply finish with an error, which ends it as a failure.
    auto guard = [reply, taskId]() {
        if (!reply->isRunning() || !overLimit(reply)) return;
        qDebug() << "NetWorker(QNAM) abort" << taskId << "reply larger than" << REPLY_LIMIT << "bytes";
        reply->abort();
    };
    connect(reply, &QNetworkReply::metaDataChanged, reply, guard);
    connect(reply, &QIODevice::readyRead, reply, guard);
    connect(reply, &QNetworkReply::finished, this, [this, taskId, reply]() { finish(taskId, reply); });
    return taskId;
}

void NetWorker::finish(quint64 taskId, QNetworkReply* reply) {
    QByteArray answer;
    if (reply->error() != QNetworkReply::NoError) {
        qDebug() << "NetWorker(QNAM) error" << taskId << reply->errorString();
    } else if (overLimit(reply)) {
        qDebug() << "NetWorker(QNAM) error" << taskId << "reply larger than" << REPLY_LIMIT << "bytes";
    } else {
        answer = reply->readAll();
    }
    qDebug() << "NetWorker(QNAM) reply" << taskId << "bytes" << answer.size();
    reply->deleteLater();
    emit replyFinished(taskId, answer);
}
