// The buffer row of the progress window: the last frame read or written against the
// largest seen so far. Rule: the bar's int range never overflows; counts of 2^31 and
// more are shifted down together with the maximum.
#include "window/ProgressBarDialog.h"

#include "core/AppSettings.h"
#include "core/UiHelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>

namespace {

// Bits to shift so that the maximum fits the bar's range.
int barShift(uint64_t maximum)
{
    int shift = 0;
    while ((maximum >> shift) > uint64_t(INT32_MAX))
        ++shift;
    return shift;
}

} // namespace

void ProgressBarDialog::onBuffersChanges(orvik::Pyxa::event_t event, uint64_t bytes)
{
    if (event != orvik::Pyxa::READ && event != orvik::Pyxa::WRITE)
        return;
    if (bytes != 0)
        _bufferBar->show();
    while (QLayoutItem* item = _bufferRow->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (_bufferMaximum < bytes)
        _bufferMaximum = bytes;
    const int shift = barShift(_bufferMaximum);
    _bufferBar->setRange(0, int(_bufferMaximum >> shift));
    _bufferBar->setValue(int(bytes >> shift));
    _bufferBar->repaint();

    const QString direction = event == orvik::Pyxa::READ ? tr("read") : tr("write");
    QLabel* left = makeLabel(this);
    left->setText(tr("Buffer: %1 %2").arg(direction, formatSize(bytes)));
    QLabel* right = makeLabel(this);
    right->setText(tr("Max: %1").arg(formatSize(_bufferMaximum)));
    _bufferRow->addWidget(left);
    _bufferRow->addStretch();
    _bufferRow->addWidget(right);
}
