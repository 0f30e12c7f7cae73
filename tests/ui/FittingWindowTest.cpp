// «Подгонка по трубе» as a maker uses it: opened with Ctrl+M beside the pages, the drilled tube
// typed over the template's positions, a bad cell marked with its reason, the air shared with
// the tuning check, the template's third choice, the next tube, and the design file keeping it
// all.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QAction>
#include <QDoubleSpinBox>
#include <QFile>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolTip>

#include <cmath>

#include <sndfile.h>

#include "sheets/file/DesignFile.h"
#include "sheets/texts/FittingTexts.h"
#include "tests/core/pitch/Tones.h"
#include "tests/ui/ModelTesterReports.h"
#include "tests/ui/TableCells.h"
#include "tests/ui/WindowTest.h"
#include "tests/ui/audio/RecordingFiles.h"
#include "ui/CurrentCellFrame.h"
#include "ui/LayoutActions.h"
#include "ui/files/DesignFileActions.h"
#include "ui/fitting/FittingWindow.h"
#include "ui/tuner/TunerWindow.h"
#include "ui/tuning/TuningWindow.h"

namespace sorvel {
namespace {

constexpr int kPosition = static_cast<int>(FittingColumn::kPosition);
constexpr int kDiameter = static_cast<int>(FittingColumn::kDiameter);
constexpr int kMeasured = static_cast<int>(FittingColumn::kMeasured);
constexpr int kCents = static_cast<int>(FittingColumn::kCents);

class FittingWindowTest : public testing::WindowTest {
 protected:
  FittingWindow* Fitting() const { return form_->findChild<FittingWindow*>("FittingWindow"); }
  QTableView* Table() const { return Fitting()->findChild<QTableView*>("FittingTable"); }
  LayoutActions* Layout() const { return form_->findChild<LayoutActions*>("LayoutActions"); }
  QString Text(int row, int column) const { return testing::CellText(*Table(), row, column); }

  void OpenFitting() {
    BackToForm();
    QTest::keyClick(form_.get(), Qt::Key_M, Qt::ControlModifier);
    ASSERT_NE(Fitting(), nullptr) << "Ctrl+M opened no fitting window";
    Fitting()->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == Fitting(); }));
  }

  // The worked whistle calculated, and the fitting window open over it.
  void FittingTheWorkedWhistle() {
    EnterWorkedDesign();
    Calculate();
    OpenFitting();
    ASSERT_EQ(testing::RowCount(*Table()), 7);
  }

  void TypeIntoFitting(int column, int row, const QString& text) {
    Fitting()->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == Fitting(); }));
    TypeIntoCell("FittingTable", column, row, text);
  }

  // Empties a cell as a maker does: F2 opens its editor, the text is selected and deleted.
  void EmptyFittingCell(int column, int row) {
    Fitting()->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == Fitting(); }));
    ClickCell("FittingTable", column, row);
    QTest::keyClick(Table(), Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr) << "F2 opened no editor";
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void Trigger(const char* name) {
    auto* action = form_->findChild<QAction*>(QString::fromLatin1(name));
    ASSERT_NE(action, nullptr) << name;
    action->trigger();
  }

  // A number of the results sheet ("319.5/333.2" gives 319.5 for `part` 0).
  double ResultNumber(int column, int row, int part = 0) const {
    return Cell("StringGrid4", column, row).split('/')[part].toDouble();
  }
};

