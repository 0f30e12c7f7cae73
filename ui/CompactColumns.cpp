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

// The width of `text` on at most two lines: its own lines where it has them, else broken at
// the space that leaves the longer line shortest.
int TwoLineWidth(const QString& text, const QFontMetrics& metrics) {
  const QStringList lines = text.split(QLatin1Char('\n'));
  if (lines.size() > 1) {
    int widest = 0;
    for (const QString& line : lines) {
      widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
  }
  int best = metrics.horizontalAdvance(text);
  for (qsizetype space = text.indexOf(QLatin1Char(' ')); space >= 0;
       space = text.indexOf(QLatin1Char(' '), space + 1)) {
    best = std::min(best, std::max(metrics.horizontalAdvance(text.left(space)),
                                   metrics.horizontalAdvance(text.mid(space + 1))));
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

int CompactColumnWidth(const QTableView& table, int column) {
  const QHeaderView* header = table.horizontalHeader();
  const QString text =
      table.model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
  const QFontMetrics metrics(header->font());
  // What the style puts round a header's text, whatever the style.
  const int padding = std::max(0, header->sectionSizeHint(column) - WidestLine(text, metrics));
  const int cells = static_cast<const QAbstractItemView&>(table).sizeHintForColumn(column);
  return std::max(cells, TwoLineWidth(text, metrics) + padding);
}

void LayOutColumns(QTableView& table) {
  QHeaderView* header = table.horizontalHeader();
  const int stretched = table.property(kStretched).toInt();
  // Room for two lines in the header, as the style pads them (it measures the option's text).
  QStyleOptionHeader option;
  option.initFrom(header);
  option.text = QStringLiteral("0\n0");
  header->setMinimumHeight(
      header->style()
          ->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header)
          .height());
  for (int column = 0; column < header->count(); ++column) {
    if (column == stretched) {
      header->setSectionResizeMode(column, QHeaderView::Stretch);
      continue;
    }
    header->setSectionResizeMode(column, QHeaderView::Interactive);
    header->resizeSection(column, CompactColumnWidth(table, column));
  }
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
