// «Подгонка по трубе» and the tuner for a maker who reads English or measures in inches: every
// state of the two windows with no Russian word left, Russian back byte for byte after a
// switch, nothing typed lost, and a tube typed in inches fitted as the same tube in mm.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <cmath>

#include <sndfile.h>

#include "sheets/fitting/FittingSheet.h"
#include "tests/core/pitch/Tones.h"
#include "tests/ui/EnglishWindow.h"
#include "tests/ui/TableCells.h"
#include "tests/ui/audio/RecordingFiles.h"
#include "ui/LayoutActions.h"
#include "ui/fitting/FittingWindow.h"
#include "ui/tuner/TunerWindow.h"

namespace sorvel {
namespace {

constexpr int kPosition = static_cast<int>(FittingColumn::kPosition);
constexpr int kDiameter = static_cast<int>(FittingColumn::kDiameter);
constexpr int kMeasured = static_cast<int>(FittingColumn::kMeasured);

class FittingEnglishTest : public testing::EnglishWindowTest {
 protected:
  FittingWindow* Fitting() const { return form_->findChild<FittingWindow*>("FittingWindow"); }
  TunerWindow* Tuner() const { return form_->findChild<TunerWindow*>("TunerWindow"); }
  QTableView* Table() const { return Fitting()->findChild<QTableView*>("FittingTable"); }
  LayoutActions* Layout() const { return form_->findChild<LayoutActions*>("LayoutActions"); }
  QString Text(int row, int column) const { return testing::CellText(*Table(), row, column); }
  QString Header(int column) const { return testing::HeaderText(*Table(), column); }

  // Off screen no window manager moves the activation between the windows; the test does, as
  // the maker's click would.
  void OpenFitting() {
    Activate(form_.get());
    QTest::keyClick(form_.get(), Qt::Key_M, Qt::ControlModifier);
    ASSERT_NE(Fitting(), nullptr) << "Ctrl+M opened no fitting window";
    Activate(Fitting());
  }

  void FittingTheWorkedWhistle() {
    EnterWorkedDesign();
    Calculate();
    OpenFitting();
    ASSERT_EQ(testing::RowCount(*Table()), 7);
  }

  void TypeIntoFitting(int column, int row, const QString& text) {
    Activate(Fitting());
    TypeIntoCell("FittingTable", column, row, text);
  }

  // Notes played on the tube, a little off their targets, so that the model is fitted, the
  // advice given and the lines under the table written.
  void PlayTheTube() {
    TypeIntoFitting(kMeasured, 0, "500");
    TypeIntoFitting(kMeasured, 1, "436");
    TypeIntoFitting(kMeasured, 2, "395");
    TypeIntoFitting(kMeasured, 6, "258");
  }

  // The texts of the table that the fit writes: the model, the cents, the correction, the
  // advice and the next tube, row by row, and the lines under the table.
  QStringList FitTexts() const {
    QStringList texts;
    for (int row = 0; row < testing::RowCount(*Table()); ++row) {
      for (int column = static_cast<int>(FittingColumn::kModel);
           column < static_cast<int>(FittingColumn::kNewTube) + 1; ++column) {
        texts << Text(row, column);
      }
    }
    for (const char* line : {"FittingBlowingEnd", "FittingSummary", "FittingDivergence"}) {
      texts << Fitting()->findChild<QLabel*>(line)->text();
    }
    return texts;
  }

  // The tuner opened from the pages with Ctrl+U, with no sound card, as in the tests' machine.
  void OpenTuner() {
    Activate(form_.get());
    QTest::keyClick(form_.get(), Qt::Key_U, Qt::ControlModifier);
    ASSERT_NE(Tuner(), nullptr) << "Ctrl+U opened no tuner";
    Tuner()->listInputs = [] { return QList<QAudioDevice>(); };
    // Shown again, it looks for a microphone in the list just given.
    Tuner()->hide();
    Tuner()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Tuner()));
  }

  void OpenRecording(const std::string& path) {
    Tuner()->askRecordingPath = [path] { return QString::fromStdString(path); };
    QTest::mouseClick(Tuner()->findChild<QPushButton*>("TunerOpenRecording"), Qt::LeftButton);
  }

  QString TunerLabel(const char* name) const { return Tuner()->findChild<QLabel*>(name)->text(); }
};

