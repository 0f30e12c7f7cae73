#include "tests/ui/VisibleTexts.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextEdit>
#include <QWidget>

#include "ui/pages/CornerMenu.h"

namespace sorvel::testing {

namespace {

void Add(QStringList& texts, const QObject* owner, const QString& text) {
  if (!text.isEmpty()) {
    texts << owner->objectName() + QStringLiteral(": ") + text;
  }
}

void AddAction(QStringList& texts, const QAction* action) {
  Add(texts, action, action->text());
  Add(texts, action, action->toolTip() == action->text() ? QString() : action->toolTip());
  Add(texts, action, action->statusTip());
  if (action->menu() != nullptr) {
    Add(texts, action->menu(), action->menu()->title());
    for (const QAction* inner : action->menu()->actions()) {
      AddAction(texts, inner);
    }
  }
}

void AddModel(QStringList& texts, const QObject* view, const QAbstractItemModel* model) {
  if (model == nullptr) {
    return;
  }
  for (const int role : {static_cast<int>(Qt::DisplayRole), static_cast<int>(Qt::ToolTipRole)}) {
    for (int column = 0; column < model->columnCount(); ++column) {
      Add(texts, view, model->headerData(column, Qt::Horizontal, role).toString());
    }
    for (int row = 0; row < model->rowCount(); ++row) {
      Add(texts, view, model->headerData(row, Qt::Vertical, role).toString());
      for (int column = 0; column < model->columnCount(); ++column) {
        Add(texts, view, model->index(row, column).data(role).toString());
      }
    }
  }
}

void AddWidget(QStringList& texts, const QWidget* widget) {
  if (widget->isWindow()) {
    Add(texts, widget, widget->windowTitle());
  }
  Add(texts, widget, widget->toolTip());
  Add(texts, widget, widget->statusTip());
  Add(texts, widget, widget->whatsThis());
  if (const auto* label = qobject_cast<const QLabel*>(widget)) {
    Add(texts, widget, label->text());
  } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
    Add(texts, widget, button->text());
  } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
    Add(texts, widget, group->title());
  } else if (const auto* line = qobject_cast<const QLineEdit*>(widget)) {
    Add(texts, widget, line->text());
    Add(texts, widget, line->placeholderText());
  } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
    for (int item = 0; item < combo->count(); ++item) {
      Add(texts, widget, combo->itemText(item));
      Add(texts, widget, combo->itemData(item, Qt::ToolTipRole).toString());
    }
  } else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
    for (int tab = 0; tab < tabs->count(); ++tab) {
      Add(texts, widget, tabs->tabText(tab));
      Add(texts, widget, tabs->tabToolTip(tab));
    }
  } else if (const auto* view = qobject_cast<const QAbstractItemView*>(widget)) {
    AddModel(texts, widget, view->model());
  } else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget)) {
    Add(texts, widget, plain->toPlainText());
  } else if (const auto* rich = qobject_cast<const QTextEdit*>(widget)) {
    Add(texts, widget, rich->toPlainText());
  } else if (const auto* menu = qobject_cast<const QMenu*>(widget)) {
    Add(texts, widget, menu->title());
  }
  for (const QAction* action : widget->actions()) {
    AddAction(texts, action);
  }
}

}  // namespace

bool HasCyrillic(const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() >= 0x0400 && c.unicode() <= 0x052F) {
      return true;
    }
  }
  return false;
}

QStringList VisibleTexts(QWidget* root) {
  QStringList texts;
  AddWidget(texts, root);
  for (const QWidget* child : root->findChildren<QWidget*>()) {
    AddWidget(texts, child);
  }
  return texts;
}

QStringList CyrillicTexts(QWidget* root) {
  QStringList found;
  for (const QString& text : VisibleTexts(root)) {
    if (HasCyrillic(text) &&
        !text.endsWith(QString::fromUtf8(": ") + QString::fromUtf8(kLanguageMenuTitle)) &&
        !text.endsWith(QStringLiteral(": Русский"))) {
      found << text;
    }
  }
  found.removeDuplicates();
  return found;
}

}  // namespace sorvel::testing
