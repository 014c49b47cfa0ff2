// The support window's layout and tiles, the price request and its reply.
// Rule: each dialog sends at most one request, when it is built, and asks only
// for coins without a price; a reply of another request is never read.
#include "dialogs/SupportUsDialog.h"

#include "core/NetWorker.h"
#include "core/StowboxCore.h"
#include "dialogs/CoinWidget.h"
#include "dialogs/CryptoWalletModel.h"
#include "dialogs/DonateCoinDialog.h"
#include "window/SearchLine.h"

#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QScrollArea>
#include <QSettings>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString publicPriceService = QStringLiteral("https://api.coingecko.com");

// A price from the reply is believed only when finite, above 0 and not absurd.
bool sanePrice(double price)
{
    return std::isfinite(price) && price > 0 && price <= SupportUsDialog::maximumPrice;
}

}  // namespace

QString SupportUsDialog::priceBase()
{
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Stowbox"),
                             QStringLiteral("Stowbox"));
    QString base = settings.value(QStringLiteral("Support/priceBase")).toString().trimmed();
    // A setting of blanks only is trimmed to nothing and counts as unset.
    if (base.isEmpty())
        base = publicPriceService;
    // requestPrices() appends a path that begins with a slash, so a base stored with one at its
    // end would give two in a row.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

SupportUsDialog::SupportUsDialog(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    setMinimumSize(900, 700);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
    setWindowTitle(tr("Support us"));
    auto* layout = new QVBoxLayout(this);

    // It is given no parent here, so the destructor has to delete it.
    _model = new CryptoWalletModel;
    _model->setColumnCount(5);

    auto* head = new QHBoxLayout;
    auto* block = new QVBoxLayout;
    block->setContentsMargins(0, 20, 0, 20);
    auto* title = new QLabel(tr("Support our project"));
    QFont font = title->font();
    font.setPointSize(12);
    font.setWeight(QFont::Bold);
    title->setFont(font);
    title->setAlignment(Qt::AlignHCenter);
    block->addWidget(title);
    block->addSpacing(20);
    _filterLine = new SearchLine;
    _filterLine->setVisible(true);
    _filterLine->clear();
    block->addWidget(_filterLine);
    block->addSpacing(20);
    head->addStretch();
    head->addLayout(block);
    head->addStretch();
    layout->addLayout(head);
    // editingFinished comes on Enter and on loss of focus, not on each key, so the grid is rebuilt
    // once the text is complete. It can also come with unchanged text, which onUpdateView()
    // catches.
    connect(_filterLine, &QLineEdit::editingFinished, this, &SupportUsDialog::onUpdateView);
    connect(_filterLine, &SearchLine::cleared, this, &SupportUsDialog::onUpdateView);

    _scrollArea = new QScrollArea;
    _scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    _scrollArea->setAlignment(Qt::AlignHCenter);
    // The content keeps the size onResizeScrollArea() gives it; a resizable area would set that
    // size itself.
    _scrollArea->setWidgetResizable(false);
    _scrollArea->setFrameShape(QFrame::NoFrame);
    _scrollArea->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget;
    _grid = new QGridLayout(content);
    _scrollArea->setWidget(content);
    layout->addWidget(_scrollArea);

    requestPrices();
    // Filter and search line are both empty here, and an empty filter never takes the early
    // return, so this call builds the first grid.
    onUpdateView();
}

SupportUsDialog::~SupportUsDialog()
{
    delete _model;
}

void SupportUsDialog::requestPrices()
{
    QStringList ids;
    // A price of 0 means unknown. The table is shared by all dialogs, so a price one of them
    // stored is not asked for again by the next.
    for (const CryptoWallet& coin : CryptoWalletModel::coinTable())
        if (coin.usdPrice == 0)
            ids.append(coin.id);
    if (ids.isEmpty() || !stowCore || !stowCore->netWorker())
        return;
    const QString address =
        priceBase() + QStringLiteral("/api/v3/simple/price?ids=%1&vs_currencies=usd").arg(ids.join(QLatin1Char(',')));
    NetWorker* worker = stowCore->netWorker();
    // The worker announces replies to other requests through this signal too, hence the task id
    // kept below. The unique connection stops a second call from having each reply handled twice.
    connect(worker, &NetWorker::replyFinished, this, &SupportUsDialog::onReplyFinished, Qt::UniqueConnection);
    _taskId = worker->get(address);
}

void SupportUsDialog::onReplyFinished(qulonglong taskId, QByteArray answer)
{
    // A request that timed out also ends in this signal, with an empty answer.
    if (taskId != _taskId || answer.isEmpty())
        return;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(answer, &error);
    if (error.error != QJsonParseError::NoError) {
        qWarning() << "JSON parsing error. Error:" << error.errorString();
        return;
    }
    // A reply that is valid JSON but no object, such as [1,2], gives an empty object here, and no
    // coin finds an entry.
    const QJsonObject prices = document.object();
    // The loop runs over the table, not the reply, so ids the table lacks are ignored and coins
    // the reply lacks keep their price.
    for (CryptoWallet& coin : CryptoWalletModel::coinTable()) {
        const QJsonObject entry = prices.value(coin.id).toObject();
        if (!entry.contains(QLatin1String("usd")))
            continue;
        const double price = entry.value(QLatin1String("usd")).toDouble();
        if (sanePrice(price))
            coin.usdPrice = float(price);
    }
    // The donation form runs its own event loop inside onCoinChecked(), so this reply can arrive
    // while it is open.
    if (_donateDialog)
        _donateDialog->onUpdate();
}

void SupportUsDialog::onUpdateView()
{
    const QString text = _filterLine->text();
    // Only a non-empty filter can be skipped as unchanged: at the first call both texts are empty
    // and the grid must still be built.
    if (!_filter.isEmpty() && _filter == text)
        return;
    _filter = text;
    _model->setFilter(_filter);

    // takeAt() only detaches an item from the layout, so the tile and its item are deleted one by
    // one until it returns null.
    while (QLayoutItem* item = _grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (int row = 0; row < _model->rowCount(); ++row) {
        for (int column = 0; column < _model->columnCount(); ++column) {
            const QModelIndex index = _model->index(row, column);
            // The last row may be part filled: 38 coins in five columns leave two cells of the
            // eighth row without a coin.
            if (!_model->coinAt(index))
                continue;
            auto* tile = new CoinWidget(_model, index);
            _grid->addWidget(tile, row, column);
            connect(tile, &CoinWidget::clicked, this, &SupportUsDialog::onCoinChecked);
        }
    }
    onResizeScrollArea();
}

void SupportUsDialog::onResizeScrollArea()
{
    const QSize tile = CoinWidget::tileSize;
    // A tenth is added for the gaps: 5 columns of 150 give 825, 8 rows of 95 give 836. Fractions
    // are cut, so one row of 104.5 becomes 104.
    const int width = int(double(_model->columnCount()) * tile.width() * 1.1);
    const int height = int(double(_model->rowCount()) * tile.height() * 1.1);
    _scrollArea->widget()->resize(width, height);
}

void SupportUsDialog::onCoinChecked()
{
    auto* tile = qobject_cast<CoinWidget*>(sender());
    CryptoWallet* coin = tile ? tile->coin() : nullptr;
    if (!coin)
        return;
    // exec() blocks here while events go on. The member lets onReplyFinished() reach the open
    // form, and clearing it afterwards keeps a later reply away from the deleted one.
    _donateDialog = new DonateCoinDialog(coin, this);
    _donateDialog->exec();
    delete _donateDialog;
    _donateDialog = nullptr;
}
