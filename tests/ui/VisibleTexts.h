// Every text a maker can read in a window: captions, titles, tooltips, the items of lists and
// combo boxes, the headers and cells of tables, tab names, menus and their actions, typed
// texts. The English window is checked through it for words left in Russian.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace sorvel::testing {

// Each text as "objectName: text", `root` and all its children, hidden ones included (a tab
// not shown yet still speaks when it is).
QStringList VisibleTexts(QWidget* root);

// The texts of VisibleTexts that hold a Cyrillic letter, leaving out the language menu, which
// names each language in itself on purpose.
QStringList CyrillicTexts(QWidget* root);

bool HasCyrillic(const QString& text);

}  // namespace sorvel::testing
