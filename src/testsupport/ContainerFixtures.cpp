// Containers for tests, written by the real store from a source tree on disk.
// Rule: each kind differs from the plain one by exactly the store setting that
// names it (password, part size, flags) or by its files (empty ones).

#include "testsupport/ContainerFixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <memory>

#include "runtime/CityHash.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "store/Veltra.h"

namespace fixtures {

namespace {

// Builds source trees with repeatable contents and has the store pack them into containers, then
// offers ways to alter such a container behind a test's back. makeContainer drives it: writeTree
// fills the source directory through writeFile, the store is configured for the kind, and add and
// pack follow. Text comes from a 32-bit generator that wraps on overflow, noise from a 64-bit one,
// so equal size and seed give equal bytes. Failures travel as empty lists, empty paths or false,
// and callers have to test for them.
QByteArray textBytes(int size, int seed) {
    QByteArray bytes;
    bytes.reserve(size);
    uint32_t state = 2166136261u ^ uint32_t(seed);
    while (bytes.size() < size) {
        state = state * 1664525u + 1013904223u;
        bytes.append(QByteArray("line ") + QByteArray::number(state % 1000) + ' ' +
                     QByteArray(int(state >> 28) + 1, char('a' + seed % 26)) + '\n');
    }
    bytes.truncate(size);
    return bytes;
}

// Xorshift generator whose low byte is the output. A zero state would stay zero for ever, but no
// int seed can cancel the starting constant. The bytes hardly compress, so the Split tree's 150000
// + 180000 of them exceed five parts of 64 KiB (327680 bytes).
QByteArray noiseBytes(int size, int seed) {
    QByteArray bytes(size, Qt::Uninitialized);
    uint64_t state = 0x9E3779B97F4A7C15ull ^ uint64_t(seed);
    for (int i = 0; i < size; ++i) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        bytes[i] = char(state);
    }
    return bytes;
}

struct SourceFile {
    const char* path;
    int size;
    bool noise;
};

// Returns paths relative to root, in the order written. An empty list means that a write failed;
// even the tree of empty files returns three names, so the two cannot be confused.
QStringList writeTree(const QString& root, Kind kind, const QString& watched) {
    if (kind == Kind::Markup) {
        const QStringList names = {QStringLiteral("<b>bold.txt"), markupImageName(watched),
                                   QStringLiteral("docs/<i>it & <u>u.md")};
        int seed = 1;
        for (const QString& name : names)
            if (!writeFile(root + QLatin1Char('/') + name, textBytes(300, seed++))) return {};
        return names;
    }
    QList<SourceFile> tree;
    switch (kind) {
    case Kind::EmptyFiles:
        tree = {{"docs/empty.txt", 0, false}, {"docs/inner/none.log", 0, false}, {"zero.bin", 0, false}};
        break;
    case Kind::Split:
        // Larger than the 64 KiB parts, so several parts and chunked files.
        tree = {{"docs/a.txt", 20000, false}, {"docs/b.bin", 150000, true}, {"top.bin", 180000, true},
                {"notes.txt", 3000, false}};
        break;
    default:
        tree = {{"docs/a.txt", 2000, false}, {"docs/b.txt", 5000, false}, {"docs/inner/c.md", 300, false},
                {"top.bin", 40000, true}, {"empty.txt", 0, false}};
        break;
    }
    QStringList files;
    int seed = 1;
    for (const SourceFile& file : tree) {
        const QByteArray bytes = file.noise ? noiseBytes(file.size, seed) : textBytes(file.size, seed);
        // A new seed per file keeps files of the same type from sharing their contents.
        ++seed;
        if (!writeFile(root + QLatin1Char('/') + QLatin1String(file.path), bytes)) return {};
        files.append(QLatin1String(file.path));
    }
    return files;
}

}  // namespace

bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A directory that mkpath could not make shows up here, as the open then fails.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return file.write(bytes) == bytes.size();
}

// A raw slash would split the name into directories, so each one is written as a character entity;
// a rich text reader turns it back and arrives at the real path.
QString markupImageName(const QString& target) {
    QString encoded = target;
    encoded.replace(QLatin1Char('/'), QStringLiteral("&#47;"));
    return QStringLiteral("a<img src=\"%1\">.txt").arg(encoded);
}