TEST_F(FittingWindowTest, CtrlMOpensItBesideThePagesWithTheTemplatesTube) {
  auto* action = Find<QAction>("ActionFitToTube");
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->text(), "Подгонка по трубе");
  EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
  EXPECT_TRUE(Find<QMenu>("CornerMenu")->actions().contains(action));

  OpenFitting();
  EXPECT_TRUE(Fitting()->isWindow());
  EXPECT_EQ(Fitting()->windowTitle(), "Подгонка по трубе");
  EXPECT_EQ(testing::RowCount(*Table()), 0);
  EXPECT_EQ(Fitting()->findChild<QLabel*>("FittingStatus")->text(), kFittingNoResults);

  // Each column found by the word its header carries, and by none other's.
  const QStringList words = {"Отверстие", "Нота",     "Цель",           "положение",
                             "диаметр",   "измерено", "модель",         "Центы",
                             "Поправка",  "совет",    "для новой трубы"};
  for (int column = 0; column < words.size(); ++column) {
    for (int other = 0; other < testing::ColumnCount(*Table()); ++other) {
      EXPECT_EQ(testing::HeaderText(*Table(), other).contains(words[column]), other == column)
          << words[column].toStdString() << " in column " << other;
    }
  }

  BackToForm();
  EnterWorkedDesign();
  Calculate();
  ASSERT_EQ(testing::RowCount(*Table()), 7) << "it follows the calculation";
  EXPECT_EQ(Text(0, 0), "1");
  EXPECT_EQ(Text(0, 1), "B4");
  EXPECT_EQ(Text(6, 0), "Выходное отверстие");
  EXPECT_EQ(Text(6, 1), "C4");
  // From the blowing hole's centre, as the template measures: the results sheet's positions
  // less the blowing hole's, each to its 0.1 mm.
  const double blowing = ResultNumber(3, 1);
  for (int hole = 1; hole <= 6; ++hole) {
    SCOPED_TRACE(hole);
    EXPECT_NEAR(Text(hole - 1, kPosition).toDouble(), ResultNumber(3, hole + 1) - blowing, 0.11);
    EXPECT_EQ(Text(hole - 1, kDiameter), "8.0") << "the parameters page's diameter";
    EXPECT_TRUE(Text(hole - 1, kMeasured).isEmpty());
    EXPECT_TRUE(testing::CellFlags(*Table(), hole - 1, kPosition) & Qt::ItemIsEditable);
  }
  EXPECT_NEAR(Text(6, kPosition).toDouble(), ResultNumber(3, 1, 1), 0.11) << "to the cut";
  EXPECT_FALSE(testing::CellFlags(*Table(), 6, kDiameter) & Qt::ItemIsEditable);
  EXPECT_TRUE(Fitting()->findChild<QLabel*>("FittingStatus")->isHidden());

  ClickTab(kParametersPage);
  TypeInto("Edit1", "0");
  EXPECT_EQ(Fitting()->findChild<QLabel*>("FittingStatus")->text(), kFittingOutOfDate);
  EXPECT_EQ(testing::CellForeground(*Table(), 0, 0).color(), QColor(Qt::gray));
  EXPECT_TRUE(Messages().empty());
}

// Regression: the whole row is selected, and the cell typed into was drawn as every other cell
// of it: the maker could not tell where a note would go. Now it is framed in the colour of the
// selection's text, over the selection, and the cell beside it is not.
TEST_F(FittingWindowTest, TheCurrentCellOfTheSelectedRowIsFramed) {
  FittingTheWorkedWhistle();
  ClickCell("FittingTable", kMeasured, 2);
  ASSERT_EQ(Table()->currentIndex(), Table()->model()->index(2, kMeasured));
  ASSERT_TRUE(Table()->selectionModel()->isRowSelected(2, QModelIndex()));
  const QImage drawn = Table()->viewport()->grab().toImage();
  const qreal ratio = drawn.devicePixelRatio();
  const QColor frame = Table()->palette().color(QPalette::Active, QPalette::HighlightedText);
  const QColor selection = Table()->palette().color(QPalette::Active, QPalette::Highlight);
  ASSERT_GE(std::abs(qGray(frame.rgb()) - qGray(selection.rgb())), 64) << "a frame that shows";
  // The pixels just inside each edge of a cell, half way along it, that are the frame's colour.
  const auto framedEdges = [&](int column) {
    const QRect cell = Table()->visualRect(Table()->model()->index(2, column));
    const QPoint inside[] = {{cell.left() + 1, cell.center().y()},
                             {cell.right() - 1, cell.center().y()},
                             {cell.center().x(), cell.top() + 1},
                             {cell.center().x(), cell.bottom() - 1}};
    int framed = 0;
    for (const QPoint& point : inside) {
      framed += drawn.pixelColor((point * ratio)) == frame ? 1 : 0;
    }
    return framed;
  };
  EXPECT_EQ(framedEdges(kMeasured), 4) << "the current cell's four edges";
  EXPECT_EQ(framedEdges(kDiameter), 0) << "a cell beside it in the same row";

  // Enter still takes the typed note and goes down to the next hole, and the frame with it.
  TypeIntoFitting(kMeasured, 2, QStringLiteral("600"));
  EXPECT_EQ(Table()->currentIndex(), Table()->model()->index(3, kMeasured));
}

