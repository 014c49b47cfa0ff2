#pragma once

// The About window: icon, product, versions, release date, copyright with the
// web site, description, the current version's release notes and the way to
// the licence agreement. Rule: its texts are built once, from build-time values
// and the program's own tables only.

#include <QDialog>
#include <QFont>
#include <QLocale>
#include <QString>

class InfoDialog : public QDialog
{
    Q_OBJECT

public:
    explicit InfoDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // The application version, with ".build" unless the build is "0" or empty.
    static QString versionText(const QString& version, const QString& build);
    // The date part of an ISO build stamp in the locale's long date format.
    static QString releaseDateText(const QString& buildStamp, const QLocale& locale);
    // One release-note line as the rich text of its label: two blanks, the arrowhead
    // U+2B9E in the bundled symbol face, a blank and the line.
    static QString releaseNoteText(const QString& line);
    // The copyright line with the product domain made a link to the web site.
    static QString copyrightText(const QString& line, const QString& linkColor);

private slots:
    void onLicenseAgreementShow();
};
