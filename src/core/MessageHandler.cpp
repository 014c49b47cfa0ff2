// Prints the toolkit's messages. One mutex serialises the whole call, so a line is
// written and flushed before another thread may start its own.
#include "core/MessageHandler.h"

#include <QFileInfo>

#include <cstdio>
#include <mutex>

namespace {

// Turns a toolkit message into one labelled, timestamped line and prints it. messageHandler takes
// the lock, has messageLine build the text, and writes nothing if that comes back empty;
// messageLine itself touches no shared state.
std::mutex& handlerLock()
{
    static std::mutex lock;
    return lock;
}

const char* levelLabel(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return "  DEBUG ";
    case QtWarningMsg: return "WARNING ";
    case QtCriticalMsg: return "  ERROR ";
    case QtFatalMsg: return "  FATAL ";
    case QtInfoMsg: return "   INFO ";
    }
    return "        ";
}

} // namespace

QByteArray messageLine(QtMsgType type, const QMessageLogContext& context, const QString& message,
                       const QDateTime& now)
{
    if (type == QtDebugMsg)
        return {};
    // The two-argument arg() fills both places in one pass, so a "%1" inside the message stays as
    // it is.
    QString text = QStringLiteral("[%1] %2").arg(now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")),
                                                 message);
    if (context.file && context.file[0] != '\0' && context.line != 0)
        text += QStringLiteral(" [%1:%2]")
                    .arg(QFileInfo(QString::fromUtf8(context.file)).fileName())
                    .arg(context.line);
    return QByteArray(levelLabel(type)) + " : " + text.toUtf8();
}

void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Locked before the clock is read, so lines are printed in the order their times were taken.
    std::lock_guard<std::mutex> guard(handlerLock());
    const QByteArray line = messageLine(type, context, message, QDateTime::currentDateTime());
    if (line.isEmpty())
        return;
    std::fprintf(stdout, "%s\n", line.constData());
    std::fflush(stdout);
}
