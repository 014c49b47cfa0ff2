// The settings singleton: load, save, defaults, window geometry and the name maps.
// Rule: a stored number that is negative reads as its default and one the field cannot hold
// reads as 0, so a hand-edited or damaged store never hands a size limit below zero or a
// wrapped-around value to the container store.
#include "core/AppSettings.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <limits>

AppSettings* appSettings = nullptr;
QMap<quint8, QString> CompressionNameMap;
QMap<AppSettings::DataSize, QString> SizeUnitNameMap;

namespace {

const QString organisationName = QStringLiteral("Stowbox");
const QString applicationName = QStringLiteral("Stowbox");
const QString mainGroupName = QStringLiteral("Main");
const QString parametersGroupName = QStringLiteral("StowboxParameters");

// Earlier builds wrote the media window's volume and mute through a native-format store,
// which here is a file of its own beside the settings file. Its keys are taken over once
// (a key the settings file already holds keeps its value) and the stray file goes.
void moveStrayValues(QSettings& settings)
{
    QString strayFile;
    {
        QSettings stray(QSettings::NativeFormat, QSettings::UserScope, organisationName, applicationName);
        if (stray.format() == settings.format() && stray.fileName() == settings.fileName())
            return;
        const QStringList keys = stray.allKeys();
        if (keys.isEmpty())
            return;
        for (const QString& key : keys) {
            if (!settings.contains(key))
                settings.setValue(key, stray.value(key));
            stray.remove(key);
        }
        settings.sync();
        stray.sync();
        strayFile = stray.fileName();
    }
    if (QFileInfo(strayFile).isFile())
        QFile::remove(strayFile);
}

}  // namespace

void AppSettings::fillNameMaps()
{
    const char* const methods[] = {"NONE", "LZ4", "LZMA", "ZSTD", "GZIP", "BZIP2",
                                   "BROTLI", "LIZARD", "SNAPPY", "DEFLATE", "DENSITY"};
    for (quint8 code = 0; code < std::size(methods); ++code)
        CompressionNameMap.insert(code, QString::fromLatin1(methods[code]));

    SizeUnitNameMap.insert(AppSettings::DataSize::B, QObject::tr("B"));
    SizeUnitNameMap.insert(AppSettings::DataSize::Kb, QObject::tr("Kb"));
    SizeUnitNameMap.insert(AppSettings::DataSize::Mb, QObject::tr("Mb"));
    SizeUnitNameMap.insert(AppSettings::DataSize::Gb, QObject::tr("Gb"));
}

namespace {

template <typename Count>
Count storedCount(const QSettings& settings, const QString& key, Count fallback)
{
    const QVariant stored = settings.value(key, QVariant::fromValue<qlonglong>(qlonglong(fallback)));
    bool converted = false;
    const qlonglong number = stored.toLongLong(&converted);
    if (!converted)
        return 0;
    if (number < 0)
        return fallback;
    if (quint64(number) > quint64(std::numeric_limits<Count>::max()))
        return 0;
    return Count(number);
}

}  // namespace

void AppSettings::Parameters::resetToDefault()
{
    maxCache = defaultMaxCache;
    maxBox = defaultMaxBox;
    minFrame = defaultMinFrame;
    maxFrame = defaultMaxFrame;
    optimize = true;
    defaultMthCmp = QStringLiteral("NONE");
    defaultSplitSize = defaultSplitSizeBytes;
}

AppSettings::AppSettings()
{
    appSettings = this;
    fillNameMaps();
    settings = new QSettings(QSettings::IniFormat, QSettings::UserScope, organisationName, applicationName);
    main = new Main{QString(), QLocale(), QString()};
    parameters = new Parameters;
    moveStrayValues(*settings);
    load();
}

AppSettings::~AppSettings()
{
    save();
    delete settings;
    delete main;
    delete parameters;
    if (appSettings == this)
        appSettings = nullptr;
}

AppSettings::Main& AppSettings::mainGroup()
{
    return *main;
}

AppSettings::Parameters& AppSettings::parametersGroup()
{
    return *parameters;
}

