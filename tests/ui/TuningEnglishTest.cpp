// The tuning check, its choice of diameters and «Строй и высота…» in English and in inches, as a
// maker switches them from the corner menu: every text English in every state, Russian back
// unchanged with nothing typed or chosen lost, and the lengths in inches where inches are chosen.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

#include <cmath>

#include "tests/ui/EnglishWindow.h"
#include "tests/ui/TableCells.h"
#include "ui/LayoutActions.h"
#include "ui/tuning/CentsChart.h"
#include "ui/tuning/DiameterChoicePanel.h"
#include "ui/tuning/TuningSystemDialog.h"
#include "ui/tuning/TuningWindow.h"

namespace sorvel {
namespace {

class TuningEnglishTest : public testing::EnglishWindowTest {
 protected:
  TuningWindow* Tuning() const { return form_->findChild<TuningWindow*>("TuningWindow"); }
  template <typename Control>
  Control* InWindow(const char* name) const {
    auto* control = Tuning()->findChild<Control*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << "no control " << name;
    return control;
  }
  LayoutActions* Layout() const { return form_->findChild<LayoutActions*>("LayoutActions"); }

  void OpenTuningCheck() {
    BackToForm();
    QTest::keyClick(form_.get(), Qt::Key_T, Qt::ControlModifier);
    ASSERT_NE(Tuning(), nullptr) << "Ctrl+T opened no tuning check";
  }

  void Choose() {
    DiameterChoicePanel* panel = Tuning()->findChild<DiameterChoicePanel*>("DiameterChoicePanel");
    QSignalSpy finished(panel, &DiameterChoicePanel::ChoiceFinished);
    QTest::mouseClick(InWindow<QPushButton>("FitDiametersButton"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty(); }, 20000))
        << "the search never ended";
  }

  // The tuning check's texts still in Russian, for the message of a failed check.
  QStringList RussianLeft() const { return testing::CyrillicTexts(Tuning()); }

