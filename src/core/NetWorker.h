#pragma once

// HTTP GET for the GUI, the program's only network client: each request gets a
// random task id and ends in one replyFinished with the whole body, or with an
// empty answer when it failed. Rule: no request waits for data longer than
// its transfer timeout or grows past the reply cap; both end as failures,
// with the empty answer.

#include <QByteArray>
#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

class NetWorker : public QObject {
    Q_OBJECT

public:
    static constexpr int DEFAULT_TRANSFER_TIMEOUT_MS = 15000;
    static constexpr qint64 REPLY_LIMIT = 1024 * 1024;

    NetWorker();

    // Starts a GET of url and returns its task id at once.
    quint64 get(const QString& url);

    // Milliseconds a request may pass without any data moving, for requests
    // started afterwards; a value below 1 restores the default.
    void setTransferTimeout(int milliseconds);
    int transferTimeout() const { return timeoutMs; }

signals:
    void replyFinished(qulonglong taskId, QByteArray answer);

private:
    void finish(quint64 taskId, QNetworkReply* reply);

    QNetworkAccessManager* manager;
    int timeoutMs = DEFAULT_TRANSFER_TIMEOUT_MS;
};
