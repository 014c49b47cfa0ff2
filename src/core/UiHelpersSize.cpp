// Sizes for people in decimal units. The unit is chosen on the exact count and
// the value shown carries a float's rounding, so 999 999 999 reads
// "1000.0 MB": keep the float step, the shown values depend on it.

#include <QCoreApplication>

#include <cmath>

#include "core/UiHelpers.h"

QString formatSize(uint64_t bytes) {
    const double count = static_cast<double>(bytes);
    const double rounded = static_cast<double>(static_cast<float>(bytes));
    if (count < 1e3) return QCoreApplication::translate("QObject", "%1  B").arg(bytes);
    if (count < 1e6)
        return QCoreApplication::translate("QObject", "%1 KB").arg(static_cast<qint64>(std::round(count / 1e3)));
    if (count < 1e9) return QCoreApplication::translate("QObject", "%1 MB").arg(rounded / 1e6, 0, 'f', 1);
    if (count < 1e12) return QCoreApplication::translate("QObject", "%1 GB").arg(rounded / 1e9, 0, 'f', 2);
    if (count < 1e15) return QCoreApplication::translate("QObject", "%1 TB").arg(rounded / 1e12, 0, 'f', 3);
    return QString::number(bytes);
}
