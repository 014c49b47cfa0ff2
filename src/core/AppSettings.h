// The settings singleton: the user's preferences in two in-memory groups, read from and
// written to the user-scope settings store, window geometry per window class, the theme
// colours every widget shares, and the filling of the compression and size-unit name maps.
// Rule: every reader goes through the global `appSettings` and its live groups; only
// AppSettings::save writes the groups' keys, always all fifteen at once. Every other key of
// the program (window geometry, the previews' own keys) goes through this one store too.
#pragma once

#include <QColor>
#include <QLocale>
#include <QMap>
#include <QMetaType>
#include <QSettings>
#include <QString>
#include <QVariant>

class QWidget;

class AppSettings
{
public:
    // Unit of a byte count in the size spin boxes; key of SizeUnitNameMap.
    enum class DataSize : quint8 { B = 0, Kb = 1, Mb = 2, Gb = 3 };

    // Group "Main".
    struct Main
    {
        QString language;   // a language code; empty: the system locale decides
        QLocale locale;     // the interface language's locale; never stored
        QString theme;      // "light", "dark" or "system"
    };

    // Group "StowboxParameters".
    struct Parameters
    {
        static constexpr qint64 defaultMaxBox = 10737418240LL;   // 10 GiB
        static constexpr quint32 defaultMaxCache = 0;
        static constexpr quint32 defaultMinFrame = 1024;
        static constexpr quint32 defaultMaxFrame = 262144000;    // 250 MiB
        static constexpr qint64 defaultSplitSizeBytes = 0;

        QString author;
        QString contacts;
        QString copyright;
        QString description;
        qint64 maxBox = defaultMaxBox;
        quint32 maxCache = defaultMaxCache;
        quint32 minFrame = defaultMinFrame;
        quint32 maxFrame = defaultMaxFrame;
        bool optimize = true;
        QString defaultMthCmp = QStringLiteral("NONE");
        qint64 defaultSplitSize = defaultSplitSizeBytes;   // 0: no split
        bool showDangerousMsg = true;
        bool isFirstStart = true;

        // Limits and methods only: author details, the warning flag and the first-start
        // flag stay; nothing is saved.
        void resetToDefault();
    };

    AppSettings();
    ~AppSettings();
    AppSettings(const AppSettings&) = delete;
    AppSettings& operator=(const AppSettings&) = delete;

    Main& mainGroup();
    Parameters& parametersGroup();

    void load();
    QSettings::Status save();

    // Fills CompressionNameMap and SizeUnitNameMap; the unit names in the language installed
    // at the call, so a change of language calls it again.
    static void fillNameMaps();

    void restoreGeometry(QWidget* window);
    void saveGeometry(QWidget* window);

    // A key the preview windows keep for themselves ("Media/volume", ...), in the same store
    // as the groups; setValue writes it at once.
    QVariant value(const QString& key, const QVariant& fallback = QVariant()) const;
    void setValue(const QString& key, const QVariant& value);

    // Theme colours; "dark" is decided by isDarkPalette at the moment of the call.
    static QColor backgroundColor(int row);
    static QColor baseColor();
    static QColor frameColor();
    static QColor secondaryTextColor();
    static QColor mutedColor();
    static QColor textColor();
    static QColor infoColor();
    static QColor successColor();
    static QColor warningColor();
    static QColor errorColor();

private:
    QSettings* settings = nullptr;
    Main* main = nullptr;
    Parameters* parameters = nullptr;
};

Q_DECLARE_METATYPE(AppSettings::DataSize)

// Set by the AppSettings constructor; null before and after its life.
extern AppSettings* appSettings;

// Compression code (as stored in containers) to name; codes 11 and 12 have no entry.
extern QMap<quint8, QString> CompressionNameMap;
// Size unit to its translated name.
extern QMap<AppSettings::DataSize, QString> SizeUnitNameMap;

// The application palette is dark when its Base colour is darker than the middle.
bool isDarkPalette();
