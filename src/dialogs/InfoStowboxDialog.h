#pragma once

// The properties of the opened container: who and what wrote it, when, its
// flags and its author details. Rule: the record comes from a file that may be
// from anywhere, so its strings are shown as plain text and its description
// only in a browser that loads and opens nothing.

#include <QDialog>

class InfoStowboxDialog : public QDialog
{
    Q_OBJECT

public:
    explicit InfoStowboxDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // "%1 %2": the long date and the short time of msecs in the locale.
    static QString timeText(quint64 msecs, const QLocale& locale);
};
