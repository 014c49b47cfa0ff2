#pragma once

// Free helpers shared by the windows, dialogs, models and the core: sizes for
// people, the item-name check, paths and file names of container nodes, names
// with their bidirectional controls made visible, rich text elided to a width,
// word wrapping, removal of a directory tree on disk, release notes, the
// file manager and the sentence that says why something failed. Each lives
// in a UiHelpers<Job>.cpp.
// Texts the user sees are translated in the context "QObject".

#include <QDir>
#include <QFontMetrics>
#include <QString>
#include <QStringList>
#include <QVersionNumber>

#include <cstdint>

namespace orvik {
class Veltra;
}

// Decimal units: "%1  B", "%1 KB", "%1 MB", "%1 GB", "%1 TB", then the bare number.
QString formatSize(uint64_t bytes);

// Whether name may be given to an item; when not, error (if given) says why.
// A link's name is judged by its entry on disk, its ".lnk" file.
bool checkName(const QString& name, QString* error = nullptr, bool link = false);

// "/"-separated path of a node inside the container, with the node's own file
// name at the end when withName is set; "/" for id 0 and for unknown ids.
QString nodePath(orvik::Veltra* store, uint64_t id, bool withName);

// The node's name and, when it has one, "." and its extension; empty when
// there is no store or no such node.
QString nodeFileName(orvik::Veltra* store, uint64_t id);

// The text with every bidirectional control (U+061C, U+200E, U+200F,
// U+202A to U+202E, U+2066 to U+2069), every invisible character that only
// hides (U+200B, U+2060, U+FEFF) and every noncharacter (U+FDD0 to U+FDEF,
// U+FFFE, U+FFFF, U+1FFFE, ... U+10FFFF) shown as "⟨U+202E⟩" or "⟨U+1FFFE⟩", so
// a name reads in its stored order and with all its characters. Every road that shows a container name or path calls it;
// the result is for the eye only (never stored or compared); an editor that
// shows it hands what the user commits to storedName.
QString visibleName(const QString& text);

// The way back for an edited shown name: every escape of such a character
// ("⟨U+202E⟩", exactly as visibleName writes it) becomes the character again;
// all other text, an escape of any other character included, stays as it is.
QString storedName(const QString& shown);

// Rich text cut on the right to fit width, with "…", its tags kept. The
// result is always rich text: text taken from the plain form is escaped.
QString elideHtml(const QFontMetrics& metrics, int width, const QString& html);

// Words of text joined into lines of at most width characters (a longer word
// stands alone); unchanged when width is not positive or the text fits.
QString wrapText(const QString& text, int width);

// Deletes the directory with everything below it; links are removed, never
// followed. True when the directory itself is gone.
bool removeDir(const QDir& dir);

// "file:///", the beginning of every absolute local file URL.
QString fileUrlPrefix();

// The release-note lines of exactly that version, translated in "changelog".
QStringList changelog(const QVersionNumber& version);

// What a failure's first log record tells the user: for a record whose cause
// is known, our sentence of what happened and what to do (translated); any
// other record as it stands. Without a record, when the open container is
// known to have been changed by another program (the library says so once),
// that is the reason. Show the result as plain text.
QString failureReason(const QString& record, bool containerChanged = false);
// The sentence for a container file deleted or moved away after it was opened
// (a save logs it; a read of such a file fails with the system's words only).
QString containerMissingReason();

// Shows path in the system's file manager: a directory itself, a file through
// the directory that holds it.
void openInFileManager(const QString& path);
