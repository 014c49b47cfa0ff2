// The disk errors a log record ends with, told apart by the system's own text for
// each (see SystemErrors.h).
#include "platform/SystemErrors.h"

#include <cerrno>

#include "runtime/platform/File.h"

namespace platform {

DiskError diskErrorIn(const QString& record) {
    const struct {
        int error;
        DiskError kind;
    } known[] = {{EROFS, DiskError::ReadOnly}, {ENOSPC, DiskError::Full}, {EDQUOT, DiskError::Full},
                 {EACCES, DiskError::Denied}, {EPERM, DiskError::Denied}};
    for (const auto& entry : known) {
        const QString text = QString::fromStdString(orvik::platform::errorText(entry.error));
        if (!text.isEmpty() && record.endsWith(QStringLiteral(": ") + text)) return entry.kind;
    }
    return DiskError::None;
}

}  // namespace platform
