#pragma once

// Containers for tests, made through the real store from a small source tree
// on disk: plain, encrypted, split into parts, only empty files, read-only and
// vault. Rule: fixtures are written by the store itself, never byte by byte, so
// they follow the format wherever it goes.

#include <QString>
#include <QStringList>

namespace orvik {
class Veltra;
}

namespace fixtures {

// Markup: names holding markup, one of them an image tag naming `watched`, a file
// next to the container that no label may ever read.
enum class Kind { Plain, Encrypted, Split, EmptyFiles, ReadOnly, Vault, Markup };

struct Container {
    QString path;      // the ".sbx" file
    QString dir;       // its directory
    QString name;      // its name without ".sbx"
    QString source;    // the source tree it was packed from
    QString password;  // set for Kind::Encrypted
    QStringList parts; // part files of Kind::Split, ascending
    QStringList files; // source files, relative to `source`, "/"-joined
    QString watched;   // Kind::Markup: the file the image tag names
};

inline constexpr const char* password = "fixture-pass";

// Writes the source tree of `kind` under dir/<name>-source and packs it into
// dir/<name>.sbx. Empty `path` in the result when the store refused.
Container makeContainer(const QString& dir, Kind kind, const QString& name = QStringLiteral("fixture"));

// A file that begins with the header of an older container format (3.0.5), which the
// format layer refuses by name ("has format ... requires ...").
QString makeOlderFormat(const QString& dir, const QString& name = QStringLiteral("old"));

// The same characters as markup would load them: "/" as "&#47;".
QString markupImageName(const QString& target);

// A source tree of `count` small files of `size` bytes each in `dir`, spread
// over directories of 100; compressible text, so packing has work to do.
QStringList makeManyFiles(const QString& dir, int count, int size);

// What another program does to a container a test has open: a store of its own
// opens it, adds a folder of that name and saves (false when any step fails).
bool saveElsewhere(const Container& container, const QString& folder = QStringLiteral("theirs"));
// Another container (of another tree, so other bytes at every offset) moved over
// the container's name.
bool replaceElsewhere(const Container& container);

// The id of the node at a "/"-joined path below the top level (first chunks
// only, names compared as the store compares them); 0 when there is none.
quint64 nodeAt(orvik::Veltra& store, const QString& path);

// Writes bytes into a file, making its directories.
bool writeFile(const QString& path, const QByteArray& bytes);

}  // namespace fixtures
