// The "Open with" chooser for a file whose extension is in no set: text viewer,
// image viewer or media player. exec() answers 2, 3 or 4, or 0 when cancelled.
#pragma once

#include <QDialog>

class ItemFile;
class QVBoxLayout;

class OpenWithDialog : public QDialog {
  Q_OBJECT
public:
  explicit OpenWithDialog(ItemFile* item, QWidget* parent = nullptr);
  ~OpenWithDialog() override;

private:
  ItemFile* _item;
  QVBoxLayout* _layout;
};
