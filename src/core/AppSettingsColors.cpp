// The theme colours every widget shares, and the darkness rule they all follow.
// Rule: darkness is read from the application palette at the moment of each call, never
// cached, so a colour asked for right after a theme switch already belongs to the new theme.
#include "core/AppSettings.h"

#include <QGuiApplication>
#include <QPalette>

bool isDarkPalette()
{
    const QPalette palette = QGuiApplication::palette();
    return palette.color(palette.currentColorGroup(), QPalette::Base).lightness() < 128;
}

namespace {

QColor paletteColor(QPalette::ColorRole role)
{
    const QPalette palette = QGuiApplication::palette();
    return palette.color(palette.currentColorGroup(), role);
}

}  // namespace

QColor AppSettings::backgroundColor(int row)
{
    const bool alternate = row % 2 != 0;
    if (isDarkPalette())
        return QColor(alternate ? "#222222" : "#171717");
    return QColor(alternate ? "#f5f5f5" : "#ffffff");
}

QColor AppSettings::baseColor()
{
    return isDarkPalette() ? QColor("#252525") : paletteColor(QPalette::Base);
}

QColor AppSettings::frameColor()
{
    return isDarkPalette() ? QColor(Qt::darkGray) : QColor("#6F6F6F");
}

QColor AppSettings::secondaryTextColor()
{
    return isDarkPalette() ? QColor(Qt::gray) : QColor("#6F6F6F");
}

QColor AppSettings::mutedColor()
{
    return isDarkPalette() ? QColor(Qt::darkGray) : QColor(Qt::gray);
}

QColor AppSettings::textColor()
{
    return paletteColor(QPalette::WindowText);
}

QColor AppSettings::infoColor()
{
    return QColor("#2196F3");
}

QColor AppSettings::successColor()
{
    return QColor("#8da622");
}

QColor AppSettings::warningColor()
{
    return QColor("#FBC02D");
}

QColor AppSettings::errorColor()
{
    return QColor("#FF2222");
}
