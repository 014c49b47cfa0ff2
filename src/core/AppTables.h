#pragma once

// The application's fixed tables, complete before main: the release notes of
// each version and the donation coins. Only a coin's usdPrice changes later;
// the receiving addresses come from the build's configuration
// (AppTables.addresses.ini or the file STOWBOX_DONATION_ADDRESSES names).

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVersionNumber>

// One donation coin.
struct CryptoWallet {
    CryptoWallet(const QString& name, const QString& symbol, const QString& id, const QString& address);

    QString symbol;   // ticker, upper case; lower-cased it names the coin's icon
    QString name;     // display name
    QString id;       // the coin's id at the price service
    QString address;  // receiving address, from the build's configuration
    float usdPrice;   // 0 until a price reply sets it
};

// Release-note lines per version, untranslated (read them through changelog()).
extern QMap<QVersionNumber, QStringList> ReleaseNotesTable;

// The 38 donation coins in display order.
extern QList<CryptoWallet> DonationCoinTable;
