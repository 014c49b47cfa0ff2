#pragma once

// Stand-in of the search-result model: only what the core calls, so the core
// builds before the real model lands. Rule: keep the real model's signatures.

#include <QModelIndex>
#include <QStandardItemModel>
#include <QString>

class SearchFilesModel : public QStandardItemModel {
    Q_OBJECT

public:
    explicit SearchFilesModel(QObject* parent = nullptr);
    void search(const QString& query);

private slots:
    void onRootIndexChanged(QModelIndex index);
};
