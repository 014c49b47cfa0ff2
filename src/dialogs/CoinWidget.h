#pragma once

// One clickable coin tile of the support dialog: the coin's icon above its
// name. Rule: a click is a press and a release on the tile with no enter or
// leave between them.

#include <QModelIndex>
#include <QSize>
#include <QWidget>

class CryptoWalletModel;
struct CryptoWallet;

class CoinWidget : public QWidget
{
    Q_OBJECT

public:
    CoinWidget(CryptoWalletModel* model, const QModelIndex& index, QWidget* parent = nullptr);

    CryptoWallet* coin() const;

    // The size of the tile built last; the dialog sizes its grid by it.
    static QSize tileSize;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QModelIndex _index;
    CryptoWalletModel* _model = nullptr;
    bool _pressed = false;
};
