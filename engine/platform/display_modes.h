#pragma once

#include <vector>

#include "engine/platform/resolution.h"

namespace Engine {

/// The modes worth offering: positive sizes only, each size and rate once, smallest first.
std::vector<Resolution> DistinctResolutions(std::vector<Resolution> modes);

/// Tells the platform the modes of the display and its current mode, as SDL's video reports them
/// (video must be running). What the display cannot report keeps the platform's defaults.
void ReportDisplayModes(int displayIndex = 0);

}  // namespace Engine
