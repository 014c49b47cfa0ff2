// Windows names its ANSI code page; elsewhere the locale's character set is asked.
#include "platform/LocalCodePage.h"

#include <QStringDecoder>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <langinfo.h>
#endif

namespace {

// Keeps the system's own encoding name if it is neither UTF-8 nor ASCII and QStringDecoder can
// open it; otherwise the answer is windows-1252.
bool usable(const QByteArray& name) {
  const QByteArray lower = name.toLower();
  if (lower.isEmpty() || lower == "utf-8" || lower == "utf8" || lower == "ansi_x3.4-1968" || lower == "us-ascii" ||
      lower == "ascii" || lower == "cp65001")
    return false;
  return QStringDecoder(name.constData()).isValid();
}

}  // namespace

QByteArray localEightBitEncoding() {
#ifdef Q_OS_WIN
  const QByteArray name = "windows-" + QByteArray::number(uint(GetACP()));
#else
  // Until setlocale has run, glibc reports ANSI_X3.4-1968 here, which leads to the fallback.
  const QByteArray name(nl_langinfo(CODESET));
#endif
  return usable(name) ? name : QByteArray("windows-1252");
}
