// The menu in the corner of the page control: everything Sorvel does beyond the four pages.
//
// The pages stay as they are; copying, keeping and opening designs, the drawing, the drilling
// template, the tuning check, the fitting to a tube played, the tuner and the choice of drills
// live here, most also on their usual shortcut, so that a maker who never opens the menu still
// has them under the fingers.
#pragma once

#include <QList>
#include <QtGlobal>

#include "sheets/drawing/TubeMeasures.h"

class QAction;
class QMenu;
class QTabWidget;
class QToolButton;
class QWidget;

namespace sorvel {

// The submenu that chooses the template's positions, also named where they are explained
// (the source text of its translations, context "CornerMenu").
inline constexpr char kTemplatePositionsMenu[] =
    QT_TRANSLATE_NOOP("CornerMenu", "Положения в шаблоне");

// The language submenu's title is written in both languages, so that a maker who cannot read
// the one the window speaks still finds it; each language is named in itself.
inline constexpr char kLanguageMenuTitle[] = "Язык / Language";

struct MenuActions {
  QAction* CopyResults = nullptr;
  // Empty entries as at the first start (Ctrl+N).
  QAction* NewDesign = nullptr;
  QAction* OpenDesign = nullptr;
  // The designs opened or saved of late, filled each time it opens.
  QMenu* RecentDesignsMenu = nullptr;
  QAction* SaveDesign = nullptr;
  QAction* SaveDesignAs = nullptr;
  QAction* OpenLastDesign = nullptr;
  // The entries one step back or on (Ctrl+Z; Ctrl+Shift+Z and Ctrl+Y), each on only while there
  // is a step, its text saying what it takes back (ui/EntryUndoActions.h).
  QAction* Undo = nullptr;
  QAction* Redo = nullptr;
  QAction* ShowDrawing = nullptr;
  QAction* PrintTemplate = nullptr;
  QAction* ExportTemplatePdf = nullptr;
  // Which positions the template prints: the calculation's (the default), the acoustic
  // model's refined ones, or the next tube's from the model fitted to a tube played. One of
  // the three is always checked.
  QAction* TemplateCalculated = nullptr;
  QAction* TemplateRefined = nullptr;
  QAction* TemplateFitted = nullptr;
  QAction* TemplateChosen = nullptr;
  QAction* TuningCheck = nullptr;
  // The window that fits the model to a tube drilled and played.
  QAction* FitToTube = nullptr;
  // The reference pitch, temperament and mode the frequency sheet can be filled from.
  QAction* TuningSystem = nullptr;
  // The tuner that reads the notes of the tube as drilled.
  QAction* Tuner = nullptr;
  // The language the windows speak (`LanguageMenu`) and the unit of length beyond the pages
  // (`UnitsMenu`, «Единицы: мм / дюймы»): one of each pair is always checked.
  QAction* LanguageRussian = nullptr;
  QAction* LanguageEnglish = nullptr;
  QAction* UnitsMillimetres = nullptr;
  QAction* UnitsInches = nullptr;
  // The results worked out again wherever the maker is (F5), as turning to the results page
  // works them out.
  QAction* Recalculate = nullptr;
  // The manual (F1).
  QAction* Help = nullptr;
  // The button the menu drops from; F10 opens it.
  QToolButton* MenuButton = nullptr;
};

// The action of the template's positions submenu that chooses `source`: the one table between
// the sources of sheets/drawing/TubeMeasures.h and the menu's actions, read from action to source
// by walking kPositionSources. Its switch has no default, so that a source added there and given no
// action fails to build.
QAction* TemplatePositionsAction(const MenuActions& actions, PositionSource source);

// The actions that have a key of their own (Ctrl+O, Ctrl+S, Ctrl+Shift+S, Ctrl+P, Ctrl+T, Ctrl+M,
// Ctrl+U, Ctrl+Z, Ctrl+Shift+Z): the ones the windows beside the pages share (ui/ToolWindowKeys.h).
QList<QAction*> ActionsWithKeys(const MenuActions& actions);

// Puts the menu button into the top-right corner of the pages' tab bar and returns its
// actions, which are also the window's own so that their shortcuts work on every page.
MenuActions CreateCornerMenu(QTabWidget* pages, QWidget* window);

}  // namespace sorvel
