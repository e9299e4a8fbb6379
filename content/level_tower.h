#pragma once

namespace Content {

/// How wide the tower of the level about to be played is, in metres, from its first floor's place
/// points (12 when the level has no usable tower).
float CurrentTowerWidth();

/// How tall that tower is from the street to the top of its roof, in metres (20 without a tower).
float CurrentTowerHeight();

}  // namespace Content
