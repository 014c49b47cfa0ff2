#pragma once

// Containers for tests, made through the real store from a small source tree
// on disk: plain, encrypted, split into parts, only empty files, read-only and
// vault. Rule: fixtures are written by the store itself, never byte by byte, so
// they follow the format wherever it goes.

#include <QString>
#include <QStringList>

namespace fixtures {

enum class Kind { Plain, Encrypted, Split, EmptyFiles, ReadOnly, Vault };

struct Container {
    QString path;      // the ".sbx" file
    QString dir;       // its directory
    QString name;      // its name without ".sbx"
    QString source;    // the source tree it was packed from
    QString password;  // set for Kind::Encrypted
    QStringList parts; // part files of Kind::Split, ascending
    QStringList files; // source files, relative to `source`, "/"-joined
};

inline constexpr const char* password = "fixture-pass";

// Writes the source tree of `kind` under dir/<name>-source and packs it into
// dir/<name>.sbx. Empty `path` in the result when the store refused.
Container makeContainer(const QString& dir, Kind kind, const QString& name = QStringLiteral("fixture"));

// A source tree of `count` small files of `size` bytes each in `dir`, spread
// over directories of 100; compressible text, so packing has work to do.
QStringList makeManyFiles(const QString& dir, int count, int size);

// Writes bytes into a file, making its directories.
bool writeFile(const QString& path, const QByteArray& bytes);

}  // namespace fixtures
