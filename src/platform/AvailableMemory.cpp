// Windows asks the memory status; elsewhere the kernel's estimate of memory that
// can be had without swapping ("MemAvailable"), which counts reclaimable caches.
#include "platform/AvailableMemory.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <QByteArray>
#include <QFile>
#endif

namespace {

std::function<quint64()>& memoryProbe() {
  static std::function<quint64()> probe;
  return probe;
}

quint64 systemAvailableMemory() {
#ifdef Q_OS_WIN
  MEMORYSTATUSEX status;
  status.dwLength = sizeof(status);
  if (!GlobalMemoryStatusEx(&status)) return 0;
  return quint64(status.ullAvailPhys);
#else
  // Files under /proc report a size of 0, so they are read whole, never by atEnd().
  QFile meminfo(QStringLiteral("/proc/meminfo"));
  if (!meminfo.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> lines = meminfo.readAll().split('\n');
  for (const QByteArray& line : lines) {
    if (!line.startsWith("MemAvailable:")) continue;
    const QList<QByteArray> fields = line.simplified().split(' ');
    bool ok = false;
    const quint64 kib = fields.size() >= 2 ? fields.at(1).toULongLong(&ok) : 0;
    return ok ? kib * 1024 : 0;
  }
  return 0;
#endif
}

}  // namespace

quint64 availableMemoryBytes() { return memoryProbe() ? memoryProbe()() : systemAvailableMemory(); }

bool fitsInAvailableMemory(quint64 cost) {
  const quint64 available = availableMemoryBytes();
  return available == 0 || cost <= available;
}

void setAvailableMemoryProbe(std::function<quint64()> probe) { memoryProbe() = std::move(probe); }
