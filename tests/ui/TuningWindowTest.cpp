// The tuning check as a maker opens it beside the pages, and the refined positions it gives
// the drilling template.
#include <gtest/gtest.h>

#include <QAction>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>

#include "tests/ui/SaveDialogAnswer.h"
#include "tests/ui/WindowTest.h"
#include "ui/CentsChart.h"
#include "ui/TuningWindow.h"

namespace sorvel {
namespace {

class TuningWindowTest : public testing::WindowTest {
 protected:
  TuningWindow* Tuning() const { return form_->findChild<TuningWindow*>("TuningWindow"); }
  QTableWidget* Table() const { return Tuning()->findChild<QTableWidget*>("TuningTable"); }
  QString Status() const { return Tuning()->findChild<QLabel*>("TuningStatus")->text(); }

  void Trigger(const char* name) {
    auto* action = form_->findChild<QAction*>(QString::fromLatin1(name));
    ASSERT_NE(action, nullptr) << name;
    action->trigger();
  }

  // Exports the template through its dialog, answered as a maker would; the file's bytes.
  QByteArray ExportTemplate(const QString& path) {
    const testing::SaveDialogAnswer answer(path);
    Trigger("ActionExportTemplatePdf");
    EXPECT_TRUE(answer.Answered()) << "no save dialog came up";
    QFile pdf(path);
    return pdf.open(QIODevice::ReadOnly) ? pdf.readAll() : QByteArray();
  }
};

TEST_F(TuningWindowTest, CtrlTOpensItBesideThePagesAndItFollowsTheCalculation) {
  QTest::keyClick(form_.get(), Qt::Key_T, Qt::ControlModifier);
  ASSERT_NE(Tuning(), nullptr);
  EXPECT_TRUE(Tuning()->isVisible());
  EXPECT_TRUE(Tuning()->isWindow());
  EXPECT_EQ(Table()->rowCount(), 0);
  EXPECT_FALSE(Status().isEmpty()) << "says there is nothing to check yet";

  form_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  EnterWorkedDesign();
  ClickTab(kResultsPage);
  ASSERT_EQ(Table()->rowCount(), 7);
  EXPECT_EQ(Table()->item(0, 1)->text(), "B4");
  EXPECT_EQ(Table()->item(6, 1)->text(), "C4");
  EXPECT_EQ(Table()->item(0, 6)->text(), "319.5") << "the calculation's position, as on the sheet";
  EXPECT_EQ(Table()->item(6, 5)->text(), "0.0") << "the bottom note, tuned by the length";
  EXPECT_EQ(Tuning()->findChild<CentsChart*>("TuningChart")->Bars().size(), 7u);
  EXPECT_TRUE(Tuning()->findChild<QLabel*>("TuningStatus")->isHidden());

  // Warmer air raises the model's notes; the hole calculation's sheet is untouched.
  const double coolCents = Tuning()->Report().rows[0].centsValue;
  Tuning()->findChild<QDoubleSpinBox*>("AirTemperature")->setValue(30.0);
  EXPECT_GT(Tuning()->Report().rows[0].centsValue, coolCents);
  EXPECT_EQ(Results(), testing::kWorkedResultRows);

  ClickTab(kParametersPage);
  TypeInto("Edit1", "0");
  EXPECT_EQ(Tuning()->Report().state, TuningReport::State::kOutOfDate);
  EXPECT_FALSE(Tuning()->findChild<QLabel*>("TuningStatus")->isHidden());
  EXPECT_EQ(Table()->item(0, 0)->foreground().color(), QColor(Qt::gray));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(TuningWindowTest, TemplateTakesTheRefinedPositionsWhenChosen) {
  EnterWorkedDesign();
  ClickTab(kResultsPage);
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  auto* refined = form_->findChild<QAction*>("ActionTemplateRefined");
  auto* calculated = form_->findChild<QAction*>("ActionTemplateCalculated");
  ASSERT_NE(refined, nullptr);
  EXPECT_TRUE(calculated->isChecked()) << "the calculation's positions unless the maker chooses";

  const QByteArray byCalculation = ExportTemplate(folder.filePath("по-расчёту.pdf"));
  refined->trigger();
  EXPECT_TRUE(refined->isChecked());
  EXPECT_FALSE(calculated->isChecked());
  const QByteArray byModel = ExportTemplate(folder.filePath("уточнённые.pdf"));
  EXPECT_TRUE(Messages().empty());
  ASSERT_TRUE(byCalculation.startsWith("%PDF"));
  ASSERT_TRUE(byModel.startsWith("%PDF"));
  EXPECT_NE(byCalculation, byModel);
}

}  // namespace
}  // namespace sorvel
