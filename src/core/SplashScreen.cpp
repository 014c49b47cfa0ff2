// Paints the splash texts and opens the web address on a click inside it. The web
// address and the tagline come from the build configuration, never from user data.
// A click inside the link keeps the splash; anywhere else the toolkit hides it.
#include "core/SplashScreen.h"

#include <QDate>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#ifndef STOWBOX_WEB_ADDRESS
// Lays out five texts as fractions of the widget's size, paints them over the picture and makes
// one of them clickable. layoutTexts does the arithmetic without a widget, and drawContents calls
// it afresh at each paint with the current rectangle and year. Painting also records where the
// link landed, and both mouse handlers test against that record. Before a paint the record
// contains no point, so a press goes on to the base class.
#define STOWBOX_WEB_ADDRESS "https://stowbox.org"
#endif
#ifndef STOWBOX_TAGLINE
#define STOWBOX_TAGLINE "Pack it, keep it:"
#endif

namespace {

QFont splashFont(const QString& family, double scale, int size, int weight, bool underline)
{
    QFont font(family);
    // Sizes are given for a 1024 by 720 picture: at scale 0.925, 92 becomes 85.1 and is rounded to
    // 85 pixels.
    font.setPixelSize(qRound(size * scale));
    font.setWeight(QFont::Weight(weight));
    font.setItalic(true);
    font.setUnderline(underline);
    return font;
}

double advance(const QFont& font, const QString& text)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

} // namespace

SplashScreen::SplashScreen(QScreen* screen, const QPixmap& pixmap)
    : QSplashScreen(screen, pixmap)
    , _linkUrl(QUrl(QStringLiteral(STOWBOX_WEB_ADDRESS), QUrl::TolerantMode))
{
    setMouseTracking(true);
}

SplashScreen::~SplashScreen() = default;

QString SplashScreen::fontFamily()
{
    // One family for the whole process, decided at the first paint.
    static const QString family = [] {
        // A font that fails to load gives the id -1, which has no families, so the fixed name
        // below is used. The first call needs a running application object, as the font database
        // does.
        const int boldOblique =
            QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/DejaVuSans-BoldOblique.ttf"));
        // Only registered, so that the link's weight of 400 finds a face of its own; the family
        // name is taken from the bold one.
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/DejaVuSans-Oblique.ttf"));
        const QStringList families = QFontDatabase::applicationFontFamilies(boldOblique);
        return families.isEmpty() ? QStringLiteral("DejaVu Sans") : families.first();
    }();
    return family;
}

double SplashScreen::scaleFactor(const QSize& size)
{
    // The smaller ratio wins, so the texts fit the tighter side: 512 by 720 gives min(0.5, 1.0) =
    // 0.5.
    return qMin(size.width() / 1024.0, size.height() / 720.0);
}

QList<SplashScreen::Text> SplashScreen::layoutTexts(const QRect& rect, const QString& family,
                                                    const QUrl& link, int year)
{
    const double w = rect.width();
    const double h = rect.height();
    const double scale = scaleFactor(rect.size());
    const QColor black(Qt::black);
    const QColor green(140, 198, 62);

    QList<Text> texts;
    const QString handle = QStringLiteral("ORVIK");
    const QFont handleFont = splashFont(family, scale, 92, 700, false);
    texts.append({handle, handleFont, black,
                  QPointF(0.675 * w - advance(handleFont, handle) / 2, 0.285 * h)});

    const QString tagline = QStringLiteral(STOWBOX_TAGLINE);
    const QFont taglineFont = splashFont(family, scale, 34, 700, false);
    texts.append({tagline, taglineFont, black, QPointF(0.44 * w, 0.43 * h)});

    const QFont nameFont = splashFont(family, scale, 46, 700, false);
    // Starts where the tagline ends plus 1.2 % of the width, on the same baseline, so a longer
    // tagline pushes the name to the right.
    texts.append({QStringLiteral("Stowbox"), nameFont, green,
                  QPointF(0.44 * w + advance(taglineFont, tagline) + 0.012 * w, 0.43 * h)});

    const QFont linkFont = splashFont(family, scale, 28, 400, true);
    texts.append({link.toString(), linkFont, black, QPointF(0.056 * w, 0.9 * h)});

    const QString yearText = QString::number(year);
    const QFont yearFont = splashFont(family, scale, 24, 700, false);
    // The text's own width is taken off, so the year ends at 95 % of the width whatever its
    // digits.
    texts.append({yearText, yearFont, black,
                  QPointF(0.95 * w - advance(yearFont, yearText), 0.94 * h)});
    return texts;
}

void SplashScreen::drawContents(QPainter* painter)
{
    painter->setRenderHint(QPainter::TextAntialiasing);
    const QList<Text> texts =
        layoutTexts(rect(), fontFamily(), _linkUrl, QDate::currentDate().year());
    // A default colour is invalid and differs even from black, so the first text always sets the
    // pen.
    QColor pen;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const Text& text = texts[i];
        painter->setFont(text.font);
        if (pen != text.colour) {
            pen = text.colour;
            painter->setPen(pen);
        }
        painter->drawText(text.baseline, text.text);
        // Index 3 is the link's place in layoutTexts; a change of order there must be made here
        // too.
        if (i == 3) {
            const QFontMetrics metrics(text.font);
            // The text is placed by its baseline, so the top of the rectangle lies one ascent
            // higher.
            _linkRect = QRect(qRound(text.baseline.x()),
                              qRound(text.baseline.y() - metrics.ascent()),
                              metrics.horizontalAdvance(text.text),
                              metrics.ascent() + metrics.descent());
        }
    }
}

void SplashScreen::mouseMoveEvent(QMouseEvent* event)
{
    const bool overLink = _linkRect.contains(event->position().toPoint());
    setCursor(overLink ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QSplashScreen::mouseMoveEvent(event);
}

void SplashScreen::mousePressEvent(QMouseEvent* event)
{
    if (_linkRect.contains(event->position().toPoint())) {
        QDesktopServices::openUrl(_linkUrl);
        return;
    }
    QSplashScreen::mousePressEvent(event);
}
