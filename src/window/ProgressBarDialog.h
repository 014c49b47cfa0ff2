// The modal window shown while the core runs a task: title, task counter, a bar that
// turns into a busy animation while no percentage is known, remaining time, the
// current file shortened to fit, the buffer level and a statistics line; optionally
// a Cancel button that asks first and then emits cancel once.
// Rule: the window never hides itself while its task runs (Escape and closing ask the
// cancel question or do nothing); its owner hides it and deletes it later, never from
// inside its own cancel signal, which may reset the core that owns the task.
#pragma once

#include "format/Pyxa.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QString>
#include <QTimer>

#include <cstdint>

class QDialogButtonBox;
class QHBoxLayout;
class QLabel;
class QMessageBox;
class QProgressBar;

class ProgressBarDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ProgressBarDialog(bool cancelable = false, QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~ProgressBarDialog() override;

    void setTitle(const QString& title);
    void setTaskCount(quint16 count);
    void setCurrentTask(quint16 task);
    void setCurrentFile(const QString& text);
    void setRemainingTime(const QString& text);
    void onBuffersChanges(orvik::Pyxa::event_t event, uint64_t bytes);
    void onStatsChanged(uint64_t sourceBytes, uint64_t containerBytes);

    bool isCancelled() const { return _cancelled; }
    bool isCancelable() const { return _buttonBox != nullptr; }
    // For tests and screenshots: the parts a user sees.
    QProgressBar* mainBar() const { return _mainBar; }
    QProgressBar* bufferBar() const { return _bufferBar; }
    QLabel* titleLabel() const { return _titleLabel; }
    QLabel* counterLabel() const { return _counterLabel; }
    QLabel* fileLabel() const { return _fileLabel; }
    QLabel* timeLabel() const { return _timeLabel; }
    QLabel* statsLabel() const { return _statsLabel; }
    QHBoxLayout* bufferRow() const { return _bufferRow; }
    QDialogButtonBox* buttonBox() const { return _buttonBox; }
    QMessageBox* questionBox() const { return _questionBox; }
    bool animating() const { return _animationTimer.isActive(); }

signals:
    void cancel();

public slots:
    void setValue(ushort percentage);
    void onCancelClicked();

public:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void fixSize();
    void applyValue(ushort percentage);
    void onAnimationTick();
    void onQuestionFinished(int result);
    QLabel* makeLabel(QWidget* parent);

    QProgressBar* _mainBar = nullptr;
    QProgressBar* _bufferBar = nullptr;
    QHBoxLayout* _bufferRow = nullptr;
    QLabel* _titleLabel = nullptr;
    QLabel* _counterLabel = nullptr;
    QString _title;
    QLabel* _fileLabel = nullptr;
    QLabel* _timeLabel = nullptr;
    QString _remainingTime;
    QString _currentFile;
    QLabel* _statsLabel = nullptr;
    QElapsedTimer _statsClock;
    quint16 _taskCount = 1;
    quint16 _currentTask = 1;
    QTimer _animationTimer;
    bool _inverted = false;
    bool _cancelled = false;
    quint8 _animationCounter = 0;
    QDialogButtonBox* _buttonBox = nullptr;
    QMessageBox* _questionBox = nullptr;
    // The bar's range is an int: counts are shifted right by this many bits to fit.
    uint64_t _bufferMaximum = 0;
};

// The one progress window that exists, or null.
extern ProgressBarDialog* liveProgressDialog;
