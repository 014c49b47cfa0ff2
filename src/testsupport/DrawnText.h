#pragma once

// The text the tree's delegate draws for a row, as a view would ask for it:
// tests of what a name looks like read it here, never from the model.

#include <QModelIndex>
#include <QStyleOptionViewItem>

#include "browser/FileDelegate.h"

namespace fixtures {

class DrawnDelegate : public FileDelegate
{
public:
    DrawnDelegate()
        : FileDelegate(1)
    {
    }
    QString drawnText(const QModelIndex& index) const
    {
        QStyleOptionViewItem option;
        initStyleOption(&option, index);
        return option.text;
    }
};

} // namespace fixtures
