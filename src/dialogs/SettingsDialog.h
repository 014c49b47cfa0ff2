#pragma once

// The editor of the settings group "StowboxParameters": default author details
// of new containers and the container parameters. Ok writes every field and
// saves; "Default" resets the parameters in memory at once. Rule: a default
// part size below 1 MiB is never written; the form stays open instead.

#include <QDialog>

class DataSizeSpinBoxLayout;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QTextEdit;

class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SettingsDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

private slots:
    void accept() override;
    void resetToDefault();

private:
    void onTabChanged(int index);
    QWidget* createAuthorPage();
    QWidget* createParametersPage();

    QLineEdit* _authorEdit = nullptr;
    QTextEdit* _contactsEdit = nullptr;
    QLineEdit* _copyrightEdit = nullptr;
    QTextEdit* _descriptionEdit = nullptr;
    QCheckBox* _optimizeBox = nullptr;
    QComboBox* _methodCombo = nullptr;
    DataSizeSpinBoxLayout* _maxBoxRow = nullptr;
    DataSizeSpinBoxLayout* _minFrameRow = nullptr;
    DataSizeSpinBoxLayout* _maxFrameRow = nullptr;
    DataSizeSpinBoxLayout* _maxCacheRow = nullptr;
    DataSizeSpinBoxLayout* _splitRow = nullptr;
    bool _warningShown = false;
};
