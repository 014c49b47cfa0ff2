// The release notes and the donation coins, built by static initialisation.
// The notes are marked for translation in the context "changelog" and stored
// untranslated: changelog() translates them when they are shown. No address
// is written here: the build generates DonationAddresses.h from configuration.

#include "core/AppTables.h"

#include <QtGlobal>

#include <cstring>

#include "DonationAddresses.h"

// Fills two global tables: a sorted map from version to its lines of text, and a list of coins in
// display order. releaseNotes() passes the literals of each version through notes(), while
// donationCoins() walks a fixed array and joins each ticker to its address through
// configuredAddress(). Both run once, when the globals at the end are initialised, and neither
// needs the other. The constructor here takes name before symbol, two strings the compiler cannot
// tell apart, so a call with them swapped would still build.
CryptoWallet::CryptoWallet(const QString& name, const QString& symbol, const QString& id, const QString& address)
    : symbol(symbol), name(name), id(id), address(address), usdPrice(0.0f) {}

namespace {

// QT_TRANSLATE_NOOP leaves just the source literal at run time, so plain C strings arrive here.
// They are decoded as UTF-8 because a line may hold characters outside ASCII, such as the long
// dash in the 1.4 notes. The order of the lines is kept.
QStringList notes(std::initializer_list<const char*> lines) {
    QStringList out;
    for (const char* line : lines) out.append(QString::fromUtf8(line));
    return out;
}

// The keys have two segments, and QVersionNumber does not treat 1.4 and 1.4.0 as equal, so a
// lookup must use the same form. QMap sorts by key, so 0.5 comes before 1.0 whatever the order of
// the insert calls. A second insert for the same version would replace the first list, not extend
// it.
QMap<QVersionNumber, QStringList> releaseNotes() {
    QMap<QVersionNumber, QStringList> table;
    table.insert(QVersionNumber(0, 2),
                 notes({QT_TRANSLATE_NOOP("changelog", "Added container diagnostics"),
                        QT_TRANSLATE_NOOP("changelog", "Added a log display window"),
                        QT_TRANSLATE_NOOP("changelog", "Improved application design")}));
    // Adjacent literals without a comma join into one line, so this version has two entries
    // although four literals are written. The joined text is also the key by which its translation
    // is found: changing one character, even a space at a break, leaves that line in English until
    // the translation files follow.
    table.insert(QVersionNumber(0, 3),
                 notes({QT_TRANSLATE_NOOP("changelog",
                                          "New tools have been added for working with containers. Now such "
                                          "possibilities are available in the container as moving elements, "
                                          "creating new directories, creating new links (shortcuts)"),
                        QT_TRANSLATE_NOOP("changelog", "Improved interaction with the container file system")}));
    table.insert(QVersionNumber(0, 4),
                 notes({QT_TRANSLATE_NOOP("changelog", "Added project support window"),
                        QT_TRANSLATE_NOOP("changelog", "Fixed errors in the container file system display tree"),
                        QT_TRANSLATE_NOOP("changelog", "Improved container operations progress dialog box"),
                        QT_TRANSLATE_NOOP("changelog", "Fixed some errors when working with the container")}));
    table.insert(QVersionNumber(0, 5),
                 notes({QT_TRANSLATE_NOOP("changelog", "Improved design of dialog boxes in the application"),
                        QT_TRANSLATE_NOOP("changelog", "Fixed some errors in working with containers"),
                        QT_TRANSLATE_NOOP("changelog", "Added support for Snappy compression algorithm"),
                        QT_TRANSLATE_NOOP("changelog", "Added support for Linux OS")}));
    table.insert(QVersionNumber(1, 0),
                 notes({QT_TRANSLATE_NOOP("changelog", "Built-in preview for text and images on double-click"),
                        QT_TRANSLATE_NOOP("changelog", "Open-with dialog for unrecognized file types"),
                        QT_TRANSLATE_NOOP("changelog", "Improved drag-and-drop on Windows and macOS"),
                        QT_TRANSLATE_NOOP("changelog", "Updated Veltra integration"),
                        QT_TRANSLATE_NOOP("changelog", "Added more interface languages")}));
    table.insert(QVersionNumber(1, 1),
                 notes({QT_TRANSLATE_NOOP("changelog", "Syntax highlighting in the built-in text preview"),
                        QT_TRANSLATE_NOOP("changelog", "Zoom and a control panel in the image preview"),
                        QT_TRANSLATE_NOOP("changelog",
                                          "Distinct icons for .sbx and .sbp files on Windows, macOS, and Linux"),
                        QT_TRANSLATE_NOOP("changelog", "Linux desktop integration for .sbx and .sbp files"),
                        QT_TRANSLATE_NOOP("changelog", "Fixed empty files when extracting a folder")}));
    // Nine entries, some of them spread over two literals. The unit test checks this count and the
    // first line, so adding an entry or changing the top one means changing its row there too.
    table.insert(
        QVersionNumber(1, 2),
        notes({QT_TRANSLATE_NOOP("changelog", "Full-file preview with a confirmation for large files"),
               QT_TRANSLATE_NOOP("changelog",
                                 "Video and audio are extracted to a temporary folder for preview, with progress"),
               QT_TRANSLATE_NOOP("changelog", "Speed and compression ratio in the progress dialog"),
               QT_TRANSLATE_NOOP("changelog", "An unreadable container now lists the possible causes, offers the "
                                              "log and a password retry"),
               QT_TRANSLATE_NOOP("changelog", "Read-only containers: modifying actions are disabled and the "
                                              "window title says so"),
               QT_TRANSLATE_NOOP("changelog",
                                 "Invalid names and moving a folder into itself are rejected with a reason"),
               QT_TRANSLATE_NOOP("changelog", "Search starts at three characters; results are capped with the "
                                              "true found count shown"),
               QT_TRANSLATE_NOOP("changelog",
                                 "A query that is too short is reported as such instead of zero results"),
               QT_TRANSLATE_NOOP("changelog", "Item dates now show the file modification time")}));
    table.insert(
        QVersionNumber(1, 3),
        notes({QT_TRANSLATE_NOOP("changelog", "macOS disk image and installer package for Apple Silicon"),
               QT_TRANSLATE_NOOP("changelog", "The console tool no longer crashes at startup on Apple Silicon"),
               QT_TRANSLATE_NOOP("changelog",
                                 "Binaries are built for macOS 13 instead of the version of the build machine"),
               QT_TRANSLATE_NOOP("changelog", "The macOS application ships with its own icon"),
               QT_TRANSLATE_NOOP("changelog", "The disk image shows the product artwork as its background"),
               QT_TRANSLATE_NOOP("changelog", "Extraction now opens the chosen folder instead of its parent"),
               QT_TRANSLATE_NOOP("changelog", "On Linux the file manager finally opens after extraction"),
               QT_TRANSLATE_NOOP("changelog", "Links in the file list wear a round alias badge, as in macOS Finder"),
               QT_TRANSLATE_NOOP("changelog", "The splash screen group header reads ORVIK again")}));
    // The unit test reads this list by position: index 1 is the line with the long dash and index
    // 5 the one with the escaped quotes. A new entry placed before either shifts it, and one
    // placed anywhere changes the tested count of six.
    table.insert(
        QVersionNumber(1, 4),
        notes({QT_TRANSLATE_NOOP("changelog", "Built-in audio and video player straight from the container, "
                                              "without extracting to disk"),
               QT_TRANSLATE_NOOP("changelog", "Vinyl, particles, radial spectrum and oscilloscope — a "
                                              "selectable music visualizer"),
               QT_TRANSLATE_NOOP("changelog", "Vault: a read-only container that forbids extraction while "
                                              "previewing from memory"),
               QT_TRANSLATE_NOOP("changelog",
                                 "Missing parts are listed by number instead of leaving a partial extraction"),
               QT_TRANSLATE_NOOP("changelog", "An interrupted extraction can be resumed or started over"),
               QT_TRANSLATE_NOOP("changelog",
                                 "The \"Delete parts after extraction\" option releases freed parts")}));
    return table;
}

// The configured address of a coin; empty when the configuration names none.
QString configuredAddress(const char* symbol) {
    // The first match wins, so a later entry with the same symbol has no effect. strcmp compares
    // contents and is case-sensitive: "btc" would not find "BTC".
    for (const DonationAddress& entry : donationAddresses)
        if (std::strcmp(entry.symbol, symbol) == 0) return QString::fromUtf8(entry.address);
    // No match is not an error: donationCoins() still lists the coin, so code that shows addresses
    // has to cope with an empty one.
    return {};
}

// The position in the array becomes the position in the list: TON, the fifth row, is
// DonationCoinTable[4]. The unit test pins the count and several positions, so inserting or moving
// a row means updating it.
QList<CryptoWallet> donationCoins() {
    // Holds pointers to string literals, which live as long as the program. The rows are filled by
    // position as symbol, name, id, which is not the order the CryptoWallet constructor takes.
    struct Coin {
        const char* symbol;
        const char* name;
        // Written out for each coin because it cannot be derived from the ticker or the name: LUNC
        // has terra-luna and AVAX has avalanche-2.
        const char* id;
    };
    static const Coin coins[] = {
        {"BTC", "Bitcoin", "bitcoin"},
        {"ETH", "Ethereum", "ethereum"},
        {"XRP", "Ripple", "ripple"},
        {"USDT", "Tether USDt", "tether"},
        {"TON", "Toncoin", "the-open-network"},
        {"ETC", "Ethereum Classic", "ethereum-classic"},
        {"SOL", "Solana", "solana"},
        {"ADA", "Cardano", "cardano"},
        {"DASH", "Dash", "dash"},
        {"XLM", "Stellar", "stellar"},
        {"ZEC", "Zcash", "zcash"},
        {"TRX", "TRON", "tron"},
        {"LUNC", "Terra Classic", "terra-luna"},
        {"LTC", "Litecoin", "litecoin"},
        {"BNB", "Binance Coin", "binancecoin"},
        {"ATOM", "Cosmos", "cosmos"},
        {"WAVES", "Waves", "waves"},
        {"EGLD", "Elrond", "elrond-erd-2"},
        {"QTUM", "Qtum", "qtum"},
        {"DGB", "DigiByte", "digibyte"},
        {"FIL", "Filecoin", "filecoin"},
        {"HT", "Huobi Token", "huobi-token"},
        {"KCS", "KuCoin Token", "kucoin-shares"},
        {"KSM", "Kusama", "kusama"},
        {"TWT", "Trust Wallet Token", "trust-wallet-token"},
        {"MATIC", "Polygon", "matic-network"},
        {"ALGO", "Algorand", "algorand"},
        {"AVAX", "Avalanche", "avalanche-2"},
        {"DOGE", "Dogecoin", "dogecoin"},
        {"ONE", "Harmony", "harmony"},
        {"XNO", "Nano", "nano"},
        {"NEAR", "NEAR Protocol", "near"},
        {"ONG", "Ontology Gas", "ong"},
        {"ONT", "Ontology", "ontology"},
        {"DOT", "Polkadot", "polkadot"},
        {"XTZ", "Tezos", "tezos"},
        {"VET", "VeChain", "vechain"},
        {"ZIL", "Zilliqa", "zilliqa"},
    };
    QList<CryptoWallet> table;
    // Makes room for all rows at once, so the appends do not reallocate; std::size follows the
    // array when rows are added.
    table.reserve(std::size(coins));
    // Name and symbol change places here to suit the constructor. Latin-1 decoding is enough
    // because the rows are plain ASCII. The address is looked up by the row's symbol, so both
    // spellings must agree exactly.
    for (const Coin& coin : coins)
        table.append(CryptoWallet(QString::fromLatin1(coin.name), QString::fromLatin1(coin.symbol),
                                  QString::fromLatin1(coin.id), configuredAddress(coin.symbol)));
    return table;
}

}  // namespace

// Within this source file the globals are initialised from top to bottom, but the order between
// source files is not fixed, so the initialiser of a global elsewhere must not read these tables.
// Text translated at this point would also stay in English, as no translator is installed before
// main.
QMap<QVersionNumber, QStringList> ReleaseNotesTable = releaseNotes();
QList<CryptoWallet> DonationCoinTable = donationCoins();