// The advice takes the room the other columns leave; a sentence cut short there is read whole in
// its tooltip, and a cell with a tooltip of its own (a refused cell's reason) keeps that one.
TEST(CurrentCellFrameTest, ATextCutShortIsReadWholeInItsTooltip) {
  const QString advice = QStringLiteral(
      "сначала отверстия, затем подрезать на 8.7 мм; рассверлить до 9.8 мм (+20 центов)");
  QStandardItemModel model(1, 3);
  model.setItem(0, 0, new QStandardItem(advice));
  model.setItem(0, 1, new QStandardItem(QStringLiteral("8.0")));
  auto* refused = new QStandardItem(advice);
  refused->setToolTip(QStringLiteral("«abc» — не число."));
  model.setItem(0, 2, refused);
  QTableView table;
  table.setModel(&model);
  table.setItemDelegate(new CurrentCellFrame(&table));
  table.resize(600, 200);
  table.show();
  for (int column : {0, 2}) {
    table.setColumnWidth(column, 120);
  }
  const auto tipAt = [&table, &model](int column) {
    const QRect cell = table.visualRect(model.index(0, column));
    QHelpEvent help(QEvent::ToolTip, cell.center(), table.viewport()->mapToGlobal(cell.center()));
    QCoreApplication::sendEvent(table.viewport(), &help);
    return QToolTip::text();
  };
  // A tooltip shown stays up a moment: the one that shows none is asked first.
  EXPECT_EQ(tipAt(1), QString()) << "a number that fits has no tooltip";
  EXPECT_EQ(tipAt(0), advice);
  EXPECT_EQ(tipAt(2), QStringLiteral("«abc» — не число."));
  QToolTip::hideText();
}

TEST_F(FittingWindowTest, TypedCellsAreKeptAndABadOneSaysWhyInItsTooltip) {
  FittingTheWorkedWhistle();
  TypeIntoFitting(kMeasured, 0, "500");
  // 1200·log2(500 / 493.88) = +21.32 cents, worked by hand.
  EXPECT_EQ(Text(0, kCents), "+21.3");
  EXPECT_EQ(form_->Bench().Fitting().Entries().tube.measured[0], "500");

  TypeIntoFitting(kPosition, 2, "abc");
  EXPECT_EQ(Text(2, kPosition), "abc");
  EXPECT_EQ(testing::CellTip(*Table(), 2, kPosition), "«abc» — не число.");
  EXPECT_NE(testing::CellBackground(*Table(), 2, kPosition), QBrush());
  EXPECT_EQ(Fitting()->findChild<QLabel*>("FittingStatus")->text(), kFittingBadCells);
  EXPECT_TRUE(Fitting()->isVisible()) << "a bad cell never stops the window";

  TypeIntoFitting(kPosition, 2, "1000");
  EXPECT_TRUE(testing::CellTip(*Table(), 2, kPosition).startsWith("Отверстие за пределами трубы"));
  TypeIntoFitting(kPosition, 3, "-1");
  EXPECT_EQ(testing::CellTip(*Table(), 3, kPosition), "Число не может быть меньше нуля.");
  TypeIntoFitting(kPosition, 2, "380");
  EXPECT_TRUE(testing::CellTip(*Table(), 2, kPosition).isEmpty());
  EXPECT_EQ(testing::CellBackground(*Table(), 2, kPosition), QBrush());

  TypeIntoFitting(kDiameter, 4, "20");
  EXPECT_EQ(testing::CellTip(*Table(), 4, kDiameter), "Отверстие шире канала трубы (19.0 мм).");
  EXPECT_TRUE(Messages().empty());

  // Closed and opened again, the window shows the bench as typed.
  Fitting()->close();
  OpenFitting();
  EXPECT_EQ(Text(0, kMeasured), "500");
  EXPECT_EQ(Text(4, kDiameter), "20");
}

// The design's diameter typed over with the same text is no typing: the cell stays the
// design's, grey, and follows the parameters page. A table that took every closed editor as
// typed would keep the old diameter for good.
TEST_F(FittingWindowTest, TheDesignsValueTypedAgainStaysTheDesigns) {
  FittingTheWorkedWhistle();
  ASSERT_EQ(Text(1, kDiameter), "8.0");
  TypeIntoFitting(kDiameter, 1, "8.0");
  EXPECT_FALSE(form_->Bench().Fitting().Entries().tube.diameters[1].has_value());
  EXPECT_EQ(testing::CellForeground(*Table(), 1, kDiameter).color(), QColor(Qt::gray));
  TypeIntoFitting(kDiameter, 1, "7.5");
  EXPECT_EQ(form_->Bench().Fitting().Entries().tube.diameters[1], "7.5");
  EXPECT_EQ(testing::CellForeground(*Table(), 1, kDiameter), QBrush()) << "typed: black";
}

