// Plain-decimal amounts: rounded to 12 significant digits first, then written
// with as many decimals as those digits need. Rule: a payment app must be able
// to read the amount, so "4e-05" is written "0.00004".
#include "dialogs/PaymentText.h"

#include "core/AppTables.h"

#include <cmath>

QString coinAmountText(double dollars, float usdPrice)
{
    if (!(usdPrice > 0))
        return QStringLiteral("0");
    const double amount = QString::number(dollars / double(usdPrice), 'g', 12).toDouble();
    if (amount == 0 || !std::isfinite(amount))
        return QStringLiteral("0");
    const int exponent = int(std::floor(std::log10(std::fabs(amount))));
    const int decimals = std::max(0, 11 - exponent);
    QString text = QString::number(amount, 'f', decimals);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

QString paymentText(const CryptoWallet& coin, double dollars)
{
    return QStringLiteral("%1:%2?amount=%3").arg(coin.id, coin.address, coinAmountText(dollars, coin.usdPrice));
}
