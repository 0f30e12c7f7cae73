/*
 * Builds the corner menu, its actions and the button it drops from. CreateCornerMenu runs the
 * steps in order: the Create…Actions functions fill one MenuActions, CreateMenu places those
 * actions, and the units, the language and the help are appended below. What the actions do is not
 * decided here; the caller receives the pointers and connects them. The objects belong to the
 * window, the menus or the pages, so the returned struct owns nothing. Texts go through
 * FollowLanguage, except the language submenu's, which stay the same in every language.
 */
#include "ui/pages/CornerMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "sheets/pages/DiagnosisNoteText.h"
#include "ui/WindowLanguage.h"
#include "ui/pages/MnemonicMenu.h"

namespace sorvel {

namespace {

constexpr char kContext[] = "CornerMenu";

QString Translated(const char* text) {
  return QCoreApplication::translate(kContext, text);
}

// `text` is the Russian source of the action's text (marked QT_TRANSLATE_NOOP where it is
// written, so that lupdate finds it); the action follows the language.
QAction* MakeAction(QWidget* window, const char* name, const char* text,
                    const QKeySequence& shortcut = {}) {
  auto* action = new QAction(window);
  action->setObjectName(QString::fromLatin1(name));
  FollowLanguage(action, [action, text] { action->setText(Translated(text)); });
  if (!shortcut.isEmpty()) {
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
  }
  window->addAction(action);
  return action;
}

// Each source's action: where MenuActions keeps it, its objectName and its text.
struct TemplatePositionsChoice {
  // A pointer to a member, not to an action: the row can be made before any action exists, and
  // serves both to store one (CreateTemplateActions) and to read it back
  // (TemplatePositionsAction).
  QAction* MenuActions::*action;
  const char* name;
  const char* text;
};

TemplatePositionsChoice TemplatePositionsChoiceOf(PositionSource source) {
  switch (source) {
    case PositionSource::kCalculated:
      return {&MenuActions::TemplateCalculated, "ActionTemplateCalculated",
              QT_TRANSLATE_NOOP("CornerMenu", "по расчёту")};
    case PositionSource::kRefined:
      return {&MenuActions::TemplateRefined, "ActionTemplateRefined",
              QT_TRANSLATE_NOOP("CornerMenu", "уточнённые")};
    case PositionSource::kFitted:
      return {&MenuActions::TemplateFitted, "ActionTemplateFitted",
              QT_TRANSLATE_NOOP("CornerMenu", "по подгонке")};
    case PositionSource::kChosen:
      return {&MenuActions::TemplateChosen, "ActionTemplateChosen",
              QT_TRANSLATE_NOOP("CornerMenu", "подобранные")};
  }
  // Reached only by a value outside the enumerators. The call ends after one step, because
  // kCalculated has its own case above.
  return TemplatePositionsChoiceOf(PositionSource::kCalculated);
}

// The actions on the design and its results: copying them, opening and keeping designs.
void CreateDesignActions(QWidget* window, MenuActions& actions) {
  actions.CopyResults = MakeAction(window, "ActionCopyResults",
                                   QT_TRANSLATE_NOOP("CornerMenu", "Копировать результаты"));
  actions.NewDesign =
      MakeAction(window, "ActionNewDesign", QT_TRANSLATE_NOOP("CornerMenu", "Новый проект"),
                 QKeySequence(Qt::CTRL | Qt::Key_N));
  actions.OpenDesign =
      MakeAction(window, "ActionOpenDesign", QT_TRANSLATE_NOOP("CornerMenu", "Открыть проект…"),
                 QKeySequence(Qt::CTRL | Qt::Key_O));
  actions.SaveDesign =
      MakeAction(window, "ActionSaveDesign", QT_TRANSLATE_NOOP("CornerMenu", "Сохранить проект"),
                 QKeySequence(Qt::CTRL | Qt::Key_S));
  actions.SaveDesignAs = MakeAction(window, "ActionSaveDesignAs",
                                    QT_TRANSLATE_NOOP("CornerMenu", "Сохранить проект как…"),
                                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  actions.OpenLastDesign = MakeAction(window, "ActionOpenLastDesign",
                                      QT_TRANSLATE_NOOP("CornerMenu", "Открыть последний проект"));
  // The system's own keys, and both of the usual keys for redo wherever the system has one.
  actions.Undo = MakeAction(window, "ActionUndo", QT_TRANSLATE_NOOP("CornerMenu", "Отменить"),
                            QKeySequence(QKeySequence::Undo));
  actions.Redo = MakeAction(window, "ActionRedo", QT_TRANSLATE_NOOP("CornerMenu", "Повторить"),
                            QKeySequence(QKeySequence::Redo));
  // The full list replaces the single key given by MakeAction. A key the platform already binds is
  // not added twice: where the list holds Ctrl+Y, only Ctrl+Shift+Z is appended.
  QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
  for (const QKeySequence& key :
       {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}) {
    if (!redoKeys.contains(key)) {
      redoKeys.append(key);
    }
  }
  actions.Redo->setShortcuts(redoKeys);
  // Both start disabled, as there is no step to take back yet; whoever keeps the steps must enable
  // them.
  actions.Undo->setEnabled(false);
  actions.Redo->setEnabled(false);
}

// The drawing, the drilling template and the positions it prints, one of them always checked.
void CreateTemplateActions(QWidget* window, MenuActions& actions) {
  actions.ShowDrawing =
      MakeAction(window, "ActionShowDrawing", QT_TRANSLATE_NOOP("CornerMenu", "Чертёж трубы"));
  actions.PrintTemplate = MakeAction(window, "ActionPrintTemplate",
                                     QT_TRANSLATE_NOOP("CornerMenu", "Печать шаблона сверловки…"),
                                     QKeySequence(Qt::CTRL | Qt::Key_P));
  actions.ExportTemplatePdf =
      MakeAction(window, "ActionExportTemplatePdf",
                 QT_TRANSLATE_NOOP("CornerMenu", "Шаблон сверловки в PDF…"));
  // An action group is exclusive by default, so checking one source unchecks the one before it.
  auto* positions = new QActionGroup(window);
  for (const PositionSource source : kPositionSources) {
    const TemplatePositionsChoice choice = TemplatePositionsChoiceOf(source);
    QAction* action = MakeAction(window, choice.name, choice.text);
    action->setCheckable(true);
    positions->addAction(action);
    // Stores the action in the member its row names. The loop has to reach kCalculated before the
    // check below, which would otherwise go through a null pointer.
    actions.*choice.action = action;
  }
  actions.TemplateCalculated->setChecked(true);
}

// The windows beside the pages.
void CreateWindowActions(QWidget* window, MenuActions& actions) {
  // The key is written once, as kTuningCheckKey, and parsed as portable text, so it reads the same
  // whatever the system's language or key names.
  actions.TuningCheck =
      MakeAction(window, "ActionTuningCheck", QT_TRANSLATE_NOOP("CornerMenu", "Проверка строя"),
                 QKeySequence(QString::fromLatin1(kTuningCheckKey), QKeySequence::PortableText));
  actions.TuningSystem =
      MakeAction(window, "ActionTuningSystem", QT_TRANSLATE_NOOP("CornerMenu", "Строй и высота…"));
  actions.FitToTube =
      MakeAction(window, "ActionFitToTube", QT_TRANSLATE_NOOP("CornerMenu", "Подгонка по трубе"),
                 QKeySequence(Qt::CTRL | Qt::Key_M));
  actions.Tuner = MakeAction(window, "ActionTuner", QT_TRANSLATE_NOOP("CornerMenu", "Тюнер"),
                             QKeySequence(Qt::CTRL | Qt::Key_U));
  actions.Recalculate =
      MakeAction(window, "ActionRecalculate", QT_TRANSLATE_NOOP("CornerMenu", "Пересчитать"),
                 QKeySequence(Qt::Key_F5));
  // The windows beside the pages follow the results too: the key works over them as well.
  actions.Recalculate->setShortcutContext(Qt::ApplicationShortcut);
  actions.Help = MakeAction(window, "ActionHelp", QT_TRANSLATE_NOOP("CornerMenu", "Справка"),
                            QKeySequence(Qt::Key_F1));
}

// A submenu of the menu's own kind, named `name`, its title the translation of `title`.
QMenu* AddSubmenu(QMenu* menu, const char* name, const char* title) {
  // addMenu does not take ownership of a submenu; being created with `menu` as parent is what ties
  // its life to the menu's.
  auto* submenu = new MnemonicMenu(menu);
  submenu->setObjectName(QString::fromLatin1(name));
  menu->addMenu(submenu);
  // A null title means that the caller sets a fixed one, as AddLanguageMenu does.
  if (title != nullptr) {
    FollowLanguage(submenu, [submenu, title] { submenu->setTitle(Translated(title)); });
  }
  return submenu;
}

// The menu's items, in sections, up to the units and the language.
QMenu* CreateMenu(QWidget* window, MenuActions& actions) {
  // The actions placed here must exist already, so the three Create…Actions functions run first.
  // RecentDesignsMenu is the one member filled in here, and its submenu is left empty.
  auto* menu = new MnemonicMenu(window);
  menu->setObjectName(QStringLiteral("CornerMenu"));
  menu->addAction(actions.NewDesign);
  menu->addAction(actions.OpenDesign);
  actions.RecentDesignsMenu =
      AddSubmenu(menu, "RecentDesignsMenu", QT_TRANSLATE_NOOP("CornerMenu", "Недавние проекты"));
  menu->addAction(actions.OpenLastDesign);
  menu->addAction(actions.SaveDesign);
  menu->addAction(actions.SaveDesignAs);
  menu->addSeparator();
  menu->addAction(actions.Undo);
  menu->addAction(actions.Redo);
  menu->addSeparator();
  menu->addAction(actions.Recalculate);
  menu->addAction(actions.CopyResults);
  menu->addAction(actions.ShowDrawing);
  menu->addAction(actions.PrintTemplate);
  menu->addAction(actions.ExportTemplatePdf);
  QMenu* positionsMenu = AddSubmenu(menu, "TemplatePositionsMenu", kTemplatePositionsMenu);
  for (const PositionSource source : kPositionSources) {
    // Goes through the same table that stored the actions, so the submenu's order is that of
    // kPositionSources.
    positionsMenu->addAction(TemplatePositionsAction(actions, source));
  }
  menu->addSeparator();
  menu->addAction(actions.TuningCheck);
  menu->addAction(actions.TuningSystem);
  menu->addAction(actions.FitToTube);
  menu->addAction(actions.Tuner);
  menu->addSeparator();
  // Ends on a separator because the units and the language are appended next by the caller.
  return menu;
}

// Makes its own two actions, so unlike the items above it needs nothing prepared. The group keeps
// exactly one unit checked once millimetres are checked at the end.
void AddUnitsMenu(QMenu* menu, QWidget* window, MenuActions& actions) {
  actions.UnitsMillimetres =
      MakeAction(window, "ActionUnitsMillimetres", QT_TRANSLATE_NOOP("CornerMenu", "мм"));
  actions.UnitsInches =
      MakeAction(window, "ActionUnitsInches", QT_TRANSLATE_NOOP("CornerMenu", "дюймы"));
  QMenu* unitsMenu =
      AddSubmenu(menu, "UnitsMenu", QT_TRANSLATE_NOOP("CornerMenu", "Единицы: мм / дюймы"));
  auto* units = new QActionGroup(window);
  for (QAction* unit : {actions.UnitsMillimetres, actions.UnitsInches}) {
    unit->setCheckable(true);
    units->addAction(unit);
    unitsMenu->addAction(unit);
  }
  // This first choice is made before the caller has the actions, so handlers it connects later do
  // not hear of it; a kept choice has to be applied by checking its action.
  actions.UnitsMillimetres->setChecked(true);
}

void AddLanguageMenu(QMenu* menu, QWidget* window, MenuActions& actions) {
  // Each language is named in itself and never translated.
  QMenu* languageMenu = AddSubmenu(menu, "LanguageMenu", nullptr);
  languageMenu->setTitle(QString::fromUtf8(kLanguageMenuTitle));
  // Made without MakeAction, which would hand the name to the translator. The object name and the
  // window's addAction, which MakeAction would have seen to, are therefore written out here.
  actions.LanguageRussian = new QAction(QStringLiteral("Русский"), window);
  actions.LanguageRussian->setObjectName(QStringLiteral("ActionLanguageRussian"));
  actions.LanguageEnglish = new QAction(QStringLiteral("English"), window);
  actions.LanguageEnglish->setObjectName(QStringLiteral("ActionLanguageEnglish"));
  auto* languages = new QActionGroup(window);
  for (QAction* language : {actions.LanguageRussian, actions.LanguageEnglish}) {
    language->setCheckable(true);
    languages->addAction(language);
    languageMenu->addAction(language);
    window->addAction(language);
  }
  actions.LanguageRussian->setChecked(true);
}

QToolButton* CreateMenuButton(QTabWidget* pages, QMenu* menu) {
  auto* button = new QToolButton(pages);
  button->setObjectName(QStringLiteral("MenuButton"));
  FollowLanguage(button, [button] {
    button->setText(Translated(QT_TRANSLATE_NOOP("CornerMenu", "Меню")));
    button->setToolTip(Translated(
        QT_TRANSLATE_NOOP("CornerMenu", "Проекты, копирование, чертёж, шаблон и проверка строя")));
  });
  button->setAutoRaise(true);
  // A plain click opens the menu at once; the button has no action of its own.
  button->setPopupMode(QToolButton::InstantPopup);
  button->setMenu(menu);
  // The tab bar keeps its height: the button is no taller than a tab.
  button->setFixedHeight(pages->tabBar()->sizeHint().height() - 2);
  pages->setCornerWidget(button, Qt::TopRightCorner);
  return button;
}

}  // namespace

// Null until CreateTemplateActions has filled `actions`.
QAction* TemplatePositionsAction(const MenuActions& actions, PositionSource source) {
  return actions.*TemplatePositionsChoiceOf(source).action;
}

// Picks by the shortcut each action has now, so those without one, such as CopyResults or
// TuningSystem, drop out, and giving one a key in MakeAction is enough to have it shared.
// Recalculate is not listed because its key already works across the application, nor is Help,
// since a tool window's F1 opens its own section. A new action with a key has to be added to this
// list by hand.
QList<QAction*> ActionsWithKeys(const MenuActions& actions) {
  QList<QAction*> keyed;
  for (QAction* action :
       {actions.CopyResults, actions.NewDesign, actions.OpenDesign, actions.SaveDesign,
        actions.SaveDesignAs, actions.OpenLastDesign, actions.Undo, actions.Redo,
        actions.ShowDrawing, actions.PrintTemplate, actions.ExportTemplatePdf, actions.TuningCheck,
        actions.FitToTube, actions.TuningSystem, actions.Tuner}) {
    if (action != nullptr && !action->shortcut().isEmpty()) {
      keyed.append(action);
    }
  }
  return keyed;
}

// Call it once per window, since a second set of actions would make every key ambiguous. The
// struct is returned by value, and its pointers stay good while `window` and `pages` live.
MenuActions CreateCornerMenu(QTabWidget* pages, QWidget* window) {
  MenuActions actions;
  CreateDesignActions(window, actions);
  CreateTemplateActions(window, actions);
  CreateWindowActions(window, actions);
  QMenu* menu = CreateMenu(window, actions);
  AddUnitsMenu(menu, window, actions);
  AddLanguageMenu(menu, window, actions);
  // The help is added last so that it closes the menu, below the units and the language.
  menu->addSeparator();
  menu->addAction(actions.Help);
  actions.MenuButton = CreateMenuButton(pages, menu);
  // F10 opens the menu from the keyboard, as it opens a menu bar.
  auto* open = new QAction(window);
  open->setObjectName(QStringLiteral("ActionOpenCornerMenu"));
  open->setShortcut(QKeySequence(Qt::Key_F10));
  open->setShortcutContext(Qt::WindowShortcut);
  window->addAction(open);
  // Not the button's showMenu, which waits until the menu closes: the window goes on as it does
  // with a menu bar's menu.
  QToolButton* button = actions.MenuButton;
  QObject::connect(open, &QAction::triggered, button, [button, menu] {
    // The point is the button's lower left corner in screen coordinates: with a button 28 pixels
    // high, (0, 28) from its top. The button is also the connection's context, so F10 stops
    // reaching this code once the button is destroyed.
    menu->popup(button->mapToGlobal(QPoint(0, button->height())));
  });
  return actions;
}

}  // namespace sorvel
