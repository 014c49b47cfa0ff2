// The one icon provider of the program: icons of files, directories and links
// chosen by the file name's suffix, since files inside a container are not on
// disk. Build it once on the GUI thread; its constructor makes it the global
// `fileIconProvider`, which every user goes through.
#pragma once

#include <QColor>
#include <QDir>
#include <QFileIconProvider>
#include <QHash>
#include <QIcon>
#include <QSet>
#include <QString>
#include <QVector>

class FileIconProvider : public QFileIconProvider {
public:
    // The kinds of the type icons; the first ten have an extension list each.
    enum Kind { Bin, Src, Doc, Ppt, Text, Arch, Audio, Excel, Image, Video, None, LinkKind, KindCount };

    FileIconProvider();
    ~FileIconProvider() override;

    // Where the placeholder files and generated icons go (the application's
    // temporary working directory); nothing is written while it is unset.
    static void setWorkDir(const QDir& dir);
    static QDir workDir();
    static bool hasWorkDir();

    QIcon fileIcon(const QFileInfo& info) const;
    QIcon linkFileIcon(const QFileInfo& target) const;
    QIcon linkTypeIcon(QAbstractFileIconProvider::IconType type) const;
    QIcon icon(QAbstractFileIconProvider::IconType type) const override;
    using QFileIconProvider::icon;
    QIcon addLinkOverlay(const QIcon& icon) const;

    const QSet<QString>& extensionSet(Kind kind) const { return _extensionSets[kind]; }
    QIcon typeIcon(Kind kind) const { return _typeIcons[kind]; }

private:
    QIcon platformIcon(const QString& suffix) const;

    QVector<QSet<QString>> _extensionSets;  // Bin .. Video
    QVector<QIcon> _typeIcons;              // every Kind
    mutable QHash<QString, QIcon> _iconCache;  // lower-cased suffix -> icon; only grows
};

extern FileIconProvider* fileIconProvider;

// Path of the home icon tinted with the colour, written once per size and colour.
QString homeIconFile(int size, const QColor& colour);