  QTableView* Table(const char* name) const { return InWindow<QTableView>(name); }
  int ColumnOf(const char* table, const QString& word) const {
    for (int column = 0; column < testing::ColumnCount(*Table(table)); ++column) {
      if (testing::HeaderText(*Table(table), column).contains(word)) {
        return column;
      }
    }
    return -1;
  }
};

TEST_F(TuningEnglishTest, TheTuningCheckSpeaksEnglishInEveryState) {
  OpenTuningCheck();
  EXPECT_EQ(Tuning()->windowTitle(), QStringLiteral("Tuning check"));
  EXPECT_EQ(RussianLeft(), QStringList()) << "with nothing calculated";
  EXPECT_EQ(InWindow<QLabel>("TuningStatus")->text(),
            QStringLiteral("No results of the calculation: open the “Results” page."));

  EnterWorkedDesign();
  Calculate();
  ASSERT_EQ(testing::RowCount(*Table("TuningTable")), 7);
  EXPECT_EQ(testing::CellText(*Table("TuningTable"), 6, 0), QStringLiteral("Open end"));
  EXPECT_EQ(RussianLeft(), QStringList()) << "the worked design checked";
  for (const QString& legend : CentsChart::LegendTexts()) {
    EXPECT_FALSE(testing::HasCyrillic(legend)) << legend.toStdString();
  }
  const auto& bars = InWindow<CentsChart>("TuningChart")->Bars();
  ASSERT_FALSE(bars.empty());
  EXPECT_EQ(bars.back().label, QStringLiteral("end"));

  auto* views = InWindow<QTabWidget>("TuningViews");
  for (int tab = 0; tab < views->count(); ++tab) {
    views->setCurrentIndex(tab);
    EXPECT_EQ(RussianLeft(), QStringList()) << "tab " << tab;
  }

  // Each outcome of the search: within the limits, a limit that binds, no drill between the
  // limits, and own drills that do not read.
  Choose();
  EXPECT_TRUE(InWindow<QLabel>("ChoiceOutcome")->text().startsWith("Every note of the model"))
      << InWindow<QLabel>("ChoiceOutcome")->text().toStdString();
  EXPECT_EQ(RussianLeft(), QStringList()) << "the diameters chosen";
  InWindow<QDoubleSpinBox>("MaxGapEdit")->setValue(5.0);
  Choose();
  EXPECT_TRUE(InWindow<QLabel>("ChoiceOutcome")->text().startsWith("Not every limit"))
      << InWindow<QLabel>("ChoiceOutcome")->text().toStdString();
  EXPECT_EQ(RussianLeft(), QStringList()) << "a limit binds";
  // Half-millimetre drills have none from 16.1 to 16.4 mm.
  InWindow<QComboBox>("DrillSetCombo")->setCurrentIndex(1);
  InWindow<QDoubleSpinBox>("SmallestHole")->setValue(16.1);
  InWindow<QDoubleSpinBox>("LargestHole")->setValue(16.4);
  Choose();
  EXPECT_TRUE(InWindow<QLabel>("ChoiceOutcome")->text().startsWith("No drill of the set"))
      << InWindow<QLabel>("ChoiceOutcome")->text().toStdString();
  EXPECT_EQ(RussianLeft(), QStringList()) << "no drill";
  InWindow<QComboBox>("DrillSetCombo")->setCurrentIndex(3);
  QTest::keyClicks(InWindow<QLineEdit>("OwnDrills"), QStringLiteral("4 abc"));
  Choose();
  EXPECT_EQ(InWindow<QLabel>("ChoiceOutcome")->text(),
            QStringLiteral("Error in your own drills: “abc” is not a number!"));
  EXPECT_EQ(RussianLeft(), QStringList()) << "own drills refused";

  // Entries changed since the calculation, and then a bad entry stops the next one.
  BackToForm();
  ClickTab(kParametersPage);
  TypeIntoCell("StringGrid1", 1, 2, QStringLiteral("9"));
  EXPECT_EQ(RussianLeft(), QStringList()) << "out of date";
  ClearEdit("Edit1");
  ClickTab(kResultsPage);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_FALSE(testing::HasCyrillic(Messages()[0].text)) << Messages()[0].text.toStdString();
  BackFromMessage();
  EXPECT_EQ(RussianLeft(), QStringList()) << "a bad entry";
}

// Switching back gives the Russian the window had, to the last character, and keeps what the
// maker typed and chose: the air, the limits, the drill set, the own drills and the tab.
TEST_F(TuningEnglishTest, RussianComesBackUnchangedWithNothingLost) {
  ChooseLanguage("ActionLanguageRussian");
  EnterWorkedDesign();
  Calculate();
  OpenTuningCheck();
  InWindow<QDoubleSpinBox>("MaxGapEdit")->setValue(32.0);
  InWindow<QDoubleSpinBox>("AirTemperature")->setValue(25.0);
  InWindow<QComboBox>("DrillSetCombo")->setCurrentIndex(1);
  Choose();
  InWindow<QComboBox>("DrillSetCombo")->setCurrentIndex(3);
  QTest::keyClicks(InWindow<QLineEdit>("OwnDrills"), QStringLiteral("4 5 6"));
  InWindow<QTabWidget>("TuningViews")->setCurrentIndex(1);
  Table("TuningTable")->selectRow(2);
  Table("DiameterFitTable")->selectRow(4);
  const QStringList russian = testing::VisibleTexts(Tuning());

  ChooseLanguage("ActionLanguageEnglish");
  EXPECT_EQ(RussianLeft(), QStringList());
  EXPECT_EQ(InWindow<QComboBox>("DrillSetCombo")->currentIndex(), 3);
  EXPECT_EQ(InWindow<QLineEdit>("OwnDrills")->text(), QStringLiteral("4 5 6"));
  EXPECT_EQ(InWindow<QDoubleSpinBox>("MaxGapEdit")->value(), 32.0);
  EXPECT_EQ(InWindow<QDoubleSpinBox>("AirTemperature")->value(), 25.0);
  EXPECT_EQ(InWindow<QTabWidget>("TuningViews")->currentIndex(), 1);
  EXPECT_EQ(testing::RowCount(*Table("DiameterFitTable")), 7) << "the layout chosen is still shown";
  EXPECT_EQ(Table("TuningTable")->currentIndex().row(), 2) << "the row the maker selected";
  EXPECT_EQ(Table("TuningTable")->selectionModel()->selectedRows().size(), 1);
  EXPECT_EQ(Table("DiameterFitTable")->currentIndex().row(), 4);
  EXPECT_EQ(Table("DiameterFitTable")->selectionModel()->selectedRows().size(), 1);

  ChooseLanguage("ActionLanguageRussian");
  EXPECT_EQ(testing::VisibleTexts(Tuning()), russian);
}

// In inches the check's positions are the calculation's mm over 25.4, to the thousandth; the
// settings are shown and read in inches while kept in mm, and the drills of the 1/64 set are
// written with their fraction.
TEST_F(TuningEnglishTest, InInchesThePositionsAndDrillsAreInches) {
  EnterWorkedDesign();
  Calculate();
  OpenTuningCheck();
  ChooseUnit("ActionUnitsInches");
  const int position = ColumnOf("TuningTable", QStringLiteral("As calculated, in"));
  ASSERT_GE(position, 0);
  EXPECT_GE(ColumnOf("TuningTable", QStringLiteral("Refined, in")), 0);
  EXPECT_GE(ColumnOf("TuningTable", QStringLiteral("Shift, in")), 0);
  // Tone hole 1 and the cut from the blowing hole's centre, tests/core/HoleLayoutReference.h:
  // (319.526 − 46.959) mm / 25.4 = 10.7310 in, (652.704 − 46.959) mm / 25.4 = 23.8482 in,
  // worked by hand.
  EXPECT_EQ(testing::CellText(*Table("TuningTable"), 0, position), QStringLiteral("10.731"));
  EXPECT_EQ(testing::CellText(*Table("TuningTable"), 6, position), QStringLiteral("23.848"));

  auto* gap = InWindow<QDoubleSpinBox>("MaxGapEdit");
  EXPECT_EQ(gap->suffix(), QStringLiteral(" in"));
  EXPECT_DOUBLE_EQ(gap->value(), 1.181) << "30 mm";
  EXPECT_EQ(form_->Bench().Fitting().Entries().diameterChoice.largestGap, 30.0)
      << "showing a setting in inches changes nothing kept";
  InWindow<QComboBox>("DrillSetCombo")->setCurrentIndex(2);
  Choose();
  const int drill = ColumnOf("DiameterFitTable", QStringLiteral("diameter, in"));
  ASSERT_GE(drill, 0);
  ASSERT_EQ(testing::RowCount(*Table("DiameterFitTable")), 7);
  // "0.281 (9/32 +0.00 mm)": the drills of the set are whole 64ths, so each is its own fraction.
  const QRegularExpression drillText(
      QStringLiteral(R"(^(\d+\.\d{3}) \((?:(\d+) )?(\d+)/(\d+) [+-]0\.00 mm\)$)"));
  for (int row = 0; row < 6; ++row) {
    const QString text = testing::CellText(*Table("DiameterFitTable"), row, drill);
    const QRegularExpressionMatch match = drillText.match(text);
    ASSERT_TRUE(match.hasMatch()) << text.toStdString();
    const double fraction =
        match.captured(2).toDouble() + match.captured(3).toDouble() / match.captured(4).toDouble();
    EXPECT_NEAR(match.captured(1).toDouble(), fraction, 0.0005) << text.toStdString();
  }
  EXPECT_TRUE(InWindow<QLabel>("ChoiceSummary")->text().contains(QStringLiteral(" in,")))
      << InWindow<QLabel>("ChoiceSummary")->text().toStdString();

  // A length typed in inches is kept in mm.
  gap->setValue(1.0);
  EXPECT_DOUBLE_EQ(form_->Bench().Fitting().Entries().diameterChoice.largestGap, 25.4);

  // Russian names the inch as it is written after a number.
  ChooseLanguage("ActionLanguageRussian");
  EXPECT_GE(ColumnOf("TuningTable", QString::fromUtf8("По расчёту, дюйм")), 0);
  EXPECT_GE(ColumnOf("DiameterFitTable", QString::fromUtf8("Сверло: диаметр, дюйм")), 0);
  EXPECT_EQ(gap->suffix(), QString::fromUtf8(" дюйм"));
  ChooseLanguage("ActionLanguageEnglish");

  ChooseUnit("ActionUnitsMillimetres");
  EXPECT_EQ(
      testing::CellText(*Table("TuningTable"), 0, ColumnOf("TuningTable", "As calculated, mm")),
      QStringLiteral("272.6"));
  EXPECT_EQ(gap->suffix(), QStringLiteral(" mm"));
  EXPECT_DOUBLE_EQ(gap->value(), 25.4);
}

class TuningSystemEnglishTest : public testing::EnglishWindowTest {
 protected:
  TuningSystemDialog* Open() {
    Find<QAction>("ActionTuningSystem")->trigger();
    auto* dialog = form_->findChild<TuningSystemDialog*>("TuningSystemDialog");
    EXPECT_NE(dialog, nullptr);
    return dialog;
  }
  QComboBox* Combo(const char* name) const { return Find<QComboBox>(name); }
  QString WriteFile(const char* name, const QByteArray& bytes) {
    const QString path = folder_.filePath(QString::fromLatin1(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }
  QTemporaryDir folder_;
};

TEST_F(TuningSystemEnglishTest, EveryTemperamentModeAndRefusalInEnglish) {
  EnterWorkedDesign();
  TuningSystemDialog* dialog = Open();
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Tuning and pitch"));
  for (int temperament = 0; temperament < 7; ++temperament) {
    Combo("TemperamentCombo")->setCurrentIndex(temperament);
    for (int mode = 0; mode < Combo("ModeCombo")->count(); ++mode) {
      Combo("ModeCombo")->setCurrentIndex(mode);
      EXPECT_EQ(testing::CyrillicTexts(dialog), QStringList())
          << "temperament " << temperament << ", mode " << mode;
    }
  }
  EXPECT_EQ(Combo("TemperamentCombo")->itemText(2), QStringLiteral("Meantone (1/4 comma)"));

  // A reference out of range, said on the dialog and by «Fill».
  auto* reference = Find<QLineEdit>("ReferencePitchEdit");
  reference->selectAll();
  QTest::keyClicks(reference, QStringLiteral("300"));
  EXPECT_EQ(Find<QLabel>("TuningSystemStatus")->text(),
            QStringLiteral("A4 must be from 380 to 480 Hz!"));
  EXPECT_EQ(testing::CyrillicTexts(dialog), QStringList());
  reference->selectAll();
  QTest::keyClicks(reference, QStringLiteral("440"));

  // A Scala file refused names the file and the line in English; a good one lists its degrees.
  QString path = WriteFile("bad.scl", "! bad.scl\nscale\n 2\n abc\n 2/1\n");
  dialog->askOpenPath = [&path](const QString&) { return path; };
  QTest::mouseClick(Find<QPushButton>("ScalaOpen"), Qt::LeftButton);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text,
            QStringLiteral("Could not open the scale “bad.scl”, line 4: “abc” where a note's "
                           "pitch should be!"));
  path = WriteFile("four.scl", "! four.scl\nfour notes\n 4\n 300.0\n 500.0\n 800.0\n 2/1\n");
  QTest::mouseClick(Find<QPushButton>("ScalaOpen"), Qt::LeftButton);
  ASSERT_EQ(Messages().size(), 1u) << Messages().back().text.toStdString();
  EXPECT_EQ(Combo("ModeCombo")->itemText(0), QStringLiteral("every degree of the scale (4)"));
  EXPECT_EQ(testing::CyrillicTexts(dialog), QStringList());
}

TEST_F(TuningSystemEnglishTest, RussianComesBackWithEveryChoiceKept) {
  ChooseLanguage("ActionLanguageRussian");
  TuningSystemDialog* dialog = Open();
  Combo("TemperamentCombo")->setCurrentIndex(2);
  Combo("KeyCombo")->setCurrentIndex(7);
  Combo("ModeCombo")->setCurrentIndex(4);
  Combo("BottomNoteCombo")->setCurrentIndex(Combo("BottomNoteCombo")->currentIndex() - 3);
  const TuningSystem chosen = dialog->ChosenSystem();
  const QStringList russian = testing::VisibleTexts(dialog);

  ChooseLanguage("ActionLanguageEnglish");
  EXPECT_EQ(dialog->ChosenSystem(), chosen);
  EXPECT_EQ(Combo("ModeCombo")->currentText(), QStringLiteral("Mixolydian"));
  ChooseLanguage("ActionLanguageRussian");
  EXPECT_EQ(dialog->ChosenSystem(), chosen);
  EXPECT_EQ(testing::VisibleTexts(dialog), russian);
}

}  // namespace
}  // namespace sorvel
