#include "ui/RadioGroup.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QRadioButton>
#include <QResizeEvent>

#include <algorithm>

namespace sorvel {

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, int columns,
                       QWidget* parent)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this)), columns_(columns) {
  group_->setExclusive(true);
  for (int i = 0; i < items.size(); ++i) {
    auto* item = new QRadioButton(items[i], this);
    group_->addButton(item, i);
    items_.push_back(item);
  }
  connect(group_, &QButtonGroup::idClicked, this, [this] {
    KeepOneTabStop();
    emit Clicked();
  });
  KeepOneTabStop();
  ArrangeItems();
}

int RadioGroup::ItemIndex() const {
  return group_->checkedId();
}

void RadioGroup::SetItemIndex(int index) {
  if (QRadioButton* item = Item(index)) {
    item->setChecked(true);
    KeepOneTabStop();
  }
}

QRadioButton* RadioGroup::Item(int index) const {
  return index >= 0 && index < ItemCount() ? items_[static_cast<std::size_t>(index)] : nullptr;
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  ArrangeItems();
}

void RadioGroup::ArrangeItems() {
  // Below the caption the height is shared out among the rows, and the width among the
  // columns; item i goes down column i / rows first.
  const int count = ItemCount();
  if (count == 0) {
    return;
  }
  const int rows = (count + columns_ - 1) / columns_;
  const int top = fontMetrics().height() + 2;
  const int left = 8;
  const int columnWidth = (width() - 2 * left) / columns_;
  const int rowHeight = (height() - top - 4) / rows;
  for (int i = 0; i < count; ++i) {
    items_[static_cast<std::size_t>(i)]->setGeometry(
        left + (i / rows) * columnWidth, top + (i % rows) * rowHeight, columnWidth - 4, rowHeight);
  }
}

void RadioGroup::KeepOneTabStop() {
  const int stop = std::max(ItemIndex(), 0);
  for (int i = 0; i < ItemCount(); ++i) {
    items_[static_cast<std::size_t>(i)]->setFocusPolicy(i == stop ? Qt::StrongFocus
                                                                  : Qt::ClickFocus);
  }
}

}  // namespace sorvel
