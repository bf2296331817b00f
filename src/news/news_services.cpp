// Hands the news services to the lower layers' hooks.
#include "news/news_services.h"

#include "news/great_game_posts.h"
#include "players/services.h"

namespace ostrel {

void installNewsServices() { installGreatGamePostWriter(&writeGreatGamePost); }

}  // namespace ostrel