// The table's model kept to Qt's rules through what the window does to it: filled by the
// calculation, typed into, a cell refused and taken again, the tuner's note written, and the
// rows made again for the next tube.
TEST_F(FittingWindowTest, ItsTableKeepsQtsModelRules) {
  testing::TesterReports reports;
  testing::TesterReports::Reports().clear();
  OpenFitting();
  QAbstractItemModelTester tester(Table()->model(),
                                  QAbstractItemModelTester::FailureReportingMode::Warning);
  BackToForm();
  EnterWorkedDesign();
  Calculate();
  ASSERT_EQ(testing::RowCount(*Table()), 7);
  TypeIntoFitting(kMeasured, 0, "500");
  TypeIntoFitting(kPosition, 2, "abc");
  EmptyFittingCell(kPosition, 2);
  Table()->selectRow(3);
  Fitting()->WriteMeasured(440.0);
  EXPECT_EQ(Text(3, kMeasured), "440");
  QTest::mouseClick(Fitting()->findChild<QPushButton*>("NewTube"), Qt::LeftButton);
  EXPECT_TRUE(testing::TesterReports::Reports().empty())
      << (testing::TesterReports::Reports().empty() ? ""
                                                    : testing::TesterReports::Reports().front());
}

TEST_F(FittingWindowTest, TheAirIsTheTuningChecksAir) {
  FittingTheWorkedWhistle();
  BackToForm();
  Trigger("ActionTuningCheck");
  auto* tuning = form_->findChild<TuningWindow*>("TuningWindow");
  ASSERT_NE(tuning, nullptr);
  auto* fittingAir = Fitting()->findChild<QDoubleSpinBox*>("AirTemperature");
  auto* tuningAir = tuning->findChild<QDoubleSpinBox*>("AirTemperature");
  fittingAir->setValue(18.0);
  EXPECT_EQ(form_->Bench().AirTemperature(), 18.0);
  EXPECT_EQ(tuningAir->value(), 18.0);
  tuningAir->setValue(27.5);
  EXPECT_EQ(fittingAir->value(), 27.5);
  EXPECT_EQ(form_->Bench().Fitting().Entries().airTemperature, 27.5);

  auto* tolerance = Fitting()->findChild<QDoubleSpinBox*>("FittingTolerance");
  ASSERT_NE(tolerance, nullptr);
  EXPECT_EQ(tolerance->value(), 3.0);
  tolerance->setValue(5.0);
  EXPECT_EQ(form_->Bench().Fitting().Entries().toleranceCents, 5.0);
}

TEST_F(FittingWindowTest, TheTemplatesThirdChoiceIsTheNextTubesPositions) {
  auto* fitted = Find<QAction>("ActionTemplateFitted");
  ASSERT_NE(fitted, nullptr);
  EXPECT_EQ(fitted->text(), "по подгонке");
  EXPECT_TRUE(Find<QMenu>("TemplatePositionsMenu")->actions().contains(fitted));
  EnterWorkedDesign();
  Calculate();
  Trigger("ActionTuningCheck");
  fitted->trigger();
  EXPECT_TRUE(fitted->isChecked());
  EXPECT_FALSE(Find<QAction>("ActionTemplateCalculated")->isChecked());
  EXPECT_EQ(form_->Bench().TemplatePositions(), PositionSource::kFitted);
  EXPECT_EQ(form_->Bench().Fitting().Entries().templatePositions, PositionSource::kFitted);
  EXPECT_TRUE(form_->findChild<QLabel*>("TuningTemplatePositions")
                  ->text()
                  .contains("положения по подгонке"));

  // The template prints the next tube's holes and cut, measured from the blowing hole's centre
  // as the fitting window's column gives them; the blowing hole stays where it is.
  const fitting::NewTube next = form_->Bench().FittingSheetOfTube().newTube;
  ASSERT_TRUE(next.found);
  const std::optional<TubeMeasures> tube = form_->TubeForTemplate();
  ASSERT_TRUE(tube.has_value());
  EXPECT_EQ(tube->source, PositionSource::kFitted);
  EXPECT_NEAR(tube->length, next.length, 1e-9);
  ASSERT_EQ(tube->holes.size(), next.positions.size() + 1);
  EXPECT_EQ(tube->holes[0].fromBlowing, 0.0);
  for (std::size_t h = 1; h < tube->holes.size(); ++h) {
    EXPECT_NEAR(tube->holes[h].fromBlowing, next.positions[h - 1], 1e-9) << "hole " << h;
    EXPECT_NEAR(tube->holes[h].fromCut, next.length - next.positions[h - 1], 1e-9) << "hole " << h;
  }
  EXPECT_TRUE(Messages().empty());

  // A tube the model cannot take (a position that is no number) places no next tube: there is
  // nothing to print, and the maker is told.
  OpenFitting();
  TypeIntoFitting(kPosition, 2, "abc");
  EXPECT_FALSE(form_->TubeForTemplate().has_value());
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, kNoFittedPositions);
  Trigger("ActionTemplateCalculated");
  EXPECT_EQ(form_->Bench().Fitting().Entries().templatePositions, PositionSource::kCalculated);
}

