// The progress window's construction, value updates and busy animation, the cancel
// question and the statistics line. The current-file and remaining-time texts are in
// ProgressBarFile.cpp, the buffer row in ProgressBarBuffers.cpp.
// Rule: the window's size is fixed when it is built; nothing a task reports
// resizes it or moves its Cancel button.
#include "window/ProgressBarDialog.h"

#include "core/AppSettings.h"
#include "core/UiHelpers.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

#include <initializer_list>

ProgressBarDialog* liveProgressDialog = nullptr;

namespace {

// Centres a box over the window it asks about, kept on that window's screen. The
// toolkit would place a message box by the size it has before it is shown and by
// a window frame it guesses, and a window just framed by the window manager can
// report a frame of 1 x 1: that place can be far from the window, or clamped into
// the screen's corner. So the client areas are used, which the toolkit knows, and
// the window manager frames the box around the place asked for.
void placeOver(QWidget* box, const QWidget* window)
{
    QRect place(QPoint(0, 0), box->size());
    place.moveCenter(window->geometry().center());
    if (const QScreen* screen = window->screen()) {
        const QRect room = screen->availableGeometry();
        place.moveLeft(qBound(room.left(), place.left(), qMax(room.left(), room.right() + 1 - place.width())));
        place.moveTop(qBound(room.top(), place.top(), qMax(room.top(), room.bottom() + 1 - place.height())));
    }
    box->setGeometry(place);
}

} // namespace

ProgressBarDialog::ProgressBarDialog(bool cancelable, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    liveProgressDialog = this;
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    setMinimumWidth(400);

    _mainBar = new QProgressBar(this);
    _mainBar->setRange(0, 100);
    _mainBar->setTextVisible(false);
    _bufferBar = new QProgressBar(this);
    _bufferBar->setRange(0, 0);
    _bufferBar->setTextVisible(false);
    _bufferBar->hide();
    // The buffer row is rebuilt with each buffer event; its box holds the row's
    // room meanwhile (an empty row would take neither height nor spacing).
    auto* bufferBox = new QWidget(this);
    _bufferRow = new QHBoxLayout(bufferBox);
    _bufferRow->setContentsMargins(0, 0, 0, 0);

    _titleLabel = makeLabel(this);
    QFont titleFont = _titleLabel->font();
    titleFont.setPointSize(12);
    titleFont.setWeight(QFont::Bold);
    _titleLabel->setFont(titleFont);
    _counterLabel = makeLabel(this);
    QFont counterFont = _counterLabel->font();
    counterFont.setPointSize(12);
    counterFont.setWeight(QFont::Normal);
    _counterLabel->setFont(counterFont);
    _fileLabel = makeLabel(this);
    _fileLabel->hide();
    _timeLabel = makeLabel(this);
    _statsLabel = makeLabel(this);
    _statsLabel->hide();
    // Rows that show up during the task keep their room while hidden, and the
    // two lines of outside length never ask for more width than they get: the
    // window never grows under the pointer.
    for (QWidget* row : std::initializer_list<QWidget*>{_fileLabel, _bufferBar, _statsLabel}) {
        QSizePolicy policy = row->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        if (row != _bufferBar)
            policy.setHorizontalPolicy(QSizePolicy::Ignored);
        row->setSizePolicy(policy);
    }

    auto* layout = new QVBoxLayout(this);
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(_titleLabel);
    titleRow->addStretch();
    titleRow->addWidget(_counterLabel);
    layout->addLayout(titleRow);
    layout->addWidget(_mainBar);
    auto* timeRow = new QHBoxLayout;
    timeRow->addStretch();
    timeRow->addWidget(_timeLabel);
    layout->addLayout(timeRow);
    layout->addWidget(_fileLabel);
    layout->addSpacing(15);
    layout->addWidget(bufferBox);
    layout->addWidget(_bufferBar);
    layout->addWidget(_statsLabel);
    if (cancelable) {
        _buttonBox = new QDialogButtonBox(Qt::Horizontal, this);
        QPushButton* cancelButton = _buttonBox->addButton(QDialogButtonBox::Cancel);
        cancelButton->setText(QCoreApplication::translate("QPushButton", "Cancel"));
        connect(_buttonBox, &QDialogButtonBox::rejected, this, &ProgressBarDialog::onCancelClicked);
        layout->addWidget(_buttonBox);
    }

    bufferBox->setMinimumHeight(_statsLabel->sizeHint().height());

    _counterLabel->setText(QStringLiteral(" "));
    _titleLabel->setText(_title);
    _mainBar->setValue(0);
    fixSize();

    connect(&_animationTimer, &QTimer::timeout, this, &ProgressBarDialog::onAnimationTick);
    _animationTimer.setInterval(10);
    _animationTimer.setSingleShot(false);
    _animationTimer.start();
}

