// Every table beside the pages says in each header what its column holds and in what unit, and
// tells more in the header's tooltip: the fitting, the tuning check, the choice of diameters,
// the tuning system's preview and the tuner's notes.
#include <gtest/gtest.h>

#include <QAction>
#include <QRegularExpression>
#include <QTableView>

#include "tests/ui/WindowTest.h"

namespace sorvel {
namespace {

// The columns of words, not of measures: no unit to name.
const QStringList kWordColumns = {"Отверстие", "Нота", "Выше отсечки", "Что сделать: совет"};
// The units a column of figures is read in, as a maker writes them after the header's words.
const QRegularExpression kUnit(QStringLiteral("(^|[ ,:])(мм|Гц|центы|Центы|с)($|[ ,:\\n])"));

class ColumnHeadersTest : public testing::WindowTest {
 protected:
  void Trigger(const char* name) {
    auto* action = form_->findChild<QAction*>(QString::fromLatin1(name));
    ASSERT_NE(action, nullptr) << name;
    action->trigger();
  }
};

TEST_F(ColumnHeadersTest, EveryHeaderNamesItsUnitAndHasATooltip) {
  EnterWorkedDesign();
  Calculate();
  for (const char* action :
       {"ActionTuningCheck", "ActionFitToTube", "ActionTuningSystem", "ActionTuner"}) {
    Trigger(action);
  }
  for (const char* name :
       {"TuningTable", "DiameterFitTable", "FittingTable", "TuningPreview", "TunerNotes"}) {
    auto* table = form_->findChild<QTableView*>(QString::fromLatin1(name));
    ASSERT_NE(table, nullptr) << name;
    const QAbstractItemModel* model = table->model();
    for (int column = 0; column < model->columnCount(); ++column) {
      const QString header = model->headerData(column, Qt::Horizontal).toString();
      EXPECT_FALSE(model->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString().isEmpty())
          << name << ": «" << header.toStdString() << "» has no tooltip";
      const bool words = kWordColumns.contains(header);
      EXPECT_TRUE(words || kUnit.match(header).hasMatch())
          << name << ": «" << header.toStdString() << "» names no unit";
    }
  }
}

}  // namespace
}  // namespace sorvel
