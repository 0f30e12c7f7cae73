// The tube's measures take their distances as the results sheet does: a layout whose span
// would overflow a double stops with the calculation's fault, as the sheet and its copied
// table stop, and never hands a drawing or a template an infinite distance.

#include "sheets/drawing/TubeMeasures.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/FloatFaults.h"
#include "sheets/pages/ResultsTable.h"
#include "testing/WorkedDesign.h"

namespace sorvel {
namespace {

constexpr double kHuge = std::numeric_limits<double>::max();

struct WildPlace {
  const char* what;
  int index;  // into the layout's positions
  double position;
};

// Each place alone is a finite double; its distance to the cut end (or the blowing hole's to
// it) is not.
const WildPlace kWildPlaces[] = {
    {"the blowing hole far above the top, the cut far below", kBlowingHolePosition, -kHuge},
    {"a tone hole far above the top", ToneHolePosition(3), -kHuge},
};

TEST(TubeMeasures, ASpanPastADoubleStopsWithTheSheetsFault) {
  const DesignState design = testing::WorkedDesign();
  for (const WildPlace& place : kWildPlaces) {
    SCOPED_TRACE(place.what);
    HoleLayout layout = testing::WorkedLayout();
    layout.Position[kOpenEndPosition] = kHuge;
    layout.Position[static_cast<std::size_t>(place.index)] = place.position;
    EXPECT_THROW(MeasureTube(design, layout), EOverflow);
    EXPECT_THROW(ResultsTable(SolvedDesign{design, layout}, Language::kRussian), EOverflow)
        << "the sheet's own stop";
  }
}

}  // namespace
}  // namespace sorvel