TEST_F(FittingEnglishTest, TheFittingWindowSpeaksEnglishInEveryState) {
  OpenFitting();
  EXPECT_EQ(Fitting()->windowTitle(), QStringLiteral("Fit to the tube"));
  EXPECT_EQ(Fitting()->findChild<QLabel*>("FittingStatus")->text(),
            QStringLiteral("No results of the calculation: open the “Results” page."));
  EXPECT_EQ(testing::CyrillicTexts(Fitting()), QStringList()) << "with no results";

  Activate(form_.get());
  EnterWorkedDesign();
  Calculate();
  ASSERT_EQ(testing::RowCount(*Table()), 7);
  EXPECT_EQ(Header(kPosition), QStringLiteral("Drilled: position from the blowing hole, mm"));
  EXPECT_EQ(Text(6, 0), QStringLiteral("Open end"));
  EXPECT_EQ(testing::CyrillicTexts(Fitting()), QStringList()) << "filled from the template";

  PlayTheTube();
  ASSERT_FALSE(Fitting()->findChild<QLabel*>("FittingSummary")->text().isEmpty());
  EXPECT_EQ(testing::CyrillicTexts(Fitting()), QStringList()) << "fitted and advised";

  // Each kind of bad cell says why in English.
  TypeIntoFitting(kPosition, 2, "abc");
  EXPECT_EQ(testing::CellTip(*Table(), 2, kPosition), QStringLiteral("“abc” is not a number."));
  TypeIntoFitting(kPosition, 3, "1000");
  TypeIntoFitting(kPosition, 4, "-1");
  TypeIntoFitting(kDiameter, 5, "20");
  EXPECT_EQ(testing::CellTip(*Table(), 5, kDiameter),
            QStringLiteral("The hole is wider than the bore of the tube (19.0 mm)."));
  EXPECT_EQ(Fitting()->findChild<QLabel*>("FittingStatus")->text(),
            QStringLiteral("The model waits until the marked cells are corrected: the reason is in "
                           "the cell's tooltip."));
  EXPECT_EQ(testing::CyrillicTexts(Fitting()), QStringList()) << "with bad cells";

  // The entries changed since the calculation.
  Activate(form_.get());
  ClickTab(kParametersPage);
  TypeInto("Edit1", "0");
  EXPECT_TRUE(Fitting()->findChild<QLabel*>("FittingStatus")->text().startsWith("The results"));
  EXPECT_EQ(testing::CyrillicTexts(Fitting()), QStringList()) << "out of date";
  EXPECT_TRUE(Messages().empty());
}

TEST_F(FittingEnglishTest, RussianComesBackUnchangedWithEveryTypedCellKept) {
  ChooseLanguage("ActionLanguageRussian");
  FittingTheWorkedWhistle();
  PlayTheTube();
  TypeIntoFitting(kPosition, 3, "abc");
  TypeIntoFitting(kDiameter, 4, "7,5");
  ClickCell("FittingTable", kMeasured, 1);
  const QStringList russian = testing::VisibleTexts(Fitting());
  const DrilledEntries typed = form_->Bench().Fitting().Entries().tube;

  ChooseLanguage("ActionLanguageEnglish");
  EXPECT_EQ(Header(kDiameter), QStringLiteral("Drilled: diameter, mm"));
  EXPECT_EQ(Text(3, kPosition), QStringLiteral("abc"));
  EXPECT_EQ(Text(0, kMeasured), QStringLiteral("500"));
  EXPECT_EQ(Fitting()->SelectedTargetHz(), 440.0) << "the row chosen stays chosen";
  EXPECT_EQ(testing::CyrillicTexts(Fitting()), QStringList())
      << "the table, its tooltips and the lines under it are worded again";
  ChooseLanguage("ActionLanguageRussian");
  EXPECT_EQ(testing::VisibleTexts(Fitting()), russian);
  EXPECT_EQ(form_->Bench().Fitting().Entries().tube, typed);
}

// 11.811 in × 25.4 = 299.9994 mm, worked by hand: typed in inches, the position is the very
// tube typed as 299.9994 mm, and the fit of the one is the fit of the other.
TEST_F(FittingEnglishTest, APositionTypedInInchesFitsAsItsMillimetres) {
  FittingTheWorkedWhistle();
  PlayTheTube();
  // Hole 1 of the worked whistle lies about 11.8 in below the blowing hole; in inches every
  // length is written to the thousandth and the headers say so.
  ChooseUnit("ActionUnitsInches");
  EXPECT_EQ(Header(kPosition), QStringLiteral("Drilled: position from the blowing hole, in"));
  EXPECT_EQ(Header(static_cast<int>(FittingColumn::kNewTube)),
            QStringLiteral("Drill for a new tube from the blowing hole, in"));
  const QRegularExpression thousandths(QStringLiteral("^-?\\d+\\.\\d{3}$"));
  for (int row = 0; row < 7; ++row) {
    SCOPED_TRACE(row);
    EXPECT_TRUE(thousandths.match(Text(row, kPosition)).hasMatch())
        << Text(row, kPosition).toStdString();
  }
  EXPECT_EQ(Text(0, kDiameter), QStringLiteral("0.315 (5/16 -0.06 mm)"))
      << "8 mm with the nearest 1/64 drill";

  TypeIntoFitting(kPosition, 0, "11.811");
  EXPECT_EQ(form_->Bench().Fitting().Entries().tube.positions[0], "299.9994") << "kept in mm";
  EXPECT_EQ(Text(0, kPosition), QStringLiteral("11.811"));
  const QStringList inInches = FitTexts();

  ChooseUnit("ActionUnitsMillimetres");
  EXPECT_EQ(Text(0, kPosition), QStringLiteral("299.9994")) << "every figure the inches gave";
  TypeIntoFitting(kPosition, 0, "300");
  ChooseUnit("ActionUnitsInches");
  EXPECT_EQ(Text(0, kPosition), QStringLiteral("11.811"));
  ChooseUnit("ActionUnitsMillimetres");
  EXPECT_EQ(Text(0, kPosition), QStringLiteral("300")) << "a length typed in mm stays as typed";

  TypeIntoFitting(kPosition, 0, "299.9994");
  ChooseUnit("ActionUnitsInches");
  EXPECT_EQ(FitTexts(), inInches);
  EXPECT_EQ(testing::CyrillicTexts(Fitting()), QStringList());
  EXPECT_TRUE(Messages().empty());
}

