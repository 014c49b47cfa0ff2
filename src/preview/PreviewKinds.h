// Which viewer a file name opens and which siblings a preview session collects,
// decided by the name's suffix against four fixed, disjoint extension sets
// (lower case, no dot). Keep the sets disjoint: the lookup order decides nothing.
#pragma once

#include <QString>

// Scoped: both kinds have a None.
enum class PreviewKind : int { None = 0, Text = 1, Image = 2, Media = 3 };
enum class FileKind : int { None = 0, Text = 1, Image = 2, Audio = 3, Video = 4 };

PreviewKind classifyPreviewName(const QString& fileName);
PreviewKind classifyPreviewSuffix(const QString& suffix);
FileKind fileKindOf(const QString& fileName);
bool isTextSuffix(const QString& suffix);
bool isImageSuffix(const QString& suffix);
