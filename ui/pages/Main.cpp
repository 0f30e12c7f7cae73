#include "ui/pages/Main.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>

#include <algorithm>
#include <exception>

#include "sheets/numbers/NumberSeparators.h"
#include "sheets/pages/DiagnosisNoteText.h"
#include "sheets/pages/FrequenciesPage.h"
#include "sheets/pages/ResultsCalculation.h"
#include "sheets/pages/ResultsSheetNotes.h"
#include "sheets/pages/SheetSetup.h"
#include "ui/EntryUndoActions.h"
#include "ui/LayoutActions.h"
#include "ui/MessageBoxes.h"
#include "ui/ProgramIcon.h"
#include "ui/WindowLanguage.h"
#include "ui/files/DesignFileActions.h"
#include "ui/files/KeptChoices.h"
#include "ui/help/Manual.h"
#include "ui/pages/AboutSettings.h"
#include "ui/pages/DiagnosisNote.h"
#include "ui/pages/FluteDrawing.h"
#include "ui/pages/Glyphs.h"
#include "ui/pages/LinkLabel.h"
#include "ui/pages/MemoryFigures.h"
#include "ui/pages/RadioGroup.h"
#include "ui/pages/SheetGrid.h"
#include "ui/pages/SheetModel.h"
#include "ui/pages/SpeedButton.h"
#include "ui/pages/SpinButton.h"
#include "ui/pages/TabSheet.h"
#include "ui/pages/TopLineBevel.h"
#include "ui/pages/WindowFonts.h"
#include "ui/tuning/TuningSystemDialog.h"

