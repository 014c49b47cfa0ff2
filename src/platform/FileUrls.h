#pragma once

// URLs of local files, for drags, drops and the desktop services. A local URL
// is always made by the toolkit from the path (QUrl::fromLocalFile), never by
// gluing text: a name with "#", "%" or "?" would otherwise name another file.

#include <QString>
#include <QUrl>

namespace platform {

// The URL of a local file or directory.
QUrl localFileUrl(const QString& path);

// "file:///", the text every absolute local file URL begins with; for callers
// that recognise such URLs in text. Never build a URL from it.
QString fileUrlPrefix();

}  // namespace platform
