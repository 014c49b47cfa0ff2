#pragma once

// The support window: a filtered grid of donation coins that opens the
// donation form of the coin clicked, and one request for the prices still
// unknown. Rule: a price is taken only from this dialog's own reply and only
// when it is a sane number; anything else leaves the coin's price as it was.

#include <QDialog>
#include <QString>

class CryptoWalletModel;
class DonateCoinDialog;
class QGridLayout;
class QScrollArea;
class SearchLine;

class SupportUsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SupportUsDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~SupportUsDialog() override;

    // The price service's base address: the setting "Support/priceBase", else
    // the public service. Only ever read here, never written.
    static QString priceBase();
    // The highest price a coin may have; a larger one is taken for a fault.
    static constexpr double maximumPrice = 1e9;

    void requestPrices();

private slots:
    void onUpdateView();
    void onResizeScrollArea();
    void onCoinChecked();
    void onReplyFinished(qulonglong taskId, QByteArray answer);

private:
    CryptoWalletModel* _model = nullptr;
    QScrollArea* _scrollArea = nullptr;
    QGridLayout* _grid = nullptr;
    SearchLine* _filterLine = nullptr;
    QString _filter;
    quint64 _taskId = 0;
    DonateCoinDialog* _donateDialog = nullptr;
};