namespace sorvel {

namespace {

// A title bar with the system menu and the minimise button only: the window has one size.
constexpr Qt::WindowFlags kWindowFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

template <typename Control>
Control* Named(Control* control, const char* name) {
  control->setObjectName(QString::fromLatin1(name));
  return control;
}

template <typename Control>
Control* Named(Control* control, PageControl role) {
  return Named(control, ObjectName(role));
}

// Every text of the pages is looked up under this one name in the window's catalogue.
QString Translated(const char* text) {
  return QCoreApplication::translate("MainForm", text);
}

// Labels are as wide as their texts, but no wider than the room up to the next control; a
// text that the window's face makes too wide for that room is condensed to fit. Each new text
// is measured in the page's own face, so that a caption condensed in one language is not left
// condensed in another.
template <typename Label>
Label* PlaceLabel(Label* label, QRect place, int room) {
  label->setFont(CondensedToFit(label->parentWidget()->font(), label->text(), room));
  label->setGeometry(place.x(), place.y(),
                     std::min(room, std::max(place.width(), label->sizeHint().width())),
                     place.height());
  return label;
}

QLabel* NewLabel(const char* name, QWidget* page) {
  auto* label = Named(new QLabel(page), name);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

// A label that reads the same in every language: the program's name, the memory figures and
// the lines that were always in English.
QLabel* MakeLabel(const char* name, const char* text, QRect place, int room, QWidget* page) {
  QLabel* label = NewLabel(name, page);
  label->setText(QString::fromUtf8(text));
  return PlaceLabel(label, place, room);
}

// `text` is the Russian source, marked for the catalogue where it is written; the label follows
// the language and is placed again for each text.
QLabel* MakeWordedLabel(const char* name, const char* text, QRect place, int room, QWidget* page) {
  QLabel* label = NewLabel(name, page);
  FollowLanguage(label, [label, text, place, room] {
    label->setText(Translated(text));
    PlaceLabel(label, place, room);
  });
  return label;
}

LinkLabel* MakeLink(const char* name, const char* address, QRect place, int room, QWidget* page) {
  return PlaceLabel(Named(new LinkLabel(QString::fromUtf8(address), page), name), place, room);
}

// The right-hand edge of the about page's texts, where its dividing line ends.
constexpr int kAboutTextsRight = 585;

}  // namespace

TMainForm::TMainForm(QWidget* parent) : QWidget(parent, kWindowFlags) {
  SetCurrentSeparators(SeparatorsFromEnvironment());

  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(QString::fromUtf8(about::kApplicationTitle));
  setWindowIcon(ProgramIcon());
  setFont(WindowFont());
  // The pages are laid out to the pixel from the left, whatever the language or -reverse says.
  setLayoutDirection(Qt::LeftToRight);
  setFixedSize(ClientWidth, ClientHeight);
  move(376, 228);

  resultsFollower_.emplace(workbench_.Calculation(), [this] { FollowCalculation(); });

  CreatePageControl();
  layout_ = new LayoutActions(this, workbench_, actions_);
  CreateParametersPage();
  // The window opens on the parameters page; the others are built the first time they are
  // shown, over the sheets and figures that FormCreate has filled by then.
  frequencies_.TabSheet2->BuildWhenFirstShown([this] { CreateFrequenciesPage(); });
  results_.TabSheet3->BuildWhenFirstShown([this] { CreateResultsPage(); });
  about_.TabSheet4->BuildWhenFirstShown([this] { CreateAboutPage(); });
  ConnectHandlers();
  ConnectMenuActions();
  designFile_ = new DesignFileActions(this, workbench_, *this);

  RunHandler([this] { FormCreate(); });
  // The entries as the window opens with them are where undo starts.
  undo_ = new EntryUndoActions(this, workbench_, *this, *designFile_, actions_);
  // The labels and headers of the sheets follow the language; what the maker typed and the
  // results stay as they are.
  FollowLanguage(this, [this] {
    RunHandler(
        [this] { WriteSheetLabels(workbench_.Sheets(), workbench_.Design(), Speaks().language); });
  });
  // The maker's first keys go into the bore.
  parameters_.Edit1->setFocus(Qt::OtherFocusReason);
}

TMainForm::~TMainForm() {
  // It follows the design file's news of changes, and the entries through the window.
  delete undo_;
  undo_ = nullptr;
  // It watches the sheets for changes to the open design; as a child it would go after them.
  delete designFile_;
  designFile_ = nullptr;
  // The grids observe the sheets, which are members and would go first; take every control
  // down while the sheets are still there. The drawing and the tuning check go with them, or
  // with the layout's features after the record: they follow it in either order.
  qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

void TMainForm::CreatePageControl() {
  PageControl1_ = Named(new QTabWidget(this), PageControl::kPages);
  PageControl1_->setGeometry(0, 0, ClientWidth, ClientHeight);
  parameters_.TabSheet1 = Named(new TabSheet, "TabSheet1");
  frequencies_.TabSheet2 = Named(new TabSheet, "TabSheet2");
  results_.TabSheet3 = Named(new TabSheet, "TabSheet3");
  about_.TabSheet4 = Named(new TabSheet, "TabSheet4");
  PageControl1_->addTab(parameters_.TabSheet1, QString());
  PageControl1_->addTab(frequencies_.TabSheet2, QString());
  PageControl1_->addTab(results_.TabSheet3, QString());
  PageControl1_->addTab(about_.TabSheet4, QString());
  FollowLanguage(PageControl1_, [this] {
    const std::array<const char*, 4> names = {
        QT_TRANSLATE_NOOP("MainForm", "Параметры и размеры"),
        QT_TRANSLATE_NOOP("MainForm", "Частоты"),
        QT_TRANSLATE_NOOP("MainForm", "Результаты"),
        QT_TRANSLATE_NOOP("MainForm", "О программе"),
    };
    for (int page = 0; page < static_cast<int>(names.size()); ++page) {
      PageControl1_->setTabText(page, Translated(names[page]));
    }
  });
  actions_ = CreateCornerMenu(PageControl1_, this);
}

void TMainForm::CreateParametersPage() {
  ParametersPage& page = parameters_;
  TabSheet* sheet = page.TabSheet1;
  // Each caption has the room up to its edit box.
  page.Label1 =
      MakeWordedLabel("Label1", QT_TRANSLATE_NOOP("MainForm", "Внутренний диаметр (мм) :"),
                      QRect(8, 8, 174, 16), 182, sheet);
  page.Label2 = MakeWordedLabel("Label2", QT_TRANSLATE_NOOP("MainForm", "Толщина стенок (мм) :"),
                                QRect(8, 40, 141, 16), 182, sheet);
  page.Edit1 = Named(new QLineEdit(sheet), PageControl::kBore);
  page.Edit1->setGeometry(192, 8, 97, 24);
  page.Edit2 = Named(new QLineEdit(sheet), PageControl::kWall);
  page.Edit2->setGeometry(192, 40, 97, 24);

  page.RadioGroup1 = Named(new RadioGroup(QString(), {"6", "7", "8", "9", "10", "11"}, 3, sheet),
                           PageControl::kHoleCount);
  page.RadioGroup1->setGeometry(296, 0, 297, 65);
  RadioGroup* holeCount = page.RadioGroup1;
  FollowLanguage(holeCount, [holeCount] {
    holeCount->setTitle(
        Translated(QT_TRANSLATE_NOOP("MainForm", " Количество тоновых отверстий ")));
  });

  page.StringGrid1 = Named(
      new SheetGrid(workbench_.Sheets().diameters, {.editable = true, .pasteColumn = 1}, sheet),
      PageControl::kDiameterSheet);
  page.StringGrid1->setGeometry(0, 72, 594, 333);
  sheet->AlignControl(page.StringGrid1, TabSheet::Align::Bottom);

  setTabOrder(page.Edit1, page.Edit2);
  QWidget* previous = page.Edit2;
  for (int item = 0; item < page.RadioGroup1->ItemCount(); ++item) {
    setTabOrder(previous, page.RadioGroup1->Item(item));
    previous = page.RadioGroup1->Item(item);
  }
  setTabOrder(previous, page.StringGrid1);
}

void TMainForm::CreateFrequenciesPage() {
  FrequenciesPage& page = frequencies_;
  TabSheet* sheet = page.TabSheet2;
  page.Label3 = MakeWordedLabel("Label3", QT_TRANSLATE_NOOP("MainForm", "Выбор частоты :"),
                                QRect(8, 16, 105, 16), 110, sheet);
  page.SpinButton1 = Named(new SpinButton(sheet), PageControl::kNoteListArrows);
  page.SpinButton1->setGeometry(120, 8, 25, 30);

  struct SpeedButtonDesign {
    PageControl control;
    const char* caption;
    SpeedButtonPicture picture;
  };
  const std::array<SpeedButtonDesign, 4> designs = {{
      {PageControl::kPickNote, QT_TRANSLATE_NOOP("MainForm", "Выбрать частоту"),
       SpeedButtonPicture::HandPointingRight},
      {PageControl::kClearFrequency, QT_TRANSLATE_NOOP("MainForm", "Очистить частоту"),
       SpeedButtonPicture::HandPointingLeft},
      {PageControl::kAutoPickScale, QT_TRANSLATE_NOOP("MainForm", "Автовыбор частот"),
       SpeedButtonPicture::GlowingBulb},
      {PageControl::kClearAllFrequencies, QT_TRANSLATE_NOOP("MainForm", "Очистить все"),
       SpeedButtonPicture::ClearAllArrow},
  }};
  // The buttons from the keyboard; none of these keys is the corner menu's.
  const std::array<QKeySequence, 4> shortcuts = {
      QKeySequence(Qt::CTRL | Qt::Key_E), QKeySequence(Qt::CTRL | Qt::Key_D),
      QKeySequence(Qt::CTRL | Qt::Key_G), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D)};
  for (std::size_t i = 0; i < designs.size(); ++i) {
    auto* button =
        Named(new SpeedButton(SpeedButtonIcon(designs[i].picture), sheet), designs[i].control);
    button->setGeometry(8, 48 + 40 * static_cast<int>(i), 161, 33);
    button->SetPageShortcut(shortcuts[i], sheet);
    const char* caption = designs[i].caption;
    FollowLanguage(button, [button, caption] { button->SetCaption(Translated(caption)); });
    page.SpeedButtons[i] = button;
  }

  page.StringGrid2 = Named(new SheetGrid(workbench_.Sheets().noteList,
                                         {.highlightSelection = true, .wheelSteps = true}, sheet),
                           PageControl::kNoteList);
  page.StringGrid2->setGeometry(176, 0, 105, 410);
  page.StringGrid3 =
      Named(new SheetGrid(workbench_.Sheets().frequencies, {.highlightSelection = true}, sheet),
            PageControl::kFrequencySheet);
  page.StringGrid3->setGeometry(289, 0, 305, 405);
  sheet->AlignControl(page.StringGrid3, TabSheet::Align::Right);

  setTabOrder(page.SpinButton1, page.StringGrid2);
  setTabOrder(page.StringGrid2, page.StringGrid3);

  // The note list and the frequency sheet answer the keyboard and the wheel through the very
  // handlers of the buttons and arrows, so every rule and message is theirs.
  connect(page.StringGrid2, &SheetGrid::CellChosen, this, &TMainForm::SpeedButton1Click);
  connect(page.StringGrid2, &SheetGrid::MovedPastEdge, this,
          [this](int direction) { direction < 0 ? SpinButton1DownClick() : SpinButton1UpClick(); });
  connect(page.StringGrid3, &SheetGrid::CellCleared, this, &TMainForm::SpeedButton2Click);
  connect(page.SpinButton1, &SpinButton::UpClick, this, &TMainForm::SpinButton1UpClick);
  connect(page.SpinButton1, &SpinButton::DownClick, this, &TMainForm::SpinButton1DownClick);
  const std::array<void (TMainForm::*)(), 4> speedButtonHandlers = {
      &TMainForm::SpeedButton1Click, &TMainForm::SpeedButton2Click, &TMainForm::SpeedButton3Click,
      &TMainForm::SpeedButton4Click};
  for (std::size_t i = 0; i < speedButtonHandlers.size(); ++i) {
    connect(page.SpeedButtons[i], &QToolButton::clicked, this, speedButtonHandlers[i]);
  }
}

void TMainForm::CreateResultsPage() {
  results_.StringGrid4 = Named(
      new SheetGrid(workbench_.Sheets().results, {.rangeSelection = true}, results_.TabSheet3),
      PageControl::kResultsSheet);
  results_.StringGrid4->setGeometry(0, 0, 594, 405);
  results_.TabSheet3->AlignControl(results_.StringGrid4, TabSheet::Align::Client);
  // What the results are for, on the sheet itself.
  results_.StringGrid4->setContextMenuPolicy(Qt::ActionsContextMenu);
  results_.StringGrid4->addActions({actions_.CopyResults, actions_.ShowDrawing,
                                    actions_.PrintTemplate, actions_.ExportTemplatePdf,
                                    actions_.TuningCheck});
  diagnosisNote_ = new DiagnosisNote(results_.StringGrid4);
  // The notes and the note over the sheet are the sheets' texts: worded again in the new
  // language from the record as it stands.
  FollowLanguage(results_.StringGrid4, [this] {
    FollowCalculation();
    RewordDiagnosisNote();
  });
}

void TMainForm::CreateAboutPage() {
  AboutPage& page = about_;
  TabSheet* sheet = page.TabSheet4;

  page.Bevel1 = Named(new QFrame(sheet), "Bevel1");
  page.Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  page.Bevel1->setGeometry(8, 8, 187, 201);
  page.Image1 = Named(new FlutePicture(sheet), "Image1");
  page.Image1->setGeometry(16, 16, 172, 186);

  page.Label4 = MakeLabel("Label4", about::kProgramNameLine, QRect(264, 16, 244, 36), 320, sheet);
  page.Label4->setFont(ProgramNameFont());
  page.Label4->resize(std::max(244, page.Label4->sizeHint().width()), 36);

  // The captions run up to the link beside them; the links and the credit line up to the
  // right-hand edge of the dividing line.
  page.Label5 = MakeWordedLabel("Label5", about::kAuthorLine, QRect(256, 64, 163, 16), 166, sheet);
  page.Label6 = MakeLink("Label6", about::kAuthorEmail, QRect(424, 64, 86, 16),
                         kAboutTextsRight - 424, sheet);
  page.Label7 = MakeWordedLabel("Label7", about::kCreditLine, QRect(216, 88, 368, 16),
                                kAboutTextsRight - 216, sheet);
  page.Label8 = MakeLabel("Label8", about::kReferencePageLine, QRect(216, 112, 97, 16), 102, sheet);
  page.Label9 = MakeLink("Label9", about::kReferencePage, QRect(320, 112, 260, 16),
                         kAboutTextsRight - 320, sheet);

  page.Bevel2 = Named(new TopLineBevel(sheet), "Bevel2");
  page.Bevel2->setGeometry(208, 136, 377, 9);

  page.Label10 = MakeLabel("Label10", about::kTotalMemoryLine, QRect(208, 152, 89, 16), 102, sheet);
  page.Label11 = MakeLabel("Label11", about::kFreeMemoryLine, QRect(208, 176, 86, 16), 102, sheet);
  // The figures as FormCreate read them, each label as wide as its figure.
  page.Label12 = MakeLabel("Label12", "", QRect(312, 152, 0, 16), kAboutTextsRight - 312, sheet);
  page.Label13 = MakeLabel("Label13", "", QRect(312, 176, 0, 16), kAboutTextsRight - 312, sheet);
  page.Label12->setText(memoryFigures_[0]);
  page.Label13->setText(memoryFigures_[1]);
  for (QLabel* figure : {page.Label12, page.Label13}) {
    figure->resize(figure->sizeHint().width(), figure->height());
  }

  connect(page.Label6, &LinkLabel::Clicked, this, &TMainForm::Label6Click);
  connect(page.Label9, &LinkLabel::Clicked, this, &TMainForm::Label9Click);
}

void TMainForm::ConnectHandlers() {
  connect(PageControl1_, &QTabWidget::currentChanged, this, [this] {
    if (!changingPageFromCode_) {
      PageControl1Change();
    }
  });
  connect(parameters_.RadioGroup1, &RadioGroup::Clicked, this, &TMainForm::RadioGroup1Click);
  // The bore and the wall are entries too: results of other numbers are out of date.
  for (QLineEdit* edit : {parameters_.Edit1, parameters_.Edit2}) {
    connect(edit, &QLineEdit::textChanged, this,
            [this] { workbench_.Calculation().EntriesChanged(); });
  }
}

void TMainForm::ConnectMenuActions() {
  const std::array<std::pair<QAction*, std::function<void()>>, 17> handlers = {{
      {actions_.CopyResults, [this] { CopyResults(); }},
      {actions_.Undo, [this] { undo_->Undo(); }},
      {actions_.Redo, [this] { undo_->Redo(); }},
      {actions_.NewDesign, [this] { NewDesign(); }},
      {actions_.Recalculate, [this] { Recalculate(); }},
      {actions_.Help, [this] { OpenManual(this, ManualSection::kWhole); }},
      {actions_.OpenDesign, [this] { OpenDesign(); }},
      {actions_.SaveDesign, [this] { SaveDesign(); }},
      {actions_.SaveDesignAs, [this] { SaveDesignAs(); }},
      {actions_.OpenLastDesign, [this] { OpenLastDesign(); }},
      {actions_.ShowDrawing, [this] { layout_->ShowDrawing(); }},
      {actions_.PrintTemplate, [this] { PrintTemplate(); }},
      {actions_.ExportTemplatePdf, [this] { ExportTemplatePdf(); }},
      {actions_.TuningCheck, [this] { layout_->ShowTuningCheck(); }},
      {actions_.TuningSystem,
       [this] {
         // A fill from the dialog is taken back from the dialog too.
         ShowTuningSystemDialog(this, workbench_, *this)
             ->addActions({actions_.Undo, actions_.Redo});
       }},
      {actions_.FitToTube, [this] { layout_->ShowFitting(); }},
      {actions_.Tuner, [this] { layout_->ShowTuner(); }},
  }};
  // Not a structured binding: Clang 14 cannot capture one in a lambda.
  for (const auto& entry : handlers) {
    const auto handler = entry.second;
    connect(entry.first, &QAction::triggered, this, [this, handler] { RunHandler(handler); });
  }
  connect(actions_.RecentDesignsMenu, &QMenu::aboutToShow, this, [this] {
    designFile_->FillRecentMenu(actions_.RecentDesignsMenu, [this](const QString& path) {
      RunHandler([this, path] { OpenRecentDesign(path); });
    });
  });
  // The language and the unit the window starts in were chosen before it was made (the kept
  // choice or `--language`); a choice in the menu holds at once and is kept for the next run.
  actions_.LanguageEnglish->setChecked(SpokenLanguage() == Language::kEnglish);
  actions_.LanguageRussian->setChecked(SpokenLanguage() == Language::kRussian);
  actions_.UnitsInches->setChecked(WindowSpoken().unit == LengthUnit::kInches);
  actions_.UnitsMillimetres->setChecked(WindowSpoken().unit == LengthUnit::kMillimetres);
  const std::array<std::pair<QAction*, Language>, 2> languages = {{
      {actions_.LanguageRussian, Language::kRussian},
      {actions_.LanguageEnglish, Language::kEnglish},
  }};
  for (const auto& entry : languages) {
    const Language language = entry.second;
    connect(entry.first, &QAction::triggered, this, [this, language] {
      RunHandler([language] {
        SpeakLanguage(language);
        KeepLanguage(language);
      });
    });
  }
  const std::array<std::pair<QAction*, LengthUnit>, 2> units = {{
      {actions_.UnitsMillimetres, LengthUnit::kMillimetres},
      {actions_.UnitsInches, LengthUnit::kInches},
  }};
  for (const auto& entry : units) {
    const LengthUnit unit = entry.second;
    connect(entry.first, &QAction::triggered, this, [this, unit] {
      RunHandler([unit] {
        MeasureIn(unit);
        KeepUnit(unit);
      });
    });
  }
}

void TMainForm::RunHandler(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    ShowApplicationError(this, error.what());
  } catch (...) {
    ShowApplicationError(this, "Unknown error");
  }
}

std::string TMainForm::BoreText() const {
  return parameters_.Edit1->text().toStdString();
}

std::string TMainForm::WallText() const {
  return parameters_.Edit2->text().toStdString();
}

void TMainForm::SetBoreText(const std::string& text) {
  parameters_.Edit1->setText(QString::fromStdString(text));
}

void TMainForm::SetWallText(const std::string& text) {
  parameters_.Edit2->setText(QString::fromStdString(text));
}

int TMainForm::HoleCountItem() const {
  return parameters_.RadioGroup1->ItemIndex();
}

void TMainForm::SetHoleCountItem(int item) {
  parameters_.RadioGroup1->SetItemIndex(item);
}

int TMainForm::ActivePageIndex() const {
  return PageControl1_->currentIndex();
}

void TMainForm::SetActivePageIndex(int page) {
  const bool wasChanging = changingPageFromCode_;
  changingPageFromCode_ = true;
  PageControl1_->setCurrentIndex(page);
  changingPageFromCode_ = wasChanging;
}

void TMainForm::FocusEntry(const EntryPlace& place) {
  switch (place.control) {
    case EntryPlace::kBore:
      parameters_.Edit1->setFocus(Qt::OtherFocusReason);
      parameters_.Edit1->selectAll();
      return;
    case EntryPlace::kWall:
      parameters_.Edit2->setFocus(Qt::OtherFocusReason);
      parameters_.Edit2->selectAll();
      return;
    case EntryPlace::kDiameterSheet:
      workbench_.Sheets().diameters.Select(place.column, place.row);
      parameters_.StringGrid1->setFocus(Qt::OtherFocusReason);
      return;
    case EntryPlace::kFrequencySheet:
      workbench_.Sheets().frequencies.Select(place.column, place.row);
      if (frequencies_.StringGrid3 != nullptr) {
        frequencies_.StringGrid3->setFocus(Qt::OtherFocusReason);
      }
      return;
  }
}

void TMainForm::ShowMessage(const std::string& text) {
  ShowPlainMessage(this, text);
}

void TMainForm::ShowErrorDialog(const std::string& text) {
  sorvel::ShowErrorDialog(this, text);
}

Spoken TMainForm::Speaks() const {
  return WindowSpoken();
}

void TMainForm::changeEvent(QEvent* event) {
  // Texts already on the sheets keep the separators they were written with.
  if (event->type() == QEvent::LocaleChange) {
    RunHandler([] { SetCurrentSeparators(SeparatorsFromEnvironment()); });
  }
  QWidget::changeEvent(event);
}

void TMainForm::FormCreate() {
  ShowMemoryFigures();
  workbench_.Design().FirstNote = kStartingFirstNote;
  SetActivePageIndex(kParametersPage);
  RefreshNoteList(workbench_, *this);
  SetSheetColumnWidths(workbench_.Sheets());
  WriteSheetHeaders(workbench_.Sheets(), Speaks().language);
}

void TMainForm::PageControl1Change() {
  RunHandler([this] { sorvel::CalculateResults(workbench_, *this); });
  ShowDiagnosisNote();
}

void TMainForm::Recalculate() {
  RunHandler([this] { sorvel::RecalculateResults(workbench_, *this); });
  ShowDiagnosisNote();
}

void TMainForm::RadioGroup1Click() {
  RunHandler([this] { sorvel::ChooseHoleCount(workbench_, *this); });
}

void TMainForm::SpinButton1UpClick() {
  RunHandler([this] { sorvel::RaiseNoteList(workbench_, *this); });
}

void TMainForm::SpinButton1DownClick() {
  RunHandler([this] { sorvel::LowerNoteList(workbench_, *this); });
}

void TMainForm::SpeedButton1Click() {
  RunHandler([this] { sorvel::PickNote(workbench_, *this); });
}

void TMainForm::SpeedButton2Click() {
  RunHandler([this] { sorvel::ClearFrequency(workbench_, *this); });
}

void TMainForm::SpeedButton3Click() {
  RunHandler([this] { sorvel::AutoPickScale(workbench_, *this); });
}

void TMainForm::SpeedButton4Click() {
  RunHandler([this] { sorvel::ClearAllFrequencies(workbench_, *this); });
}

void TMainForm::Label6Click() {
  // With no mail program the system opens nothing, and the window says nothing either.
  RunHandler([] {
    QDesktopServices::openUrl(
        QUrl(QStringLiteral("mailto:") + QString::fromUtf8(about::kAuthorEmail)));
  });
}

void TMainForm::Label9Click() {
  RunHandler([] { QDesktopServices::openUrl(QUrl(QString::fromUtf8(about::kReferencePage))); });
}

void TMainForm::FollowCalculation() {
  if (results_.StringGrid4 == nullptr) {
    return;
  }
  const ResultsSheetNotes notes =
      NotesForResultsSheet(workbench_.Calculation(), workbench_.Review(), Speaks().language);
  std::map<int, QString> rowNotes;
  for (const auto& [row, note] : notes.rowNotes) {
    rowNotes[row] = QString::fromStdString(note);
  }
  results_.StringGrid4->Model()->SetNotes(notes.outOfDate, QString::fromStdString(notes.sheetNote),
                                          rowNotes);
  if (!DiagnosisNoteText(workbench_.Calculation(), workbench_.Review(), Speaks().language)) {
    diagnosisNote_->hide();
  }
}

void TMainForm::ShowDiagnosisNote() {
  if (diagnosisNote_ == nullptr || ActivePageIndex() != kResultsPage) {
    return;
  }
  if (const auto text =
          DiagnosisNoteText(workbench_.Calculation(), workbench_.Review(), Speaks().language)) {
    diagnosisNote_->ShowText(QString::fromStdString(*text));
  }
}

void TMainForm::RewordDiagnosisNote() {
  if (diagnosisNote_->isHidden()) {
    return;
  }
  if (const auto text =
          DiagnosisNoteText(workbench_.Calculation(), workbench_.Review(), Speaks().language)) {
    diagnosisNote_->ShowText(QString::fromStdString(*text));
  }
}

void TMainForm::ShowMemoryFigures() {
  // Read and written out once, when the window opens: the about page shows the computer as
  // it was then, whenever the maker first opens it.
  const PhysicalMemory memory = ReadPhysicalMemory();
  memoryFigures_ = {QString::fromStdString(MemoryFigureText(memory.totalBytes)),
                    QString::fromStdString(MemoryFigureText(memory.availableBytes))};
}

}  // namespace sorvel
