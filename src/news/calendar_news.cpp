/*
 * Builds a news record by copying the live calendar into it, so its dates stay put when the game
 * state later moves on.
 */
#include "news/calendar_news.h"

#include "records/game_state.h"

namespace ostrel {

MailSocial calendarNews(std::string type, std::string detail) {
    const GameState& state = gameState();
    MailSocial news;
    news.type = std::move(type);
    news.detail = std::move(detail);
    news.season = state.curSeason;
    news.week = state.curWeek;
    news.preSeasonWeek = state.curPreSeasonWeek;
    return news;
}

}  // namespace ostrel
