// Stand-in of the search-result model: finds nothing.
// Rule: keep the real model's signatures.

#include "browser/SearchFilesModel.h"

SearchFilesModel::SearchFilesModel(QObject* parent) : QStandardItemModel(parent) {}

void SearchFilesModel::search(const QString&) {}

void SearchFilesModel::onRootIndexChanged(QModelIndex) {}
