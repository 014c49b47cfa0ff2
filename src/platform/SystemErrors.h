#pragma once

// The system's own words for the errors a disk gives, as the library's log
// records end with them: a record naming one of these tells the user what to do
// about the disk. The words come from the same system call the library uses, so
// they match in whatever language the system speaks.

#include <QString>

namespace platform {

enum class DiskError { None, ReadOnly, Full, Denied };

// The disk error a log record ends with (": " and the system's text); None
// for any other record.
DiskError diskErrorIn(const QString& record);

}  // namespace platform
