// The start picture between program start and the main window: texts painted over
// the image at positions proportional to its size, and a web address that is a link.
// The link rectangle is where the address was last painted; null until the first paint.
#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QSplashScreen>
#include <QUrl>

class SplashScreen : public QSplashScreen
{
    Q_OBJECT
public:
    // One painted text: what, in which font and colour, with its baseline's start.
    struct Text
    {
        QString text;
        QFont font;
        QColor colour;
        QPointF baseline;
    };

    SplashScreen(QScreen* screen, const QPixmap& pixmap);
    ~SplashScreen() override;

    QUrl linkUrl() const { return _linkUrl; }
    QRect linkRect() const { return _linkRect; }

    // The five texts for a widget rectangle, in painting order; the fourth is the link.
    static QList<Text> layoutTexts(const QRect& rect, const QString& family, const QUrl& link,
                                   int year);
    static double scaleFactor(const QSize& size);
    static QString fontFamily();

protected:
    void drawContents(QPainter* painter) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QUrl _linkUrl;
    QRect _linkRect;
};
