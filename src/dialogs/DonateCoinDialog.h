#pragma once

// The donation form for one coin: its icon and receiving address, a dollar
// amount with its estimate in the coin, and on request a QR code of the
// payment text. Rule: the coin lives in DonationCoinTable and its price may
// arrive while the dialog is open; the dialog reads it each time.

#include <QDialog>
#include <QDoubleSpinBox>
#include <QFontMetrics>
#include <QLabel>

struct CryptoWallet;
class QPushButton;

class DonateCoinDialog : public QDialog
{
    Q_OBJECT

public:
    DonateCoinDialog(CryptoWallet* coin, QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // The address in lines no wider than width, nearly equal in length.
    static QString breakAddress(const QString& address, const QFontMetrics& metrics, int width);

public slots:
    void onUpdate();

private slots:
    void onCopyAddress();
    void onGenerateQrCode();
    void onSpinBoxValueChange();

private:
    CryptoWallet* _coin = nullptr;
    QDoubleSpinBox _amountBox;
    QLabel _estimateLabel;
    QLabel* _qrLabel = nullptr;
    QPushButton* _generateButton = nullptr;
};
