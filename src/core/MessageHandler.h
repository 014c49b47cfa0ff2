// The process-wide message handler: drops debug messages and prints every other one
// as one line on standard output. Lines of concurrent threads never interleave.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

// The printed line for a message, without the newline; empty for debug messages.
QByteArray messageLine(QtMsgType type, const QMessageLogContext& context, const QString& message,
                       const QDateTime& now);

void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);