void AppSettings::load()
{
    settings->beginGroup(mainGroupName);
    main->language = settings->value(QStringLiteral("language"), QString()).toString();
    main->theme = settings->value(QStringLiteral("theme"), QStringLiteral("system")).toString();
    settings->endGroup();

    Parameters& p = *parameters;
    settings->beginGroup(parametersGroupName);
    p.author = settings->value(QStringLiteral("author"), QString()).toString();
    p.contacts = settings->value(QStringLiteral("contacts"), QString()).toString();
    p.copyright = settings->value(QStringLiteral("copyright"), QString()).toString();
    p.description = settings->value(QStringLiteral("description"), QString()).toString();
    p.maxBox = storedCount<qint64>(*settings, QStringLiteral("maxBox"), Parameters::defaultMaxBox);
    p.maxCache = storedCount<quint32>(*settings, QStringLiteral("maxCache"), Parameters::defaultMaxCache);
    p.minFrame = storedCount<quint32>(*settings, QStringLiteral("minFrame"), Parameters::defaultMinFrame);
    p.maxFrame = storedCount<quint32>(*settings, QStringLiteral("maxFrame"), Parameters::defaultMaxFrame);
    p.optimize = settings->value(QStringLiteral("optimize"), true).toBool();
    p.defaultMthCmp = settings->value(QStringLiteral("defaultMthCmp"), QStringLiteral("NONE")).toString();
    p.defaultSplitSize = storedCount<qint64>(*settings, QStringLiteral("defaultSplitSize"),
                                             Parameters::defaultSplitSizeBytes);
    p.showDangerousMsg = settings->value(QStringLiteral("showDangerousMsg"), true).toBool();
    p.isFirstStart = settings->value(QStringLiteral("isFirstStart"), true).toBool();
    settings->endGroup();
}

QSettings::Status AppSettings::save()
{
    settings->beginGroup(mainGroupName);
    settings->setValue(QStringLiteral("language"), main->language);
    settings->setValue(QStringLiteral("theme"), main->theme.isEmpty() ? QStringLiteral("system") : main->theme);
    settings->endGroup();

    const Parameters& p = *parameters;
    settings->beginGroup(parametersGroupName);
    settings->setValue(QStringLiteral("author"), p.author);
    settings->setValue(QStringLiteral("contacts"), p.contacts);
    settings->setValue(QStringLiteral("copyright"), p.copyright);
    settings->setValue(QStringLiteral("description"), p.description);
    settings->setValue(QStringLiteral("maxBox"), QVariant::fromValue<qlonglong>(p.maxBox));
    settings->setValue(QStringLiteral("maxCache"), QVariant::fromValue<uint>(p.maxCache));
    settings->setValue(QStringLiteral("minFrame"), QVariant::fromValue<uint>(p.minFrame));
    settings->setValue(QStringLiteral("maxFrame"), QVariant::fromValue<uint>(p.maxFrame));
    settings->setValue(QStringLiteral("optimize"), p.optimize);
    settings->setValue(QStringLiteral("defaultMthCmp"), p.defaultMthCmp);
    settings->setValue(QStringLiteral("defaultSplitSize"), QVariant::fromValue<qlonglong>(p.defaultSplitSize));
    settings->setValue(QStringLiteral("showDangerousMsg"), p.showDangerousMsg);
    settings->setValue(QStringLiteral("isFirstStart"), p.isFirstStart);
    settings->endGroup();

    settings->sync();
    return settings->status();
}

namespace {

// The saved place is the frame's (QWidget::pos). A window built already but not
// yet framed by the window manager takes a plain move as the place of its client
// area, so it would open a title bar higher each time; its native window is told
// the place is the frame's.
void moveFrame(QWidget* window, const QPoint& place)
{
    window->move(place);
    if (QWindow* native = window->windowHandle())
        native->setFramePosition(place);
}

}  // namespace

void AppSettings::restoreGeometry(QWidget* window)
{
    if (!window)
        return;
    settings->beginGroup(QString::fromLatin1(window->metaObject()->className()));
    const QPoint position = settings->value(QStringLiteral("position"), QPoint(0, 0)).toPoint();
    const QSize size = settings->value(QStringLiteral("size"), QSize()).toSize();
    settings->endGroup();

    if (size.width() >= 0 && size.height() >= 0)
        window->resize(size);
    // (0, 0) is also what a missing key reads as: such a window keeps the place it has.
    if (position == QPoint(0, 0))
        return;

    QRect screensArea;
    for (const QScreen* screen : QGuiApplication::screens())
        screensArea |= screen->availableGeometry();
    if (screensArea.isEmpty()) {
        moveFrame(window, position);
        return;
    }
    // Clamp inside the screens when the window fits; when it does not, its left or top
    // edge (where the title bar and the first controls are) stays reachable.
    const int x = std::max(screensArea.left(),
                           std::min(position.x(), std::max(screensArea.left(),
                                                           screensArea.right() - window->width() + 1)));
    const int y = std::max(screensArea.top(),
                           std::min(position.y(), std::max(screensArea.top(),
                                                           screensArea.bottom() - window->height() + 1)));
    moveFrame(window, QPoint(x, y));
}

void AppSettings::saveGeometry(QWidget* window)
{
    if (!window)
        return;
    settings->beginGroup(QString::fromLatin1(window->metaObject()->className()));
    settings->setValue(QStringLiteral("position"), window->pos());
    settings->setValue(QStringLiteral("size"), window->geometry().size());
    settings->endGroup();
    settings->sync();
}

QVariant AppSettings::value(const QString& key, const QVariant& fallback) const
{
    return settings->value(key, fallback);
}

void AppSettings::setValue(const QString& key, const QVariant& value)
{
    settings->setValue(key, value);
    settings->sync();
}
