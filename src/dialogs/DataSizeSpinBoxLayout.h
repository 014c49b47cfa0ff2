#pragma once

// One settings row for a byte count: a label, a whole number and its unit
// (B, Kb, Mb, Gb). Rule: a count is shown by dropping whole 1024s, so the row
// gives back what it shows; the one exception is a count too large to show
// (above 1024 Gb), which is given back unchanged until the user edits the row.

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

class DataSizeSpinBoxLayout : public QHBoxLayout
{
    Q_OBJECT

public:
    // A 32-bit count: the Gb unit holds at most 3, which stays within 32 bits.
    DataSizeSpinBoxLayout(quint32 bytes, const QString& label);
    DataSizeSpinBoxLayout(quint64 bytes, const QString& label);

    quint64 value() const;
    void setValue(quint64 bytes);
    void setPalette(const QPalette& palette);

    QLabel* label() { return &_label; }
    QSpinBox* spinBox() { return &_spin; }
    QComboBox* unitBox() { return &_unitCombo; }

private:
    DataSizeSpinBoxLayout(const QString& label);
    void show();

    QLabel _label;
    QSpinBox _spin;
    QComboBox _unitCombo;
    quint64 _value = 0;
    // Set while the row shows a count it cannot hold; cleared by any edit.
    bool _keepsStored = false;
    bool _showing = false;
};
