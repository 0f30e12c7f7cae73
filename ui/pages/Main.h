// The window of Sorvel: TMainForm and its one instance, MainForm.
//
// How a design flows from the pages through the calculation to the results sheet is told
// once, in sheets/pages/Window.h. The open design is the workbench the window holds
// (sheets/Workbench.h), and the grids here are views of its four sheets; the page logic of
// sheets/ works on the workbench and on this window through the Window interface, the screen,
// and every event of a control is one handler here that calls it, run through
// RunHandler so that an error ends the handler in the application-wide error box and never
// reaches Qt's event loop.
//
// The folder ui/pages/: the main window — its four pages, their controls, the grids over the
// workbench's four sheets, the corner menu and the about page. In: the workbench. Out: every event
// of a control, as one handler into the page logic of sheets/pages/.
#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sheets/Workbench.h"
#include "sheets/drawing/TubeMeasures.h"
#include "sheets/pages/CalculationRecord.h"
#include "sheets/pages/Window.h"
#include "ui/pages/CornerMenu.h"

class QFrame;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;

namespace sorvel {

class DesignFileActions;
class EntryUndoActions;
class DiagnosisNote;
class FlutePicture;
class LayoutActions;
class LinkLabel;
class RadioGroup;
class SheetGrid;
class SpinButton;
class TabSheet;
class TopLineBevel;

class TMainForm : public QWidget, public Window {
  Q_OBJECT

 public:
  static constexpr int ClientWidth = 602;
  static constexpr int ClientHeight = 436;

  explicit TMainForm(QWidget* parent = nullptr);
  ~TMainForm() override;

  // The open design the window shows.
  Workbench& Bench() { return workbench_; }
  // The tube the template draws, with the positions chosen for it in the corner menu; nothing,
  // after saying why, when there is no layout to print.
  std::optional<TubeMeasures> TubeForTemplate();

  // Window: what the page logic reads and sets on the screen.
  std::string BoreText() const override;
  std::string WallText() const override;
  void SetBoreText(const std::string& text) override;
  void SetWallText(const std::string& text) override;
  int HoleCountItem() const override;
  void SetHoleCountItem(int item) override;
  int ActivePageIndex() const override;
  void SetActivePageIndex(int page) override;
  void FocusEntry(const EntryPlace& place) override;
  void ShowMessage(const std::string& text) override;
  void ShowErrorDialog(const std::string& text) override;
  Spoken Speaks() const override;

  // The design named on the command line; a file that cannot be opened is told of, and the
  // window stays as it opens. The name as the system has it (ui/files/SystemText.h) need not be
  // UTF-8 on Linux.
  void OpenDesignAtStart(const QString& path);
  void OpenDesignAtStart(const std::filesystem::path& fileName);

 protected:
  void changeEvent(QEvent* event) override;
  // Asks about unsaved changes to the open file, then keeps the entries as the last design
  // (ui/files/DesignFileActions.h).
  void closeEvent(QCloseEvent* event) override;

 private:
  struct ParametersPage {
    TabSheet* TabSheet1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    RadioGroup* RadioGroup1 = nullptr;
    SheetGrid* StringGrid1 = nullptr;
  };
  struct FrequenciesPage {
    TabSheet* TabSheet2 = nullptr;
    QLabel* Label3 = nullptr;
    SpinButton* SpinButton1 = nullptr;
    std::array<QToolButton*, 4> SpeedButtons{};  // SpeedButton1 … SpeedButton4
    SheetGrid* StringGrid2 = nullptr;
    SheetGrid* StringGrid3 = nullptr;
  };
  struct ResultsPage {
    TabSheet* TabSheet3 = nullptr;
    SheetGrid* StringGrid4 = nullptr;
  };
  struct AboutPage {
    TabSheet* TabSheet4 = nullptr;
    QFrame* Bevel1 = nullptr;
    FlutePicture* Image1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    LinkLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    LinkLabel* Label9 = nullptr;
    TopLineBevel* Bevel2 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
  };

  // Each page's controls, with the handlers of its own controls. The parameters page is made
  // with the window; the others the first time they are shown (TabSheet::BuildWhenFirstShown).
  void CreatePageControl();
  void CreateParametersPage();
  void CreateFrequenciesPage();
  void CreateResultsPage();
  void CreateAboutPage();
  void ConnectHandlers();
  void ConnectMenuActions();

  // Every handler runs through here: an error that ends it is shown in the application-wide
  // error box, and the window goes on.
  void RunHandler(const std::function<void()>& handler);

  // The handlers, one per control event.
  void FormCreate();
  void PageControl1Change();
  void RadioGroup1Click();
  void SpinButton1UpClick();
  void SpinButton1DownClick();
  void SpeedButton1Click();
  void SpeedButton2Click();
  void SpeedButton3Click();
  void SpeedButton4Click();
  void Label6Click();
  void Label9Click();
  void ShowMemoryFigures();
  // The results sheet greys texts of earlier entries and shows the record's notes.
  void FollowCalculation();
  // Once the error box of a design that cannot be placed has closed, the diagnosis's first
  // line over the results sheet (ui/pages/DiagnosisNote.h).
  void ShowDiagnosisNote();
  // The note over the results sheet, while it shows, in the language just chosen.
  void RewordDiagnosisNote();

  // The corner menu's actions, one each; they never change the pages' own behaviour.
  // Copying the results (ui/pages/MainCopyActions.cpp).
  void CopyResults();
  // Keeping and opening designs (ui/pages/MainDesignFileActions.cpp).
  void OpenDesign();
  void SaveDesign();
  void SaveDesignAs();
  void OpenLastDesign();
  // Empty entries as at the first start, and one of the recent designs.
  void NewDesign();
  void OpenRecentDesign(const QString& path);
  // The results worked out again on whatever page is shown, and wherever the maker is: the
  // results page and the windows that follow it take them as from a visit to the page.
  void Recalculate();
  // Printing the template (ui/pages/MainTemplateActions.cpp); the drawing and the tuning check are
  // windows of ui/LayoutActions.h.
  void PrintTemplate();
  void ExportTemplatePdf();

  // The open design: made before every control and gone after them, for the grids observe its
  // sheets until the page control, and with it every grid, is gone (see the destructor).
  Workbench workbench_;
  QTabWidget* PageControl1_ = nullptr;
  MenuActions actions_;
  // The current file and the dialogs of keeping and opening designs; a child of the window.
  DesignFileActions* designFile_ = nullptr;
  // Undo and redo of the entries (Ctrl+Z, Ctrl+Shift+Z, Ctrl+Y); a child of the window.
  EntryUndoActions* undo_ = nullptr;
  // The drawing, the tuning check, the fitting window and the tuner; a child of the window.
  LayoutActions* layout_ = nullptr;
  ParametersPage parameters_;
  FrequenciesPage frequencies_;
  ResultsPage results_;
  AboutPage about_;

  // Total and free physical memory as the about page shows them, read by FormCreate.
  std::array<QString, 2> memoryFigures_;

  // The results sheet's notes follow the record.
  std::optional<CalculationFollower> resultsFollower_;
  // Over the results sheet; made with it.
  DiagnosisNote* diagnosisNote_ = nullptr;

  // Set while the page is changed from code, which must not run the results calculation.
  bool changingPageFromCode_ = false;
};

}  // namespace sorvel
