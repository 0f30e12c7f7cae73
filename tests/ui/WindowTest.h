// The real window driven as a maker drives it: controls found by name, typed into and
// clicked, message boxes answered by the recorder. Every window test starts from this.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <vector>

#include "testing/WorkedWhistle.h"
#include "tests/ui/MessageRecorder.h"
#include "ui/pages/Main.h"

namespace sorvel::testing {

using Rows = std::vector<std::vector<QString>>;

// The results of the worked design, rows 1 to 8, columns 1 to 5, as the grid shows them.
inline const Rows kWorkedResultRows = [] {
  Rows rows;
  for (const auto& row : kWorkedResults) {
    std::vector<QString>& cells = rows.emplace_back();
    for (const char* text : row) {
      cells.push_back(QString::fromUtf8(text));
    }
  }
  return rows;
}();

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form_ = std::make_unique<TMainForm>();
    form_->show();
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  }

  void TearDown() override { form_.reset(); }

  template <typename Control>
  Control* Find(const char* name) const {
    auto* control = form_->findChild<Control*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << "no control " << name;
    return control;
  }

  // A message box takes the window's activation while it is up; the maker is back in the
  // window once it closes.
  // Off screen no window manager gives the activation back, so the test does.
  void BackFromMessage() {
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  }

  // Off screen no window manager moves the activation between the window and the windows it
  // opens; the test does, as the maker's click would.
  void Activate(QWidget* window) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }));
  }
  void BackToForm() { Activate(form_.get()); }

  // The results page calculates when the maker turns to it from another page.
  void Calculate() {
    BackToForm();
    ClickTab(kParametersPage);
    ClickTab(kResultsPage);
  }

  QTabWidget* Pages() const { return Find<QTabWidget>("PageControl1"); }
  int ActivePage() const { return Pages()->currentIndex(); }

  void ClickTab(int page) {
    QTabBar* bar = Pages()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
  }

  // The pages but the first are made when they are first shown. Opens each once, as a maker
  // looking round the window does, the results page from code so that nothing is calculated,
  // and comes back to the parameters page.
  void VisitEveryPage() {
    ClickTab(kFrequenciesPage);
    form_->SetActivePageIndex(kResultsPage);
    ClickTab(kAboutPage);
    ClickTab(kParametersPage);
  }

  void TypeInto(const char* edit, const QString& text) {
    auto* box = Find<QLineEdit>(edit);
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClicks(box, text);
  }

  void ClearEdit(const char* edit) {
    auto* box = Find<QLineEdit>(edit);
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
  }

  QRadioButton* HoleCountItem(int holes) const {
    for (auto* item : Find<QGroupBox>("RadioGroup1")->findChildren<QRadioButton*>()) {
      if (item->text() == QString::number(holes)) {
        return item;
      }
    }
    ADD_FAILURE() << "no item for " << holes << " holes";
    return nullptr;
  }

  void ChooseHoleCount(int holes) {
    QRadioButton* item = HoleCountItem(holes);
    QStyleOptionButton option;
    option.initFrom(item);
    const QRect indicator =
        item->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, item);
    QTest::mouseClick(item, Qt::LeftButton, {}, indicator.center());
  }

  QTableView* Grid(const char* name) const { return Find<QTableView>(name); }

  QString Cell(const char* grid, int column, int row) const {
    QAbstractItemModel* model = Grid(grid)->model();
    return model->index(row, column).data().toString();
  }

  void ClickCell(const char* grid, int column, int row) {
    QTableView* view = Grid(grid);
    const QRect cell = view->visualRect(view->model()->index(row, column));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
  }

  // Types over a cell as a maker does: the first key opens the cell editor, the rest go to
  // it; Return closes it unless the maker leaves it open.
  void TypeIntoCell(const char* grid, int column, int row, const QString& text,
                    bool closeEditor = true) {
    ClickCell(grid, column, row);
    QTest::keyClicks(Grid(grid), text.left(1));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr) << "no cell editor opened in " << grid << " focus "
                               << (QApplication::focusWidget() != nullptr
                                       ? QApplication::focusWidget()->metaObject()->className()
                                       : "none");
    QTest::keyClicks(editor, text.mid(1));
    if (closeEditor) {
      QTest::keyClick(editor, Qt::Key_Return);
      // Return closes the editor through the event loop, which runs between a maker's
      // keystrokes; run it here too, before the next click.
      QCoreApplication::sendPostedEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }

  void PressButton(const char* name) { QTest::mouseClick(Find<QToolButton>(name), Qt::LeftButton); }

  // Six tone holes on a 19 mm bore with 3 mm walls, a 10 mm blowing hole, 8 mm tone holes,
  // and the scale of C4 picked at once.
  void EnterWorkedDesign() {
    ChooseHoleCount(6);
    TypeInto("Edit1", kWorkedBore);
    TypeInto("Edit2", kWorkedWall);
    TypeIntoCell("StringGrid1", 1, 1, kWorkedBlowingHole);
    for (int hole = 1; hole <= 6; ++hole) {
      TypeIntoCell("StringGrid1", 1, hole + 1, kWorkedToneHole);
    }
    ClickTab(kFrequenciesPage);
    PressButton("SpeedButton3");
  }

  Rows Results() const {
    Rows rows;
    for (int row = 1; row <= 8; ++row) {
      std::vector<QString> cells;
      for (int column = 1; column <= 5; ++column) {
        cells.push_back(Cell("StringGrid4", column, row));
      }
      rows.push_back(cells);
    }
    return rows;
  }

  const std::vector<ShownMessage>& Messages() const { return recorder_.Messages(); }

  std::unique_ptr<TMainForm> form_;
  MessageRecorder recorder_{[this] { return form_ ? form_->ActivePageIndex() : -1; }};
};

}  // namespace sorvel::testing
