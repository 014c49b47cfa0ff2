// The chooser's layout. File names are shown as plain text: a name is outside
// input and must never be read as markup (an image tag could name a device).
#include "preview/OpenWithDialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "browser/FileIconProvider.h"
#include "browser/ItemFile.h"
#include "core/AppSettings.h"

namespace {

// Plain text is set before the text because a new QLabel starts in Qt::AutoText, which would
// render a name that looks like HTML as rich text. The parent owns the returned label.
QLabel* textLabel(const QString& text, int pointSize, bool bold, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  QFont font = label->font();
  font.setPointSize(pointSize);
  if (bold) font.setWeight(QFont::Bold);
  label->setFont(font);
  return label;
}

// The label keeps a palette of its own, and QPalette::All covers the active, inactive and disabled
// groups, so the colour stays the same when the window loses focus.
void setSecondaryColour(QLabel* label) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::All, QPalette::WindowText, AppSettings::secondaryTextColor());
  label->setPalette(palette);
}

// The button's own text and icon stay unset. A layout inside it holds an icon label beside two
// text labels, because a plain button cannot show two lines in different fonts.
QPushButton* optionButton(const QString& icon, const QString& title, const QString& detail, QWidget* parent) {
  auto* button = new QPushButton(parent);
  button->setCursor(Qt::PointingHandCursor);
  button->setMinimumHeight(72);
  button->setStyleSheet(
      "QPushButton {  text-align: left;  padding: 10px 14px;  border: 1px solid palette(mid);  border-radius: 8px;  "
      "background: palette(base);}QPushButton:hover {  border-color: palette(highlight);  background: "
      "palette(alternate-base);}QPushButton:pressed {  background: palette(button);}");
  auto* row = new QHBoxLayout(button);
  row->setContentsMargins(4, 4, 4, 4);
  row->setSpacing(14);
  auto* iconLabel = new QLabel(button);
  iconLabel->setPixmap(QIcon(icon).pixmap(35, 35));
  // A child label would otherwise be the widget under the cursor. With this attribute on all three
  // labels, clicks and hovering anywhere on the row reach the button.
  iconLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
  row->addWidget(iconLabel, 0, Qt::AlignVCenter);
  auto* texts = new QVBoxLayout;
  texts->setContentsMargins(0, 0, 0, 0);
  texts->setSpacing(2);
  QLabel* bold = textLabel(title, 12, true, button);
  QLabel* small = textLabel(detail, 8, false, button);
  setSecondaryColour(small);
  bold->setAttribute(Qt::WA_TransparentForMouseEvents);
  small->setAttribute(Qt::WA_TransparentForMouseEvents);
  texts->addWidget(bold);
  texts->addWidget(small);
  row->addLayout(texts, 1);
  return button;
}

}  // namespace

// A null item is allowed: the window then shows a generic file icon, if a provider exists, and the
// name "Unknown file". The item is only read here, for its icon and its display name.
OpenWithDialog::OpenWithDialog(ItemFile* item, QWidget* parent) : QDialog(parent), _item(item), _layout(nullptr) {
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setFixedWidth(460);
  setMinimumHeight(320);
  setWindowTitle(tr("Open with"));
  if (_item) setWindowIcon(_item->data(Qt::DecorationRole).value<QIcon>());

  _layout = new QVBoxLayout(this);
  _layout->setContentsMargins(20, 20, 20, 16);
  _layout->setSpacing(12);

  auto* header = new QHBoxLayout;
  header->setSpacing(16);
  auto* icon = new QLabel(this);
  QIcon fileIcon;
  if (_item)
    fileIcon = _item->data(Qt::DecorationRole).value<QIcon>();
  else if (fileIconProvider)
    fileIcon = fileIconProvider->icon(QAbstractFileIconProvider::File);
  if (!fileIcon.isNull()) icon->setPixmap(fileIcon.pixmap(45, 45, QIcon::Normal, QIcon::Off));
  header->addWidget(icon, 0, Qt::AlignTop);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(4);
  // The name goes through textLabel() because it comes from the file, and it wraps because the
  // window's width is fixed at 460.
  QLabel* name = textLabel(_item ? _item->data(Qt::DisplayRole).toString() : tr("Unknown file"), 12, true, this);
  name->setObjectName("fileName");
  name->setWordWrap(true);
  QLabel* hint = textLabel(tr("This file type is not recognized. Choose how to open it."), 8, false, this);
  hint->setWordWrap(true);
  setSecondaryColour(hint);
  texts->addWidget(name);
  texts->addWidget(hint);
  header->addLayout(texts, 1);
  _layout->addLayout(header);
  _layout->addSpacing(8);

  struct Option {
    const char* icon;
    QString title;
    QString detail;
    int result;
  };
  // The results start at 2 because QDialog itself uses 0 for Rejected and 1 for Accepted. They are
  // not PreviewKind values: the text viewer answers 2 here, while PreviewKind::Text is 1.
  const Option options[] = {
      {":/icons/images/Files_types/text.png", tr("Text viewer"), tr("Open as plain text"), 2},
      {":/icons/images/Files_types/image.png", tr("Image viewer"), tr("Open as an image"), 3},
      {":/icons/images/Files_types/audio.png", tr("Media player"), tr("Open as audio/video"), 4},
  };
  for (const Option& option : options) {
    QPushButton* button = optionButton(QString::fromLatin1(option.icon), option.title, option.detail, this);
    button->setObjectName(QStringLiteral("option%1").arg(option.result));
    // The number is copied for the lambda, which runs on a click long after the options array has
    // gone out of scope with the constructor.
    const int result = option.result;
    // done() hides the dialog and makes exec() return the number, so the media player's button
    // ends exec() with 4.
    connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
    _layout->addWidget(button);
  }
  _layout->addStretch();
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  // Cancel goes through reject(), which ends exec() with 0, as the Escape key does.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  _layout->addWidget(buttons);
}

// The labels, buttons and layouts are deleted by Qt's parent ownership. The item is not owned and
// outlives the dialog.
OpenWithDialog::~OpenWithDialog() = default;
