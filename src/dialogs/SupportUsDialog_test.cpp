// The support window against a price service of our own on 127.0.0.1: the
// filter and the grid it gives, what one dialog asks for, which replies change
// prices (and which do not), the tile's click, and the donation form updated
// by a reply that arrives while it is open.
#include "core/AppSettings.h"
#include "core/AppTables.h"
#include "core/Application.h"
#include "core/NetWorker.h"
#include "core/StowboxCore.h"
#include "dialogs/CoinWidget.h"
#include "dialogs/CryptoWalletModel.h"
#include "dialogs/DonateCoinDialog.h"
#include "dialogs/SupportUsDialog.h"
#include "testsupport/ModalAnswerer.h"
#include "window/SearchLine.h"

#include <QLabel>
#include <QGridLayout>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {

// An HTTP service that records each request line and answers it as told.
class PriceServer : public QTcpServer
{
public:
    // Answer replies at once, Hold keeps the socket until release(), and Silent never replies, so
    // that the request can end only through the worker's timeout.
    enum class Mode { Answer, Hold, Silent };
    Mode mode = Mode::Answer;
    QByteArray body;
    QByteArray contentLength;   // overrides the announced length when set
    QStringList requests;

    PriceServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this]() {
            // One newConnection signal may stand for several waiting connections, so all of them
            // are taken.
            while (QTcpSocket* socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket]() {
                    // A request may arrive in pieces, so bytes are gathered per socket until the
                    // blank line that ends the headers. Bytes that come after it must not count as
                    // a second request, which _seen prevents.
                    _incoming[socket] += socket->readAll();
                    if (!_incoming[socket].contains("\r\n\r\n") || _seen.contains(socket))
                        return;
                    _seen.append(socket);
                    // The request line reads "GET /path HTTP/1.1", so the second word is the path
                    // with its query.
                    requests.append(QString::fromLatin1(_incoming[socket].split(' ').value(1)));
                    if (mode == Mode::Answer)
                        answer(socket);
                    else if (mode == Mode::Hold)
                        _held.append(socket);
                });
            }
        });
    }

    void release()
    {
        // The list is emptied before the answers go out, so a second release() does not answer the
        // same sockets again.
        for (QTcpSocket* socket : std::exchange(_held, {}))
            answer(socket);
    }

    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()); }

private:
    void answer(QTcpSocket* socket)
    {
        // Only the announced length changes, never the body, so a test can promise more bytes than
        // are sent.
        const QByteArray length = contentLength.isEmpty() ? QByteArray::number(body.size()) : contentLength;
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: "
                      + length + "\r\n\r\n" + body);
        // The socket closes only after the bytes still waiting have been written.
        socket->disconnectFromHost();
    }

    QMap<QTcpSocket*, QByteArray> _incoming;
    QList<QTcpSocket*> _seen;
    QList<QTcpSocket*> _held;
};

QSettings store()
{
    // These are the same format, scope and names as in priceBase(), so both use one file.
    // QSettings cannot be copied; returning it this way relies on C++17 building the object
    // directly at the caller.
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Stowbox"), QStringLiteral("Stowbox"));
}

CryptoWallet& coin(const char* id)
{
    // The reference leads into the shared table, so a test can set a price through it. An unknown
    // id ends the program in qFatal(), which never returns.
    for (CryptoWallet& wallet : DonationCoinTable)
        if (wallet.id == QLatin1String(id))
            return wallet;
    qFatal("no coin %s", id);
}

QList<CoinWidget*> tiles(SupportUsDialog& dialog)
{
    // Children are listed in the order they were created, which is row by row, so the first tile
    // is that of the first coin shown.
    return dialog.findChild<QScrollArea*>()->widget()->findChildren<CoinWidget*>();
}

QStringList tileNames(SupportUsDialog& dialog)
{
    QStringList names;
    QGridLayout* grid = dialog.findChild<QScrollArea*>()->widget()->findChild<QGridLayout*>();
    // Cells are read by position, so the names come in the order seen on screen; cells without a
    // tile are skipped.
    for (int row = 0; row < grid->rowCount(); ++row)
        for (int column = 0; column < grid->columnCount(); ++column)
            if (QLayoutItem* item = grid->itemAtPosition(row, column))
                names.append(static_cast<CoinWidget*>(item->widget())->coin()->symbol);
    return names;
}

