// Local file URLs through the toolkit, which escapes what a path may hold.

#include "platform/FileUrls.h"

namespace platform {

QUrl localFileUrl(const QString& path) { return QUrl::fromLocalFile(path); }

QString fileUrlPrefix() { return QStringLiteral("file:///"); }

}  // namespace platform
