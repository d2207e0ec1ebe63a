#pragma once
// Raising the facade's events from the table's controllers: an event is raised only when the facade
// exists and the event has subscribers. Main thread.
#include <memory>
#include <utility>

#include "table/GameResponse.h"
#include "table/TableEventRecords.h"

namespace Game {

template <class EventT, class... Args>
void FireFacadeEvent(EventT GameResponse::*event, Args&&... args) {
    GameResponse* facade = GameResponse::InstanceIfAlive();
    if (facade && (facade->*event).HasSubscribers()) (facade->*event).Invoke(std::forward<Args>(args)...);
}

}  // namespace Game
