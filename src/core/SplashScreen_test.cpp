// The splash screen's layout on the real image size and its link.
#include "core/SplashScreen.h"

#include <QDesktopServices>
#include <QtTest>

namespace {

// Checks the layout as plain numbers and the link by mouse presses. The layout tests call the
// static layoutTexts without a widget, with a fixed link and year, so neither the build settings
// nor the date matter. The click tests put a splash on a blank picture and register a recorder
// with QDesktopServices, which then hands the address to its open slot and starts no browser. The
// link can be clicked only after a paint, so one test presses before any and the other paints
// first.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

QPixmap picture(int w, int h)
{
    QPixmap pixmap(w, h);
    pixmap.fill(Qt::white);
    return pixmap;
}

} // namespace

class SplashScreenTest : public QObject
{
    Q_OBJECT
private slots:
    void theTextsScaleWithThePicture_data();
    void theTextsScaleWithThePicture();
    void theHandleIsCentredAndTheYearRightAligned();
    void aClickBeforeTheFirstPaintHidesTheSplash();
    void aClickOnTheLinkOpensItAndKeepsTheSplash();
};

void SplashScreenTest::theTextsScaleWithThePicture_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<int>>("pixelSizes");
    QTest::addColumn<double>("linkBaseline");
    // The scale is min(1000/1024, 666/720) = 0.925, so 34 becomes 31.45 and then 31, while 46
    // becomes 42.55 and then 43. The baseline is 0.9 * 666 = 599.4.
    QTest::newRow("the resource image") << QSize(1000, 666) << QList<int>{85, 31, 43, 26, 22} << 599.4;
    QTest::newRow("reference size") << QSize(1024, 720) << QList<int>{92, 34, 46, 28, 24} << 648.0;
    // Only the width is halved: the fonts shrink by half, but the link's baseline follows the
    // height and stays at 0.9 * 720 = 648.
    QTest::newRow("half width") << QSize(512, 720) << QList<int>{46, 17, 23, 14, 12} << 648.0;
}

void SplashScreenTest::theTextsScaleWithThePicture()
{
    QFETCH(QSize, size);
    QFETCH(QList<int>, pixelSizes);
    QFETCH(double, linkBaseline);
    const auto texts = SplashScreen::layoutTexts(QRect(QPoint(0, 0), size), SplashScreen::fontFamily(),
                                                 QUrl(QStringLiteral("https://example.org")), 2026);
    QCOMPARE(texts.size(), 5);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(texts[i].font.pixelSize(), pixelSizes[i]);
        QVERIFY(texts[i].font.italic());
    }
    // QCOMPARE allows doubles a tiny relative difference, so rounding in the products does no
    // harm.
    QCOMPARE(texts[3].baseline.y(), linkBaseline);
    QCOMPARE(texts[3].baseline.x(), 0.056 * size.width());
    QVERIFY(texts[3].font.underline());
    QCOMPARE(texts[3].font.weight(), QFont::Normal);
    QCOMPARE(texts[2].colour, QColor(140, 198, 62));
    QCOMPARE(texts[2].text, QStringLiteral("Stowbox"));
}

void SplashScreenTest::theHandleIsCentredAndTheYearRightAligned()
{
    const auto texts = SplashScreen::layoutTexts(QRect(0, 0, 1024, 720), SplashScreen::fontFamily(),
                                                 QUrl(QStringLiteral("https://example.org")), 2031);
    const double handleAdvance = QFontMetrics(texts[0].font).horizontalAdvance(texts[0].text);
    // The handle's middle lies at 0.675 * 1024 = 691.2, whatever width the font gives it.
    QCOMPARE(texts[0].baseline.x() + handleAdvance / 2, 691.2);
    QCOMPARE(texts[4].text, QStringLiteral("2031"));
    const double yearAdvance = QFontMetrics(texts[4].font).horizontalAdvance(texts[4].text);
    QCOMPARE(texts[4].baseline.x() + yearAdvance, 0.95 * 1024);
    // The product name follows the tagline with a gap of 1.2 % of the width.
    const double taglineAdvance = QFontMetrics(texts[1].font).horizontalAdvance(texts[1].text);
    QCOMPARE(texts[2].baseline.x(), 0.44 * 1024 + taglineAdvance + 0.012 * 1024);
}

void SplashScreenTest::aClickBeforeTheFirstPaintHidesTheSplash()
{
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    SplashScreen splash(nullptr, picture(1000, 666));
    QVERIFY(splash.linkRect().isNull());
    // Where the link will be painted; nothing is painted yet, so the press is the base's.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(60, 590), QPointF(60, 590), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&splash, &press);
    QVERIFY(recorder.urls.isEmpty());
    QVERIFY(!splash.isVisible());
    // The handler table belongs to the whole process and the recorder to this function, so the
    // scheme is given back before the recorder goes.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

void SplashScreenTest::aClickOnTheLinkOpensItAndKeepsTheSplash()
{
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    // The address is a build setting and may have either scheme, so both lead to the recorder.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &recorder, "open");
    SplashScreen splash(nullptr, picture(1000, 666));
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    // Renders the widget at once, which runs drawContents and so sets the link's rectangle before
    // it is read.
    splash.grab();
    const QRect link = splash.linkRect();
    QVERIFY(!link.isNull());
    QCOMPARE(link.left(), qRound(0.056 * 1000));
    QTest::mouseClick(&splash, Qt::LeftButton, {}, link.center());
    QVERIFY(splash.isVisible());
    QCOMPARE(recorder.urls.size(), 1);
    QCOMPARE(recorder.urls.first(), splash.linkUrl());

    // 40 pixels past the link's right edge at the same height: the base class takes this press and
    // hides the splash, and the count of opened addresses stays at 1.
    QTest::mouseClick(&splash, Qt::LeftButton, {}, QPoint(link.right() + 40, link.center().y()));
    QVERIFY(!splash.isVisible());
    QCOMPARE(recorder.urls.size(), 1);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

QTEST_MAIN(SplashScreenTest)
#include "SplashScreen_test.moc"