QString makeOlderFormat(const QString& dir, const QString& name) {
    QByteArray header("VELTRA");
    // The explicit length is needed because the bytes contain zeros, at the first of which a plain
    // string append would stop.
    header.append("\x03\x00\x05\x00", 4);
    header.resize(85, '\0');
    // Covers bytes 6 to 84, everything after the six-letter opening: 85 - 6 = 79.
    const uint64_t hash = orvik::CityHash64(header.constData() + 6, 79);
    // Appends the hash lowest byte first, whatever the byte order of the machine, which brings the
    // header to 85 + 8 = 93 bytes.
    for (int i = 0; i < 8; ++i) header.append(char((hash >> (8 * i)) & 0xff));
    const QString path = QDir(dir).absoluteFilePath(name + QStringLiteral(".sbx"));
    return writeFile(path, header) ? path : QString();
}

QStringList makeManyFiles(const QString& dir, int count, int size) {
    QStringList files;
    for (int i = 0; i < count; ++i) {
        // Integer division picks the directory: file 250 becomes d2/f250.txt. Unlike writeTree,
        // the list returned holds paths that include dir.
        const QString path = QStringLiteral("%1/d%2/f%3.txt").arg(dir).arg(i / 100).arg(i);
        if (!writeFile(path, textBytes(size, i))) return {};
        files.append(path);
    }
    return files;
}

// Several early returns leave fields such as source and files filled in, so success has to be read
// from path alone.
Container makeContainer(const QString& dir, Kind kind, const QString& name) {
    Container result;
    result.dir = QDir(dir).absolutePath();
    result.name = name;
    result.source = result.dir + QLatin1Char('/') + name + QStringLiteral("-source");
    if (kind == Kind::Markup) {
        result.watched = result.dir + QLatin1Char('/') + name + QStringLiteral("-watched.png");
        if (!writeFile(result.watched, QByteArray(64, 'w'))) return result;
    }
    result.files = writeTree(result.source, kind, result.watched);
    // Stops before a store is created, as there is no complete tree to pack.
    if (result.files.isEmpty()) return result;

    // Framework and log are declared before the store that points to them, so they are destroyed
    // after it.
    orvik::Framework framework;
    orvik::Log log(&framework, std::string());
    log.setTargets({});
    auto store = std::make_unique<orvik::Veltra>(&framework, &log);
    store->frameSize(kind == Kind::Split ? "64KB" : "10MB");
    if (kind == Kind::Split) store->setThreadCount(2);
    if (kind == Kind::Encrypted) {
        result.password = QLatin1String(password);
        store->setPassword(password, std::string(), 256);
    }
    if (kind == Kind::ReadOnly) store->setReadOnly(true);
    if (kind == Kind::Vault) store->setVault(true);
    store->setPath(result.dir.toStdString(), name.toStdString());
    // All settings are made before this point, and pack runs only if add succeeded.
    if (!store->add(result.source.toStdString(), 0) || !store->pack()) return result;

    result.path = result.dir + QLatin1Char('/') + name + QStringLiteral(".sbx");
    // A pack that reports success still has to have left the file on disk; otherwise path is
    // emptied again.
    if (!QFileInfo::exists(result.path)) {
        result.path.clear();
        return result;
    }
    const QStringList parts = QDir(result.dir).entryList({name + QStringLiteral("_*.sbp")}, QDir::Files, QDir::Name);
    for (const QString& part : parts) result.parts.append(result.dir + QLatin1Char('/') + part);
    return result;
}

// Uses a framework, log and store of its own, so the change reaches the test's open store through
// the file and not through shared objects. The steps are chained: after a failed one the rest are
// skipped, and a folder id of 0 counts as failure.
bool saveElsewhere(const Container& container, const QString& folder) {
    orvik::Framework framework;
    orvik::Log log(&framework, std::string());
    log.setTargets({});
    orvik::Veltra other(&framework, &log);
    other.setPath(container.dir.toStdString(), "");
    if (!other.open(container.path.toStdString())) return false;
    const quint64 made = other.mkdir(folder.toStdString(), 0, true);
    return made != 0 && other.apply(made, 1, 0, 0) && other.save();
}

bool replaceElsewhere(const Container& container) {
    // Built in a subdirectory, normally on the same file system, so a rename suffices. std::rename
    // is used below because QFile::rename refuses a target that exists.
    const Container other = makeContainer(container.dir + QStringLiteral("/elsewhere"), Kind::Split);
    return !other.path.isEmpty() &&
           std::rename(QFile::encodeName(other.path).constData(), QFile::encodeName(container.path).constData()) == 0;
}

// Empty parts are dropped, so "/docs//a.txt" and "docs/a.txt" look up the same node.
quint64 nodeAt(orvik::Veltra& store, const QString& path) {
    // The store's own lookup, which takes its paths "\\"-joined.
    return store.lookup(path.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('\\')).toStdString());
}

}  // namespace fixtures
