// «Строй и высота…»: the reference A4, the temperament or a Scala file, the key, the mode and the
// open end's note, a preview of the notes from the open end up, and «Заполнить», which writes
// them into the frequency sheet as auto-pick does (sheets/tuning/TuningFill.h).
//
// The notes themselves come from core/tuning/; this only reads the controls, shows the preview
// and hands the scale to the fill. The pages and their note list stay equal-tempered at 440:
// only «Заполнить» reaches the frequency sheet.
#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "core/DesignState.h"
#include "core/tuning/ScalaFile.h"
#include "core/tuning/TuningScale.h"
#include "sheets/Workbench.h"
#include "sheets/pages/Window.h"
#include "sheets/tuning/TuningSystem.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace sorvel {

class CellTableModel;

class TuningSystemDialog : public QDialog {
  Q_OBJECT

 public:
  // What the dialog needs of the window: the hole count chosen (0 while none), the fill of the
  // frequency sheet, and the window's plain message box.
  struct WindowSide {
    std::function<int()> holeCount;
    std::function<bool(const TuningScale& scale, int bottomDegree, double reference)> fill;
    std::function<void(const std::string& text)> showMessage;
    // The frequency sheet, whose rows follow the hole count; it outlives the dialog.
    Sheet* frequencySheet = nullptr;
    // The window's tuning system: shown as the dialog opens, followed when a design opens, and
    // set from the controls whenever they describe a scale.
    ChosenTuningSystem* tuning = nullptr;
  };

  TuningSystemDialog(QWidget* parent, WindowSide window);
  ~TuningSystemDialog() override;

  // The .scl or .kbm file to open, or an empty path when the maker cancels. A file dialog
  // unless a test puts something else here.
  std::function<QString(const QString& folder)> askOpenPath;

  // Reads a Scala scale (.scl) or, when the name ends in .kbm, a keyboard mapping for it. A
  // file that breaks the format is told of, naming the line, and nothing changes. True when
  // it was taken.
  bool OpenScalaFile(const QString& path);

  // The scale the controls describe; none while the reference is not a pitch from 380 to
  // 480 Hz or the Scala choice has no file yet.
  std::optional<TuningScale> ChosenScale() const;
  std::optional<double> ChosenReference() const;
  // The tuning system the controls describe; the window's is set to it while they describe a
  // scale.
  TuningSystem ChosenSystem() const;

 private:
  // The maker may choose another hole count while the dialog is open: the preview follows the
  // frequency sheet's rows.
  class RowsFollower : public SheetObserver {
   public:
    explicit RowsFollower(TuningSystemDialog& dialog) : dialog_(dialog) {}
    void CellChanged(int, int) override {}
    void RowCountChanged() override { dialog_.Refresh(); }
    void ColumnWidthChanged(int) override {}
    void SelectionChanged() override {}

   private:
    TuningSystemDialog& dialog_;
  };

  void CreateControls();
  // Every text set again in the language spoken; the choices stay as they are.
  void SetTexts();
  void ShowStatus();
  static QString AllDegreesText(int degrees);
  // Sets every control to `system`, then the preview.
  void ShowSystem(const TuningSystem& system);
  void FollowWindowTuning();
  void OpenAsked();
  void TemperamentChosen();
  void FillModes();
  void Refresh();
  void Fill();
  bool ScalaChosen() const;

  WindowSide window_;
  std::array<QLabel*, 5> labels_{};  // the grid's labels, top to bottom
  QLineEdit* referenceEdit_ = nullptr;
  QComboBox* referencePresets_ = nullptr;
  QComboBox* temperaments_ = nullptr;
  QPushButton* scalaOpen_ = nullptr;
  QLabel* scalaName_ = nullptr;
  QComboBox* keys_ = nullptr;
  QComboBox* modes_ = nullptr;
  QComboBox* bottomNotes_ = nullptr;
  // The notes the sheet would take, one row each.
  CellTableModel* previewModel_ = nullptr;
  QTableView* preview_ = nullptr;
  QLabel* status_ = nullptr;
  QPushButton* fill_ = nullptr;

  std::optional<ScalaScale> scala_;
  std::optional<KeyboardMapping> mapping_;
  // The files' texts as they were read, kept with the design.
  std::optional<ScalaText> scalaText_;
  std::optional<ScalaText> mappingText_;
  // The mode chosen before a Scala scale, whose own degrees take the mode's place.
  Mode keptMode_ = Mode::kMajor;
  // The open end's degree to show once the notes are listed, when the window's system sets it.
  std::optional<int> shownBottom_;
  QString scalaFolder_;
  int lastTemperament_ = 0;
  bool refreshing_ = false;
  RowsFollower rowsFollower_{*this};
  std::optional<TuningSystemFollower> tuningFollower_;
};

// Opens the dialog beside the window, or brings it forward when it is open already.
TuningSystemDialog* ShowTuningSystemDialog(QWidget* parent, Workbench& bench, Window& window);

}  // namespace sorvel
