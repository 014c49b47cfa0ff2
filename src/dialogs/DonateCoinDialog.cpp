// The donation form's layout, the estimate, the clipboard and the QR code.
// Rule: the address is shown broken into lines, but only the address as
// stored ever reaches the clipboard or the payment text.
#include "dialogs/DonateCoinDialog.h"

#include "core/AppSettings.h"
#include "core/AppTables.h"
#include "dialogs/CryptoWalletModel.h"
#include "dialogs/PaymentText.h"
#include "dialogs/QrCode.h"

#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSvgWidget>
#include <QVBoxLayout>

namespace {

// The row has no parent yet: the caller's addLayout takes ownership of it and gives the widget its
// parent.
QHBoxLayout* centred(QWidget* widget)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(widget);
    row->addStretch();
    return row;
}

}  // namespace

// Tries two pieces, then three and so on, each time starting again from the unbroken address, and
// returns the first attempt that fits. An address that already fits comes back without a break.
QString DonateCoinDialog::breakAddress(const QString& address, const QFontMetrics& metrics, int width)
{
    if (metrics.horizontalAdvance(address) <= width)
        return address;
    const qsizetype length = address.size();
    QString broken = address;
    for (qsizetype pieces = 2;; ++pieces) {
        const qsizetype piece = length / pieces;
        // With more pieces than characters there is nothing left to divide, so the last attempt
        // stands: "ab" at width 1 gets to three pieces, 2 / 3 is 0, and it comes back whole.
        if (piece < 1)
            return broken;
        broken = address;
        // Positions count in the growing text, breaks included, and the bound keeps a small
        // remainder from becoming a line of its own. 100 characters in 3 pieces break at 33 and
        // 66, while 99 is not below 97, which gives lines of 33, 32 and 35.
        for (qsizetype position = piece; position < length - pieces; position += piece)
            broken.insert(position, QLatin1Char('\n'));
        if (metrics.horizontalAdvance(broken) / pieces <= width)
            return broken;
    }
}

// The coin must not be null, as it is read at once, and it must outlive the dialog, which keeps
// the pointer for its slots.
DonateCoinDialog::DonateCoinDialog(CryptoWallet* coin, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), _coin(coin)
{
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedWidth(300);
    const QString title = QStringLiteral("%1 - %2").arg(coin->name, coin->symbol);
    setWindowTitle(title);

    auto* layout = new QVBoxLayout(this);
    auto* titleLabel = new QLabel;
    titleLabel->setTextFormat(Qt::PlainText);
    titleLabel->setText(title);
    QFont titleFont = titleLabel->font();
    titleFont.setPointSize(12);
    titleFont.setWeight(QFont::Bold);
    titleLabel->setFont(titleFont);
    layout->addLayout(centred(titleLabel));

    layout->addSpacing(20);
    auto* icon = new QSvgWidget(CryptoWalletModel::iconPath(*coin));
    icon->setFixedSize(100, 100);
    layout->addLayout(centred(icon));
    layout->addSpacing(20);

    auto* addressLabel = new QLabel;
    addressLabel->setObjectName(QStringLiteral("address"));
    addressLabel->setTextFormat(Qt::PlainText);
    addressLabel->setAlignment(Qt::AlignHCenter);
    QPalette palette = addressLabel->palette();
    palette.setColor(QPalette::All, QPalette::WindowText, AppSettings::secondaryTextColor());
    addressLabel->setPalette(palette);
    addressLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // setFixedWidth has already made width() 300, so the address is fitted to 280 pixels.
    addressLabel->setText(breakAddress(coin->address, addressLabel->fontMetrics(), width() - 20));
    layout->addWidget(addressLabel);

    auto* copyButton = new QPushButton(tr("Copy address"));
    connect(copyButton, &QPushButton::clicked, this, &DonateCoinDialog::onCopyAddress);
    layout->addWidget(copyButton);

    layout->addSpacing(10);
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    layout->addSpacing(10);

    _qrLabel = new QLabel;
    _qrLabel->hide();
    layout->addWidget(_qrLabel);

    auto* amountLabel = new QLabel(tr("Amount"));
    QFont amountFont = amountLabel->font();
    amountFont.setPointSize(8);
    amountLabel->setFont(amountFont);
    layout->addWidget(amountLabel);
    auto* amountRow = new QHBoxLayout;
    _amountBox.setSuffix(QStringLiteral("$"));
    _amountBox.setRange(10, 99999.9);
    _amountBox.setDecimals(1);
    _amountBox.setSingleStep(10);
    _amountBox.setValue(10);
    // The box and the estimate label are members that the layout makes children of the dialog.
    // Members are destroyed before the base class deletes its children, so neither is freed twice.
    amountRow->addWidget(&_amountBox);
    amountRow->addWidget(&_estimateLabel);
    amountRow->addStretch();
    layout->addLayout(amountRow);
    // Called directly because the starting value was set before the signal is connected; otherwise
    // the estimate would stay empty until the first change.
    onSpinBoxValueChange();
    connect(&_amountBox, &QDoubleSpinBox::valueChanged, this, &DonateCoinDialog::onSpinBoxValueChange);

    _generateButton = new QPushButton(tr("Generate QR Code"));
    connect(_generateButton, &QPushButton::clicked, this, &DonateCoinDialog::onGenerateQrCode);
    layout->addWidget(_generateButton);
    layout->addSpacing(30);
}

void DonateCoinDialog::onUpdate()
{
    if (_coin->usdPrice != 0)
        onSpinBoxValueChange();
}

void DonateCoinDialog::onCopyAddress()
{
    QGuiApplication::clipboard()->setText(_coin->address, QClipboard::Clipboard);
}

// Coin and amount are read at the click, so a code already shown does not follow later changes. A
// null pixmap means failure and is reported as text in the same label.
void DonateCoinDialog::onGenerateQrCode()
{
    const QString text = paymentText(*_coin, _amountBox.value());
    _qrLabel->clear();
    const QPixmap pixmap = qrCodePixmap(text, 250);
    _qrLabel->setAlignment(Qt::AlignHCenter);
    _qrLabel->show();
    if (pixmap.isNull())
        _qrLabel->setText(tr("Failed to generate QR code."));
    else
        _qrLabel->setPixmap(pixmap);
}

void DonateCoinDialog::onSpinBoxValueChange()
{
    // A price of 0 means none is known and must not be divided by. arg writes six significant
    // digits: 10 / 50000 shows as 0.0002, 10 / 3 as 3.33333.
    if (_coin->usdPrice != 0)
        _estimateLabel.setText(QStringLiteral(" \u2248 %1").arg(_amountBox.value() / double(_coin->usdPrice)));
    else
        _estimateLabel.setText(QStringLiteral(" \u2248 ..."));
}