void filter(SupportUsDialog& dialog, const QString& text)
{
    auto* line = dialog.findChild<SearchLine*>();
    // setText() does not emit editingFinished, so the signal is sent by hand. The slot runs within
    // the emit, and the grid is already rebuilt when this returns.
    line->setText(text);
    emit line->editingFinished();
}

}  // namespace

class SupportUsDialogTest : public QObject
{
    Q_OBJECT

    PriceServer _server;

    // Waits for the reply of the one request a new dialog sends.
    bool waitReply(QSignalSpy& spy) { return spy.wait(10000) || spy.count() > 0; }

private slots:
    void initTestCase()
    {
        QVERIFY(_server.listen(QHostAddress::LocalHost));
        QSettings settings = store();
        // The default has to be checked before the setting is written, and needs a settings file
        // that does not hold the key yet.
        QCOMPARE(SupportUsDialog::priceBase(), QStringLiteral("https://api.coingecko.com"));
        // The slash at the end is stored on purpose: priceBase() must return the address without
        // it, while the file keeps it.
        settings.setValue(QStringLiteral("Support/priceBase"), _server.base() + QLatin1Char('/'));
        settings.sync();
        QCOMPARE(SupportUsDialog::priceBase(), _server.base());
        // Saving the application's own settings must leave this key in the shared file as it was.
        appSettings->save();
        QCOMPARE(store().value(QStringLiteral("Support/priceBase")).toString(), _server.base() + QLatin1Char('/'));
    }

    // Every test that sends a request waits for its reply, so no reply of an
    // earlier dialog reaches a later test; tests about the grid send none.
    void knowEveryPrice()
    {
        // With no price at 0, requestPrices() finds no ids and returns before sending anything.
        for (CryptoWallet& wallet : DonationCoinTable)
            wallet.usdPrice = 1;
    }

    void init()
    {
        // The table outlives each test, so prices set by one would otherwise decide what the next
        // one's dialog asks for.
        for (CryptoWallet& wallet : DonationCoinTable)
            wallet.usdPrice = 0;
        _server.mode = PriceServer::Mode::Answer;
        _server.body.clear();
        _server.contentLength.clear();
        _server.requests.clear();
        // Takes back the short timeout that the tests with a silent server set.
        stowCore->netWorker()->setTransferTimeout(0);
    }

