// Stand-in of the browser's tree model: loads nothing, only announces reloads.
// Rule: keep the real model's signatures.

#include "browser/FilesModel.h"

FilesModel::FilesModel(QObject* parent) : QStandardItemModel(parent) {}

void FilesModel::reloadModelPart(QModelIndex index) { emit modelPartReloaded(index); }

QModelIndex FilesModel::reloadModelPartTo(qulonglong) { return QModelIndex(); }
