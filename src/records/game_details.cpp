#include "records/game_details.h"

namespace ostrel {

OSTREL_RECORD_TABLE(GameDetails)

}  // namespace ostrel