TEST_F(FittingWindowTest, ANewTubeKeepsWhatWasTaughtAndClearsTheNotes) {
  FittingTheWorkedWhistle();
  TypeIntoFitting(kPosition, 1, "333");
  TypeIntoFitting(kMeasured, 1, "441");
  TypeIntoFitting(kMeasured, 6, "262");
  const FittingSheet before = Fitting()->Sheet();
  QTest::mouseClick(Fitting()->findChild<QPushButton*>("NewTube"), Qt::LeftButton);
  const FittingEntries& after = form_->Bench().Fitting().Entries();
  EXPECT_TRUE(Text(1, kMeasured).isEmpty());
  EXPECT_TRUE(Text(6, kMeasured).isEmpty());
  EXPECT_EQ(after.tube.measured, DrilledEntries{}.measured);
  EXPECT_EQ(after.tube.bottomMeasured, "");
  ASSERT_TRUE(before.newTube.found);
  EXPECT_EQ(Text(1, kPosition), QString::fromStdString(before.rows[1].newTube));
  if (before.fit && before.fit->level != fitting::FitLevel::kNothingMeasured) {
    EXPECT_EQ(after.taught, before.fit->corrections);
  } else {
    EXPECT_FALSE(after.taught.has_value());
  }
}

TEST_F(FittingWindowTest, ATunerReadsTheSelectedTargetAndWritesItsNote) {
  FittingTheWorkedWhistle();
  QSignalSpy selected(Fitting(), &FittingWindow::SelectedRowChanged);
  EXPECT_FALSE(Fitting()->SelectedTargetHz().has_value());
  Fitting()->WriteMeasured(440.0);
  EXPECT_EQ(form_->Bench().Fitting().Entries().tube, DrilledEntries{}) << "no row, nothing written";

  ClickCell("FittingTable", 0, 1);
  EXPECT_GE(selected.count(), 1);
  EXPECT_EQ(Fitting()->SelectedTargetHz(), 440.0);
  Fitting()->WriteMeasured(441.26);
  EXPECT_EQ(Text(1, kMeasured), "441.26") << "to a hundredth of a hertz, as the tuner heard it";
  EXPECT_EQ(form_->Bench().Fitting().Entries().tube.measured[1], "441.26");
  // 1200·log2(441.26 / 440) = +4.95 cents.
  EXPECT_EQ(Text(1, kCents), "+5.0");

  ClickCell("FittingTable", 0, 6);
  EXPECT_EQ(Fitting()->SelectedTargetHz(), 261.63) << "the open end's note";
}

