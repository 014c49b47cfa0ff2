#pragma once

// A QR code picture of a text, drawn through qrcodegen at error-correction
// level medium with a white border of four modules. Rule: any failure (empty
// text, tiny size, text too long for any version) gives a null pixmap.

#include <QPixmap>
#include <QString>

QPixmap qrCodePixmap(const QString& text, int size);
