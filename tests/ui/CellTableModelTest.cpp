// The feature tables' one model, checked against Qt's rules through the changes a window makes
// (filled, filled again with fewer or more rows, cleared, a cell typed into), and read back as
// a view draws it.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QColor>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QTableView>

#include <string>
#include <utility>
#include <vector>

#include "sheets/tables/CellTable.h"
#include "tests/ui/ModelTesterReports.h"
#include "ui/CellTableModel.h"

namespace sorvel {
namespace {

using testing::TesterReports;

// A row as the fitting table has one: a name, a figure the maker may type over, and a figure
// that only shows.
std::vector<TableCell> Row(const std::string& hole, const std::string& typed) {
  std::vector<TableCell> cells(3);
  cells[0].text = hole;
  cells[0].alignment = CellAlignment::kLeft;
  cells[1].text = typed;
  cells[1].alignment = CellAlignment::kRight;
  cells[1].editable = true;
  cells[2].text = "440.0";
  cells[2].alignment = CellAlignment::kRight;
  return cells;
}

class CellTableModelTest : public ::testing::Test {
 protected:
  CellTableModelTest() { TesterReports::Reports().clear(); }

  void Fill(int count) {
    TableRows rows;
    for (int row = 0; row < count; ++row) {
      rows.push_back(Row(std::to_string(row + 1), std::to_string(100 + row)));
    }
    model_.SetRows(std::move(rows));
  }

  const TableCell& Kept(int row, int column) const {
    return model_.Table().rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
  }

