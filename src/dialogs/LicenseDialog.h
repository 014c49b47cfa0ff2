// The licence agreement shown on the first start: accept or decline.
// Declining ends the start; nothing of the program is made then.
#pragma once

#include <QDialog>

class LicenseDialog : public QDialog
{
    Q_OBJECT
public:
    explicit LicenseDialog(int mode = 0, QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~LicenseDialog() override;

    // The chosen language code; without a language list, that of the current locale.
    QString language() const;
};
