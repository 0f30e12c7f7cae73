// A bar for every note: how many cents the model puts it from its target, a mark where it
// lands once the tube's length has tuned the bottom note, and a diamond where its second
// register lies from twice the target; a legend above the plot names the three.
#pragma once

#include <QFont>
#include <QRectF>
#include <QWidget>

#include <limits>
#include <vector>

namespace sorvel {

class CentsChart : public QWidget {
  Q_OBJECT

 public:
  struct Bar {
    QString label;
    double cents = 0.0;           // NaN: no note found
    double centsAfterTrim = 0.0;  // NaN: no note found
    // The second register against twice the target; NaN: none found.
    double octaveCents = std::numeric_limits<double>::quiet_NaN();
  };

  // What each series means, in the order the legend shows them, in the language spoken.
  static std::vector<QString> LegendTexts();

  explicit CentsChart(QWidget* parent = nullptr);

  void SetBars(std::vector<Bar> bars);
  const std::vector<Bar>& Bars() const { return bars_; }
  // Drawn grey: the bars belong to earlier entries.
  void SetOutOfDate(bool outOfDate);

  QSize sizeHint() const override;
  // Wide enough for every bar's label under it, in the smallest letters the labels take.
  QSize minimumSizeHint() const override;

  // The width each bar has under the plot at the chart's present size.
  double Slot() const;
  // The letters of the labels under the bars: the chart's own where the widest label fits its
  // bar, else smaller, down to three quarters of them.
  QFont LabelFont() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The room left and right of the plot: the scale's figures, and a margin.
  int ScaleWidth() const;
  // Where each legend entry (its sample and its text) goes across a chart of this width,
  // wrapped onto as many lines as the entries need.
  std::vector<QRectF> LegendPlaces() const;
  int LegendHeight() const;
  static constexpr int kMargin = 6;

  std::vector<Bar> bars_;
  bool outOfDate_ = false;
};

}  // namespace sorvel
