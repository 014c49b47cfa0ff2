// A drop target of another program for the drag-out test: a window that accepts
// "text/uri-list" and reports on standard output what it was offered and given.
// Usage: stowbox_droptarget X Y MODE; MODE "uris" asks for the file list twice,
// "plain" asks for "text/plain" only. One line per event, flushed at once.
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <cstdio>

namespace {

void say(const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

class Target : public QWidget
{
public:
    explicit Target(QString mode)
        : _mode(std::move(mode))
    {
        setAcceptDrops(true);
        setWindowTitle(QStringLiteral("drop target"));
    }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override
    {
        say(QStringLiteral("enter %1").arg(event->mimeData()->formats().join(QLatin1Char(','))));
        event->acceptProposedAction();
    }
    void dragMoveEvent(QDragMoveEvent* event) override
    {
        event->acceptProposedAction();
        say(QStringLiteral("move %1").arg(++_moves));
    }
    void dropEvent(QDropEvent* event) override
    {
        const QMimeData* data = event->mimeData();
        if (_mode == QLatin1String("plain")) {
            say(QStringLiteral("plain %1").arg(QString::fromUtf8(data->data(QStringLiteral("text/plain")))));
        } else {
            for (int round = 1; round <= 2; ++round) {
                QStringList parts;
                for (const QUrl& url : data->urls()) {
                    QFile file(url.toLocalFile());
                    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
                    parts.append(QStringLiteral("%1|%2|%3")
                                     .arg(url.toString(), QFile::exists(url.toLocalFile()) ? "1" : "0")
                                     .arg(bytes.size()));
                }
                say(QStringLiteral("uris%1 %2").arg(round).arg(parts.join(QLatin1Char(' '))));
            }
        }
        event->acceptProposedAction();
        say(QStringLiteral("dropped"));
    }

private:
    QString _mode;
    int _moves = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    Target target(args.value(3, QStringLiteral("uris")));
    target.setGeometry(args.value(1).toInt(), args.value(2).toInt(), 300, 300);
    target.show();
    QMetaObject::invokeMethod(
        &target, [&] { say(QStringLiteral("ready")); }, Qt::QueuedConnection);
    return app.exec();
}
