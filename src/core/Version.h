// The version texts compiled into the program, shared by the entry point and the
// application object. The build number shows only when it is neither "0" nor empty.
#pragma once

#include <QString>

namespace version {

inline constexpr char application[] = "1.4";
inline constexpr char build[] = "0";
inline constexpr char library[] = "3.2.1";
inline constexpr char buildDate[] = "2026-10-30T00:34:47";

inline bool showsBuild()
{
    return build[0] != '\0' && QLatin1String(build) != QLatin1String("0");
}

// "1.4", or "1.4.<build>" when the build number counts.
inline QString text()
{
    return showsBuild() ? QStringLiteral("%1.%2").arg(QLatin1String(application), QLatin1String(build))
                        : QString::fromLatin1(application);
}

} // namespace version
