// The image view as a user meets it: fitting, zoom limits, the slider, the wheel
// and the buttons keeping their anchor, pan cursors, the failure messages, Copy
// (refused for a vault) and the context menu that offers it and goes with a
// window closed under it, damaged images shown in part with a notice, the
// largest entry of an icon file, previous/next, and the stale rule after a core
// reset.
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QImageWriter>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>


#include <zlib.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "core/UiHelpers.h"
#include "platform/AvailableMemory.h"
#include "preview/ImageCanvas.h"
#include "preview/ImageView.h"
#include "preview/PreviewFixture_test.h"
#include "preview/PreviewGeneration.h"
#include "preview/PreviewSession.h"

namespace {

QByteArray encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

QByteArray png(int width, int height, QColor colour = Qt::darkCyan) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  // A diagonal, so that scaling mistakes would show.
  for (int i = 0; i < qMin(width, height); ++i) image.setPixelColor(i, i, Qt::yellow);
  return encoded(image, "PNG");
}

quint32 crc32(const QByteArray& bytes) {
  quint32 crc = 0xffffffffu;
  for (char byte : bytes) {
    crc ^= quint8(byte);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

QByteArray bigEndian(quint32 value) {
  QByteArray out(4, 0);
  for (int i = 0; i < 4; ++i) out[i] = char(value >> (24 - 8 * i));
  return out;
}

QByteArray pngChunk(const QByteArray& type, const QByteArray& data) {
  return bigEndian(quint32(data.size())) + type + data + bigEndian(crc32(type + data));
}

QByteArray pngHeader(quint32 width, quint32 height) {
  return QByteArray("\x89PNG\r\n\x1a\n", 8) +
         pngChunk("IHDR", bigEndian(width) + bigEndian(height) + QByteArray("\x08\x06\x00\x00\x00", 5));
}

// A PNG that claims its size in the header and holds no real pixels: enough for
// the size check, far too little to decode.
QByteArray claimedPng(quint32 width, quint32 height) {
  return pngHeader(width, height) + bigEndian(4) + QByteArray("IDATxxxx") + bigEndian(0);
}

// A whole PNG of `side` × `side` transparent pixels, deflated row by row so that
// the fixture never holds the gigabyte it decodes to: 16000² is under 1 MB.
QByteArray transparentPng(quint32 side) {
  z_stream stream{};
  deflateInit(&stream, 6);
  QByteArray row(qsizetype(1) + 4 * qsizetype(side), 0);
  QByteArray data;
  char out[1 << 16];
  for (quint32 y = 0; y < side; ++y) {
    const int flush = y + 1 == side ? Z_FINISH : Z_NO_FLUSH;
    stream.next_in = reinterpret_cast<Bytef*>(row.data());
    stream.avail_in = uInt(row.size());
    do {
      stream.next_out = reinterpret_cast<Bytef*>(out);
      stream.avail_out = sizeof out;
      deflate(&stream, flush);
      data.append(out, qsizetype(sizeof out - stream.avail_out));
    } while (stream.avail_out == 0);
  }
  deflateEnd(&stream);
  return pngHeader(side, side) + pngChunk("IDAT", data) + pngChunk("IEND", QByteArray());
}

// A JPEG with a valid frame header that claims `width` × `height` and a scan of
// eight bytes: a few hundred bytes in all.
QByteArray forgedJpeg(quint16 width, quint16 height) {
  QImage image(16, 16, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray bytes = encoded(image, "JPEG");
  const qsizetype frame = bytes.indexOf("\xFF\xC0");
  bytes[frame + 5] = char(height >> 8);
  bytes[frame + 6] = char(height & 0xff);
  bytes[frame + 7] = char(width >> 8);
  bytes[frame + 8] = char(width & 0xff);
  const qsizetype scan = bytes.indexOf("\xFF\xDA");
  const int length = (quint8(bytes[scan + 2]) << 8) | quint8(bytes[scan + 3]);
  return bytes.left(scan + 2 + length + 8);
}

// A file of the tests' data folder. one-colour-arithmetic.jpg: 2000 × 1500 of
// rgb(40, 120, 200) in 214 bytes, made by `cjpeg -arithmetic` (libjpeg-turbo-progs)
// from a PPM of that colour.
QByteArray testData(const char* name) {
  QFile file(QStringLiteral(STOWBOX_TEST_DATA "/") + QLatin1String(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The most this process has held in memory since resetPeakMemory, and what it
// holds now, in bytes (Linux); -1 where the system does not say.
qint64 statusBytes(const char* field) {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith(field)) return line.mid(qstrlen(field)).trimmed().split(' ').first().toLongLong() * 1024;
  return -1;
}
bool resetPeakMemory() {
  QFile clear("/proc/self/clear_refs");
  return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// A picture that compresses badly, so that a cut falls inside its pixel data.
QImage noise(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  quint32 state = 12345;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      state = state * 1664525u + 1013904223u;
      image.setPixel(x, y, 0xff000000u | (state >> 8));
    }
  return image;
}

// A grey square of 8-bit pixels, and one of 16-bit RGBA: PNG keeps both depths,
// and the reader hands them back as Grayscale8 and RGBA64.
QImage greyImage(int side) {
  QImage image(side, side, QImage::Format_Grayscale8);
  image.fill(QColor(90, 90, 90));
  return image;
}
QImage deepImage(int side) {
  QImage image(side, side, QImage::Format_RGBA64);
  image.fill(QColor(10, 200, 30, 128));
  return image;
}

// A WebP of `side`²: lossy or lossless (Qt's writer takes quality 100 for
// lossless), with an alpha channel or without. The lossless one has a colour of
// its own at nearly every pixel (a picture of few colours is kept in far less).
// Made once each, so that a row can count the file's own bytes.
QByteArray webp(int side, bool alpha, bool lossless) {
  static QMap<QString, QByteArray> made;
  const QString key = QStringLiteral("%1-%2-%3").arg(side).arg(alpha).arg(lossless);
  if (made.contains(key)) return made.value(key);
  QImage image(side, side, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  image.fill(alpha ? QColor(20, 120, 200, 128) : QColor(20, 120, 200));
  for (int i = 0; i < side; ++i) image.setPixelColor(i, i, Qt::yellow);
  if (lossless)
    for (int y = 0; y < side; ++y) {
      auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < side; ++x) row[x] = qRgb((x * 7 + y) & 255, (y * 13 ^ x) & 255, (x * y) & 255);
    }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "webp");
  writer.setQuality(lossless ? 100 : 80);
  writer.write(image);
  made.insert(key, bytes);
  return bytes;
}

// One icon file of several sizes, spliced from Qt's single-image icons: the
// header, one directory entry each with its data offset, then the data.
QByteArray icons(const QList<int>& sizes) {
  auto le = [](quint32 value, int bytes) {
    QByteArray out(bytes, 0);
    for (int i = 0; i < bytes; ++i) out[i] = char(value >> (8 * i));
    return out;
  };
  QList<QByteArray> singles;
  for (int size : sizes) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(size < 64 ? Qt::red : Qt::blue);
    singles << encoded(image, "ICO");
  }
  QByteArray entries, data;
  quint32 offset = quint32(6 + 16 * singles.size());
  for (const QByteArray& single : singles) {
    entries += single.mid(6, 12) + le(offset, 4);
    data += single.mid(22);
    offset += quint32(single.size() - 22);
  }
  return le(0, 2) + le(1, 2) + le(quint32(singles.size()), 2) + entries + data;
}

// Sends a menu event to the middle of `target`, as a right click or the Menu key.
void requestMenu(QWidget* target, QContextMenuEvent::Reason reason) {
  const QPoint at(target->width() / 2, target->height() / 2);
  QContextMenuEvent event(reason, at, target->mapToGlobal(at));
  QApplication::sendEvent(target, &event);
}

// Opens the context menu by a menu event on `target` and gives back its
// actions' texts with "(off)" after a disabled one; the menu is closed again.
QStringList contextMenuOn(QWidget* target, QContextMenuEvent::Reason reason) {
  requestMenu(target, reason);
  QStringList seen;
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!menu) return seen;
  for (QAction* action : menu->actions()) seen << action->text() + (action->isEnabled() ? "" : " (off)");
  menu->close();
  return seen;
}

// Resizes the window so that its viewport has the given size.
void setViewport(ImageView& view, QSize size) {
  for (int i = 0; i < 3; ++i) {
    const QSize now = view.scrollArea()->viewport()->size();
    if (now == size) return;
    view.resize(view.size() + size - now);
    QApplication::processEvents();
  }
}

struct Opened {
  ImageView* view;
  explicit Opened(const QString& name, PreviewSession* session = nullptr)
      : view(new ImageView(previewtest::topLevelId(name), session)) {
    view->show();
    if (!QTest::qWaitForWindowExposed(view))
      qWarning("the image window was never exposed");
  }
  ~Opened() { delete view; }
  ImageView* operator->() const { return view; }
};

}  // namespace

class ImageViewTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir;
  StowboxCore* core = nullptr;

private slots:
  void initTestCase() {
#ifdef __GLIBC__
    // Large blocks mapped on their own and given back when freed, so that each
    // row's peak is its own and not taken from what an earlier row left in the heap.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    core = new StowboxCore();
    PreviewGeneration::instance();
    QVERIFY(previewtest::openFixture(dir.path(), "images",
                                     {{"wide.png", png(200, 100)},
                                      {"tiny.png", png(10, 10, Qt::red)},
                                      {"large.png", png(2000, 1500)},
                                      {"photo.jpg", encoded(QImage(QSize(64, 48), QImage::Format_RGB32), "JPEG")},
                                      {"empty.png", QByteArray()},
                                      {"corrupt.png", png(50, 50).left(60)},
                                      {"phone.heic", QByteArray("\0\0\0\x18" "ftypheic", 12) + QByteArray(200, 'x')},
                                      {"huge.png", claimedPng(20000, 20000)},
                                      {"claims.png", claimedPng(8000, 8000)},
                                      {"forged.jpg", forgedJpeg(65000, 65000)},
                                      {"transparent.png", transparentPng(16000)},
                                      {"cut.jpg", encoded(noise(160, 120), "JPEG").chopped(2000)},
                                      {"cut.png", encoded(noise(160, 120), "PNG").chopped(30000)},
                                      {"sizes.ico", icons({16, 256, 32})},
                                      {"arithmetic.jpg", testData("one-colour-arithmetic.jpg")},
                                      {"rgba.png", transparentPng(3000)},
                                      {"rgb.png", png(3000, 3000)},
                                      {"grey.png", encoded(greyImage(3000), "PNG")},
                                      {"deep.png", encoded(deepImage(1500), "PNG")},
                                      {"lossy.webp", webp(3000, false, false)},
                                      {"lossy-alpha.webp", webp(3000, true, false)},
                                      {"lossless.webp", webp(1500, false, true)}}));
  }
  void cleanupTestCase() { delete core; }

  void fitsTheViewport_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QString>("label");
    QTest::newRow("200 x 100 by the width") << "wide.png" << 4.0 << "400%";
    QTest::newRow("10 x 10 at the upper limit") << "tiny.png" << 8.0 << "800%";
    QTest::newRow("2000 x 1500 shrunk by the height") << "large.png" << 0.4 << "40%";
  }
  void fitsTheViewport() {
    QFETCH(QString, name);
    QFETCH(double, zoom);
    QFETCH(QString, label);
    Opened view(name);
    setViewport(*view.view, QSize(800, 600));
    view->onZoomFit();
    QVERIFY(view->hasImage());
    QCOMPARE(view->zoom(), zoom);
    QCOMPARE(view->zoomLabel()->text(), label);
    QVERIFY(view->fitToWindow());
    QVERIFY(view->zoomSlider()->isEnabled());
  }

  void zoomStaysWithinItsLimits() {
    Opened view("tiny.png");
    setViewport(*view.view, QSize(800, 600));
    view->onZoomIn();
    QCOMPARE(view->zoom(), 8.0);
    QVERIFY(!view->fitToWindow());
    for (int i = 0; i < 60; ++i) view->onZoomOut();
    QCOMPARE(view->zoom(), 0.05);
    QCOMPARE(view->zoomLabel()->text(), QString("5%"));
  }

  void theSliderMapsToTheScale_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("label");
    QTest::newRow("590 is about 100 %") << 590 << "100%";
    QTest::newRow("1000 is 800 %") << 1000 << "800%";
    QTest::newRow("0 is 5 %") << 0 << "5%";
  }
  void theSliderMapsToTheScale() {
    QFETCH(int, value);
    QFETCH(QString, label);
    Opened view("large.png");
    view->zoomSlider()->setValue(value == 0 ? 1 : 0);
    view->zoomSlider()->setValue(value);
    QCOMPARE(view->zoomLabel()->text(), label);
    QVERIFY(!view->fitToWindow());
    if (value == 590) QVERIFY(qAbs(view->zoom() - 0.9986) < 0.0001);
  }

  void actualSizePutsTheSliderAt590AndFitFollowsTheScale() {
    Opened view("large.png");
    setViewport(*view.view, QSize(800, 600));
    view->onZoomActual();
    QCOMPARE(view->zoom(), 1.0);
    QCOMPARE(view->zoomSlider()->value(), 590);
    view->onZoomFit();
    QCOMPARE(view->zoomSlider()->value(), int(std::lround(1000 * std::log(0.4 / 0.05) / std::log(160.0))));
    // A click on the percentage is Actual size too.
    QTest::mouseClick(view->zoomLabel(), Qt::LeftButton);
    QCOMPARE(view->zoom(), 1.0);
  }

  void theWheelKeepsThePointUnderTheMouseAndTheButtonsTheCentre() {
    Opened view("large.png");
    setViewport(*view.view, QSize(800, 600));
    view->onZoomActual();
    QScrollBar* h = view->scrollArea()->horizontalScrollBar();
    QScrollBar* v = view->scrollArea()->verticalScrollBar();
    h->setValue(300);
    v->setValue(200);
    auto imagePoint = [&](QPoint at) { return QPointF((h->value() + at.x()) / view->zoom(), (v->value() + at.y()) / view->zoom()); };

    const QPoint mouse(120, 90);
    const QPointF before = imagePoint(mouse);
    QWidget* viewport = view->scrollArea()->viewport();
    QWheelEvent wheel(mouse, viewport->mapToGlobal(mouse), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    QCOMPARE(view->zoom(), 1.15);
    const QPointF after = imagePoint(mouse);
    QVERIFY2(qAbs(after.x() - before.x()) < 1 && qAbs(after.y() - before.y()) < 1,
             qPrintable(QString("%1,%2 -> %3,%4").arg(before.x()).arg(before.y()).arg(after.x()).arg(after.y())));

    const QPoint centre(400, 300);
    const QPointF middle = imagePoint(centre);
    view->onZoomIn();
    const QPointF kept = imagePoint(centre);
    QVERIFY(qAbs(kept.x() - middle.x()) < 1 && qAbs(kept.y() - middle.y()) < 1);

    QWheelEvent flat(mouse, viewport->mapToGlobal(mouse), QPoint(), QPoint(40, 0), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    const double zoom = view->zoom();
    QApplication::sendEvent(viewport, &flat);
    QCOMPARE(view->zoom(), zoom);
  }

  void panningNeedsAnImageLargerThanTheViewport() {
    Opened small("wide.png");
    setViewport(*small.view, QSize(800, 600));
    small->onZoomFit();
    QWidget* viewport = small->scrollArea()->viewport();
    QMouseEvent over(QEvent::MouseMove, QPointF(50, 50), viewport->mapToGlobal(QPointF(50, 50)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &over);
    QVERIFY(!viewport->testAttribute(Qt::WA_SetCursor));

    Opened large("large.png");
    setViewport(*large.view, QSize(800, 600));
    large->onZoomActual();
    QWidget* port = large->scrollArea()->viewport();
    // Sent straight to the viewport: a synthetic move into a new window comes with
    // a Leave that a real pointer does not produce.
    QMouseEvent hover(QEvent::MouseMove, QPointF(200, 200), port->mapToGlobal(QPointF(200, 200)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(port, &hover);
    QCOMPARE(port->cursor().shape(), Qt::OpenHandCursor);
    const int h = large->scrollArea()->horizontalScrollBar()->value();
    QTest::mousePress(port, Qt::LeftButton, {}, QPoint(200, 200));
    QCOMPARE(port->cursor().shape(), Qt::ClosedHandCursor);
    QMouseEvent move(QEvent::MouseMove, QPointF(150, 200), port->mapToGlobal(QPointF(150, 200)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(port, &move);
    QCOMPARE(large->scrollArea()->horizontalScrollBar()->value(), h + 50);
    QTest::mouseRelease(port, Qt::LeftButton, {}, QPoint(150, 200));
    QCOMPARE(port->cursor().shape(), Qt::OpenHandCursor);
  }

  void aLargeZoomPaintsOnlyWhatIsVisible() {
    Opened view("large.png");
    view->zoomSlider()->setValue(1000);
    QCOMPARE(view->canvas()->size(), QSize(16000, 12000));
    QVERIFY(!view->canvas()->holdsScaledCopy());  // 768 MB would be needed
    view->onZoomFit();
    QVERIFY(view->canvas()->holdsScaledCopy());
  }

  void showsWhyThereIsNoImage_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("no node") << "" << "File is not available.";
    QTest::newRow("empty") << "empty.png" << "File is empty.";
    QTest::newRow("corrupt") << "corrupt.png" << "Unable to decode image.";
    QTest::newRow("no decoder here") << "phone.heic" << "Unable to decode image.";
    QTest::newRow("beyond the memory cap") << "huge.png" << "Image is too large to preview (20000 × 20000).";
  }
  void showsWhyThereIsNoImage() {
    QFETCH(QString, name);
    QFETCH(QString, message);
    Opened view(name);
    QVERIFY(!view->hasImage());
    QCOMPARE(view->message(), message);
    // Whole on the first show: the message fills the viewport, however late the
    // viewport takes its size.
    QCOMPARE(view->canvas()->size(), view->scrollArea()->viewport()->size());
    QVERIFY(view->canvas()->width() >= view->canvas()->fontMetrics().horizontalAdvance(message));
    QCOMPARE(view->zoomLabel()->text(), QString());
    QCOMPARE(view->zoomSlider()->value(), 0);
    QVERIFY(!view->zoomSlider()->isEnabled());
    QVERIFY(!view->canCopy());
    view->onZoomIn();
    QVERIFY(!view->hasImage());
  }

  // The window's own memory is whatever it holds before the file is read; a few
  // bytes that claim a huge picture, or a small file that really decodes to more
  // than is free, take no more than 50 MB beyond it.
  void anImageTheDataOrTheMemoryCannotHoldIsRefusedCheaply_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<quint64>("available");
    QTest::addColumn<QString>("message");
    const quint64 little = quint64(200) << 20, plenty = quint64(64) << 30;
    QTest::newRow("a JPEG of 65000² in a few bytes, little memory") << "forged.jpg" << little << "Unable to decode image.";
    QTest::newRow("a JPEG of 65000² in a few bytes, plenty of memory")
        << "forged.jpg" << plenty << "Unable to decode image.";
    QTest::newRow("a PNG of 8000² without pixel data, plenty of memory")
        << "claims.png" << plenty << "Unable to decode image.";
    QTest::newRow("a whole PNG of 16000² in under 1 MB, little memory")
        << "transparent.png" << little
        << "There is not enough memory to show this image of 16000 × 16000: decoding it takes " +
               formatSize(quint64(16000) * 16000 * (4 + 4)) + ".";
  }
  void anImageTheDataOrTheMemoryCannotHoldIsRefusedCheaply() {
    QFETCH(QString, name);
    QFETCH(quint64, available);
    QFETCH(QString, message);
#ifndef Q_OS_LINUX
    QSKIP("the peak memory is read from /proc");
#endif
    QVERIFY(resetPeakMemory());
    const qint64 before = statusBytes("VmRSS:");
    setAvailableMemoryProbe([available] { return available; });
    Opened view(name);
    setAvailableMemoryProbe(nullptr);
    const qint64 peak = statusBytes("VmHWM:");
    qInfo("peak %lld KiB above the window's memory", (peak - before) >> 10);
    QVERIFY(!view->hasImage());
    QCOMPARE(view->message(), message);
    QVERIFY2(peak - before <= (qint64(50) << 20),
             qPrintable(QString("%1 MB above the window's memory").arg((peak - before) >> 20)));
  }

  // The memory check counts what the decode holds at its peak: the image in the
  // reader's format and its copy in the shown form (RGB32 or premultiplied
  // ARGB32, four bytes a pixel) when it is read in another. A refusal names that
  // cost; an image accepted takes no more than it above the window's memory.
  void theMemoryCheckCountsTheDecodedImageAndItsCopy_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<quint64>("cost");
    const quint64 big = quint64(3000) * 3000, deep = quint64(1500) * 1500;
    QTest::newRow("RGBA, read as ARGB32: the image and its premultiplied copy") << "rgba.png" << big * (4 + 4);
    QTest::newRow("RGB, read as RGB32: the image alone") << "rgb.png" << big * 4;
    QTest::newRow("grey, read as Grayscale8: the image and its RGB32 copy") << "grey.png" << big * (1 + 4);
    QTest::newRow("16-bit RGBA, read as RGBA64: the image and its premultiplied copy") << "deep.png" << deep * (8 + 4);
    // The WebP reader decodes into an image of its own, shown as it is, beside
    // the file it read in whole; a lossless picture is rebuilt in libwebp's own
    // buffer first, and an alpha plane is decoded whole beside the picture.
    const auto file = [](int side, bool alpha, bool lossless) {
      return quint64(webp(side, alpha, lossless).size());
    };
    QTest::newRow("lossy WebP: the image and the file") << "lossy.webp" << big * 4 + file(3000, false, false);
    QTest::newRow("lossy WebP with alpha: the image, the alpha plane and the file")
        << "lossy-alpha.webp" << big * 4 + big + big / 4 + file(3000, true, false);
    QTest::newRow("lossless WebP: the image, libwebp's copy and the file")
        << "lossless.webp" << deep * (4 + 4) + file(1500, false, true);
  }
  void theMemoryCheckCountsTheDecodedImageAndItsCopy() {
    QFETCH(QString, name);
    QFETCH(quint64, cost);
#ifndef Q_OS_LINUX
    QSKIP("the peak memory is read from /proc");
#endif
    setAvailableMemoryProbe([cost] { return cost - 1; });
    {
      Opened refused(name);
      QVERIFY(!refused->hasImage());
      QVERIFY2(refused->message().endsWith(": decoding it takes " + formatSize(cost) + "."),
               qPrintable(refused->message()));
    }
    setAvailableMemoryProbe([cost] { return cost; });
    QVERIFY(resetPeakMemory());
    const qint64 before = statusBytes("VmRSS:");
    Opened shown(name);
    setAvailableMemoryProbe(nullptr);
    const qint64 peak = statusBytes("VmHWM:") - before;
    qInfo("peak %lld KiB above the window's memory, counted %llu KiB", peak >> 10, cost >> 10);
    QVERIFY(shown->hasImage());
    // A few megabytes beside the image (the reader's rows, the fitted copy on
    // screen), and an eighth more where the address sanitizer shadows what is
    // touched; a count of half the peak still fails by far.
    QVERIFY2(peak <= qint64(cost + cost / 8) + (qint64(8) << 20),
             qPrintable(QString("%1 MB at the peak, %2 MB counted").arg(peak >> 20).arg(cost >> 20)));
    // Nor counted far beyond what it takes: a count that doubles the peak
    // refuses images that fit.
    QVERIFY2(qint64(cost) <= peak + peak / 10 + (qint64(8) << 20),
             qPrintable(QString("%1 MB at the peak, %2 MB counted").arg(peak >> 20).arg(cost >> 20)));
  }

  void showsWhatADamagedOrManyImageFileHolds_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("damaged");
    QTest::newRow("a whole JPEG") << "photo.jpg" << QSize(64, 48) << false;
    QTest::newRow("a JPEG cut short") << "cut.jpg" << QSize(160, 120) << true;
    QTest::newRow("a PNG cut short") << "cut.png" << QSize(160, 120) << true;
    QTest::newRow("an icon of three sizes, the largest") << "sizes.ico" << QSize(256, 256) << false;
    QTest::newRow("a JPEG of one colour coded arithmetically, far smaller than a bit a block")
        << "arithmetic.jpg" << QSize(2000, 1500) << false;
  }
  void showsWhatADamagedOrManyImageFileHolds() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(bool, damaged);
    Opened view(name);
    QVERIFY(view->hasImage());
    QCOMPARE(view->pixmap().size(), size);
    QCOMPARE(view->notice(), damaged ? QString("This image is damaged: only part of it could be shown.") : QString());
    if (name == "sizes.ico") QCOMPARE(view->pixmap().toImage().pixelColor(100, 100), QColor(Qt::blue));
    if (name == "arithmetic.jpg") {
      const QColor centre = view->pixmap().toImage().pixelColor(1000, 750);
      QVERIFY2(qAbs(centre.red() - 40) <= 2 && qAbs(centre.green() - 120) <= 2 && qAbs(centre.blue() - 200) <= 2,
               qPrintable(centre.name()));
    }
  }

  void theImageAreaShowsTheContextMenu() {
    Opened view("wide.png");
    setViewport(*view.view, QSize(800, 600));
    view->onZoomFit();
    // Right on the image and beside it: the label lets the mouse through to
    // the viewport, which is all the image area.
    QCOMPARE(contextMenuOn(view->scrollArea()->viewport(), QContextMenuEvent::Mouse), QStringList{"Copy"});
    // The Menu key with the focus on a tool button, or on nothing.
    QToolButton* fit = nullptr;
    for (QToolButton* button : view->findChildren<QToolButton*>())
      if (button->toolTip() == "Fit to window") fit = button;
    QVERIFY(fit);
    QCOMPARE(contextMenuOn(fit, QContextMenuEvent::Keyboard), QStringList{"Copy"});
    QCOMPARE(contextMenuOn(view.view, QContextMenuEvent::Keyboard), QStringList{"Copy"});
  }

  // A close from outside (a taskbar's Close, wmctrl -c) while the menu is
  // open: the window and its menu go, the program and its other windows stay.
  void closingTheWindowUnderItsMenuTakesTheMenuAlong() {
    Opened other("wide.png");
    auto* view = new ImageView(previewtest::topLevelId("wide.png"), nullptr);
    view->setAttribute(Qt::WA_DeleteOnClose);  // as the dispatcher opens it
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    QPointer<ImageView> window(view);
    QPointer<QMenu> menu;
    bool closed = false;
    bool menuWasOpen = false;
    // Queued, so it comes while the menu is open whether or not the menu runs
    // an event loop of its own.
    QTimer::singleShot(0, view, [&] {
      menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      menuWasOpen = menu && menu->isVisible();
      closed = window->close();
    });
    requestMenu(view->scrollArea()->viewport(), QContextMenuEvent::Mouse);
    QTRY_VERIFY(closed);
    QVERIFY(menuWasOpen);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());
    QVERIFY(menu.isNull());
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(other->isVisible());
    QCOMPARE(contextMenuOn(other->scrollArea()->viewport(), QContextMenuEvent::Mouse), QStringList{"Copy"});
  }

  // Why, as the text window says it: the record the library logged.
  void aMissingNodeCannotBeRead() {
    ImageView view(987654321, nullptr);
    QCOMPARE(view.message(), QString("File could not be read.\nSpecified node 987654321 does not exist in the container"));
  }

  void copiesTheFullImage() {
    Opened view("large.png");
    QVERIFY(view->zoom() < 1.0);
    QVERIFY(view->canCopy());
    QScopedPointer<QAction> copy(view->makeCopyAction(nullptr));
    QVERIFY(copy->isEnabled());
    QGuiApplication::clipboard()->clear();
    copy->trigger();
    QCOMPARE(QGuiApplication::clipboard()->image().size(), QSize(2000, 1500));
  }

  void stepsThroughItsSession() {
    const QList<quint64> ids = {previewtest::topLevelId("wide.png"), previewtest::topLevelId("tiny.png"),
                                previewtest::topLevelId("large.png")};
    Opened view("wide.png", new PreviewSession(ids, 0));
    QVERIFY(!view->previousButton()->isEnabled());
    QVERIFY(view->nextButton()->isEnabled());
    view->onPreviousImage();
    QCOMPARE(view->nodeId(), ids[0]);
    view->onNextImage();
    QCOMPARE(view->nodeId(), ids[1]);
    QCOMPARE(view->windowTitle(), QString("tiny.png"));
    QCOMPARE(view->pixmap().size(), QSize(10, 10));
    QVERIFY(view->fitToWindow());
    view->onNextImage();
    view->onNextImage();
    QCOMPARE(view->nodeId(), ids[2]);
    QVERIFY(!view->nextButton()->isEnabled());

    Opened alone("wide.png");
    QVERIFY(!alone->previousButton()->isEnabled() && !alone->nextButton()->isEnabled());
    alone->onNextImage();
    QCOMPARE(alone->windowTitle(), QString("wide.png"));
  }

  // After this the fixture is replaced: the vault and stale cases run last.
  void aVaultRefusesCopy() {
    QVERIFY(previewtest::openFixture(dir.path(), "vault", {{"secret.png", png(30, 20)}}, true));
    QVERIFY(stowCore->isVault());
    Opened view("secret.png");
    QVERIFY(view->hasImage());
    QVERIFY(!view->canCopy());
    QScopedPointer<QAction> copy(view->makeCopyAction(nullptr));
    QVERIFY(!copy->isEnabled());
    QCOMPARE(copy->toolTip(), QString("The stowbox is a vault: its contents cannot be copied to the clipboard."));
    QCOMPARE(contextMenuOn(view->scrollArea()->viewport(), QContextMenuEvent::Mouse), QStringList{"Copy (off)"});
    QGuiApplication::clipboard()->clear();
    QTest::keySequence(view.view, QKeySequence::Copy);
    QVERIFY(QGuiApplication::clipboard()->image().isNull());
  }

  void aWindowOfAnEarlierContainerReadsNothingOfTheNextOne() {
    QVERIFY(previewtest::openFixture(dir.path(), "first", {{"a.png", png(40, 30, Qt::red)}, {"b.png", png(41, 31)}}));
    const QList<quint64> ids = {previewtest::topLevelId("a.png"), previewtest::topLevelId("b.png")};
    Opened view("a.png", new PreviewSession(ids, 0));
    QVERIFY(view->nextButton()->isEnabled());
    QVERIFY(previewtest::openFixture(dir.path(), "second", {{"a.png", png(300, 200, Qt::blue)}, {"b.png", png(301, 201)}}));
    QCOMPARE(previewtest::topLevelId("a.png"), ids[0]);  // the ids collide
    QVERIFY(!view->nextButton()->isEnabled());
    view->onNextImage();
    QCOMPARE(view->nodeId(), ids[0]);
    QCOMPARE(view->pixmap().size(), QSize(40, 30));  // what is shown stays
    QCOMPARE(view->windowTitle(), QString("a.png"));
    QVERIFY(view->canCopy());  // the shown image came from a container that allowed it
  }
};

QTEST_MAIN(ImageViewTest)
#include "ImageView_test.moc"
