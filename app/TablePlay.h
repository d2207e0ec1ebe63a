#pragma once
// The table in the game scene: the table is built as the scene loads, the match listener of the mode
// runs the game, leaving goes back to the lobby, and on a desktop the keyboard stands in for the power
// arm (Up and Down set the power in tenths, Space strikes).
namespace App {

/// Fills the scene and match hooks that build, run and leave the table (a hook already filled is kept).
void RegisterTablePlay();

}  // namespace App
