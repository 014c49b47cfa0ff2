// Build-time renderer: turns one of our SVG drawings into a PNG of a given size,
// or into a Windows icon file holding one PNG entry per size.
// Runs offscreen at build time only; nothing of it ships in the application. A failed
// render must fail the build (non-zero exit), never leave an empty or stale image behind.
#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QStringList>
#include <QSvgRenderer>
#include <cstdio>

namespace {

QImage renderedImage(QSvgRenderer& renderer, int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform
                           | QPainter::TextAntialiasing);
    renderer.render(&painter);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The ICO container: a directory of entries, each pointing at a PNG stream (allowed
// since Windows Vista and read by Qt's ico handler). A side of 256 is written as 0.
QByteArray icoBytes(QSvgRenderer& renderer, const QList<int>& sizes)
{
    QList<QByteArray> images;
    for (int size : sizes)
        images.append(pngBytes(renderedImage(renderer, size, size)));

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(sizes.size());
    quint32 offset = 6 + 16 * quint32(sizes.size());
    for (int i = 0; i < sizes.size(); ++i) {
        const quint8 side = sizes[i] >= 256 ? 0 : quint8(sizes[i]);
        out << side << side << quint8(0) << quint8(0) << quint16(1) << quint16(32)
            << quint32(images[i].size()) << offset;
        offset += quint32(images[i].size());
    }
    for (const QByteArray& image : images)
        out.writeRawData(image.constData(), int(image.size()));
    return bytes;
}

// The platform's start-up notes (runtime folder and the like) are noise in a build log;
// this tool reports its own failures.
void quietHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "svgrender: %s\n", qPrintable(message));
}

int usage()
{
    std::fprintf(stderr,
                 "usage: svgrender input.svg output.png WIDTH [HEIGHT]\n"
                 "       svgrender --ico input.svg output.ico SIZE...\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietHandler);
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool ico = !args.isEmpty() && args.first() == QLatin1String("--ico");
    if (ico)
        args.removeFirst();
    if (args.size() < 3)
        return usage();

    QSvgRenderer renderer(args[0]);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "svgrender: cannot read %s\n", qPrintable(args[0]));
        return 1;
    }

    QList<int> numbers;
    for (int i = 2; i < args.size(); ++i) {
        bool ok = false;
        const int n = args[i].toInt(&ok);
        if (!ok || n <= 0 || n > 4096)
            return usage();
        numbers.append(n);
    }

    QByteArray bytes;
    if (ico) {
        bytes = icoBytes(renderer, numbers);
    } else {
        const int width = numbers[0];
        const int height = numbers.size() > 1 ? numbers[1] : width;
        bytes = pngBytes(renderedImage(renderer, width, height));
    }

    QSaveFile file(args[1]);
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()
        || !file.commit()) {
        std::fprintf(stderr, "svgrender: cannot write %s\n", qPrintable(args[1]));
        return 1;
    }
    return 0;
}