// «Записать» adds a capture after those the chosen row holds; Ctrl+Backspace in the table takes
// the last away, Ctrl+Shift+Backspace every one. Worked by hand: 440 and 441.26 Hz are 0 and
// +4.9505 cents from 440, their mean +2.4753 cents, 440.63 Hz; s = 4.9505/√2 = 3.50 cents.
TEST_F(FittingWindowTest, CapturesAddUpInTheChosenRowAndTheTablesKeysTakeThemAway) {
  FittingTheWorkedWhistle();
  ClickCell("FittingTable", 0, 1);
  Fitting()->WriteMeasured(440.0, 0.8);
  EXPECT_EQ(Text(1, kMeasured), "440") << "one capture shows as its frequency";
  Fitting()->WriteMeasured(441.26);
  EXPECT_EQ(form_->Bench().Fitting().Entries().tube.measured[1], "440 ±0.80; 441.26");
  EXPECT_EQ(Text(1, kMeasured), "440.63 ±3.5 (2)");
  EXPECT_EQ(Text(1, kCents), "+2.5");
  const QModelIndex cell = Table()->model()->index(1, kMeasured);
  EXPECT_EQ(cell.data(Qt::EditRole).toString(), QStringLiteral("440 ±0.80; 441.26"))
      << "the editor opens with the captures themselves";
  EXPECT_EQ(cell.data(Qt::ToolTipRole).toString(),
            QStringLiteral("Замеров: 2, их разброс ±3.5 цента; среднее известно до ±2.5 цента"));

  Table()->setFocus();
  QTest::keyClick(Table(), Qt::Key_Backspace, Qt::ControlModifier);
  EXPECT_EQ(form_->Bench().Fitting().Entries().tube.measured[1], "440 ±0.80");
  Fitting()->WriteMeasured(441.26);
  Fitting()->WriteMeasured(439.0);
  QTest::keyClick(Table(), Qt::Key_Backspace, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(form_->Bench().Fitting().Entries().tube.measured[1], "");
  EXPECT_EQ(Text(1, kMeasured), "");
}

class FittingDesignFileTest : public FittingWindowTest {
 protected:
  void SetUp() override {
    FittingWindowTest::SetUp();
    ASSERT_TRUE(folder_.isValid());
    Actions()->askSavePath = [this](const QString&) { return savePath_; };
    Actions()->askOpenPath = [this](const QString&) { return openPath_; };
    Actions()->lastDesignFolder = folder_.filePath("data");
  }

  DesignFileActions* Actions() const {
    return form_->findChild<DesignFileActions*>(QStringLiteral("DesignFileActions"));
  }

  QByteArray Saved() const {
    QFile file(savePath_);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QTemporaryDir folder_;
  QString savePath_;
  QString openPath_;
};

TEST_F(FittingDesignFileTest, TheTubeGoesIntoTheFileAndComesBackFromIt) {
  FittingTheWorkedWhistle();
  TypeIntoFitting(kMeasured, 0, "494.5");
  EmptyFittingCell(kDiameter, 5);
  EXPECT_TRUE(Text(5, kDiameter).isEmpty()) << "hole 6 not drilled yet";
  Fitting()->findChild<QDoubleSpinBox*>("AirTemperature")->setValue(19.5);
  savePath_ = folder_.filePath("свисток.sorvel");
  BackToForm();
  Trigger("ActionSaveDesignAs");
  const QByteArray saved = Saved();
  EXPECT_TRUE(saved.contains("\"version\": 2"));
  EXPECT_TRUE(saved.contains("\"494.5\""));
  EXPECT_TRUE(saved.contains("\"airTemperature\": 19.5"));
  EXPECT_FALSE(Actions()->HasUnsavedChanges());
  TypeIntoFitting(kMeasured, 1, "439");
  EXPECT_TRUE(Actions()->HasUnsavedChanges()) << "a note typed is a change of the design";

  // A design of before the fitting: the tube, the air and the choice at their defaults.
  openPath_ = folder_.filePath("old.sorvel");
  QFile old(openPath_);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write(R"({"format": "sorvel-design", "version": 1, "decimalSeparator": ".", "bore": "19",
    "wall": "3", "holeCount": 6, "blowingHole": "10",
    "toneHoleDiameters": ["8", "8", "8", "8", "8", "8", "", "", "", "", ""],
    "frequencyRows": ["", "", "", "", "", "", "", "", "", "", "", ""], "firstNote": 48})");
  old.close();
  recorder_.AnswerNextWith("Не сохранять");
  BackToForm();
  Trigger("ActionOpenDesign");
  EXPECT_EQ(form_->Bench().Fitting().Entries(), FittingEntries{});
  EXPECT_EQ(Fitting()->findChild<QDoubleSpinBox*>("AirTemperature")->value(),
            std::round(kDefaultAirTemperature * 10.0) / 10.0);

  openPath_ = savePath_;
  Trigger("ActionOpenDesign");
  EXPECT_EQ(form_->Bench().Fitting().Entries().tube.measured[0], "494.5");
  EXPECT_EQ(form_->Bench().Fitting().Entries().tube.diameters[5], "");
  EXPECT_EQ(form_->Bench().AirTemperature(), 19.5);
  EXPECT_EQ(Fitting()->findChild<QDoubleSpinBox*>("AirTemperature")->value(), 19.5);
}

TEST_F(FittingDesignFileTest, ADamagedFittingIsRefusedAndChangesNothing) {
  FittingTheWorkedWhistle();
  TypeIntoFitting(kMeasured, 0, "494.5");
  openPath_ = folder_.filePath("bad.sorvel");
  QFile bad(openPath_);
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write(R"({"format": "sorvel-design", "version": 2, "decimalSeparator": ".", "bore": "19",
    "wall": "3", "holeCount": 6, "blowingHole": "10",
    "toneHoleDiameters": ["8", "8", "8", "8", "8", "8", "", "", "", "", ""],
    "frequencyRows": ["", "", "", "", "", "", "", "", "", "", "", ""], "firstNote": 48,
    "airTemperature": 20, "templatePositions": "calculated", "fitting": {"positions": []}})");
  bad.close();
  BackToForm();
  Trigger("ActionOpenDesign");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text,
            "Не удалось открыть проект «bad.sorvel»: файл повреждён (поле «fitting.positions») !");
  EXPECT_EQ(form_->Bench().Fitting().Entries().tube.measured[0], "494.5");
}

