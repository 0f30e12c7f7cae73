// The physics the open design is heard with (core/acoustics/ModelChoices.h), one value for
// every page and window that asks the model: the tuning check and its refinement, the diameter
// search and the fitting bench. A tube fitted with other physics than those its design was
// refined with would advise holes for a flute the maker never designed; asking here, not each
// at its own default, keeps them one model.
#pragma once

#include "core/acoustics/ModelChoices.h"

namespace sorvel {

inline constexpr acoustics::ModelChoices kDesignModelChoices{};

}  // namespace sorvel
