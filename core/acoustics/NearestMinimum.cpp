#include "core/acoustics/NearestMinimum.h"

#include <cmath>
#include <utility>

namespace sorvel::acoustics {

namespace {

struct Point {
  double x;
  double value;
};

struct Bracket {
  Point low, middle, high;  // low.x < middle.x < high.x, middle below both
};

constexpr int kMaxWalkSteps = 200;
constexpr int kMaxNarrowingSteps = 200;

class Search {
 public:
  Search(const std::function<double(double)>& curve, const MinimumSearch& limits)
      : curve_(curve), limits_(limits) {}

  std::optional<Point> At(double x) {
    const double value = curve_(x);
    if (!std::isfinite(value)) {
      return std::nullopt;
    }
    return Point{x, value};
  }

  // From `before` through `first` (already lower), on in the same direction while the curve
  // falls; the steps grow so that a far minimum is reached in few of them.
  std::optional<Bracket> WalkDown(Point before, Point first) {
    const double direction = first.x > before.x ? 1.0 : -1.0;
    double step = std::abs(first.x - before.x);
    Point current = first;
    for (int i = 0; i < kMaxWalkSteps; ++i) {
      step *= 1.5;
      const double x = current.x + direction * step;
      if (std::abs(x) > limits_.reach) {
        return std::nullopt;
      }
      const std::optional<Point> next = At(x);
      if (!next) {
        return std::nullopt;
      }
      if (next->value >= current.value) {
        return direction > 0 ? Bracket{before, current, *next} : Bracket{*next, current, before};
      }
      before = current;
      current = *next;
    }
    return std::nullopt;
  }

  // Brent's minimisation within the bracket: parabolic steps where they behave, golden
  // sections where they do not.
  std::optional<double> Narrow(const Bracket& bracket) {
    constexpr double kGolden = 0.3819660112501051;
    double a = bracket.low.x, b = bracket.high.x;
    double x = bracket.middle.x, w = x, v = x;
    double fx = bracket.middle.value, fw = fx, fv = fx;
    double d = 0.0, e = 0.0;
    for (int i = 0; i < kMaxNarrowingSteps; ++i) {
      const double mid = 0.5 * (a + b);
      const double tol1 = limits_.tolerance;
      const double tol2 = 2.0 * tol1;
      if (std::abs(x - mid) <= tol2 - 0.5 * (b - a)) {
        return x;
      }
      bool golden = true;
      if (std::abs(e) > tol1) {
        double r = (x - w) * (fx - fv);
        double q = (x - v) * (fx - fw);
        double p = (x - v) * q - (x - w) * r;
        q = 2.0 * (q - r);
        if (q > 0.0) {
          p = -p;
        }
        q = std::abs(q);
        const double previous = e;
        if (std::abs(p) < std::abs(0.5 * q * previous) && p > q * (a - x) && p < q * (b - x)) {
          e = d;
          d = p / q;
          const double u = x + d;
          if (u - a < tol2 || b - u < tol2) {
            d = mid >= x ? tol1 : -tol1;
          }
          golden = false;
        }
      }
      if (golden) {
        e = (x >= mid ? a : b) - x;
        d = kGolden * e;
      }
      const double u = std::abs(d) >= tol1 ? x + d : x + (d > 0.0 ? tol1 : -tol1);
      const std::optional<Point> fu = At(u);
      if (!fu) {
        return std::nullopt;
      }
      if (fu->value <= fx) {
        (u >= x ? a : b) = x;
        v = w, fv = fw;
        w = x, fw = fx;
        x = u, fx = fu->value;
      } else {
        (u < x ? a : b) = u;
        if (fu->value <= fw || w == x) {
          v = w, fv = fw;
          w = u, fw = fu->value;
        } else if (fu->value <= fv || v == x || v == w) {
          v = u, fv = fu->value;
        }
      }
    }
    return std::nullopt;
  }

  // On the side where the curve first rises, a nearer minimum lies past a maximum: walk up
  // in even steps no farther than `within`, and down again if the curve turns.
  std::optional<double> BeyondRise(Point start, Point first, double within) {
    const double step = first.x - start.x;
    Point current = first;
    while (std::abs(current.x + step) < within) {
      const std::optional<Point> next = At(current.x + step);
      if (!next) {
        return std::nullopt;
      }
      if (next->value < current.value) {
        const std::optional<Bracket> bracket = WalkDown(current, *next);
        return bracket ? Narrow(*bracket) : std::nullopt;
      }
      current = *next;
    }
    return std::nullopt;
  }

 private:
  const std::function<double(double)>& curve_;
  const MinimumSearch& limits_;
};

}  // namespace

std::optional<double> NearestMinimum(const std::function<double(double)>& curve,
                                     const MinimumSearch& search) {
  if (!(search.step > 0.0) || !(search.tolerance > 0.0) || !(search.reach >= search.step)) {
    return std::nullopt;
  }
  Search walk(curve, search);
  const std::optional<Point> centre = walk.At(0.0);
  const std::optional<Point> up = walk.At(search.step);
  const std::optional<Point> down = walk.At(-search.step);
  if (!centre || !up || !down) {
    return std::nullopt;
  }
  const bool fallsUp = up->value < centre->value;
  const bool fallsDown = down->value < centre->value;
  if (!fallsUp && !fallsDown) {
    return walk.Narrow(Bracket{*down, *centre, *up});
  }
  std::optional<double> above, below;
  if (fallsUp) {
    const std::optional<Bracket> bracket = walk.WalkDown(*centre, *up);
    above = bracket ? walk.Narrow(*bracket) : std::nullopt;
  }
  if (fallsDown) {
    const std::optional<Bracket> bracket = walk.WalkDown(*centre, *down);
    below = bracket ? walk.Narrow(*bracket) : std::nullopt;
  }
  if (fallsUp != fallsDown) {
    // Only one side fell: the other may still hold a nearer minimum past a rise.
    std::optional<double>& found = fallsUp ? above : below;
    std::optional<double>& other = fallsUp ? below : above;
    const double within = found ? std::abs(*found) : search.reach;
    other = walk.BeyondRise(*centre, fallsUp ? *down : *up, within);
  }
  if (above && below) {
    return std::abs(*above) <= std::abs(*below) ? above : below;
  }
  return above ? above : below;
}

}  // namespace sorvel::acoustics
