/*
 * Walks a slash-separated path down from the model's root, matching each part against the names of
 * the current level's rows.
 */
#include "testsupport/ModelRows.h"

#include "browser/FilesModel.h"

namespace fixtures {

QModelIndex rowByPath(FilesModel* model, const QString& path, bool load)
{
    QModelIndex current;
    for (const QString& part : path.split('/')) {
        if (load)
            model->reloadModelPart(current);
        QModelIndex next;
        // No early exit: among rows with equal names the last wins.
        for (int r = 0; r < model->rowCount(current); ++r)
            if (model->index(r, 0, current).data().toString() == part)
                next = model->index(r, 0, current);
        if (!next.isValid())
            return {};
        current = next;
    }
    return current;
}

}  // namespace fixtures
