#pragma once
// The table in the game scene, as the launcher wires it until the match flow and the play screen
// exist: the table is built as the scene loads, a starter listener starts it for the current mode, and
// the keyboard stands in for the power arm (Up and Down set the power in tenths, Space strikes).
namespace App {

/// Fills the scene hooks that build and start the table (a hook already filled is kept).
void RegisterTablePlay();

}  // namespace App
