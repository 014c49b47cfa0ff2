// The byte-count row: display by whole 1024s, read back as value x 1024^unit,
// the Gb limit of 32-bit rows. Rule: only the user's edits clear the stored
// count of a row that could not show it; the row's own display never does.
#include "dialogs/DataSizeSpinBoxLayout.h"

#include "core/AppSettings.h"

#include <cmath>

namespace {

// Shows a byte count as a number with a unit and turns the two back into bytes. setValue stores
// the count and calls show, which picks the unit and fills both boxes; value recomputes the bytes
// from the boxes, or returns the stored count while _keepsStored is set. Filling the boxes fires
// the same change signals as an edit, so _showing is raised meanwhile to tell the two apart.
constexpr int largestUnit = int(AppSettings::DataSize::Gb);

}  // namespace

DataSizeSpinBoxLayout::DataSizeSpinBoxLayout(const QString& label)
{
    _label.setText(label);
    _spin.setRange(0, 1024);
    const QString base = AppSettings::baseColor().name();
    _spin.setStyleSheet(QStringLiteral("QSpinBox { background-color: %1; border-width: 0; border-color: %1}").arg(base));
    addWidget(&_label, 5);
    addWidget(&_spin, 1);
    addWidget(&_unitCombo, 1);
    auto edited = [this]() {
        if (!_showing)
            _keepsStored = false;
    };
    connect(&_spin, &QSpinBox::valueChanged, this, edited);
    connect(&_unitCombo, &QComboBox::currentIndexChanged, this, edited);
}

DataSizeSpinBoxLayout::DataSizeSpinBoxLayout(quint32 bytes, const QString& label) : DataSizeSpinBoxLayout(label)
{
    // Connected before setValue so that the first display already sets the range. At 4 Gb the
    // count would be 4294967296, one more than a quint32 can hold.
    connect(&_unitCombo, &QComboBox::currentIndexChanged, this, [this]() {
        _spin.setRange(0, _unitCombo.currentData(Qt::UserRole).toInt() == largestUnit ? 3 : 1024);
    });
    setValue(bytes);
}

DataSizeSpinBoxLayout::DataSizeSpinBoxLayout(quint64 bytes, const QString& label) : DataSizeSpinBoxLayout(label)
{
    setValue(bytes);
}

void DataSizeSpinBoxLayout::setValue(quint64 bytes)
{
    _value = bytes;
    show();
}

void DataSizeSpinBoxLayout::show()
{
    _showing = true;
    _unitCombo.clear();
    quint64 shown = _value;
    int unit = 0;
    // Exactly 1024 stays in the smaller unit, as the number box reaches 1024. A count of 1536
    // becomes 1 Kb, so value then returns 1024.
    while (shown > 1024) {
        shown >>= 10;
        ++unit;
    }
    // A count of 2048 Gb ends one unit past the last; the row displays 1024 Gb while value still
    // returns the full count.
    _keepsStored = unit > largestUnit;
    if (_keepsStored) {
        shown = 1024;
        unit = largestUnit;
    }
    for (auto name = SizeUnitNameMap.cbegin(); name != SizeUnitNameMap.cend(); ++name)
        _unitCombo.addItem(name.value(), int(name.key()));
    _unitCombo.setCurrentText(SizeUnitNameMap.value(AppSettings::DataSize(unit)));
    _spin.setValue(int(shown));
    _showing = false;
}

quint64 DataSizeSpinBoxLayout::value() const
{
    if (_keepsStored)
        return _value;
    const int unit = _unitCombo.currentData(Qt::UserRole).toInt();
    // The largest product, 1024 x 1024^3 = 2^40, is exact in a double, so nothing is lost to
    // rounding.
    return quint64(double(_spin.value()) * std::pow(1024.0, unit));
}

void DataSizeSpinBoxLayout::setPalette(const QPalette& palette)
{
    _label.setPalette(palette);
    _spin.setPalette(palette);
    _unitCombo.setPalette(palette);
}
