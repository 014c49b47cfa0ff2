// Icon choice by suffix: the program's own type icons first, then the ten
// extension lists, then the platform's icon of an empty placeholder file
// "tmp.<suffix>" in the working directory. The platform is asked at most once
// per lower-cased suffix; every answer stays in the cache for the provider's life.
#include "browser/FileIconProvider.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QTextStream>

FileIconProvider* fileIconProvider = nullptr;

namespace {

const char* const kindNames[FileIconProvider::KindCount] = {
    "bin", "src", "doc", "ppt", "text", "arch", "audio", "excel", "image", "video", "none", "link"};

// The order in which a suffix is tested against the lists.
const FileIconProvider::Kind listOrder[] = {
    FileIconProvider::Bin,   FileIconProvider::Doc,   FileIconProvider::Ppt,
    FileIconProvider::Video, FileIconProvider::Audio, FileIconProvider::Excel,
    FileIconProvider::Image, FileIconProvider::Arch,  FileIconProvider::Text,
    FileIconProvider::Src};

const QString typeIconDir = QStringLiteral(":/icons/images/Files_types/");

QDir& storedWorkDir() {
    static QDir dir;
    return dir;
}

bool& workDirSet() {
    static bool set = false;
    return set;
}

// One extension per line, any case, maybe a leading dot, maybe a description after blanks.
QSet<QString> extensionsOf(const QString& resource) {
    QSet<QString> result;
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return result;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    while (!file.atEnd()) {
        QString line = QString::fromUtf8(file.readLine()).toLower();
        if (line.startsWith(QLatin1Char('.'))) line.remove(0, 1);
        const QStringList parts = line.split(blanks, Qt::SkipEmptyParts);
        if (!parts.isEmpty()) result.insert(parts.first());
    }
    return result;
}

}  // namespace

FileIconProvider::FileIconProvider() : _extensionSets(Video + 1), _typeIcons(KindCount) {
    for (int kind = Bin; kind <= Video; ++kind)
        _extensionSets[kind] = extensionsOf(QStringLiteral(":/ext_list/") + QLatin1String(kindNames[kind]));
    for (int kind = 0; kind < KindCount; ++kind)
        _typeIcons[kind] = QIcon(typeIconDir + QLatin1String(kindNames[kind]) + QStringLiteral(".png"));
    QDirIterator icons(typeIconDir, {QStringLiteral("*.png")},
                       QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    while (icons.hasNext()) {
        const QFileInfo info(icons.next());
        _iconCache.insert(info.completeBaseName().toLower(), QIcon(info.absoluteFilePath()));
    }
    fileIconProvider = this;
}

FileIconProvider::~FileIconProvider() {
    if (fileIconProvider == this) fileIconProvider = nullptr;
}

void FileIconProvider::setWorkDir(const QDir& dir) {
    storedWorkDir() = dir;
    workDirSet() = true;
}

QDir FileIconProvider::workDir() { return storedWorkDir(); }

bool FileIconProvider::hasWorkDir() { return workDirSet(); }

QIcon FileIconProvider::fileIcon(const QFileInfo& info) const {
    const QString suffix = info.suffix();
    if (suffix.isEmpty()) return _typeIcons[None];
    const auto cached = _iconCache.constFind(suffix.toLower());
    if (cached != _iconCache.constEnd()) return cached.value();
    // The lists are lower case, so a suffix with capitals goes on to the platform.
    for (Kind kind : listOrder)
        if (_extensionSets[kind].contains(suffix)) return _typeIcons[kind];
    return platformIcon(suffix);
}

QIcon FileIconProvider::platformIcon(const QString& suffix) const {
    // Without a working directory there is nowhere to put the placeholder:
    // the generic file icon stands in and the suffix is asked again later.
    if (!hasWorkDir()) return icon(QAbstractFileIconProvider::File);
    const QString placeholder = workDir().absoluteFilePath(QStringLiteral("tmp.%1").arg(suffix));
    if (!QFileInfo::exists(placeholder)) {
        QFile file(placeholder);
        if (file.open(QIODevice::WriteOnly)) file.close();
    }
    const QIcon result = QFileIconProvider::icon(QFileInfo(placeholder));
    _iconCache.insert(suffix.toLower(), result);
    return result;
}

QIcon FileIconProvider::linkFileIcon(const QFileInfo& target) const {
    return addLinkOverlay(fileIcon(target));
}

QIcon FileIconProvider::linkTypeIcon(QAbstractFileIconProvider::IconType type) const {
    return addLinkOverlay(icon(type));
}

QIcon FileIconProvider::icon(QAbstractFileIconProvider::IconType type) const {
    return QFileIconProvider::icon(type);
}

QIcon FileIconProvider::addLinkOverlay(const QIcon& icon) const {
    // Scalable and theme icons list no sizes; they are drawn at 64 x 64.
    const QList<QSize> sizes = icon.availableSizes(QIcon::Normal, QIcon::Off);
    const QSize size = sizes.isEmpty() ? QSize(64, 64) : sizes.last();
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.drawPixmap(0, 0, icon.pixmap(size));
        painter.drawPixmap(0, 0, _typeIcons[LinkKind].pixmap(size));
    }
    return QIcon(QPixmap::fromImage(image));
}

QString homeIconFile(int size, const QColor& colour) {
    // Nowhere to write a tinted copy yet: the plain resource still shows a home.
    if (!FileIconProvider::hasWorkDir()) return QStringLiteral(":/home");
    const QString path = FileIconProvider::workDir().absoluteFilePath(
        QStringLiteral("%1%2home.png").arg(size).arg(colour.name()));
    if (QFileInfo::exists(path)) return path;
    QPixmap pixmap(QStringLiteral(":/home"));
    {
        QPainter painter(&pixmap);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(pixmap.rect(), colour);
    }
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        pixmap.scaled(size * 8, size * 8, Qt::IgnoreAspectRatio, Qt::FastTransformation)
            .save(&file, "PNG");
        file.flush();
        file.close();
    }
    return path;
}
