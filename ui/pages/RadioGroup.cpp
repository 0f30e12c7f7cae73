#include "ui/pages/RadioGroup.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>
#include <QResizeEvent>
#include <QStyleOptionButton>

#include <algorithm>

#include "ui/pages/FocusRing.h"

namespace sorvel {

namespace {

// A palette whose text is lighter than its background: a dark desktop theme.
bool IsDark(const QPalette& colours) {
  return colours.color(QPalette::Window).lightness() <
         colours.color(QPalette::WindowText).lightness();
}

// Fusion rings a radio item with its background colour darkened, which on a dark background
// is dark on dark: the six choices of hole count vanish until one is chosen. On a dark
// palette the item draws its ring again, between the background and the text in colour.
class RadioItem : public QRadioButton {
 public:
  RadioItem(const QString& text, QWidget* parent) : QRadioButton(text, parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override {
    QRadioButton::paintEvent(event);
    if (!IsDark(palette())) {
      return;
    }
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRectF ring =
        QRectF(style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this))
            .adjusted(0.5, 0.5, -0.5, -0.5);
    const QColor background = palette().color(QPalette::Window);
    const QColor text =
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
    QColor ink;
    ink.setRgbF((background.redF() + 2 * text.redF()) / 3,
                (background.greenF() + 2 * text.greenF()) / 3,
                (background.blueF() + 2 * text.blueF()) / 3);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(ring);
  }
};

}  // namespace

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, int columns,
                       QWidget* parent)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this)), columns_(columns) {
  group_->setExclusive(true);
  for (int i = 0; i < items.size(); ++i) {
    auto* item = new RadioItem(items[i], this);
    new FocusRing(item);
    group_->addButton(item, i);
    item->installEventFilter(this);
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
  } else if (QAbstractButton* chosen = group_->checkedButton()) {
    // An exclusive group never lets its last checked item go; a design opened with no hole
    // count chosen brings the selector back to its state at start.
    group_->setExclusive(false);
    chosen->setChecked(false);
    group_->setExclusive(true);
  }
  KeepOneTabStop();
}

QRadioButton* RadioGroup::Item(int index) const {
  return index >= 0 && index < ItemCount() ? items_[static_cast<std::size_t>(index)] : nullptr;
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  ArrangeItems();
}

int RadioGroup::RowsPerColumn() const {
  return (ItemCount() + columns_ - 1) / columns_;
}

bool RadioGroup::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) {
    return QGroupBox::eventFilter(watched, event);
  }
  const auto found = std::find(items_.begin(), items_.end(), watched);
  const auto* key = static_cast<QKeyEvent*>(event);
  int step = 0;
  switch (key->key()) {
    case Qt::Key_Up:
      step = -1;
      break;
    case Qt::Key_Down:
      step = 1;
      break;
    case Qt::Key_Left:
      step = -RowsPerColumn();
      break;
    case Qt::Key_Right:
      step = RowsPerColumn();
      break;
    default:
      return QGroupBox::eventFilter(watched, event);
  }
  if (found == items_.end() || key->modifiers() != Qt::NoModifier) {
    return QGroupBox::eventFilter(watched, event);
  }
  const int from = static_cast<int>(found - items_.begin());
  const int to = std::clamp(from + step, 0, ItemCount() - 1);
  QRadioButton* target = items_[static_cast<std::size_t>(to)];
  target->setFocus(Qt::TabFocusReason);
  // Choosing what is already chosen changes nothing, as a click on it does not.
  if (!target->isChecked()) {
    target->click();
  }
  return true;
}

void RadioGroup::ArrangeItems() {
  // Below the caption the height is shared out among the rows, and the width among the
  // columns; item i goes down column i / rows first.
  const int count = ItemCount();
  if (count == 0) {
    return;
  }
  const int rows = RowsPerColumn();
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
