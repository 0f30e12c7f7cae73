// «Строй и высота…» as a maker opens it from the corner menu and fills the frequency sheet.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include "tests/ui/ModelTesterReports.h"
#include "tests/ui/TableCells.h"
#include "tests/ui/WindowTest.h"
#include "ui/files/DesignFileActions.h"
#include "ui/tuning/TuningSystemDialog.h"

namespace sorvel {
namespace {

class TuningSystemDialogTest : public testing::WindowTest {
 protected:
  TuningSystemDialog* Open() {
    auto* action = Find<QAction>("ActionTuningSystem");
    EXPECT_EQ(action->text(), QString::fromUtf8("Строй и высота…"));
    action->trigger();
    auto* dialog = form_->findChild<TuningSystemDialog*>("TuningSystemDialog");
    EXPECT_NE(dialog, nullptr);
    return dialog;
  }

  QComboBox* Combo(const char* name) const { return Find<QComboBox>(name); }
  QTableView* Preview() const { return Find<QTableView>("TuningPreview"); }

  void Choose(const char* combo, const char* text) {
    QComboBox* box = Combo(combo);
    const int index = box->findText(QString::fromUtf8(text));
    ASSERT_GE(index, 0) << combo << " has no " << text;
    box->setCurrentIndex(index);
  }

  void SetReference(const QString& text) {
    auto* edit = Find<QLineEdit>("ReferencePitchEdit");
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }

  void Click(const char* button) { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }

  std::vector<QString> FrequencyColumn(int rows) const {
    std::vector<QString> texts;
    for (int row = 0; row < rows; ++row) {
      texts.push_back(Cell("StringGrid3", 1, row));
    }
    return texts;
  }

  std::vector<QString> PreviewRow(int row) const {
    std::vector<QString> texts;
    for (int column = 0; column < 3; ++column) {
      texts.push_back(testing::CellText(*Preview(), row, column));
    }
    return texts;
  }

