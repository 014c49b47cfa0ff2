// How boxes and small dialogs show what they are given: texts from outside as
// written, lines as already broken, titles whole. Rule: a message box's informative
// label guesses its format from the text and does not follow the box's own format,
// so it is set on the label itself.

#include "core/UiBoxes.h"

#include "core/UiHelpers.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QWidget>

#include <algorithm>

namespace {

QLabel* informativeLabel(QMessageBox& box)
{
    return box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
}

} // namespace

void setPlainTexts(QMessageBox& box, const QString& text, const QString& informative)
{
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    if (!informative.isEmpty())
        setPlainInformativeText(box, informative);
}

void setPlainInformativeText(QMessageBox& box, const QString& informative)
{
    box.setInformativeText(informative);
    if (QLabel* label = informativeLabel(box))
        label->setTextFormat(Qt::PlainText);
    else
        box.setInformativeText(Qt::convertFromPlainText(informative));
}

QString boxName(const QString& name)
{
    // A name is one word to the box's label, which cannot wrap it: one wider than
    // the box's usual text width makes the box as wide as the screen allows and
    // then cuts the name's end off. Forty average characters leave the sentence
    // around the name room on the box's line.
    const QFontMetrics metrics(QApplication::font("QMessageBox"));
    return metrics.elidedText(visibleName(name), Qt::ElideMiddle, 40 * metrics.averageCharWidth());
}

void keepTextLines(QMessageBox& box)
{
    // The box sizes itself from its main text and wraps the informative one into
    // that width; a label that does not wrap makes the box as wide as its lines.
    if (QLabel* label = informativeLabel(box))
        label->setWordWrap(false);
}

int titleBarWidth(const QString& title)
{
    // The window manager draws the title in a face of its own, mostly a bold one
    // of about the application's size, beside the window icon and three buttons.
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(title) + 8 * metrics.height();
}

void fitWidthToTitle(QWidget* window)
{
    const int wanted = titleBarWidth(window->windowTitle());
    if (window->minimumWidth() == window->maximumWidth()) {
        if (window->minimumWidth() < wanted)
            window->setFixedWidth(wanted);
        return;
    }
    if (window->minimumWidth() < wanted)
        window->setMinimumWidth(std::max(wanted, window->minimumSizeHint().width()));
}
