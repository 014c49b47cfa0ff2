#pragma once

// The texts of a donation: the coin amount for a dollar amount, and the
// payment text a wallet app reads from the QR code. Rule: the amount is plain
// decimal (never an exponent), at most 12 significant digits, without
// trailing zeros; "0" while the price is unknown.

#include <QString>

struct CryptoWallet;

QString coinAmountText(double dollars, float usdPrice);
// "<id>:<address>?amount=<coin amount>".
QString paymentText(const CryptoWallet& coin, double dollars);
