// The tile's layout and its click. Rule: the tile reads its coin through the
// model each time, never keeping a pointer of its own.
#include "dialogs/CoinWidget.h"

#include "dialogs/CryptoWalletModel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QSvgWidget>
#include <QVBoxLayout>

// Shows one coin of the model as an icon above a caption and turns a press followed by a release
// into clicked(). Icon path, text, alignment and font are read once in the constructor, so later
// model changes do not alter a tile that exists. The shared tileSize is (0, 0) until the first
// tile is built and then holds the size of the latest one.
QSize CoinWidget::tileSize(0, 0);

CoinWidget::CoinWidget(CryptoWalletModel* model, const QModelIndex& index, QWidget* parent)
    : QWidget(parent), _index(index), _model(model)
{
    setCursor(Qt::PointingHandCursor);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* iconRow = new QHBoxLayout;
    // The decoration role has to deliver a file path as a string, since QSvgWidget loads the icon
    // from it.
    auto* icon = new QSvgWidget(model->data(index, Qt::DecorationRole).toString());
    icon->setFixedSize(45, 45);
    iconRow->addStretch();
    iconRow->addWidget(icon);
    iconRow->addStretch();
    layout->addLayout(iconRow, 36);

    auto* label = new QLabel;
    // Keeps markup characters in a coin's text from being rendered as formatting.
    label->setTextFormat(Qt::PlainText);
    label->setText(model->data(index, Qt::DisplayRole).toString());
    label->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    label->setAlignment(Qt::Alignment(model->data(index, Qt::TextAlignmentRole).toInt()));
    label->setFont(model->data(index, Qt::FontRole).value<QFont>());
    layout->addWidget(label, 36);

    resize(150, 45 + 50);
    tileSize = size();
}

CryptoWallet* CoinWidget::coin() const
{
    return _model ? _model->coinAt(_index) : nullptr;
}

void CoinWidget::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    _pressed = true;
}

void CoinWidget::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (!_pressed)
        return;
    // Cleared before the signal, so a slot that opens a dialog finds the tile already reset.
    _pressed = false;
    emit clicked();
}

void CoinWidget::enterEvent(QEnterEvent*)
{
    _pressed = false;
}

// A leave event that arrives between press and release cancels the click.
void CoinWidget::leaveEvent(QEvent*)
{
    _pressed = false;
}
