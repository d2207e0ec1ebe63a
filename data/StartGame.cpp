/*
 * Calls GameMgr's StartGame on Start, or does nothing without an instance.
 */
#include "data/StartGame.h"

#include "data/GameMgr.h"

void StartGame::Start() {
    if (Game::GameMgr* game = Game::GameMgr::Instance()) game->StartGame();
}
