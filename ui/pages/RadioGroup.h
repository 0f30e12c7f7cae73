// A framed group of radio items with a caption: the hole-count selector.
//
// The items are laid out column by column and take the whole group as one stop of the Tab
// key, as a selector does: Tab lands on the chosen item (the first while none is chosen) and
// the arrow keys move between them, choosing as they go, also while none is chosen yet: Up
// and Down go down a column and on to the next, Left and Right across the columns. The item
// with the focus is framed by a ring (ui/pages/FocusRing.h), and on a dark palette every item draws
// its ring light enough to be seen.
#pragma once

#include <QGroupBox>
#include <QStringList>

#include <vector>

class QButtonGroup;
class QRadioButton;

namespace sorvel {

class RadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  RadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent);

  // The chosen item from 0, or -1 while none is chosen.
  int ItemIndex() const;
  // Chooses an item from code, as opening a design does, or none for an index of -1;
  // Clicked is not sent.
  void SetItemIndex(int index);
  QRadioButton* Item(int index) const;
  int ItemCount() const { return static_cast<int>(items_.size()); }

 signals:
  // The maker chose an item, by a click or by the arrow keys.
  void Clicked();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int RowsPerColumn() const;
  void ArrangeItems();
  void KeepOneTabStop();

  QButtonGroup* group_;
  std::vector<QRadioButton*> items_;
  int columns_;
};

}  // namespace sorvel
