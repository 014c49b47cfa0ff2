// The donation form: the estimate before and after a price, the payment text
// a wallet app reads, the QR code's scale and border, the address shown in
// lines, and the clipboard.
#include "core/AppSettings.h"
#include "core/AppTables.h"
#include "core/Application.h"
#include "dialogs/DonateCoinDialog.h"
#include "dialogs/PaymentText.h"
#include "dialogs/QrCode.h"

#include <QClipboard>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <qrcodegen.hpp>

namespace {

// The estimate label has no object name, so it is recognised by the prefix that both of its forms
// share, with and without a price.
QLabel* estimate(DonateCoinDialog& dialog)
{
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->text().startsWith(QStringLiteral(" \u2248 ")))
            return label;
    return nullptr;
}

// The text is compared exactly, so the tests depend on the interface showing its untranslated
// source texts.
QPushButton* button(DonateCoinDialog& dialog, const QString& text)
{
    for (QPushButton* candidate : dialog.findChildren<QPushButton*>())
        if (candidate->text() == text)
            return candidate;
    return nullptr;
}

// The dialog keeps a pointer to the coin, so a test stores the result in a variable declared
// before the dialog and thus destroyed after it.
CryptoWallet testCoin(float price, const QString& address = QStringLiteral("bc1qexampleaddress"))
{
    CryptoWallet coin(QStringLiteral("Bitcoin"), QStringLiteral("BTC"), QStringLiteral("bitcoin"), address);
    coin.usdPrice = price;
    return coin;
}

// Asks the QR library directly for the side length in modules, which checks the numbers in the
// test rows without going through qrCodePixmap.
int modules(const QString& text)
{
    return qrcodegen::QrCode::encodeText(text.toUtf8().constData(), qrcodegen::QrCode::Ecc::MEDIUM).getSize();
}

}  // namespace

class DonateCoinDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void theEstimateWaitsForThePriceAndFollowsTheAmount()
    {
        CryptoWallet coin = testCoin(0);
        DonateCoinDialog dialog(&coin);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Bitcoin - BTC"));
        QCOMPARE(estimate(dialog)->text(), QStringLiteral(" \u2248 ..."));
        // An update that brings no price must leave the dots in place.
        dialog.onUpdate();
        QCOMPARE(estimate(dialog)->text(), QStringLiteral(" \u2248 ..."));
        // The dialog holds a pointer to this same coin, so the new price needs no handing over;
        // onUpdate only makes the label read it.
        coin.usdPrice = 50000;
        dialog.onUpdate();
        QCOMPARE(estimate(dialog)->text(), QStringLiteral(" \u2248 0.0002"));
        auto* amount = dialog.findChild<QDoubleSpinBox*>();
        QCOMPARE(amount->minimum(), 10.0);
        amount->setValue(30);
        QCOMPARE(estimate(dialog)->text(), QStringLiteral(" \u2248 0.0006"));
        // No onUpdate this time: going from 30 to 10 emits valueChanged, and the slot reads the
        // new price by itself, 10 / 3.
        coin.usdPrice = 3;
        amount->setValue(10);
        QCOMPARE(estimate(dialog)->text(), QStringLiteral(" \u2248 3.33333"));
    }

    void thePaymentAmountIsPlainDecimal_data()
    {
        QTest::addColumn<double>("dollars");
        QTest::addColumn<float>("price");
        QTest::addColumn<QString>("amount");
        QTest::newRow("no price") << 10.0 << 0.0f << "0";
        QTest::newRow("50000") << 10.0 << 50000.0f << "0.0002";
        // The expected text has twelve significant digits, more than the six of the estimate
        // label.
        QTest::newRow("3") << 10.0 << 3.0f << "3.33333333333";
        QTest::newRow("250000 is not 4e-05") << 10.0 << 250000.0f << "0.00004";
        // The price is exactly 2 to the power of -16, so a float holds it without error and the
        // amount is 99999.9 * 65536 = 6553593446.4.
        QTest::newRow("tiny price, no exponent") << 99999.9 << 0.0000152587890625f << "6553593446.4";
        // 7 * 14285.7 is 99999.9, but the division in binary need not give exactly 14285.7; the
        // text must not show the difference.
        QTest::newRow("binary noise rounded away") << 99999.9 << 7.0f << "14285.7";
        QTest::newRow("small, trailing zeros dropped") << 10.0 << 4000000.0f << "0.0000025";
        QTest::newRow("whole") << 20.0 << 2.0f << "10";
    }
    void thePaymentAmountIsPlainDecimal()
    {
        QFETCH(double, dollars);
        QFETCH(float, price);
        QFETCH(QString, amount);
        QCOMPARE(coinAmountText(dollars, price), amount);
        const CryptoWallet coin = testCoin(price, QStringLiteral("addr"));
        // The amount's text was checked against the row just above, so it can serve here as part
        // of the expected payment text.
        QCOMPARE(paymentText(coin, dollars), QStringLiteral("bitcoin:addr?amount=") + coinAmountText(dollars, price));
    }

    void theQrCodeIsScaledToWholePixelsWithAFourModuleBorder_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("modules");
        QTest::addColumn<int>("side");
        // The side is the largest whole multiple of the modules plus 8 for the border that fits
        // into 250: 29 + 8 = 37, 250 / 37 = 6, 6 * 37 = 222. In the same way 49 * 5 = 245, and 185
        // * 1 = 185 for the largest QR code there is.
        QTest::newRow("29 modules") << 30 << 29 << 222;
        QTest::newRow("41 modules") << 100 << 41 << 245;
        QTest::newRow("177 modules") << 2300 << 177 << 185;
    }
    void theQrCodeIsScaledToWholePixelsWithAFourModuleBorder()
    {
        QFETCH(int, length);
        QFETCH(int, modules);
        QFETCH(int, side);
        const QString text(length, QLatin1Char('a'));
        // The local variable hides the helper of the same name, hence the leading colons.
        QCOMPARE(::modules(text), modules);
        const QImage image = qrCodePixmap(text, 250).toImage();
        QCOMPARE(image.size(), QSize(side, side));
        const int scale = side / (modules + 8);
        // On the diagonal, the last border pixel and the first code pixel are neighbours: with a
        // scale of 6 they are 23 and 24. A border one pixel off fails one of the two checks.
        QCOMPARE(image.pixelColor(4 * scale - 1, 4 * scale - 1), QColor(Qt::white));
        // The top-left finder pattern starts dark right after the border.
        QCOMPARE(image.pixelColor(4 * scale, 4 * scale), QColor(Qt::black));
        QCOMPARE(image.pixelColor(side - 1, side - 1), QColor(Qt::white));
    }

    void aQrCodeThatCannotBeMadeIsNull_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("size");
        QTest::newRow("empty") << QString() << 250;
        // Even the smallest QR code has 21 modules, 29 with the border, so 15 pixels leave less
        // than one pixel per module.
        QTest::newRow("size 15") << "abc" << 15;
        // 4000 bytes are more than a QR code can hold at any error correction level.
        QTest::newRow("too long") << QString(4000, QLatin1Char('a')) << 250;
    }
    void aQrCodeThatCannotBeMadeIsNull()
    {
        QFETCH(QString, text);
        QFETCH(int, size);
        QVERIFY(qrCodePixmap(text, size).isNull());
    }

    void theButtonDrawsTheCodeOrSaysItFailed()
    {
        CryptoWallet coin = testCoin(50000);
        DonateCoinDialog dialog(&coin);
        // The QR label has no name, so it is picked as the hidden label with neither text nor
        // picture. This has to happen before the first click, which shows and fills it.
        // isVisibleTo answers for the dialog as if it were shown, so the test needs no window on
        // screen.
        auto* qr = [&dialog]() {
            for (QLabel* label : dialog.findChildren<QLabel*>())
                if (!label->isVisibleTo(&dialog) && label->text().isEmpty() && label->pixmap().isNull())
                    return label;
            return static_cast<QLabel*>(nullptr);
        }();
        QVERIFY(qr);
        button(dialog, QStringLiteral("Generate QR Code"))->click();
        QVERIFY(qr->isVisibleTo(&dialog));
        // 10 is the amount box's starting value, which the test has not touched.
        QCOMPARE(qr->pixmap().toImage(), qrCodePixmap(paymentText(coin, 10), 250).toImage());

        // The dialog reads the address at the click, so lengthening it now makes the second
        // attempt fail, and the text must take the place of the first picture.
        coin.address = QString(4000, QLatin1Char('x'));
        button(dialog, QStringLiteral("Generate QR Code"))->click();
        QCOMPARE(qr->text(), QStringLiteral("Failed to generate QR code."));
    }

    void aLongAddressIsShownInNearlyEqualLinesAndCopiedWhole_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("broken");
        QTest::newRow("short") << "bc1qshort" << false;
        QTest::newRow("long") << "0x" + QString(120, QLatin1Char('a')) << true;
    }
    void aLongAddressIsShownInNearlyEqualLinesAndCopiedWhole()
    {
        QFETCH(QString, address);
        QFETCH(bool, broken);
        CryptoWallet coin = testCoin(0, address);
        DonateCoinDialog dialog(&coin);
        auto* label = dialog.findChild<QLabel*>(QStringLiteral("address"));
        const QStringList lines = label->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.join(QString()), address);
        QCOMPARE(lines.size() > 1, broken);
        for (const QString& line : lines) {
            // 280 is the dialog's width of 300 less 20. The allowance of one widest character is
            // there because breakAddress compares the average line with the width.
            QVERIFY(label->fontMetrics().horizontalAdvance(line) <= 280 + label->fontMetrics().maxWidth());
            // Rounding the piece length down leaves a remainder smaller than the number of pieces,
            // and the inserted breaks shift the later cuts. 122 characters in 4 pieces give lines
            // of 30, 29, 29 and 34.
            QVERIFY(std::abs(line.size() - lines.first().size()) <= lines.size());
        }
        button(dialog, QStringLiteral("Copy address"))->click();
        QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Clipboard), address);
    }

    void breakingStopsAtTheFirstPieceCountThatFits()
    {
        const QFontMetrics metrics(QFont(QStringLiteral("DejaVu Sans"), 9));
        const QString address(90, QLatin1Char('m'));
        // A third of the full width rules out two pieces, whose average is about half of it, so at
        // least two breaks are needed. The added 1 makes up for the division rounding down.
        const int width = metrics.horizontalAdvance(address) / 3 + 1;
        const QString broken = DonateCoinDialog::breakAddress(address, metrics, width);
        QVERIFY(broken.count(QLatin1Char('\n')) >= 2);
        QCOMPARE(QString(broken).remove(QLatin1Char('\n')), address);
        QCOMPARE(DonateCoinDialog::breakAddress(QStringLiteral("ab"), metrics, 1), QStringLiteral("ab"));
    }
};

int main(int argc, char** argv)
{
    // Widgets need an application object, so it is built first and, being destroyed in reverse
    // order, goes last.
    Application application(argc, argv);
    AppSettings settings;
    DonateCoinDialogTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "DonateCoinDialog_test.moc"
