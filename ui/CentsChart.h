// A bar for every note: how many cents the model puts it from its target, and a mark where
// it lands once the tube's length has tuned the bottom note.
#pragma once

#include <QWidget>

#include <vector>

namespace sorvel {

class CentsChart : public QWidget {
  Q_OBJECT

 public:
  struct Bar {
    QString label;
    double cents = 0.0;           // NaN: no note found
    double centsAfterTrim = 0.0;  // NaN: no note found
  };

  explicit CentsChart(QWidget* parent = nullptr);

  void SetBars(std::vector<Bar> bars);
  const std::vector<Bar>& Bars() const { return bars_; }
  // Drawn grey: the bars belong to earlier entries.
  void SetOutOfDate(bool outOfDate);

  QSize sizeHint() const override { return {260, 220}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<Bar> bars_;
  bool outOfDate_ = false;
};

}  // namespace sorvel
