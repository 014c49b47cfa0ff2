// The entry of the file preview that the browser calls for a file item.
// It reads the item's node id and name only and never resolves links.
#pragma once

class ItemFile;
class QWidget;

void openPreview(ItemFile* item, QWidget* parent);
