// The preview session of an opened browser item: the same-kind file siblings of
// its row, in row order. Directories, links and rows without a node never enter;
// an item missing from its own rows gets a session of itself alone.
#include "preview/CreatePreviewSession.h"

#include <QStandardItemModel>

#include "browser/ItemFile.h"
#include "preview/PreviewKinds.h"
#include "preview/PreviewSession.h"

PreviewSession* createPreviewSession(ItemFile* item) {
  if (!item) return nullptr;
  const FileKind kind = fileKindOf(item->data(Qt::DisplayRole).toString());
  if (kind == FileKind::None) return nullptr;

  QStandardItem* parent = item->parent();
  auto* model = qobject_cast<QStandardItemModel*>(item->model());
  const int rows = parent ? parent->rowCount() : model ? model->rowCount() : 0;

  QList<quint64> ids;
  int start = -1;
  for (int row = 0; row < rows; ++row) {
    QStandardItem* cell = parent ? parent->child(row, 0) : model->item(row, 0);
    auto* file = dynamic_cast<ItemFile*>(cell);
    if (!file || file->itemType() != ItemFile::File || file->node() == 0) continue;
    if (fileKindOf(file->data(Qt::DisplayRole).toString()) != kind) continue;
    if (file->node() == item->node() && start < 0) start = int(ids.size());
    ids.append(file->node());
  }
  if (start < 0) return new PreviewSession({item->node()}, 0);
  return new PreviewSession(ids, start);
}