ProgressBarDialog::~ProgressBarDialog()
{
    if (liveProgressDialog == this)
        liveProgressDialog = nullptr;
}

void ProgressBarDialog::fixSize()
{
    // Wide enough for the title with a counter of large figures and for a
    // statistics line of large figures, in the language in use; nothing widens
    // the window after this (a path is shortened to its label, the statistics
    // are cut at its edge).
    const QString figure = formatSize(999'900'000);
    const QString statistics = tr("Processed: %1").arg(figure) + QStringLiteral("   ")
        + tr("Speed: %1/s").arg(figure) + QStringLiteral("   ") + tr("Ratio: %1%").arg(100.0, 0, 'f', 1);
    const QMargins margins = layout()->contentsMargins();
    const int title = _titleLabel->fontMetrics().horizontalAdvance(_title)
        + _counterLabel->fontMetrics().horizontalAdvance(QStringLiteral("99999/99999")) + layout()->spacing();
    const int text = qMax(title, _statsLabel->fontMetrics().horizontalAdvance(statistics));
    layout()->activate();
    const QSize hint = sizeHint();
    // Fixed, so the layout never resizes the window once it shows; the labels get
    // their real widths now, so a path given before the window is shown is
    // shortened to the width it is shown at.
    setFixedSize(qMax(400, qMax(hint.width(), text + margins.left() + margins.right())), hint.height());
    layout()->activate();
}

void ProgressBarDialog::showEvent(QShowEvent* event)
{
    // Sized again for the title given meanwhile, before the dialog centres
    // itself on its parent: from here on neither size nor place changes.
    if (!event->spontaneous())
        fixSize();
    QDialog::showEvent(event);
}

QLabel* ProgressBarDialog::makeLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    // Paths and names come from outside; a label must never load what they name.
    label->setTextFormat(Qt::PlainText);
    label->setText(QStringLiteral(" "));
    QPalette palette = label->palette();
    palette.setColor(QPalette::All, QPalette::WindowText, AppSettings::secondaryTextColor());
    label->setPalette(palette);
    return label;
}

void ProgressBarDialog::setTitle(const QString& title)
{
    _title = title;
}

void ProgressBarDialog::setTaskCount(quint16 count)
{
    _taskCount = count;
}

void ProgressBarDialog::setCurrentTask(quint16 task)
{
    _currentTask = task;
}

void ProgressBarDialog::setValue(ushort percentage)
{
    if (_cancelled)
        return;
    applyValue(percentage);
}

void ProgressBarDialog::applyValue(ushort percentage)
{
    if (percentage != 0) {
        if (percentage == 100) {
            if (!_animationTimer.isActive()) {
                _animationCounter = 100;
                _inverted = true;
                _mainBar->setInvertedAppearance(true);
                _animationTimer.start(1000);
            }
        } else if (_animationTimer.isActive()) {
            _animationTimer.stop();
            _inverted = false;
            _mainBar->setInvertedAppearance(false);
        }
    }
    _counterLabel->setText(_taskCount >= 2 ? QStringLiteral("%1/%2").arg(_currentTask).arg(_taskCount)
                                           : QStringLiteral(" "));
    _titleLabel->setText(_title);
    _mainBar->setValue(percentage);
    _mainBar->repaint();
}

