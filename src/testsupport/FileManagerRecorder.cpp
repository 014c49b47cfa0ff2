// The desktop services call the handler of a URL's scheme before anything else.

#include "testsupport/FileManagerRecorder.h"

#include <QDesktopServices>

FileManagerRecorder::FileManagerRecorder() {
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
}

FileManagerRecorder::~FileManagerRecorder() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

void FileManagerRecorder::open(const QUrl& url) { opened.append(url.toLocalFile()); }