  QString WriteFile(const char* name, const QByteArray& bytes) {
    const QString path = folder_.filePath(QString::fromLatin1(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }

  DesignFileActions* Files() const {
    return form_->findChild<DesignFileActions*>(QStringLiteral("DesignFileActions"));
  }

  void SaveAs(const QString& path) {
    Files()->askSavePath = [path](const QString&) { return path; };
    ASSERT_TRUE(Files()->SaveAs());
  }

  // A design of before tuning systems: its window is tuned to A4 = 440 equal.
  void OpenOlderDesign() {
    ASSERT_TRUE(Files()->Open(WriteFile("older.sorvel", R"({
      "format": "sorvel-design", "version": 1, "decimalSeparator": ".", "bore": "19",
      "wall": "3", "holeCount": 6, "blowingHole": "10",
      "toneHoleDiameters": ["8", "8", "8", "8", "8", "8", "", "", "", "", ""],
      "frequencyRows": ["", "", "", "", "", "", "", "", "", "", "", ""], "firstNote": 48})")));
  }

  QTemporaryDir folder_;
};

TEST_F(TuningSystemDialogTest, EveryControlByItsName) {
  TuningSystemDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(Find<QLineEdit>("ReferencePitchEdit")->text(), "440");
  QStringList presets;
  for (int item = 0; item < Combo("ReferencePitchPresets")->count(); ++item) {
    presets << Combo("ReferencePitchPresets")->itemText(item);
  }
  EXPECT_EQ(presets, QStringList({"415", "430", "432", "435", "440", "442", "443", "466"}));
  EXPECT_EQ(Combo("TemperamentCombo")->count(), 8);
  EXPECT_EQ(Combo("TemperamentCombo")->itemText(7), QString::fromUtf8("из файла Scala…"));
  EXPECT_EQ(Combo("ModeCombo")->count(), 9);
  EXPECT_EQ(Combo("KeyCombo")->count(), 12);
  EXPECT_NE(Find<QPushButton>("ScalaOpen"), nullptr);
  EXPECT_EQ(Find<QPushButton>("FillFrequencies")->text(), QString::fromUtf8("Заполнить"));
  EXPECT_EQ(Open(), dialog) << "the menu brings the open dialog forward";
}

// The worked whistle's six holes, filled in D major at A4 = 440, equal: D4 at the open end and
// C♯5 at tone hole 1, the note list's own texts (tests/sheets/FrequenciesPageTest.cpp).
TEST_F(TuningSystemDialogTest, FillsTheWorkedWhistleInDMajor) {
  EnterWorkedDesign();
  ASSERT_EQ(FrequencyColumn(7),
            (std::vector<QString>{"493.88", "440", "392", "349.23", "329.63", "293.66", "261.63"}));
  const QString noteListTop = Cell("StringGrid2", 1, 0);
  Open();
  Choose("TemperamentCombo", "Равномерная темперация");
  Choose("KeyCombo", "D");
  Choose("ModeCombo", "мажор (ионийский)");
  Choose("BottomNoteCombo", "D4");
  ASSERT_EQ(testing::RowCount(*Preview()), 7);
  EXPECT_EQ(PreviewRow(0), (std::vector<QString>{"D4", "293.66", "0.0"}));
  EXPECT_EQ(PreviewRow(6), (std::vector<QString>{"C5#", "554.37", "0.0"}));
  Click("FillFrequencies");
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(FrequencyColumn(7),
            (std::vector<QString>{"554.37", "493.88", "440", "392", "369.99", "329.63", "293.66"}));
  EXPECT_EQ(Cell("StringGrid2", 1, 0), noteListTop) << "the note list stays as it was";
}

// Quarter-comma meantone on D at 415: A4 sounds 415 Hz, and D4 a tempered fifth below it,
// 415 / 5^(1/4) = 277.53 Hz, lies 3.4 cents (700 − 696.578) above the equal D4 of 415.
TEST_F(TuningSystemDialogTest, MeantoneAt415HangsFromA) {
  ChooseHoleCount(6);
  Open();
  SetReference("415");
  Choose("TemperamentCombo", "Среднетоновая темперация (1/4 коммы)");
  Choose("KeyCombo", "D");
  Choose("ModeCombo", "мажор (ионийский)");
  Choose("BottomNoteCombo", "D4 +3.4");
  ASSERT_EQ(testing::RowCount(*Preview()), 7);
  EXPECT_EQ(PreviewRow(0), (std::vector<QString>{"D4", "277.53", "+3.4"}));
  EXPECT_EQ(PreviewRow(4), (std::vector<QString>{"A4", "415", "0.0"}));
}

// Open before the hole count is chosen, the preview shows one octave from the bottom note;
// once nine holes are chosen, the ten notes the sheet will take, D4 up to F♯5.
TEST_F(TuningSystemDialogTest, PreviewFollowsTheHoleCount) {
  Open();
  EXPECT_EQ(testing::RowCount(*Preview()), 8);
  form_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  ChooseHoleCount(9);
  EXPECT_EQ(testing::RowCount(*Preview()), 10);
  EXPECT_EQ(PreviewRow(9), (std::vector<QString>{"F5#", "739.99", "0.0"}));
}

// The preview's model kept to Qt's rules through what the dialog does to it: filled, filled again
// for more holes and for fewer, emptied by a reference out of range and filled once it is whole.
TEST_F(TuningSystemDialogTest, ThePreviewKeepsQtsModelRules) {
  testing::TesterReports reports;
  testing::TesterReports::Reports().clear();
  Open();
  QAbstractItemModelTester tester(Preview()->model(),
                                  QAbstractItemModelTester::FailureReportingMode::Warning);
  EXPECT_EQ(testing::RowCount(*Preview()), 8);
  form_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  ChooseHoleCount(9);
  EXPECT_EQ(testing::RowCount(*Preview()), 10);
  ChooseHoleCount(6);
  EXPECT_EQ(testing::RowCount(*Preview()), 7);
  Open();
  SetReference("500");
  EXPECT_EQ(testing::RowCount(*Preview()), 0);
  SetReference("415");
  EXPECT_EQ(testing::RowCount(*Preview()), 7);
  EXPECT_TRUE(testing::TesterReports::Reports().empty())
      << (testing::TesterReports::Reports().empty() ? ""
                                                    : testing::TesterReports::Reports().front());
}

TEST_F(TuningSystemDialogTest, ReferenceOutsideItsRangeFillsNothing) {
  ChooseHoleCount(6);
  Open();
  SetReference("500");
  EXPECT_FALSE(Find<QPushButton>("FillFrequencies")->isEnabled());
  EXPECT_EQ(Find<QLabel>("TuningSystemStatus")->text(),
            QString::fromUtf8("Высота A4 должна быть от 380 до 480 Гц !"));
  SetReference("466");
  EXPECT_TRUE(Find<QPushButton>("FillFrequencies")->isEnabled());
}

TEST_F(TuningSystemDialogTest, NoHoleCountYetIsToldPlainly) {
  Open();
  Click("FillFrequencies");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, QString::fromUtf8("Не выбрано количество тоновых отверстий !"));
}

// A malformed scale is refused naming the file and its line, and the dialog and the sheet stay
// as they were.
TEST_F(TuningSystemDialogTest, MalformedScalaFileChangesNothing) {
  EnterWorkedDesign();
  const std::vector<QString> before = FrequencyColumn(7);
  TuningSystemDialog* dialog = Open();
  const QString path = WriteFile("bad.scl", "! bad.scl\nscale\n 2\n abc\n 2/1\n");
  dialog->askOpenPath = [path](const QString&) { return path; };
  Click("ScalaOpen");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text,
            QString::fromUtf8(
                "Не удалось открыть шкалу «bad.scl», строка 4: вместо высоты ноты «abc» !"));
  EXPECT_EQ(Combo("TemperamentCombo")->currentIndex(), 0);
  EXPECT_EQ(Combo("ModeCombo")->count(), 9);
  EXPECT_EQ(FrequencyColumn(7), before);
  Click("FillFrequencies");
  EXPECT_EQ(FrequencyColumn(7),
            (std::vector<QString>{"554.37", "493.88", "440", "392", "369.99", "329.63", "293.66"}))
      << "the temperament chosen before still fills";
}

// Choosing «из файла Scala…» asks for the file; a cancelled dialog leaves the temperament.
TEST_F(TuningSystemDialogTest, ScalaChoiceAsksForTheFile) {
  ChooseHoleCount(6);
  TuningSystemDialog* dialog = Open();
  int asked = 0;
  dialog->askOpenPath = [&asked](const QString&) {
    ++asked;
    return QString();
  };
  Choose("TemperamentCombo", "из файла Scala…");
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(Combo("TemperamentCombo")->currentIndex(), 0);

  // Four notes to the octave, 9/8, 5/4, 3/2 and 2/1, on D at 440: D4 E4 F♯4 A4 D5 E5 F♯5 for
  // the open end and the six holes.
  const QString path = WriteFile("four.scl", "! four.scl\nfour notes\n4\n9/8\n5/4\n3/2\n2\n");
  dialog->askOpenPath = [path](const QString&) { return path; };
  Click("ScalaOpen");
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Combo("TemperamentCombo")->currentIndex(), 7);
  ASSERT_EQ(Combo("ModeCombo")->count(), 1);
  EXPECT_EQ(Combo("ModeCombo")->itemText(0), QString::fromUtf8("все ступени шкалы (4)"));
  EXPECT_EQ(Find<QLabel>("ScalaName")->text(), QString::fromUtf8("four.scl — four notes"));
  Choose("BottomNoteCombo", "D4");
  Click("FillFrequencies");
  EXPECT_TRUE(Messages().empty());
  // The equal D4 of 440, 293.6648 Hz, times 1, 9/8, 5/4, 3/2, 2, 9/4 and 5/2; A4 is a pure
  // fifth over it, 440.497 Hz.
  ClickTab(kFrequenciesPage);
  EXPECT_EQ(FrequencyColumn(7), (std::vector<QString>{"734.16", "660.75", "587.33", "440.5",
                                                      "367.08", "330.37", "293.66"}));
}

// A just diatonic scale through a keyboard mapping of the white keys with A4 (key 69) at 440 Hz:
// A is the sixth degree, 5/3, so C4 is 440 × 3/5 = 264 Hz, 15.6 cents over the equal C4
// (1200 · log2(264 / 261.6256)). The map puts the tonic on C whatever the key chosen.
TEST_F(TuningSystemDialogTest, KeyboardMappingSetsTheTonicAndItsPitch) {
  ChooseHoleCount(6);
  TuningSystemDialog* dialog = Open();
  QString path = WriteFile("just.scl", "just major\n7\n9/8\n5/4\n4/3\n3/2\n5/3\n15/8\n2/1\n");
  dialog->askOpenPath = [&path](const QString&) { return path; };
  Click("ScalaOpen");
  path =
      WriteFile("white.kbm", "12\n0\n127\n60\n69\n440.0\n7\n0\nx\n1\nx\n2\n3\nx\n4\nx\n5\nx\n6\n");
  Click("ScalaOpen");
  EXPECT_TRUE(Messages().empty());
  EXPECT_FALSE(Combo("KeyCombo")->isEnabled());
  Choose("BottomNoteCombo", "C4 +15.6");
  EXPECT_EQ(PreviewRow(0), (std::vector<QString>{"C4", "264", "+15.6"}));
  EXPECT_EQ(PreviewRow(1), (std::vector<QString>{"D4", "297", "+19.6"}));

  // A map whose reference key has no note is refused on the reference key's line, and the
  // scale stays as the first map set it.
  path =
      WriteFile("black.kbm", "12\n0\n127\n60\n70\n440.0\n7\n0\nx\n1\nx\n2\n3\nx\n4\nx\n5\nx\n6\n");
  Click("ScalaOpen");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text,
            QString::fromUtf8("Не удалось открыть раскладку «black.kbm», строка 5: опорной "
                              "клавише 70 не назначена нота !"));
  EXPECT_EQ(PreviewRow(0), (std::vector<QString>{"C4", "264", "+15.6"}));
}

// A file gone from the disk, and a picture opened by mistake: told of, nothing taken.
TEST_F(TuningSystemDialogTest, FileThatIsNoScaleIsRefused) {
  TuningSystemDialog* dialog = Open();
  QString path = folder_.filePath(QStringLiteral("gone.scl"));
  dialog->askOpenPath = [&path](const QString&) { return path; };
  Click("ScalaOpen");
  path = WriteFile("picture.scl", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
  Click("ScalaOpen");
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Messages()[0].text,
            QString::fromUtf8("Не удалось открыть шкалу «gone.scl»: файл не читается !"));
  EXPECT_EQ(Messages()[1].text,
            QString::fromUtf8(
                "Не удалось открыть шкалу «picture.scl», строка 2: это не текстовый файл !"));
  EXPECT_EQ(Combo("TemperamentCombo")->currentIndex(), 0);
  EXPECT_TRUE(Find<QLabel>("ScalaName")->text().isEmpty());
}

// G Mixolydian in quarter-comma meantone at 415, the open end on D4: saved with the design,
// gone when an older design opens (the dialog follows it to 440 equal), back when it opens again.
TEST_F(TuningSystemDialogTest, TheDesignKeepsTheTuningSystem) {
  ChooseHoleCount(6);
  Open();
  SetReference("415");
  Choose("TemperamentCombo", "Среднетоновая темперация (1/4 коммы)");
  Choose("KeyCombo", "G");
  Choose("ModeCombo", "миксолидийский");
  Combo("BottomNoteCombo")->setCurrentIndex(Combo("BottomNoteCombo")->findData(-3));
  const TuningSystem chosen = form_->Bench().Tuning().Current();
  EXPECT_EQ(chosen.reference, 415.0);
  EXPECT_EQ(chosen.temperament, Temperament::kQuarterCommaMeantone);
  EXPECT_EQ(chosen.key, 7);
  EXPECT_EQ(chosen.mode, Mode::kMixolydian);
  EXPECT_EQ(chosen.bottomDegree, -3);
  const QString bottom = Combo("BottomNoteCombo")->currentText();
  EXPECT_TRUE(bottom.startsWith("D4")) << bottom.toStdString();
  const std::vector<QString> firstNote = PreviewRow(0);
  const QString saved = folder_.filePath(QStringLiteral("g.sorvel"));
  SaveAs(saved);

  OpenOlderDesign();
  EXPECT_EQ(form_->Bench().Tuning().Current(), TuningSystem{});
  EXPECT_EQ(Find<QLineEdit>("ReferencePitchEdit")->text(), "440");
  EXPECT_EQ(Combo("TemperamentCombo")->currentIndex(), 0);
  EXPECT_EQ(Combo("KeyCombo")->currentText(), "D");
  EXPECT_EQ(Combo("ModeCombo")->currentIndex(), 0);
  EXPECT_EQ(Combo("BottomNoteCombo")->currentText(), "D4");

  ASSERT_TRUE(Files()->Open(saved));
  EXPECT_EQ(form_->Bench().Tuning().Current(), chosen);
  EXPECT_EQ(Find<QLineEdit>("ReferencePitchEdit")->text(), "415");
  EXPECT_EQ(Combo("TemperamentCombo")->currentText(),
            QString::fromUtf8("Среднетоновая темперация (1/4 коммы)"));
  EXPECT_EQ(Combo("KeyCombo")->currentText(), "G");
  EXPECT_EQ(Combo("ModeCombo")->currentText(), QString::fromUtf8("миксолидийский"));
  EXPECT_EQ(Combo("BottomNoteCombo")->currentText(), bottom);
  EXPECT_EQ(PreviewRow(0), firstNote);
  EXPECT_FALSE(form_->isWindowModified());

  // Another reference is a change to the design, and typed back it is none: the open end's
  // note stays while the reference is half typed.
  SetReference("416");
  EXPECT_TRUE(form_->isWindowModified());
  SetReference("415");
  EXPECT_FALSE(form_->isWindowModified());
  EXPECT_TRUE(Messages().empty());
}

// The Scala file and its mapping go into the design: it opens with them once they are gone
// from the disk, and a dialog opened afterwards shows them.
TEST_F(TuningSystemDialogTest, TheDesignKeepsTheScalaFilesThemselves) {
  ChooseHoleCount(6);
  TuningSystemDialog* dialog = Open();
  QString path = WriteFile("just.scl", "just major\n7\n9/8\n5/4\n4/3\n3/2\n5/3\n15/8\n2/1\n");
  dialog->askOpenPath = [&path](const QString&) { return path; };
  Click("ScalaOpen");
  path =
      WriteFile("white.kbm", "12\n0\n127\n60\n69\n440.0\n7\n0\nx\n1\nx\n2\n3\nx\n4\nx\n5\nx\n6\n");
  Click("ScalaOpen");
  ASSERT_TRUE(Messages().empty());
  const std::vector<QString> firstNote = PreviewRow(0);
  const QString saved = folder_.filePath(QStringLiteral("just.sorvel"));
  SaveAs(saved);
  ASSERT_TRUE(QFile::remove(folder_.filePath(QStringLiteral("just.scl"))));
  ASSERT_TRUE(QFile::remove(folder_.filePath(QStringLiteral("white.kbm"))));
  OpenOlderDesign();
  EXPECT_TRUE(Find<QLabel>("ScalaName")->text().isEmpty());
  delete dialog;

  ASSERT_TRUE(Files()->Open(saved));
  Open();
  EXPECT_EQ(Combo("TemperamentCombo")->currentIndex(), 7);
  EXPECT_EQ(Find<QLabel>("ScalaName")->text(), QString::fromUtf8("white.kbm — just major"));
  EXPECT_FALSE(Combo("KeyCombo")->isEnabled()) << "the map still sets the tonic";
  EXPECT_EQ(PreviewRow(0), firstNote);
  EXPECT_EQ(PreviewRow(0), (std::vector<QString>{"C4", "264", "+15.6"}));
  EXPECT_TRUE(Messages().empty());
}

// Older Scala archives are Latin-1; the design file holds UTF-8, so the text is kept as the
// same letters in UTF-8 ("é" is E9 in Latin-1, C3 A9 in UTF-8).
TEST_F(TuningSystemDialogTest, ALatin1ScalaFileIsKeptAsUtf8) {
  TuningSystemDialog* dialog = Open();
  const QString path = WriteFile("latin.scl",
                                 "! latin.scl\nGamme temp\xe9"
                                 "r\xe9"
                                 "e\n1\n2/1\n");
  dialog->askOpenPath = [&path](const QString&) { return path; };
  Click("ScalaOpen");
  ASSERT_TRUE(Messages().empty());
  EXPECT_EQ(Find<QLabel>("ScalaName")->text(), QString::fromUtf8("latin.scl — Gamme tempérée"));
  ASSERT_TRUE(form_->Bench().Tuning().Current().scala.has_value());
  EXPECT_EQ(form_->Bench().Tuning().Current().scala->text,
            "! latin.scl\nGamme temp\xc3\xa9"
            "r\xc3\xa9"
            "e\n1\n2/1\n");
}

}  // namespace
}  // namespace sorvel
