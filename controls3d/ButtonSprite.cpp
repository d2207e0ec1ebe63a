/*
 * Shows a button's state by swapping the main texture of one renderer.
 */
#include "controls3d/ButtonSprite.h"

namespace Game {

void ButtonSprite::SetState(bool on) {
    if (spriteRenderer) spriteRenderer->material().mainTexture = on ? spriteDown : spriteUp;
}

}  // namespace Game
