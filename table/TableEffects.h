#pragma once
// The table's three effects as object templates for the effect pools, registered under the effect
// paths of CueControllerData and sized from the table description:
//   dbBallEff     a gold crown with a warm halo round a ball that would score in sequence;
//   targetBallEff a turning white reticle with a cool halo round a legal target ball;
//   dbHoleEff     a pulsing gold glow with a turning ring of dashes round the double-score pocket.
// Each is flat and seen from the table camera above; the ball or the pocket mouth in its middle stays
// clear. No instance carries a collider, so the aim casts never meet one. Main thread.
#include "table/TableDescription.h"

namespace Game {

class TableEffects {
public:
    /// Registers (or replaces) the three templates for tables of this description.
    static void Register(const TableDescription& description);
};

}  // namespace Game
