// The blank answers for addresses outside the embedded resources. A value of
// the right kind is given for every type, since an empty value sends the
// document off to read the address on its own.
#include "dialogs/SafeResource.h"

#include <QImage>
#include <QTextDocument>

namespace saferesource {

bool isEmbedded(const QUrl& url)
{
    return url.scheme().compare(QLatin1String("qrc"), Qt::CaseInsensitive) == 0
        || (url.scheme().isEmpty() && url.path().startsWith(QLatin1String(":/")));
}

QVariant blank(int type)
{
    if (type == QTextDocument::ImageResource) {
        QImage image(1, 1, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        return image;
    }
    return QString(QLatin1String(""));
}

}  // namespace saferesource
