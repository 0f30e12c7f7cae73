#include "ui/EntryUndoActions.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include "sheets/pages/DesignEntries.h"
#include "ui/WindowLanguage.h"
#include "ui/files/DesignFileActions.h"

namespace sorvel {

namespace {

QString Translated(const char* text) {
  return QCoreApplication::translate("CornerMenu", text);
}

// What a step changed, as the menu's item names it after «Отменить:»; empty when it would say
// nothing a maker could use.
QString StepText(const EntryStep& step) {
  switch (step.kind) {
    case EntryStep::kBore:
      return Translated(QT_TRANSLATE_NOOP("CornerMenu", "внутренний диаметр"));
    case EntryStep::kWall:
      return Translated(QT_TRANSLATE_NOOP("CornerMenu", "толщина стенок"));
    case EntryStep::kHoleCount:
      return Translated(QT_TRANSLATE_NOOP("CornerMenu", "количество тоновых отверстий"));
    case EntryStep::kBlowingHole:
      return Translated(QT_TRANSLATE_NOOP("CornerMenu", "диаметр входного отверстия"));
    case EntryStep::kToneHole:
      return Translated(QT_TRANSLATE_NOOP("CornerMenu", "диаметр отверстия %1")).arg(step.hole);
    case EntryStep::kHoleNote:
      return Translated(QT_TRANSLATE_NOOP("CornerMenu", "частота отверстия %1")).arg(step.hole);
    case EntryStep::kEndNote:
      return Translated(QT_TRANSLATE_NOOP("CornerMenu", "частота выходного отверстия"));
    case EntryStep::kFrequencies:
      return Translated(QT_TRANSLATE_NOOP("CornerMenu", "частоты"));
    case EntryStep::kDiameters:
      return Translated(QT_TRANSLATE_NOOP("CornerMenu", "диаметры"));
    case EntryStep::kChosenDrills:
      return Translated(QT_TRANSLATE_NOOP("CornerMenu", "подобранные диаметры"));
    case EntryStep::kTuningSystem:
      return Translated(QT_TRANSLATE_NOOP("CornerMenu", "строй"));
    case EntryStep::kFitting:
      return Translated(QT_TRANSLATE_NOOP("CornerMenu", "подгонка по трубе"));
    case EntryStep::kSeveral:
      break;
  }
  return {};
}

// The line edit of the editor with the keyboard: a line edit, or the one inside a spin box or
// an editable list, which takes its keys; none for anything else.
QLineEdit* EditorWithFocus() {
  QWidget* focus = QApplication::focusWidget();
  if (auto* edit = qobject_cast<QLineEdit*>(focus)) {
    return edit;
  }
  if (qobject_cast<QAbstractSpinBox*>(focus) != nullptr || qobject_cast<QComboBox*>(focus)) {
    return focus->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
  }
  return nullptr;
}

}  // namespace

EntryUndoActions::EntryUndoActions(QWidget* widget, Workbench& bench, Window& window,
                                   DesignFileActions& file, const MenuActions& actions)
    : QObject(widget), bench_(bench), window_(window), actions_(actions) {
  setObjectName(QStringLiteral("EntryUndoActions"));
  connect(&file, &DesignFileActions::EntriesChanged, this, &EntryUndoActions::Follow);
  connect(&file, &DesignFileActions::DesignStarted, this, &EntryUndoActions::Start);
  qApp->installEventFilter(this);
  Start();
  // After the menu's own texts, which it follows first.
  FollowLanguage(actions_.Undo, [this] { ShowSteps(); });
}

EntryUndoActions::~EntryUndoActions() {
  qApp->removeEventFilter(this);
}

void EntryUndoActions::Undo() {
  UndoEntries(history_, bench_, window_);
  ShowSteps();
}

void EntryUndoActions::Redo() {
  RedoEntries(history_, bench_, window_);
  ShowSteps();
}

void EntryUndoActions::Follow() {
  history_.Record(CaptureEntries(bench_, window_));
  // What one handler changes is one step, whatever key or click began it: the step ends when
  // the event loop is reached again.
  if (!breakPosted_) {
    breakPosted_ = true;
    QTimer::singleShot(0, this, [this] {
      breakPosted_ = false;
      history_.Break();
    });
  }
  ShowSteps();
}

void EntryUndoActions::Start() {
  history_.Start(CaptureEntries(bench_, window_));
  ShowSteps();
}

void EntryUndoActions::ShowSteps() {
  actions_.Undo->setEnabled(history_.CanUndo());
  actions_.Redo->setEnabled(history_.CanRedo());
  const QString undone = history_.CanUndo() ? StepText(history_.NextUndo()) : QString();
  const QString redone = history_.CanRedo() ? StepText(history_.NextRedo()) : QString();
  actions_.Undo->setText(
      undone.isEmpty() ? Translated(QT_TRANSLATE_NOOP("CornerMenu", "Отменить"))
                       : Translated(QT_TRANSLATE_NOOP("CornerMenu", "Отменить: %1")).arg(undone));
  actions_.Redo->setText(
      redone.isEmpty() ? Translated(QT_TRANSLATE_NOOP("CornerMenu", "Повторить"))
                       : Translated(QT_TRANSLATE_NOOP("CornerMenu", "Повторить: %1")).arg(redone));
}

bool EntryUndoActions::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
      history_.Break();
      break;
    case QEvent::ShortcutOverride: {
      // A line edit takes Ctrl+Z and the redo keys whether or not it has typing to take back;
      // with none, the keys go on to the design's undo.
      const auto* key = static_cast<QKeyEvent*>(event);
      const bool undo = key->matches(QKeySequence::Undo);
      const bool redo = key->matches(QKeySequence::Redo) ||
                        actions_.Redo->shortcuts().contains(QKeySequence(key->keyCombination()));
      if (!undo && !redo) {
        break;
      }
      const QLineEdit* edit = EditorWithFocus();
      if (edit == nullptr || edit->isReadOnly()) {
        break;
      }
      if ((undo && !edit->isUndoAvailable()) || (redo && !edit->isRedoAvailable())) {
        event->ignore();
        return true;
      }
      break;
    }
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace sorvel