    void theFilterPicksCoinsByNameOrSymbol_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("symbols");
        QTest::addColumn<QSize>("content");
        // The expected symbols stay empty because this row is checked by count only. The size is 5
        // x 150 x 1.1 by 8 x 95 x 1.1.
        QTest::newRow("all") << QString() << QStringList() << QSize(825, 836);
        // The filter ignores case. Seven coins need two rows, and 2 x 95 x 1.1 gives 209.
        QTest::newRow("coin") << "COIN"
                              << QStringList{"BTC", "TON", "LTC", "BNB", "FIL", "KCS", "DOGE"} << QSize(825, 209);
        // The text also matches inside a name, as in Tether for USDT. Three coins narrow the grid
        // to three columns, so the width is 3 x 150 x 1.1 = 495.
        QTest::newRow("eth") << "eth" << QStringList{"ETH", "USDT", "ETC"} << QSize(495, 104);
        QTest::newRow("x") << "x" << QStringList{"XRP", "XLM", "TRX", "AVAX", "XNO", "XTZ"} << QSize(825, 209);
        // Without a match the model has no rows, and the content shrinks to nothing.
        QTest::newRow("nothing") << "no such coin" << QStringList() << QSize(0, 0);
    }
    void theFilterPicksCoinsByNameOrSymbol()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, symbols);
        QFETCH(QSize, content);
        knowEveryPrice();
        SupportUsDialog dialog;
        // The constructor has already built the unfiltered grid.
        QCOMPARE(tiles(dialog).size(), 38);
        filter(dialog, text);
        if (text.isEmpty())
            QCOMPARE(tileNames(dialog).size(), 38);
        else
            QCOMPARE(tileNames(dialog), symbols);
        // The sizes in the data rows are worked out from this tile size, so a change to it is
        // reported here first.
        QCOMPARE(CoinWidget::tileSize, QSize(150, 95));
        QCOMPARE(dialog.findChild<QScrollArea*>()->widget()->size(), content);
    }

    void theSameFilterTextAgainRebuildsNothing()
    {
        knowEveryPrice();
        SupportUsDialog dialog;
        filter(dialog, QStringLiteral("eth"));
        const QList<CoinWidget*> before = tiles(dialog);
        filter(dialog, QStringLiteral("eth"));
        // The lists hold pointers, so equality means that the very same tiles are still there.
        QCOMPARE(tiles(dialog), before);
        // The empty text differs from the filter in force, so the whole grid comes back.
        filter(dialog, QString());
        QCOMPARE(tiles(dialog).size(), 38);
    }

    void oneRequestAsksForEveryUnknownPriceAndAValidReplySetsThem()
    {
        // A price already known must keep this coin out of the request.
        coin("ethereum").usdPrice = 2500;
        _server.body = R"({"bitcoin":{"usd":50000.5},"ripple":{"usd":0.5}})";
        // The spy is created before the dialog, which sends its request while being built, so the
        // reply cannot be missed.
        QSignalSpy replies(stowCore->netWorker(), &NetWorker::replyFinished);
        SupportUsDialog dialog;
        QVERIFY(waitReply(replies));
        QCOMPARE(_server.requests.size(), 1);
        const QString request = _server.requests.first();
        // The ids follow the table's order; ethereum, second there, is left out between bitcoin
        // and ripple.
        QVERIFY(request.startsWith(QLatin1String("/api/v3/simple/price?ids=bitcoin,ripple,tether,")));
        QVERIFY(request.endsWith(QLatin1String(",zilliqa&vs_currencies=usd")));
        // The comma keeps a longer id that merely begins with "ethereum" from matching.
        QVERIFY(!request.contains(QLatin1String("ethereum,")));
        QCOMPARE(coin("bitcoin").usdPrice, 50000.5f);
        QCOMPARE(coin("ripple").usdPrice, 0.5f);
        QCOMPARE(coin("ethereum").usdPrice, 2500.0f);
        // This coin was asked for but is absent from the reply, so its price stays unknown.
        QCOMPARE(coin("tether").usdPrice, 0.0f);
    }

    void repliesThatAreNotPricesChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("length");
        QTest::addColumn<bool>("warning");
        // This is the one row where parsing fails, and so the only one that expects a warning.
        QTest::newRow("not JSON") << QByteArray("<html>busy</html>") << QByteArray() << true;
        QTest::newRow("not an object") << QByteArray("[1,2]") << QByteArray() << false;
        QTest::newRow("missing ids") << QByteArray(R"({"notacoin":{"usd":0.1}})") << QByteArray() << false;
        // Each coin is refused for its own reason: -5 is below 0, 1e12 is above the maximum of
        // 1e9, the string and the null read as 0, solana's entry is no object, and cardano's has
        // no "usd".
        QTest::newRow("bad prices")
            << QByteArray(R"({"bitcoin":{"usd":-5},"ethereum":{"usd":1e12},"ripple":{"usd":"1"},)"
                          R"("tether":{"usd":0},"solana":7,"cardano":{"eur":3},"dash":{"usd":null}})")
            << QByteArray() << false;
        // Spaces after the object leave the JSON valid, so only the reply's size can keep this
        // price out.
        QTest::newRow("oversized") << QByteArray(R"({"bitcoin":{"usd":1}})") + QByteArray(NetWorker::REPLY_LIMIT, ' ')
                                   << QByteArray() << false;
        // The body is tiny and its price valid; just the announced length goes over the limit, by
        // one byte.
        QTest::newRow("announced oversized") << QByteArray(R"({"bitcoin":{"usd":1}})")
                                             << QByteArray::number(NetWorker::REPLY_LIMIT + 1) << false;
    }
    void repliesThatAreNotPricesChangeNothing()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, length);
        QFETCH(bool, warning);
        // A price known beforehand must survive every bad reply.
        coin("dogecoin").usdPrice = 0.2f;
        _server.body = body;
        _server.contentLength = length;
        // The expectation has to be set before the dialog exists. It also fails the test if the
        // warning never comes.
        if (warning)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^JSON parsing error. Error: \".+\"$")));
        QSignalSpy replies(stowCore->netWorker(), &NetWorker::replyFinished);
        SupportUsDialog dialog;
        QVERIFY(waitReply(replies));
        // Events still queued are handled first, so that a late change to the table would be seen
        // by the loop below.
        QCoreApplication::processEvents();
        for (const CryptoWallet& wallet : DonationCoinTable)
            QCOMPARE(wallet.usdPrice, wallet.id == QLatin1String("dogecoin") ? 0.2f : 0.0f);
    }

    void aReplyTooSlowEndsWithoutPrices()
    {
        stowCore->netWorker()->setTransferTimeout(200);
        _server.mode = PriceServer::Mode::Silent;
        QSignalSpy replies(stowCore->netWorker(), &NetWorker::replyFinished);
        SupportUsDialog dialog;
        QVERIFY(waitReply(replies));
        // A request that times out is still announced, with its answer, the second argument, left
        // empty.
        QVERIFY(replies.first().at(1).toByteArray().isEmpty());
        QCOMPARE(coin("bitcoin").usdPrice, 0.0f);
    }

    void aReplyOfAnotherRequestIsIgnored()
    {
        // The dialog's own request stays without an answer, so the only prices it could take are
        // those handed in below.
        _server.mode = PriceServer::Mode::Silent;
        stowCore->netWorker()->setTransferTimeout(200);
        SupportUsDialog dialog;
        // The slot is private, so it is called by name through the meta-object. The reply is well
        // formed and its price acceptable; only the task id is foreign.
        QVERIFY(QMetaObject::invokeMethod(&dialog, "onReplyFinished", Q_ARG(qulonglong, 12345),
                                          Q_ARG(QByteArray, QByteArray(R"({"bitcoin":{"usd":9}})"))));
        QCOMPARE(coin("bitcoin").usdPrice, 0.0f);
        // The dialog's own request is still open and can end only once events run, so a spy made
        // this late does not miss it. Waiting keeps that reply out of the next test.
        QSignalSpy replies(stowCore->netWorker(), &NetWorker::replyFinished);
        QVERIFY(waitReply(replies));
    }

    void aSecondDialogAsksOnlyForWhatIsStillMissing()
    {
        knowEveryPrice();
        { SupportUsDialog known; }
        coin("zilliqa").usdPrice = 0;
        _server.body = R"({"zilliqa":{"usd":0.02}})";
        QSignalSpy replies(stowCore->netWorker(), &NetWorker::replyFinished);
        SupportUsDialog missing;
        QVERIFY(waitReply(replies));
        // Exactly one request in the list also proves that the first dialog, which knew every
        // price, sent none.
        QCOMPARE(_server.requests, QStringList{QStringLiteral("/api/v3/simple/price?ids=zilliqa&vs_currencies=usd")});
        QCOMPARE(coin("zilliqa").usdPrice, 0.02f);
    }

    void aTileClicksOnlyOnAnUninterruptedPressAndRelease()
    {
        CryptoWalletModel model;
        model.setColumnCount(5);
        // The tile stands alone, without a dialog. Row 0, column 1 is the second coin of the
        // table.
        CoinWidget tile(&model, model.index(0, 1));
        QCOMPARE(tile.coin()->symbol, QStringLiteral("ETH"));
        QCOMPARE(tile.cursor().shape(), Qt::PointingHandCursor);
        QSignalSpy clicks(&tile, &CoinWidget::clicked);
        QTest::mousePress(&tile, Qt::LeftButton);
        QTest::mouseRelease(&tile, Qt::LeftButton);
        QCOMPARE(clicks.count(), 1);
        QTest::mousePress(&tile, Qt::LeftButton);
        // Leaving the tile between press and release cancels the click, so the count stays at 1.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&tile, &leave);
        QTest::mouseRelease(&tile, Qt::LeftButton);
        QCOMPARE(clicks.count(), 1);
        // A release with no press before it is no click either.
        QTest::mouseRelease(&tile, Qt::LeftButton);
        QCOMPARE(clicks.count(), 1);
    }

    void theModelLaysTheCoinsOutInRowsOfItsColumns()
    {
        CryptoWalletModel model;
        // One column is the default, which puts each of the 38 coins in a row of its own.
        QCOMPARE(model.columnCount(), 1);
        QCOMPARE(model.rowCount(), 38);
        model.setColumnCount(5);
        // 38 coins in rows of five need 7 full rows and an eighth with 3, so column 2 of row 7 is
        // the last coin and column 3 is empty.
        QCOMPARE(model.rowCount(), 8);
        QCOMPARE(model.columnCount(), 5);
        QVERIFY(!model.coinAt(model.index(7, 3)));
        QVERIFY(!model.data(model.index(7, 3)).isValid());
        QCOMPARE(model.data(model.index(7, 2)).toString(), QStringLiteral("Zilliqa (ZIL)"));
        QCOMPARE(model.data(model.index(0, 0), Qt::DecorationRole).toString(),
                 QStringLiteral(":/crypto/images/crypto/btc.svg"));
        QCOMPARE(model.data(model.index(0, 0), Qt::TextAlignmentRole).toInt(), int(Qt::AlignHCenter));
        QVERIFY(!model.headerData(0, Qt::Horizontal).isValid());
        // The icon's path must name a file that really exists, here checked for the last coin.
        QVERIFY(QFile::exists(model.data(model.index(7, 2), Qt::DecorationRole).toString()));
    }

    void aPriceArrivingWhileTheDonationFormIsOpenUpdatesItsEstimate()
    {
        // The reply is held back so that it cannot arrive before the donation form is open.
        _server.mode = PriceServer::Mode::Hold;
        _server.body = R"({"bitcoin":{"usd":50000}})";
        SupportUsDialog dialog;
        QString before;
        QString after;
        // The click below blocks in the form's exec(), so the steps that need the open form run
        // from this callback.
        ModalAnswerer answerer([&](QWidget* widget) {
            auto* donate = qobject_cast<DonateCoinDialog*>(widget);
            // Any other modal window is closed, since it would otherwise block the test.
            if (!donate) {
                widget->close();
                return;
            }
            auto estimate = [donate]() {
                // The estimate's label is recognised by the sign its text begins with; an empty
                // string means there is none.
                for (QLabel* label : donate->findChildren<QLabel*>())
                    if (label->text().startsWith(QStringLiteral(" \u2248")))
                        return label->text();
                return QString();
            };
            before = estimate();
            // The form may open before the request has reached the server, and release() answers
            // only sockets already held.
            QTRY_VERIFY_WITH_TIMEOUT(!_server.requests.isEmpty(), 10000);
            _server.release();
            // Waiting here runs events, which lets the reply reach onReplyFinished() and, through
            // it, the open form.
            QTRY_VERIFY_WITH_TIMEOUT(estimate() != before, 10000);
            after = estimate();
            // Closing the form ends exec(), so that the click returns and the checks after it can
            // run.
            donate->reject();
        });
        QSignalSpy clicks(tiles(dialog).first(), &CoinWidget::clicked);
        QTest::mouseClick(tiles(dialog).first(), Qt::LeftButton);
        QCOMPARE(clicks.count(), 1);
        // While the price is unknown the form shows dots in place of an amount.
        QCOMPARE(before, QStringLiteral(" \u2248 ..."));
        QCOMPARE(after, QStringLiteral(" \u2248 0.0002"));
        QCOMPARE(answerer.answered(), 1);
    }
};

int main(int argc, char** argv)
{
    // The application object comes first because Qt's events and sockets depend on it. Settings
    // and core follow before any test runs, and all three outlive the test object.
    Application application(argc, argv);
    AppSettings settings;
    StowboxCore core;
    SupportUsDialogTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SupportUsDialog_test.moc"
