#pragma once

namespace TheGame {
class Placeable;
}

namespace Content {

/// Makes the "Fire Spot" template: a placeable with a fire of three levels (weakest first), each
/// level a child with its hit box on the fire layer, its flames and its health. The template is
/// wired as the fire expects: activation lights the current level and starts growth, growth runs
/// `LevelUp`, each level's death runs `LevelDown`, the weakest level's death puts the placeable out
/// (stopping growth and turning the levels off), and deactivation stops growth.
TheGame::Placeable& CreateFireSpotTemplate();

}  // namespace Content
