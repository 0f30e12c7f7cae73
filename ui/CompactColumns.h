// The columns of a table beside the pages as narrow as their figures: a header of several
// words goes onto two or three lines rather than widening its column, so that on a laptop's screen
// the columns a maker reads last (the second register, the cut-off, the advice) are still in view.
#pragma once

class QTableView;

namespace sorvel {

// From now on each column of `table` is as wide as the widest of its cells, or as its header
// broken onto at most three lines at spaces, whichever is wider; again whenever the rows or the
// headers change. Column `stretched` (none where it is -1), a sentence, takes the room left, and a
// sentence cut short there ends in "…" (its whole text in the cell's tooltip).
void KeepColumnsCompact(QTableView& table, int stretched = -1);

// The width the columns of `table` take together so, its frame and scroll bar included.
int CompactWidth(const QTableView& table);

}  // namespace sorvel
