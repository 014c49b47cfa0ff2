#pragma once

// A waiting window announcing the integrity check of the current container.
// Rule: its only button stays disabled; it closes by Esc or the title bar.

#include <QDialog>

class QDialogButtonBox;
class QLabel;

class DiagnosticDialog : public QDialog
{
    Q_OBJECT

public:
    // Always without a parent widget; the arguments exist for the type system.
    explicit DiagnosticDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

private:
    QLabel* _textLabel = nullptr;
    QDialogButtonBox* _buttonBox = nullptr;
};
