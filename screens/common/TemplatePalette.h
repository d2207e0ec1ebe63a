#pragma once
// The colours the screens' templates share: the reward yellow of the word tables' markup, the pale text
// on navy panels and the ink on cream panels.
#include "engine/ui/UIMath.h"

namespace Game::Screens::Palette {

inline const Engine::UI::Color kYellow{1.f, 0.9215686f, 0.0156863f, 1.f};
inline const Engine::UI::Color kPale{0.85f, 0.9f, 1.f, 1.f};
inline const Engine::UI::Color kInk{0.2f, 0.25f, 0.35f, 1.f};

}  // namespace Game::Screens::Palette
