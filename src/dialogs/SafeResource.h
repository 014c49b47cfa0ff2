#pragma once

// What our rich-text widgets answer when their document asks for a resource.
// Rule: only the program's own ":/" resources are ever read; any other address
// gets a blank answer (an empty 1 x 1 image), never "nothing", because on
// "nothing" the document opens and reads the file itself.

#include <QUrl>
#include <QVariant>

namespace saferesource {

// True for ":/..." and "qrc:" addresses: the embedded resources. (A ":/" address
// is not a valid URL; only its path tells it.)
bool isEmbedded(const QUrl& url);

// The blank answer for a resource of the document's `type`.
QVariant blank(int type);

}  // namespace saferesource
