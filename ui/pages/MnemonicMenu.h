// A menu whose items have mnemonics without an '&' in their texts.
//
// The corner menu's actions are named by their texts in both languages, and those texts are
// read as they are wherever the actions are shown or looked for; so the mnemonic is not written
// into them. Each time the menu opens, every item is given a letter of its own text in the
// language spoken, the first letter of a word where one is free, else any free letter; the
// letter is underlined as the style underlines mnemonics, and typing it while the menu is open
// chooses the item as Qt's own mnemonics do.
#pragma once

#include <QHash>
#include <QMenu>
#include <QStringList>

#include <vector>

namespace sorvel {

// For each text, the position of its mnemonic letter, or -1 where no letter can be had: an item
// takes the first free letter of its words' first letters, else any free letter of its own,
// else one another item gives up for a letter of its own; no two items share a letter whatever
// their case, and as many as can have one.
std::vector<int> MnemonicPositions(const QStringList& texts);

class MnemonicMenu : public QMenu {
  Q_OBJECT

 public:
  explicit MnemonicMenu(QWidget* parent = nullptr);

  // The letter `action` answers to while the menu is open, upper-case; a null one for none.
  QChar MnemonicOf(const QAction* action) const;

 protected:
  void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void AssignMnemonics();

  QHash<const QAction*, int> positions_;
};

}  // namespace sorvel
