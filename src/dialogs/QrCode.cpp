// The QR code drawn module by module at a whole-pixel scale, so each module
// stays a sharp square. Rule: nothing from the library escapes as an exception.
#include "dialogs/QrCode.h"

#include <QImage>
#include <QPainter>

#include <qrcodegen.hpp>

#include <exception>

QPixmap qrCodePixmap(const QString& text, int size)
{
    if (text.isEmpty() || size <= 15)
        return {};
    try {
        const QByteArray bytes = text.toUtf8();
        const qrcodegen::QrCode code = qrcodegen::QrCode::encodeText(bytes.constData(), qrcodegen::QrCode::Ecc::MEDIUM);
        const int modules = code.getSize();
        if (modules <= 0)
            return {};
        constexpr int border = 4;
        const int scale = std::max(1, size / (modules + 2 * border));
        const int side = (modules + 2 * border) * scale;
        QImage image(side, side, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        for (int y = 0; y < modules; ++y) {
            for (int x = 0; x < modules; ++x) {
                if (code.getModule(x, y))
                    painter.drawRect((x + border) * scale, (y + border) * scale, scale, scale);
            }
        }
        painter.end();
        return QPixmap::fromImage(image);
    } catch (const std::exception&) {
        return {};
    }
}
