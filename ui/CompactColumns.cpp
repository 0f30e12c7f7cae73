#include "ui/CompactColumns.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>

#include <algorithm>

namespace sorvel {

namespace {

constexpr char kStretched[] = "sorvelStretchedColumn";

// At most this many lines in a header: three words of a header each on a line of its own.
constexpr int kMostLines = 3;

// The lines `text` takes when broken at spaces into lines no wider than `width`, as a painter
// wraps it: each line as many words as fit.
int LinesAt(const QStringList& words, const QFontMetrics& metrics, int width) {
  int lines = 1;
  QString line;
  for (const QString& word : words) {
    const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
    if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
      ++lines;
      line = word;
    } else {
      line = longer;
    }
  }
  return lines;
}

struct HeaderShape {
  int width = 0;
  int lines = 1;
};

// The narrowest `text` can be on at most kMostLines lines: its own lines where it has them,
// else broken at spaces; one of the widths tried is always that of a run of its words.
HeaderShape NarrowestShape(const QString& text, const QFontMetrics& metrics) {
  const QStringList lines = text.split(QLatin1Char('\n'));
  if (lines.size() > 1) {
    HeaderShape shape{0, static_cast<int>(lines.size())};
    for (const QString& line : lines) {
      shape.width = std::max(shape.width, metrics.horizontalAdvance(line));
    }
    return shape;
  }
  const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  HeaderShape best{metrics.horizontalAdvance(text), 1};
  // No line narrower than its longest word, which is never broken.
  int longestWord = 0;
  for (const QString& word : words) {
    longestWord = std::max(longestWord, metrics.horizontalAdvance(word));
  }
  for (qsizetype first = 0; first < words.size(); ++first) {
    for (qsizetype last = first; last < words.size(); ++last) {
      const int width = metrics.horizontalAdvance(words.mid(first, last - first + 1).join(' '));
      const int taken = LinesAt(words, metrics, width);
      if (width >= longestWord && width < best.width && taken <= kMostLines) {
        best = {width, taken};
      }
    }
  }
  return best;
}

int WidestLine(const QString& text, const QFontMetrics& metrics) {
  int widest = 0;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    widest = std::max(widest, metrics.horizontalAdvance(line));
  }
  return widest;
}

// The column's width, and the lines its header then takes.
HeaderShape CompactColumn(const QTableView& table, int column) {
  const QHeaderView* header = table.horizontalHeader();
  const QString text =
      table.model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
  const QFontMetrics metrics(header->font());
  // What the style puts round a header's text, whatever the style.
  const int padding = std::max(0, header->sectionSizeHint(column) - WidestLine(text, metrics));
  const int cells = static_cast<const QAbstractItemView&>(table).sizeHintForColumn(column);
  HeaderShape shape = NarrowestShape(text, metrics);
  if (cells > shape.width + padding) {
    // A column as wide as its figures: its header wraps no more than it must.
    const int room = cells - padding;
    shape.lines = text.contains(QLatin1Char('\n'))
                      ? shape.lines
                      : LinesAt(text.split(QLatin1Char(' '), Qt::SkipEmptyParts), metrics, room);
    shape.width = cells;
  } else {
    shape.width += padding;
  }
  return shape;
}

void LayOutColumns(QTableView& table) {
  QHeaderView* header = table.horizontalHeader();
  const int stretched = table.property(kStretched).toInt();
  int lines = 1;
  for (int column = 0; column < header->count(); ++column) {
    if (column == stretched) {
      header->setSectionResizeMode(column, QHeaderView::Stretch);
      continue;
    }
    const HeaderShape shape = CompactColumn(table, column);
    lines = std::max(lines, shape.lines);
    header->setSectionResizeMode(column, QHeaderView::Interactive);
    header->resizeSection(column, shape.width);
  }
  // Room for the most lines a header takes, as the style pads them (it measures the option's
  // text).
  QStyleOptionHeader option;
  option.initFrom(header);
  option.text = QStringList(lines, QStringLiteral("0")).join(QLatin1Char('\n'));
  header->setMinimumHeight(
      header->style()
          ->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header)
          .height());
}

}  // namespace

void KeepColumnsCompact(QTableView& table, int stretched) {
  table.setProperty(kStretched, stretched);
  QHeaderView* header = table.horizontalHeader();
  header->setDefaultAlignment(Qt::Alignment(header->defaultAlignment() | Qt::TextWordWrap));
  // A header is wrapped, never cut short.
  header->setTextElideMode(Qt::ElideNone);
  QAbstractItemModel* model = table.model();
  const auto again = [&table] { LayOutColumns(table); };
  QObject::connect(model, &QAbstractItemModel::modelReset, &table, again);
  QObject::connect(model, &QAbstractItemModel::headerDataChanged, &table, again);
  QObject::connect(model, &QAbstractItemModel::dataChanged, &table, again);
  QObject::connect(model, &QAbstractItemModel::rowsInserted, &table, again);
  QObject::connect(model, &QAbstractItemModel::rowsRemoved, &table, again);
  QObject::connect(model, &QAbstractItemModel::layoutChanged, &table, again);
  LayOutColumns(table);
}

int CompactWidth(const QTableView& table) {
  const QHeaderView* header = table.horizontalHeader();
  const int stretched = table.property(kStretched).toInt();
  int columns = 0;
  for (int column = 0; column < header->count(); ++column) {
    if (!header->isSectionHidden(column)) {
      columns += column == stretched
                     ? static_cast<const QAbstractItemView&>(table).sizeHintForColumn(column)
                     : header->sectionSize(column);
    }
  }
  // Room for the scroll bar only where the rows are more than the table shows.
  const bool scrolls = table.verticalHeader()->length() > table.viewport()->height();
  return columns + 2 * table.frameWidth() +
         (scrolls ? table.style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0);
}

}  // namespace sorvel
