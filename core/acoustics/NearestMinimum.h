// The local minimum of a curve nearest a point: how a note is picked out of the impedance.
//
// The curve is walked in steps from the point until it rises again on both sides of a low
// point, and that low point is then narrowed with Brent's method (R. P. Brent, 1973,
// "Algorithms for Minimization without Derivatives", ch. 5). Every walk and every narrowing
// has a bounded number of steps, and a value that is not finite ends the search: it returns
// nothing rather than a wrong note.
#pragma once

#include <functional>
#include <optional>

namespace sorvel::acoustics {

struct MinimumSearch {
  double step = 10.0;       // first step of the walk
  double reach = 1200.0;    // no minimum farther than this from the start counts
  double tolerance = 1e-4;  // the minimum's place is known to this
};

// The place x of the local minimum of `curve` nearest x = 0 within the reach, or nothing.
std::optional<double> NearestMinimum(const std::function<double(double)>& curve,
                                     const MinimumSearch& search = {});

}  // namespace sorvel::acoustics
