#include "ui/pages/MnemonicMenu.h"

#include <QAction>
#include <QKeyEvent>
#include <QSet>
#include <QStyleOptionMenuItem>

#include <functional>

namespace sorvel {

namespace {

bool StartsWord(const QString& text, qsizetype at) {
  return at == 0 || !text[at - 1].isLetterOrNumber();
}

}  // namespace

std::vector<int> MnemonicPositions(const QStringList& texts) {
  // Each item's letters, the first letters of its words before the rest, each letter once.
  struct Candidate {
    QChar letter;
    int position;
  };
  std::vector<std::vector<Candidate>> candidates;
  for (const QString& text : texts) {
    std::vector<Candidate>& own = candidates.emplace_back();
    QSet<QChar> seen;
    for (const bool wordStartsOnly : {true, false}) {
      for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar letter = text[at].toUpper();
        if (text[at].isLetter() && !seen.contains(letter) &&
            (!wordStartsOnly || StartsWord(text, at))) {
          seen.insert(letter);
          own.push_back({letter, static_cast<int>(at)});
        }
      }
    }
  }
  std::vector<int> positions(candidates.size(), -1);
  QHash<QChar, std::size_t> owners;
  // An item takes a free letter where it has one; else one that its holder can give up for
  // another of its own (a matching's augmenting path), so that as many items as can have one.
  std::function<bool(std::size_t, QSet<QChar>&)> take = [&](std::size_t item, QSet<QChar>& tried) {
    for (const Candidate& c : candidates[item]) {
      if (!owners.contains(c.letter)) {
        owners.insert(c.letter, item);
        positions[item] = c.position;
        return true;
      }
    }
    for (const Candidate& c : candidates[item]) {
      if (tried.contains(c.letter)) {
        continue;
      }
      tried.insert(c.letter);
      const std::size_t holder = owners.value(c.letter);
      if (take(holder, tried)) {
        owners.insert(c.letter, item);
        positions[item] = c.position;
        return true;
      }
    }
    return false;
  };
  for (std::size_t item = 0; item < candidates.size(); ++item) {
    QSet<QChar> tried;
    take(item, tried);
  }
  return positions;
}

MnemonicMenu::MnemonicMenu(QWidget* parent) : QMenu(parent) {
  // The texts follow the language: the letters are handed out again for each showing.
  connect(this, &QMenu::aboutToShow, this, &MnemonicMenu::AssignMnemonics);
}

QChar MnemonicMenu::MnemonicOf(const QAction* action) const {
  const int position = positions_.value(action, -1);
  return position < 0 ? QChar() : action->text()[position].toUpper();
}

void MnemonicMenu::AssignMnemonics() {
  positions_.clear();
  QList<QAction*> items;
  QStringList texts;
  for (QAction* action : actions()) {
    if (!action->isSeparator() && action->isVisible()) {
      items << action;
      texts << action->text();
    }
  }
  const std::vector<int> positions = MnemonicPositions(texts);
  for (qsizetype item = 0; item < items.size(); ++item) {
    positions_.insert(items[item], positions[static_cast<std::size_t>(item)]);
  }
}

void MnemonicMenu::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
  QMenu::initStyleOption(option, action);
  const int position = positions_.value(action, -1);
  if (position < 0) {
    return;
  }
  // The style draws an '&' as the underline of the letter after it; one already in the text
  // is doubled so that it shows as written.
  const qsizetype tab = option->text.indexOf(QLatin1Char('\t'));
  QString text = tab < 0 ? option->text : option->text.left(tab);
  const QString rest = tab < 0 ? QString() : option->text.mid(tab);
  if (text != action->text()) {
    return;
  }
  QString marked;
  for (qsizetype at = 0; at < text.size(); ++at) {
    if (at == position) {
      marked += QLatin1Char('&');
    }
    marked += text[at];
    if (text[at] == QLatin1Char('&')) {
      marked += QLatin1Char('&');
    }
  }
  option->text = marked + rest;
}

void MnemonicMenu::keyPressEvent(QKeyEvent* event) {
  const bool plainKey = event->modifiers() == Qt::NoModifier ||
                        event->modifiers() == Qt::AltModifier ||
                        event->modifiers() == Qt::ShiftModifier;
  if (plainKey && event->text().size() == 1 && event->text()[0].isLetter()) {
    const QChar letter = event->text()[0].toUpper();
    for (QAction* action : actions()) {
      if (MnemonicOf(action) == letter && action->isEnabled()) {
        // Chosen as Return chooses the highlighted item: a submenu opens, an action is
        // triggered and the menus close.
        setActiveAction(action);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QMenu::keyPressEvent(&enter);
        return;
      }
    }
  }
  QMenu::keyPressEvent(event);
}

}  // namespace sorvel