  TesterReports reports_;
  CellTableModel model_{{{"Отверстие", "Считая от свистка"}, {"Положение, мм", ""}, {"Гц", ""}}};
};

TEST_F(CellTableModelTest, KeepsQtsRulesThroughEveryChangeAWindowMakes) {
  QAbstractItemModelTester tester(&model_, QAbstractItemModelTester::FailureReportingMode::Warning);
  Fill(7);   // six holes and the open end
  Fill(12);  // eleven
  Fill(12);  // the same rows worded again
  Fill(4);   // three
  Fill(0);   // no design any more
  Fill(5);
  model_.SetHeaders({{"Hole", "From the blowing hole"}, {"Position, in", ""}, {"Hz", ""}});
  EXPECT_TRUE(model_.setData(model_.index(2, 1), "250"));
  // A window that takes a typed cell makes its rows again from what was typed.
  Fill(3);

  EXPECT_TRUE(TesterReports::Reports().empty())
      << (TesterReports::Reports().empty() ? "" : TesterReports::Reports().front());
  EXPECT_EQ(model_.rowCount(), 3);
  EXPECT_EQ(model_.columnCount(), 3);
  EXPECT_EQ(model_.headerData(1, Qt::Horizontal).toString(), "Position, in");
}

TEST_F(CellTableModelTest, RowsComeAndGoAtTheEnd) {
  Fill(7);
  QSignalSpy inserted(&model_, &QAbstractItemModel::rowsInserted);
  QSignalSpy removed(&model_, &QAbstractItemModel::rowsRemoved);
  QSignalSpy reset(&model_, &QAbstractItemModel::modelReset);
  QSignalSpy cells(&model_, &QAbstractItemModel::dataChanged);

  Fill(9);
  ASSERT_EQ(inserted.count(), 1);
  EXPECT_EQ(inserted.at(0).at(1).toInt(), 7);
  EXPECT_EQ(inserted.at(0).at(2).toInt(), 8);
  Fill(2);
  ASSERT_EQ(removed.count(), 1);
  EXPECT_EQ(removed.at(0).at(1).toInt(), 2);
  EXPECT_EQ(removed.at(0).at(2).toInt(), 8);
  // Every refill shows the cells that remain again: their texts are the new sheet's.
  EXPECT_EQ(cells.count(), 2);
  EXPECT_EQ(reset.count(), 0);
  Fill(0);
  EXPECT_EQ(cells.count(), 2) << "no cell is left to show";
}

// A view over the model keeps the maker's selected row while the rows are made again, as the
// tuner's link to a fitting row needs, and loses it only with the row.
TEST_F(CellTableModelTest, SelectedRowOutlivesARefill) {
  Fill(7);
  QTableView view;
  view.setModel(&model_);
  view.setSelectionBehavior(QAbstractItemView::SelectRows);
  view.selectRow(3);
  Fill(7);
  Fill(9);
  ASSERT_EQ(view.selectionModel()->selectedRows().size(), 1);
  EXPECT_EQ(view.selectionModel()->selectedRows().front().row(), 3);
  Fill(3);
  EXPECT_TRUE(view.selectionModel()->selectedRows().isEmpty());
}

TEST_F(CellTableModelTest, ShowsTheCellsLookAsData) {
  TableRows rows = {Row("1", "abc"), Row("2", "")};
  rows[0][1].mark = CellMark::kRefused;
  rows[0][1].toolTip = "«abc» — не число.";
  rows[1][1].grey = true;
  rows[1][2].mark = CellMark::kAtDrillEnd;
  rows[1][0].alignment = CellAlignment::kUnset;
  model_.SetRows(std::move(rows));

  auto data = [this](int row, int column, int role) {
    return model_.index(row, column).data(role);
  };
  EXPECT_EQ(data(0, 1, Qt::DisplayRole).toString(), "abc");
  EXPECT_EQ(data(0, 1, Qt::ToolTipRole).toString(), QString::fromUtf8("«abc» — не число."));
  EXPECT_FALSE(data(0, 0, Qt::ToolTipRole).isValid()) << "no tooltip where there is nothing to say";
  EXPECT_EQ(qvariant_cast<QBrush>(data(0, 1, Qt::BackgroundRole)), QBrush(QColor(255, 205, 205)));
  EXPECT_EQ(qvariant_cast<QBrush>(data(1, 2, Qt::BackgroundRole)), QBrush(QColor(255, 240, 190)));
  EXPECT_FALSE(data(0, 0, Qt::BackgroundRole).isValid());
  EXPECT_EQ(qvariant_cast<QBrush>(data(1, 1, Qt::ForegroundRole)).color(), QColor(Qt::gray));
  EXPECT_FALSE(data(0, 1, Qt::ForegroundRole).isValid());
  EXPECT_EQ(data(0, 0, Qt::TextAlignmentRole).value<Qt::Alignment>(),
            Qt::AlignLeft | Qt::AlignVCenter);
  EXPECT_EQ(data(0, 2, Qt::TextAlignmentRole).value<Qt::Alignment>(),
            Qt::AlignRight | Qt::AlignVCenter);
  EXPECT_FALSE(data(1, 0, Qt::TextAlignmentRole).isValid());
  EXPECT_EQ(model_.headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString(),
            QString::fromUtf8("Считая от свистка"));
  EXPECT_FALSE(model_.headerData(1, Qt::Horizontal, Qt::ToolTipRole).isValid());
}

TEST_F(CellTableModelTest, TakesTypingOnlyWhereTheTableSays) {
  Fill(2);
  QSignalSpy typed(&model_, &CellTableModel::CellTyped);
  QSignalSpy cells(&model_, &QAbstractItemModel::dataChanged);

  EXPECT_FALSE(model_.flags(model_.index(0, 0)) & Qt::ItemIsEditable);
  EXPECT_FALSE(model_.setData(model_.index(0, 0), "typed over a hole's name"));
  EXPECT_FALSE(model_.setData(model_.index(0, 2), "typed over the model's note"));
  EXPECT_EQ(Kept(0, 0).text, "1");

  // The same text again is no typing: a value the design gave stays the design's.
  EXPECT_TRUE(model_.setData(model_.index(1, 1), "101"));
  EXPECT_EQ(typed.count(), 0);
  EXPECT_EQ(cells.count(), 0);

  EXPECT_TRUE(model_.setData(model_.index(1, 1), "300,5"));
  EXPECT_EQ(Kept(1, 1).text, "300,5");
  ASSERT_EQ(cells.count(), 1);
  EXPECT_EQ(cells.at(0).at(0).toModelIndex(), model_.index(1, 1));
  ASSERT_EQ(typed.count(), 1);
  EXPECT_EQ(typed.at(0).at(0).toInt(), 1);
  EXPECT_EQ(typed.at(0).at(1).toInt(), 1);
  EXPECT_EQ(typed.at(0).at(2).toString(), "300,5");
}

}  // namespace
}  // namespace sorvel