TEST_F(FittingEnglishTest, TheTunerSpeaksEnglishInEveryState) {
  OpenTuner();
  EXPECT_EQ(Tuner()->windowTitle(), QStringLiteral("Tuner"));
  EXPECT_EQ(TunerLabel("TunerInputStatus"),
            QStringLiteral("No sound recording device; a recording can be opened"));
  EXPECT_EQ(TunerLabel("TunerReading"), QStringLiteral("no steady note"));
  EXPECT_EQ(testing::CyrillicTexts(Tuner()), QStringList()) << "with no device";

  const testing::RecordingFolder folder;
  OpenRecording(folder.Write("whistle.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                             testing::Samples({.hz = 440.0, .seconds = 1.5})));
  EXPECT_EQ(TunerLabel("TunerReading"), QStringLiteral("440.0 Hz"));
  EXPECT_EQ(TunerLabel("TunerSource"), QStringLiteral("Recording “whistle.wav”"));
  EXPECT_TRUE(TunerLabel("TunerCents").startsWith("Cents: "))
      << TunerLabel("TunerCents").toStdString();
  EXPECT_EQ(testing::CyrillicTexts(Tuner()), QStringList()) << "reading a note";

  OpenRecording(folder.Write("breath.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                             std::vector<float>(48000, 0.0f)));
  EXPECT_EQ(TunerLabel("TunerReading"), QStringLiteral("no steady note"));
  EXPECT_EQ(testing::CyrillicTexts(Tuner()), QStringList()) << "no steady note";

  OpenRecording(folder.WriteText("notes.wav", "a list of notes, not a recording"));
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(
      Messages()[0].text,
      QStringLiteral(
          "Could not read the recording “notes.wav”: the tuner reads only WAV, FLAC, OGG, Opus, "
          "MP3, M4A, 3GP, AAC, AMR, WebM recordings — save it as one of them!"));
  EXPECT_EQ(testing::CyrillicTexts(Tuner()), QStringList()) << "after a refused file";
}

TEST_F(FittingEnglishTest, TheTunerComesBackToRussianUnchanged) {
  ChooseLanguage("ActionLanguageRussian");
  OpenTuner();
  const testing::RecordingFolder folder;
  OpenRecording(folder.Write("whistle.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                             testing::Samples({.hz = 587.33, .seconds = 1.5})));
  const QStringList russian = testing::VisibleTexts(Tuner());
  ChooseLanguage("ActionLanguageEnglish");
  EXPECT_EQ(TunerLabel("TunerReading"), QStringLiteral("587.3 Hz"));
  EXPECT_EQ(Tuner()->findChild<QTableWidget*>("TunerNotes")->rowCount(), 1) << "the notes stay";
  EXPECT_EQ(testing::CyrillicTexts(Tuner()), QStringList());
  ChooseLanguage("ActionLanguageRussian");
  EXPECT_EQ(testing::VisibleTexts(Tuner()), russian);
}

// A tube still being tuned plays between the notes: 452 Hz is 46 cents above A4, and the
// recording's list names it by its hertz, in the words of the language spoken now.
TEST_F(FittingEnglishTest, ARecordingsNotesAreNamedAgainAfterASwitch) {
  ChooseLanguage("ActionLanguageRussian");
  OpenTuner();
  const testing::RecordingFolder folder;
  OpenRecording(folder.Write("between.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                             testing::Samples({.hz = 452.0, .seconds = 1.5})));
  auto* notes = Tuner()->findChild<QTableWidget*>("TunerNotes");
  ASSERT_EQ(notes->rowCount(), 1);
  EXPECT_TRUE(notes->item(0, 2)->text().endsWith(QString::fromUtf8(" Гц")))
      << notes->item(0, 2)->text().toStdString();
  ChooseLanguage("ActionLanguageEnglish");
  EXPECT_TRUE(notes->item(0, 2)->text().endsWith(QStringLiteral(" Hz")))
      << notes->item(0, 2)->text().toStdString();
  EXPECT_EQ(notes->currentRow(), 0) << "the note chosen stays chosen";
  EXPECT_EQ(testing::CyrillicTexts(Tuner()), QStringList());
}

}  // namespace
}  // namespace sorvel
