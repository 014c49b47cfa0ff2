// The release-notes and donation-coin tables as the About and support
// dialogs read them.

#include <QSet>
#include <QTest>

#include "core/AppTables.h"
#include "core/UiHelpers.h"

// Compares the two global tables with fixed expectations: which versions exist, how many lines
// selected versions have and how they begin, and the order, uniqueness and starting price of the
// coins. The version list is read straight from the map, the lines through changelog(). No
// translator is installed here, so the expected texts are the English source lines.
class AppTablesTest : public QObject {
    Q_OBJECT

private slots:
    void releaseNotesCoverNineVersionsInOrder();
    // The _data suffix makes Qt Test call this first and then run changelogOfAVersion once per
    // row.
    void changelogOfAVersion_data();
    void changelogOfAVersion();
    void theLastLineOfOnePointFourKeepsItsQuotes();
    void donationCoinsAreTheThirtyEightInDisplayOrder();
    void everyCoinStartsWithoutAPrice();
};

void AppTablesTest::releaseNotesCoverNineVersionsInOrder() {
    const QList<QVersionNumber> expected{{0, 2}, {0, 3}, {0, 4}, {0, 5}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}};
    // keys() returns ascending order, so the expected list must be sorted too; a missing or
    // additional version fails the comparison.
    QCOMPARE(ReleaseNotesTable.keys(), expected);
}

void AppTablesTest::changelogOfAVersion_data() {
    QTest::addColumn<QVersionNumber>("version");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("first");
    QTest::newRow("0.2") << QVersionNumber(0, 2) << 3 << "Added container diagnostics";
    QTest::newRow("0.3") << QVersionNumber(0, 3) << 2
                         << "New tools have been added for working with containers. Now such possibilities are "
                            "available in the container as moving elements, creating new directories, creating "
                            "new links (shortcuts)";
    QTest::newRow("1.2") << QVersionNumber(1, 2) << 9 << "Full-file preview with a confirmation for large files";
    QTest::newRow("1.3") << QVersionNumber(1, 3) << 9 << "macOS disk image and installer package for Apple Silicon";
    QTest::newRow("1.4") << QVersionNumber(1, 4) << 6
                         << "Built-in audio and video player straight from the container, without extracting to disk";
    // Versions after, before and between the known ones must give no lines, not those of the
    // nearest version.
    QTest::newRow("1.5 has none") << QVersionNumber(1, 5) << 0 << "";
    QTest::newRow("0.1 has none") << QVersionNumber(0, 1) << 0 << "";
    QTest::newRow("0.6 has none") << QVersionNumber(0, 6) << 0 << "";
    QTest::newRow("1.4.0 is not 1.4") << QVersionNumber(1, 4, 0) << 0 << "";
}

void AppTablesTest::changelogOfAVersion() {
    QFETCH(QVersionNumber, version);
    QFETCH(int, lines);
    QFETCH(QString, first);
    const QStringList notes = changelog(version);
    QCOMPARE(notes.size(), lines);
    // value(0) gives a default string when the list is empty, where at(0) would be out of range,
    // so the rows with 0 lines can share this check.
    QCOMPARE(notes.value(0), first);
}

void AppTablesTest::theLastLineOfOnePointFourKeepsItsQuotes() {
    const QStringList notes = changelog(QVersionNumber(1, 4));
    QCOMPARE(notes.value(1), QStringLiteral(u"Vinyl, particles, radial spectrum and oscilloscope \u2014 a selectable "
                                            u"music visualizer"));
    QCOMPARE(notes.value(5), QStringLiteral("The \"Delete parts after extraction\" option releases freed parts"));
}

void AppTablesTest::donationCoinsAreTheThirtyEightInDisplayOrder() {
    // A failed QCOMPARE leaves the slot at once, so checking the size first keeps first(), last()
    // and the indexes below inside the list.
    QCOMPARE(DonationCoinTable.size(), 38);
    const CryptoWallet& first = DonationCoinTable.first();
    QCOMPARE(first.symbol, QStringLiteral("BTC"));
    QCOMPARE(first.name, QStringLiteral("Bitcoin"));
    QCOMPARE(first.id, QStringLiteral("bitcoin"));
    const CryptoWallet& last = DonationCoinTable.last();
    QCOMPARE(last.symbol, QStringLiteral("ZIL"));
    QCOMPARE(last.id, QStringLiteral("zilliqa"));
    QCOMPARE(DonationCoinTable[4].id, QStringLiteral("the-open-network"));
    QCOMPARE(DonationCoinTable[17].id, QStringLiteral("elrond-erd-2"));
    QCOMPARE(DonationCoinTable[27].id, QStringLiteral("avalanche-2"));
    QCOMPARE(DonationCoinTable[30].symbol, QStringLiteral("XNO"));

    // The set drops duplicates: with one ticker repeated it would hold 37 entries and the final
    // comparison would fail.
    QSet<QString> symbols;
    for (const CryptoWallet& coin : DonationCoinTable) {
        QVERIFY2(coin.symbol == coin.symbol.toUpper(), qPrintable(coin.symbol));
        QVERIFY(!coin.name.isEmpty());
        QVERIFY(!coin.id.isEmpty());
        symbols.insert(coin.symbol);
    }
    QCOMPARE(symbols.size(), 38);
}

void AppTablesTest::everyCoinStartsWithoutAPrice() {
    for (const CryptoWallet& coin : DonationCoinTable) QCOMPARE(coin.usdPrice, 0.0f);
}

// Starts a core application without a GUI, so the test runs without a display.
QTEST_GUILESS_MAIN(AppTablesTest)
#include "AppTables_test.moc"