// Regression: after fitting a tube the maker types a thinner wall or a wider blowing hole for the
// next one and saves; the file was then refused on opening, for what the first tube taught lay
// outside the new bounds. Now it opens, and the fitting window says the model holds the taught
// length to the bound: the wall 4 → 3 mm under a common correction of +3.2 mm, the blowing hole
// 10 → 11 mm under a blowing end at the old rim, 10 / 2 = 5.0 mm, whose new rim is 5.5 mm.
TEST_F(FittingDesignFileTest, ADesignEditedAfterATubeTaughtSavesOpensAndSaysWhatIsHeld) {
  struct Case {
    const char* what;
    const char* wallBefore;
    double blowingEnd;
    double common;
    const char* editBox;  // the parameters page's box typed, or the blowing hole's cell
    const char* typed;
    const char* line;
  };
  const Case cases[] = {
      {"the wall typed thinner", "4", 30.0, 3.2, "Edit2", "3",
       "Перенесённая общая поправка (+3.2 мм) больше толщины стенки: модель берёт +3.0 мм."},
      {"the blowing hole typed wider", testing::kWorkedWall, 5.0, 0.0, nullptr, "11",
       "Перенесённый верх трубы (5.0 мм над центром свистка) ниже края свистка: модель берёт "
       "5.5 мм."},
  };
  for (const Case& c : cases) {
    DesignEntries entries;
    entries.bore = testing::kWorkedBore;
    entries.wall = c.wallBefore;
    entries.holeCount = 6;
    entries.blowingHole = testing::kWorkedBlowingHole;
    for (std::size_t hole = 0; hole < 6; ++hole) {
      entries.toneHoleDiameters[hole] = testing::kWorkedToneHole;
      entries.frequencyRows[hole] = testing::kWorkedFrequencies[hole];
    }
    entries.frequencyRows[6] = testing::kWorkedFrequencies[6];
    entries.fitting.taught = fitting::TubeCorrections{c.blowingEnd, c.common, {}};
    openPath_ = folder_.filePath("taught.sorvel");
    QFile file(openPath_);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(WriteDesignFile(entries)));
    file.close();
    BackToForm();
    Trigger("ActionOpenDesign");
    ASSERT_TRUE(Messages().empty()) << c.what << ": " << Messages()[0].text.toStdString();

    if (c.editBox != nullptr) {
      ClearEdit(c.editBox);
      TypeInto(c.editBox, QString::fromLatin1(c.typed));
    } else {
      TypeIntoCell("StringGrid1", 1, 1, QString::fromLatin1(c.typed));
    }
    Trigger("ActionSaveDesign");
    Trigger("ActionOpenDesign");
    ASSERT_TRUE(Messages().empty())
        << c.what << ": the file saved is refused: " << Messages()[0].text.toStdString();
    EXPECT_EQ(form_->Bench().Fitting().Entries().taught, entries.fitting.taught) << c.what;
    Calculate();
    OpenFitting();
    EXPECT_TRUE(
        Fitting()->findChild<QLabel*>("FittingSummary")->text().contains(QString::fromUtf8(c.line)))
        << c.what << ": " << Fitting()->findChild<QLabel*>("FittingSummary")->text().toStdString();
  }
}