void ProgressBarDialog::onAnimationTick()
{
    _animationCounter += 2;
    if (_animationCounter == 100) {
        _inverted = !_inverted;
        _mainBar->setInvertedAppearance(_inverted);
    }
    _mainBar->setValue(_animationCounter < 100 ? _animationCounter : 200 - _animationCounter);
    if (_animationCounter == 200)
        _animationCounter = 0;
    _mainBar->repaint();
    _animationTimer.setInterval(10);
}

void ProgressBarDialog::onStatsChanged(uint64_t sourceBytes, uint64_t containerBytes)
{
    if (_cancelled)
        return;
    if (!_statsClock.isValid())
        _statsClock.start();
    QString line = tr("Processed: %1").arg(formatSize(sourceBytes));
    const qint64 elapsed = _statsClock.elapsed();
    if (elapsed > 0) {
        const auto perSecond = uint64_t(double(sourceBytes) / (double(elapsed) / 1000.0));
        line += QStringLiteral("   ") + tr("Speed: %1/s").arg(formatSize(perSecond));
    }
    if (sourceBytes != 0 && containerBytes != 0) {
        const double ratio = double(containerBytes) * 100.0 / double(sourceBytes);
        line += QStringLiteral("   ") + tr("Ratio: %1%").arg(ratio, 0, 'f', 1);
    }
    _statsLabel->setText(line);
    _statsLabel->show();
}

void ProgressBarDialog::onCancelClicked()
{
    if (_cancelled || _questionBox)
        return;
    _questionBox = new QMessageBox(this);
    _questionBox->setIcon(QMessageBox::Question);
    _questionBox->setWindowTitle(tr("Attention !!!"));
    _questionBox->setText(tr("Do you really want to cancel? <br>All operations will be interrupted!"));
    _questionBox->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    _questionBox->button(QMessageBox::Yes)->setText(QCoreApplication::translate("QPushButton", "Yes"));
    _questionBox->button(QMessageBox::No)->setText(QCoreApplication::translate("QPushButton", "No"));
    _questionBox->setDefaultButton(QMessageBox::No);
    connect(_questionBox, &QMessageBox::finished, this, &ProgressBarDialog::onQuestionFinished);
    _questionBox->setModal(true);
    // Placed before it is shown, where a window manager takes the place from, and
    // again once shown, when the box has its real size.
    _questionBox->adjustSize();
    placeOver(_questionBox, this);
    _questionBox->show();
    placeOver(_questionBox, this);
}

void ProgressBarDialog::onQuestionFinished(int result)
{
    QMessageBox* box = _questionBox;
    _questionBox = nullptr;
    if (box)
        box->deleteLater();
    if (result != QMessageBox::Yes || liveProgressDialog == nullptr)
        return;
    _title = tr("Interrupted...");
    _remainingTime = QStringLiteral("   ");
    _currentFile = QStringLiteral("   ");
    _cancelled = true;
    if (_buttonBox)
        _buttonBox->setEnabled(false);
    applyValue(100);
    emit cancel();
}

void ProgressBarDialog::reject()
{
    // Escape and closing reach here: hiding would leave the task running behind a
    // window the user thinks is gone, with every command reachable again.
    if (isCancelable())
        onCancelClicked();
}

void ProgressBarDialog::hideEvent(QHideEvent* event)
{
    // A window put away by its owner takes its open question with it: the answer
    // would come for a task that is over.
    if (_questionBox) {
        QMessageBox* box = _questionBox;
        _questionBox = nullptr;
        disconnect(box, nullptr, this, nullptr);
        box->hide();
        box->deleteLater();
    }
    QDialog::hideEvent(event);
}
