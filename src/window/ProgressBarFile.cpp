// The progress window's two texts that come from the task: the current file, shortened
// at the system's separator until it fits its label (a name too long by itself is
// elided in the middle), and the remaining time with its unit words translated.
// Rule: one path marker at most, and the first part always stays.
#include "window/ProgressBarDialog.h"

#include "core/UiHelpers.h"
#include "platform/Paths.h"

#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QRegularExpression>

namespace {

// Each entry followed by the separator.
QString joinedWithSeparators(const QStringList& entries, QChar separator)
{
    QString text;
    for (const QString& entry : entries)
        text += entry + separator;
    return text;
}

} // namespace

void ProgressBarDialog::setCurrentFile(const QString& text)
{
    if (text == _currentFile)
        return;
    _currentFile = visibleName(text);
    if (text.isEmpty()) {
        _fileLabel->hide();
        return;
    }
    _fileLabel->show();
    const QFontMetrics metrics(_fileLabel->font());
    const QChar separator = platform::separator();
    int width = metrics.horizontalAdvance(_currentFile);
    QStringList parts = _currentFile.split(separator, Qt::KeepEmptyParts);
    bool shortened = false;
    while (_fileLabel->width() < width) {
        QStringList display;
        if (parts.size() < 3) {
            // The name itself is too long: it keeps its start and its end (the
            // extension), elided in the middle to the room beside the parts
            // before it.
            QStringList head = parts.mid(0, parts.size() - 1);
            if (shortened)
                head.append(QStringLiteral(" ... "));
            const QString before = joinedWithSeparators(head, separator);
            const int room = _fileLabel->width() - metrics.horizontalAdvance(before);
            _currentFile = before + metrics.elidedText(parts.last(), Qt::ElideMiddle, qMax(room, 0));
            break;
        } else {
            const qsizetype middle = parts.size() / 2;
            parts.removeAt(middle);
            display = parts;
            display.insert(middle, QStringLiteral(" ... "));
            shortened = true;
        }
        _currentFile = joinedWithSeparators(display, separator);
        width = metrics.horizontalAdvance(_currentFile);
    }
    if (_currentFile.endsWith(separator))
        _currentFile.chop(1);
    _fileLabel->setText(_currentFile);
}

void ProgressBarDialog::setRemainingTime(const QString& text)
{
    // One pass over whole words: a translation that holds an English unit word
    // ("secondes" holds "second") is never translated a second time.
    static const QRegularExpression units(
        QStringLiteral("\\b(seconds|minutes|days|hours|months|years|second|minute|hour|day|month|year)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    const QHash<QString, QString> translated = {
        {QStringLiteral("seconds"), tr("seconds")}, {QStringLiteral("minutes"), tr("minutes")},
        {QStringLiteral("days"), tr("days")},       {QStringLiteral("hours"), tr("hours")},
        {QStringLiteral("months"), tr("months")},   {QStringLiteral("years"), tr("years")},
        {QStringLiteral("second"), tr("second")},   {QStringLiteral("minute"), tr("minute")},
        {QStringLiteral("hour"), tr("hour")},       {QStringLiteral("day"), tr("day")},
        {QStringLiteral("month"), tr("month")},     {QStringLiteral("year"), tr("year")},
    };
    QString result;
    qsizetype from = 0;
    for (auto it = units.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += text.mid(from, match.capturedStart() - from);
        result += translated.value(match.captured().toLower());
        from = match.capturedEnd();
    }
    result += text.mid(from);
    _remainingTime = result;
    _timeLabel->setText(_remainingTime);
}