// The maker plays the tube's second hole into the phone, opens the recording in the tuner and
// presses «Записать»: the note lands in the row chosen in the fitting table, and the tuner
// measured its cents from that row's target. Either window may be opened first.
TEST_F(FittingWindowTest, TheTunersCaptureWritesTheChosenRowsMeasuredNote) {
  FittingTheWorkedWhistle();
  ClickCell("FittingTable", kMeasured, 1);
  const double target = Text(1, static_cast<int>(FittingColumn::kTargetHz)).toDouble();
  ASSERT_GT(target, 0.0);
  Trigger("ActionTuner");
  auto* tuner = form_->findChild<TunerWindow*>(QStringLiteral("TunerWindow"));
  ASSERT_NE(tuner, nullptr);

  // 15 cents flat of hole 2's note, as a first tube drilled from the template plays.
  const double played = target * std::exp2(-15.0 / 1200.0);
  const testing::RecordingFolder folder;
  const std::string path = folder.Write("hole-2.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                                        testing::Samples({.hz = played, .seconds = 1.5}));
  tuner->askRecordingPath = [path] { return QString::fromStdString(path); };
  QTest::mouseClick(tuner->findChild<QPushButton*>("TunerOpenRecording"), Qt::LeftButton);
  EXPECT_TRUE(tuner->findChild<QLabel*>("TunerCents")->text().contains("-15.0 от цели"))
      << tuner->findChild<QLabel*>("TunerCents")->text().toStdString();

  QTest::mouseClick(tuner->findChild<QPushButton*>("TunerCapture"), Qt::LeftButton);
  EXPECT_NEAR(Text(1, kMeasured).toDouble(), played, 0.05 + 1e-9);
  EXPECT_TRUE(Text(0, kMeasured).isEmpty()) << "only the chosen row takes the note";
  EXPECT_NEAR(Text(1, kCents).toDouble(), -15.0, 0.3);
}

// «Записать» pressed twice on a note of the recording: two captures in the chosen row, each with
// the spread of the note it was read from; a steady tone's is next to nothing.
TEST_F(FittingWindowTest, TheTunersCapturesAddUpWithTheirSpreads) {
  FittingTheWorkedWhistle();
  ClickCell("FittingTable", kMeasured, 1);
  Trigger("ActionTuner");
  auto* tuner = form_->findChild<TunerWindow*>(QStringLiteral("TunerWindow"));
  ASSERT_NE(tuner, nullptr);
  const testing::RecordingFolder folder;
  const std::string path = folder.Write("hole-2.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                                        testing::Samples({.hz = 438.0, .seconds = 1.5}));
  tuner->askRecordingPath = [path] { return QString::fromStdString(path); };
  QTest::mouseClick(tuner->findChild<QPushButton*>("TunerOpenRecording"), Qt::LeftButton);
  QSignalSpy captured(tuner, &TunerWindow::Captured);
  QTest::mouseClick(tuner->findChild<QPushButton*>("TunerCapture"), Qt::LeftButton);
  // The same note of the same recording again is the same reading, not a second capture: it
  // would make the row twice as sure of one blowing.
  QTest::mouseClick(tuner->findChild<QPushButton*>("TunerCapture"), Qt::LeftButton);
  ASSERT_EQ(captured.size(), 1);
  const std::string again = folder.Write("hole-2-again.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                                         testing::Samples({.hz = 438.0, .seconds = 1.5}));
  tuner->askRecordingPath = [again] { return QString::fromStdString(again); };
  QTest::mouseClick(tuner->findChild<QPushButton*>("TunerOpenRecording"), Qt::LeftButton);
  QTest::mouseClick(tuner->findChild<QPushButton*>("TunerCapture"), Qt::LeftButton);
  ASSERT_EQ(captured.size(), 2) << "another blowing, recorded again";
  EXPECT_GE(captured[0][1].toDouble(), 0.0);
  EXPECT_LT(captured[0][1].toDouble(), 0.5) << "a steady tone hardly wavers";
  const QStringList captures =
      QString::fromStdString(form_->Bench().Fitting().Entries().tube.measured[1]).split("; ");
  ASSERT_EQ(captures.size(), 2);
  EXPECT_TRUE(captures[0].contains(QStringLiteral(" ±"))) << captures[0].toStdString();
  EXPECT_TRUE(Text(1, kMeasured).endsWith(QStringLiteral("(2)")))
      << Text(1, kMeasured).toStdString();
  EXPECT_NEAR(Text(1, kMeasured).split(' ')[0].toDouble(), 438.0, 0.05);
}

// The tube in hand was drilled from the refined template; choosing «по подгонке» to print the
// next tube leaves its untyped positions where they were, so that its fit does not move.
TEST_F(FittingWindowTest, ThePositionsDrilledFromStayWhenTheFittedTemplateIsChosen) {
  FittingTheWorkedWhistle();
  const QString calculated = Text(0, kPosition);
  Trigger("ActionTemplateRefined");
  const QString refined = Text(0, kPosition);
  ASSERT_NE(refined, calculated);
  Trigger("ActionTemplateFitted");
  EXPECT_EQ(Text(0, kPosition), refined);
  EXPECT_EQ(form_->Bench().Fitting().Entries().drilledFrom, PositionSource::kRefined);
  // Nor do the chosen diameters' positions, which are for the next tube too.
  Trigger("ActionTemplateChosen");
  EXPECT_EQ(form_->Bench().Fitting().Entries().drilledFrom, PositionSource::kRefined);
}

// A calculation with another note for hole 2 gives the row another target: the tuner, which
// hears against the chosen row, is told.
TEST_F(FittingWindowTest, ANewCalculationTellsTheTunerTheChosenRowsNewTarget) {
  FittingTheWorkedWhistle();
  ClickCell("FittingTable", kMeasured, 1);
  ASSERT_EQ(Fitting()->SelectedTargetHz(), 440.0);
  QSignalSpy selected(Fitting(), &FittingWindow::SelectedRowChanged);
  // Hole 2's note, as a note picked from the list writes it.
  form_->Bench().Sheets().frequencies.SetCell(1, 1, "445");
  Calculate();
  EXPECT_GE(selected.count(), 1);
  EXPECT_EQ(Fitting()->SelectedTargetHz(), 445.0);
}

}  // namespace
}  // namespace sorvel
