// The tuner's strip: ±50 cents drawn across the window, the note's mark on it, and a lamp
// that lights when the note is held steady. Big enough to read from the bench a metre away.
#pragma once

#include <QWidget>

#include <optional>

namespace sorvel {

class TunerStrip : public QWidget {
  Q_OBJECT

 public:
  static constexpr double kRangeCents = 50.0;

  explicit TunerStrip(QWidget* parent = nullptr);

  // The mark at `cents` (held at the ends beyond ±50), or none; `steady` lights the lamp.
  void SetCents(std::optional<double> cents, bool steady);
  std::optional<double> Cents() const { return cents_; }
  bool Steady() const { return steady_; }

  QSize sizeHint() const override { return {520, 96}; }
  QSize minimumSizeHint() const override { return {240, 64}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<double> cents_;
  bool steady_ = false;
};

}  // namespace sorvel
