// Rich text elided on the right to a pixel width: the plain text is elided by
// the font metrics, then the html is copied tag by tag up to the cut. Tags are
// always kept, so bold or colour spans stay balanced. The result is rich text:
// text taken from the plain form is escaped, or a name holding "&lt;" would
// come back as markup. Entities count as the one character they show.

#include <QRegularExpression>
#include <QTextDocument>

#include "core/UiHelpers.h"

namespace {

const QChar ellipsis(0x2026);

// Length of an entity ("&amp;", "&#38;") at position at of text, 0 when none starts there.
qsizetype entityLength(QStringView text, qsizetype at) {
    if (text[at] != QLatin1Char('&')) return 0;
    qsizetype end = at + 1;
    if (end < text.size() && text[end] == QLatin1Char('#')) ++end;
    const qsizetype first = end;
    while (end < text.size() && end - at < 32 && text[end].isLetterOrNumber() && text[end].unicode() < 128) ++end;
    if (end == first || end >= text.size() || text[end] != QLatin1Char(';')) return 0;
    return end + 1 - at;
}

// Position in run after its first count shown characters.
qsizetype positionAfter(QStringView run, qsizetype count) {
    qsizetype at = 0;
    while (at < run.size() && count > 0) {
        const qsizetype entity = entityLength(run, at);
        at += entity > 0 ? entity : 1;
        --count;
    }
    return at;
}

// Number of characters run shows.
qsizetype shownLength(QStringView run) {
    qsizetype shown = 0;
    for (qsizetype at = 0; at < run.size(); ++shown) {
        const qsizetype entity = entityLength(run, at);
        at += entity > 0 ? entity : 1;
    }
    return shown;
}

// The part of a run from the resume point on (rule "b"): nothing before it.
void copyFromResume(QString& out, QStringView run, qsizetype shown, qsizetype walked, qsizetype resume) {
    if (walked >= resume)
        out += run;
    else if (resume < walked + shown)
        out += run.mid(positionAfter(run, resume - walked));
}

}  // namespace

QString elideHtml(const QFontMetrics& metrics, int width, const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    const QString plain = document.toPlainText();
    const QString elided = metrics.elidedText(plain, Qt::ElideRight, width);
    if (html == plain) return elided.toHtmlEscaped();
    if (elided == plain) return html;
    const qsizetype cut = elided.indexOf(ellipsis);
    if (cut < 0) return elided.toHtmlEscaped();
    const qsizetype resume = plain.size() + cut - elided.size() + 1;

    static const QRegularExpression tagPattern(QStringLiteral("<[^<>]+>"));
    QRegularExpressionMatchIterator tags = tagPattern.globalMatch(html);
    if (!tags.hasNext()) return elided.toHtmlEscaped();

    QString out;
    qsizetype walked = 0;  // characters shown by the runs copied or passed so far
    qsizetype end = 0;     // end of the previous tag in html
    while (tags.hasNext()) {
        const QRegularExpressionMatch tag = tags.next();
        const QStringView run = QStringView(html).mid(end, tag.capturedStart() - end);
        const qsizetype shown = shownLength(run);
        if (walked < cut) {
            if (walked + shown < cut) {
                out += run;
            } else {
                out += run.left(positionAfter(run, cut - walked));
                out += ellipsis;
            }
        }
        copyFromResume(out, run, shown, walked, resume);
        out += tag.capturedView();
        walked += shown;
        end = tag.capturedEnd();
    }
    const QStringView tail = QStringView(html).mid(end);
    if (walked < cut)
        out += elided.mid(walked).toHtmlEscaped();
    else
        copyFromResume(out, tail, shownLength(tail), walked, resume);
    return out;
}
