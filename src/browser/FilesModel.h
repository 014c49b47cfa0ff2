#pragma once

// Stand-in of the browser's tree model: only what the core calls, so the core
// builds before the real model lands. Rule: keep the real model's signatures.

#include <QModelIndex>
#include <QStandardItemModel>

class FilesModel : public QStandardItemModel {
    Q_OBJECT

public:
    explicit FilesModel(QObject* parent = nullptr);

signals:
    void modelPartReloaded(QModelIndex index = QModelIndex());

public slots:
    void reloadModelPart(QModelIndex index = QModelIndex());
    QModelIndex reloadModelPartTo(qulonglong id);
};
