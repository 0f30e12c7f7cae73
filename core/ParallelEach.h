// The one way the core works items side by side: the diagnosis searches its holes' diameter
// ranges so (DiameterRanges.h), and the diameter search each hole's places by drill
// (acoustics/DiameterChoice.h). Each item reads what it is given and writes only its own
// result, so what comes out is the same on any number of threads.
#pragma once

#include <cstddef>
#include <functional>

namespace sorvel {

// Runs `each(i)` once for every i in [0, count), the items taken in turn by up to one thread
// per core, this thread among them: no thread beside it for a single item (or none), and no
// more threads than items. A system out of threads gets the work on fewer of them, down to
// this one alone. Returns when every item is done.
void ParallelEach(std::size_t count, const std::function<void(std::size_t)>& each);

}  // namespace sorvel
