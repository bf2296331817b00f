// The one write that stores a finished game: every player's game, season and career lines,
// fantasy points and morale, new injuries with their mails and posts, the staff's and clubs'
// results, the playoff status, the box score, the GM's season and the play-by-play.
#include <algorithm>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

#include "core/random.h"
#include "core/uuid.h"
#include "news/injury_posts.h"
#include "news/post_author.h"
#include "players/statistics.h"
#include "records/game_state.h"
#include "records/gm.h"
#include "records/news.h"
#include "sim/engine_services.h"
#include "sim/game_engine.h"
#include "store/projected_reads.h"
#include "store/store.h"
#include "tables/positions.h"

namespace ostrel {

namespace {

// Club statistics stored into the game: [away field, home field].
struct BoxField {
    // One key serves both clubs: storeGame reads it for side 0 into the away field and for side 1
    // into the home field. The field pairs must keep that order, or the clubs' figures swap.
    TeamStat key;
    Int GameNew::*away;
    Int GameNew::*home;
};
// clang-format off
const BoxField boxFields[] = {
    {TeamStat::PassAtts,        &GameNew::aPassAtts,           &GameNew::hPassAtts},
    {TeamStat::RushAtts,        &GameNew::aRushAtts,           &GameNew::hRushAtts},
    {TeamStat::PassYards,       &GameNew::aPassYards,          &GameNew::hPassYards},
    {TeamStat::RushYards,       &GameNew::aRushYards,          &GameNew::hRushYards},
    {TeamStat::TimePoss,        &GameNew::aTimePoss,           &GameNew::hTimePoss},
    {TeamStat::OffPenaltyYards, &GameNew::aPenYdsOff,          &GameNew::hPenYdsOff},
    {TeamStat::OffPenaltyCount, &GameNew::aPenCountOff,        &GameNew::hPenCountOff},
    {TeamStat::DefPenaltyYards, &GameNew::aPenYdsDef,          &GameNew::hPenYdsDef},
    {TeamStat::DefPenaltyCount, &GameNew::aPenCountDef,        &GameNew::hPenCountDef},
    {TeamStat::PassTDs,         &GameNew::aPassTD,             &GameNew::hPassTD},
    {TeamStat::RushTDs,         &GameNew::aRushTD,             &GameNew::hRushTD},
    {TeamStat::IntsThrown,      &GameNew::aIntThrown,          &GameNew::hIntThrown},
    {TeamStat::SacksAgainst,    &GameNew::aSackAgainst,        &GameNew::hSackAgainst},
    {TeamStat::FumbleLost,      &GameNew::aFumbleLost,         &GameNew::hFumbleLost},
    {TeamStat::TFLAgainst,      &GameNew::aTFLAgainst,         &GameNew::hTFLAgainst},
    {TeamStat::DefTDs,          &GameNew::aDefTD,              &GameNew::hDefTD},
    {TeamStat::FGAtts,          &GameNew::aFGAtt,              &GameNew::hFGAtt},
    {TeamStat::FGMade,          &GameNew::aFGMade,             &GameNew::hFGMade},
    {TeamStat::FGLong,          &GameNew::aFGLong,             &GameNew::hFGLong},
    {TeamStat::PATAtts,         &GameNew::aPATAtt,             &GameNew::hPATAtt},
    {TeamStat::PATMade,         &GameNew::aPATMade,            &GameNew::hPATMade},
    {TeamStat::PuntAtts,        &GameNew::aPuntAtt,            &GameNew::hPuntAtt},
    {TeamStat::PuntYardsKick,   &GameNew::aPuntYardsKick,      &GameNew::hPuntYardsKick},
    {TeamStat::PuntYardsReturn, &GameNew::aPuntYardsReturn,    &GameNew::hPuntYardsReturn},
    {TeamStat::KickAtts,        &GameNew::aKickoffAtt,         &GameNew::hKickoffAtt},
    {TeamStat::KickYardsKick,   &GameNew::aKickoffYardsKick,   &GameNew::hKickoffYardsKick},
    {TeamStat::KickYardsReturn, &GameNew::aKickoffYardsReturn, &GameNew::hKickoffYardsReturn},
    {TeamStat::PuntKickTD,      &GameNew::aReturnTDKick,       &GameNew::hReturnTDKick},
    {TeamStat::ThirdDownAtts,   &GameNew::aThirdDownAtt,       &GameNew::hThirdDownAtt},
    {TeamStat::ThirdDownComp,   &GameNew::aThirdDownComp,      &GameNew::hThirdDownComp},
};
// clang-format on
static_assert(std::size(boxFields) == teamStatCount - 1);  // "DefSafety" is stored nowhere

// A club's season total: a statistic of its own side or the other's, or the sum of two of one side.
enum class Whose { own, opp };
// One row of the table that storeSeasonTotals walks for each club. The row is written from the
// club's point of view, so the same table serves the away and the home record.
struct SeasonTotal {
    Int SeasonRecord::*field;
    // Relative to the club whose record is updated: for the home club (side 1), own reads side 1
    // and opp reads side 0.
    Whose whose;
    TeamStat first;
    // Read from the same side as first. Left out, it adds 0; with 90 rushing and 210 passing
    // yards, totalYardsFor grows by 300.
    std::optional<TeamStat> plus = std::nullopt;
};
// clang-format off
const SeasonTotal seasonTotals[] = {
    {&SeasonRecord::passYardsFor,       Whose::own, TeamStat::PassYards},
    {&SeasonRecord::passYardsAgainst,   Whose::opp, TeamStat::PassYards},
    {&SeasonRecord::rushYardsFor,       Whose::own, TeamStat::RushYards},
    {&SeasonRecord::rushYardsAgainst,   Whose::opp, TeamStat::RushYards},
    {&SeasonRecord::totalYardsFor,      Whose::own, TeamStat::RushYards, TeamStat::PassYards},
    {&SeasonRecord::totalYardsAgainst,  Whose::opp, TeamStat::RushYards, TeamStat::PassYards},
    {&SeasonRecord::timeOfPoss,         Whose::own, TeamStat::TimePoss},
    {&SeasonRecord::turnoverOff,        Whose::own, TeamStat::IntsThrown, TeamStat::FumbleLost},
    {&SeasonRecord::turnoverDef,        Whose::opp, TeamStat::IntsThrown, TeamStat::FumbleLost},
    {&SeasonRecord::penYdsOff,          Whose::own, TeamStat::OffPenaltyYards},
    {&SeasonRecord::penYdsDef,          Whose::own, TeamStat::DefPenaltyYards},
    {&SeasonRecord::passPlaysOff,       Whose::own, TeamStat::PassAtts},
    {&SeasonRecord::passPlaysDef,       Whose::opp, TeamStat::PassAtts},
    {&SeasonRecord::rushPlaysOff,       Whose::own, TeamStat::RushAtts},
    {&SeasonRecord::rushPlaysDef,       Whose::opp, TeamStat::RushAtts},
    {&SeasonRecord::passTDOff,          Whose::own, TeamStat::PassTDs},
    {&SeasonRecord::passTDDef,          Whose::opp, TeamStat::PassTDs},
    {&SeasonRecord::passIntOff,         Whose::own, TeamStat::IntsThrown},
    {&SeasonRecord::passIntDef,         Whose::opp, TeamStat::IntsThrown},
    {&SeasonRecord::passSackOff,        Whose::own, TeamStat::SacksAgainst},
    {&SeasonRecord::passSackDef,        Whose::opp, TeamStat::SacksAgainst},
    {&SeasonRecord::rushTDOff,          Whose::own, TeamStat::RushTDs},
    {&SeasonRecord::rushTDDef,          Whose::opp, TeamStat::RushTDs},
    {&SeasonRecord::rushFumOff,         Whose::own, TeamStat::FumbleLost},
    {&SeasonRecord::rushFumDef,         Whose::opp, TeamStat::FumbleLost},
    {&SeasonRecord::rushTFLOff,         Whose::own, TeamStat::TFLAgainst},
    {&SeasonRecord::rushTFLDef,         Whose::opp, TeamStat::TFLAgainst},
    {&SeasonRecord::defTDFor,           Whose::own, TeamStat::DefTDs},
    {&SeasonRecord::defTDAgainst,       Whose::opp, TeamStat::DefTDs},
    {&SeasonRecord::fgAtt,              Whose::own, TeamStat::FGAtts},
    {&SeasonRecord::fgMade,             Whose::own, TeamStat::FGMade},
    {&SeasonRecord::patAtt,             Whose::own, TeamStat::PATAtts},
    {&SeasonRecord::patMade,            Whose::own, TeamStat::PATMade},
    {&SeasonRecord::puntMade,           Whose::own, TeamStat::PuntAtts},
    {&SeasonRecord::puntReceived,       Whose::opp, TeamStat::PuntAtts},
    {&SeasonRecord::puntYardsKick,      Whose::own, TeamStat::PuntYardsKick},
    {&SeasonRecord::puntYardsReturn,    Whose::own, TeamStat::PuntYardsReturn},
    {&SeasonRecord::kickoffMade,        Whose::own, TeamStat::KickAtts},
    {&SeasonRecord::kickoffReceived,    Whose::opp, TeamStat::KickAtts},
    {&SeasonRecord::kickoffYardsKick,   Whose::own, TeamStat::KickYardsKick},
    {&SeasonRecord::kickoffYardsReturn, Whose::own, TeamStat::KickYardsReturn},
    {&SeasonRecord::returnTDKick,       Whose::opp, TeamStat::PuntKickTD},
    {&SeasonRecord::returnTDReturn,     Whose::own, TeamStat::PuntKickTD},
};
// clang-format on

constexpr std::string_view seriousInjuries[] = {"Torn ACL", "Broken Leg", "Lisfranc"};
// An injury at these positions always has the club's roster validated again.
constexpr std::string_view rosterCriticalPositions[] = {"QB", "K", "P"};
// The player's name follows directly in the post, so a new entry must end where a name can stand.
constexpr std::string_view retirementPrefixes[] = {
    "Early Retirement? Another serious injury for ", "BREAKING: Is this the end of the line for ",
    "Retirement looms as the injury curse continues - "};
constexpr std::string_view retirementHashtags[] = {"#retirement", "#tooSoon", "#sad", "#allOver"};
// Used through moraleAfter for players and staff alike, so a change here moves both.
constexpr Int moraleStep = 15;
// Applies only to the season sum on the player record. The stored game row keeps the plain points:
// a quarterback's 20.0 stays 20.0 there and adds 25.0 to sznFantasyPoints.
constexpr double quarterbackFantasyBonus = 1.25;

// Taking the array by reference lets N be deduced from the list. The comparison is exact, so the
// lists must spell a value just as the injury or the position does.
template <std::size_t N>
bool isIn(const std::string_view (&list)[N], std::string_view value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}
// The draw indexes the list directly, so it has to lie in 0 to N - 1. A list may grow without a
// change here.
template <std::size_t N>
std::string pick(const std::string_view (&list)[N]) {
    return std::string(list[static_cast<std::size_t>(randomBelow(static_cast<Int>(N)))]);
}

// +15 for a win up to 99, -15 for a loss down to 1.
Int moraleAfter(Int morale, int result) {
    // The limits cut the step short: 90 becomes 99 after a win, and a loss after that gives 84,
    // not 90 again.
    if (result > 0) return std::min<Int>(morale + moraleStep, 99);
    if (result < 0) return std::max<Int>(morale - moraleStep, 1);
    return morale;
}

// Turns the engine's working line into the row that is kept. Fantasy points are not set here;
// storePlayerLine works them out from the finished row before adding it.
GameStat gameRowOf(const GameStatTemp& line) {
    GameStat row;
    row.gameIden = line.gameIden;
    row.playerIden = line.playerIden;
    row.playerPos = line.playerPos;
    row.season = line.season;
    row.week = line.week;
    row.gamesPlayed = line.gamesPlayed;
    row.team = line.team;
    row.oppo = line.oppo;
// The list macro expands to one assignment for each counter, so a counter added to the list is
// copied without a change here, provided both row types have a member of that name.
#define OSTREL_COPY_COUNTER(name, ...) row.name = line.name;
    OSTREL_BOX_SCORE_COUNTERS(OSTREL_COPY_COUNTER)
#undef OSTREL_COPY_COUNTER
    row.complete = true;
    return row;
}

// A first totals row: a copy of the game row for the season (or, with season 0, the career).
GameStat firstTotalsRow(const GameStat& game, Int season) {
    // The copy brings the game's counters along, so the first game is already counted and must not
    // be added to the new row again.
    GameStat totals = game;
    // The copy also carries the game row's iden; the totals row is a row of its own and needs a
    // different one.
    totals.iden = newUuid();
    // Week 0 marks a totals row: lookUpTotals selects by it, and a row with any other week would
    // never be found again.
    totals.week = 0;
    // Season 0 marks the career row, any other value the totals of that season. lookUpTotals sorts
    // the rows by this.
    totals.season = season;
    totals.gameIden.clear();
    totals.oppo.clear();
    totals.gamesPlayed = 1;
    return totals;
}

}  // namespace

// The write of one finished game, with what it reads before it starts.
class GameSave {
  public:
    // Holds references only, so the engine, the transaction and the totals cache must outlive the
    // object. saveFinishedGame builds it inside one store write and drops it there.
    GameSave(GameEngine& engine, WriteTx& tx, TotalsRows& totalsRows)
        : e_(engine), tx_(tx), state_(gameState()), totalsRows_(totalsRows) {}
    void run();

  private:
    // The last regular week is curSeasonLength itself: with a length of 17, week 17 is regular and
    // week 18 is the first playoff round.
    bool regularWeek(Int week) const { return week < state_.curSeasonLength + 1; }
    // +1 when the side won, -1 when it lost, 0 for a level game.
    int resultOf(Int side) const {
        // Side 0 is the away club and side 1 the home club, as in gameTeamNames, so 1 - side is
        // the opponent.
        const Int own = e_.gameScore[static_cast<std::size_t>(side)];
        const Int opp = e_.gameScore[static_cast<std::size_t>(1 - side)];
        return own > opp ? 1 : own < opp ? -1 : 0;
    }
    // A club that did not play in this game gets 0, the same as a level game, so moraleAfter
    // leaves its player's morale alone.
    int resultOfClub(const std::string& club) const {
        if (club == e_.gameTeamNames[0]) return resultOf(0);
        if (club == e_.gameTeamNames[1]) return resultOf(1);
        return 0;
    }
    void storePlayerLine(const GameStatTemp& line);
    void storeInjury(const GameStatTemp& line, PlayerNew& player);
    // A mail or post about the line's injury, written now.
    MailSocial injuryNews(std::string type, const GameStatTemp& line) const;
    void addMail(const GameStatTemp& line, std::string subject, std::string body);
    void addPost(const GameStatTemp& line, std::string body, std::string hashtag);
    void storeStaffResults();
    void storeClubResults(SeasonRecord* away, SeasonRecord* home);
    void storeGame(GameNew& game, const std::string& gmClub);
    void storeSeasonTotals(SeasonRecord& record, Int own);
    void storeGmSeason(const std::string& gmClub);

    // The totals rows of the lines' players, looked up in a few queries.
    void loadLinePlayers();
    void lookUpTotals(const std::vector<std::string>& players);

    GameEngine& e_;
    WriteTx& tx_;
    const GameState& state_;
    // Belongs to the engine and outlives this save. It keeps idens and not row pointers, so that
    // the next game can still use what this one found.
    TotalsRows& totalsRows_;
    // Set by run before any line is stored, because the injury steps compare clubs with it. It
    // stays empty when there is no GM record.
    std::string userClub_;
    // What this write knows of one player's totals rows. The pointers come from this transaction
    // and are not kept beyond it.
    struct LinePlayer {
        // Tells a player without rows from one not asked for yet: null pointers with lookedUp set
        // mean a first totals row has to be made.
        bool lookedUp = false;
        GameStat* seasonTotals = nullptr;
        GameStat* careerTotals = nullptr;
    };
    std::unordered_map<std::string, LinePlayer> linePlayers_;
};

// Players whose totals rows no earlier game found, looked up together.
void GameSave::loadLinePlayers() {
    // Collects the players first so that one query serves them all, instead of one for each line.
    std::vector<std::string> unknown;
    for (const GameStatTemp& line : e_.gameLines) {
        // find and not operator[], so that asking creates no empty entry in the engine's cache.
        auto cached = totalsRows_.find(line.playerIden);
        const bool known = cached != totalsRows_.end() && !cached->second.career.empty() &&
                           (!regularWeek(line.week) || !cached->second.season.empty());
        // The career iden is needed in every week, the season iden only in a regular one. In a
        // playoff week a player with just a career iden therefore counts as known.
        if (!known) unknown.push_back(line.playerIden);
    }
    lookUpTotals(unknown);
}

// Queries select by the owner's iden alone and filter the rest here: an owner has few rows,
// while a season holds every row of the league.
void GameSave::lookUpTotals(const std::vector<std::string>& players) {
    // With no players there is nothing to select, and the query is spared.
    if (players.empty()) return;
    // Marked before the query, so that a player for whom it returns nothing also counts as looked
    // up.
    for (const std::string& iden : players) linePlayers_[iden].lookedUp = true;
    for (GameStat* totals : tx_.query<GameStat>(field(&GameStat::playerIden).in(players) &&
                                                field(&GameStat::week) == 0)) {
        LinePlayer& entry = linePlayers_[totals->playerIden];
        // A reference to the pointer, so the assignment below fills the entry itself.
        GameStat*& slot = totals->season == 0 ? entry.careerTotals : entry.seasonTotals;
        // The first matching row wins. Totals of past seasons come back from the query too and are
        // dropped here: in season 5, a row of season 4 fills no slot.
        if (!slot && (totals->season == 0 || totals->season == state_.curSeason)) slot = totals;
    }
}

// Stores the whole game in a fixed order. The complete flag is tested first and set last, and
// userClub_ and the totals rows are loaded before the lines that use them.
void GameSave::run() {
    GameNew* game = tx_.find<GameNew>(state_.currentGameIden);
    OSTREL_CHECK(game, "no game " + state_.currentGameIden + " to save");
    // A stored game is never counted twice.
    if (game->complete) return;
    auto gm = tx_.first<GenMan>();
    userClub_ = gm ? gm->team : std::string();
    // Gives null when the club has no record for the season; the steps below then skip that club
    // and still store the rest.
    auto seasonRecordOf = [&](const std::string& club) {
        return tx_.first<SeasonRecord>(field(&SeasonRecord::teamName) == club &&
                                       field(&SeasonRecord::season) == state_.curSeason);
    };
    SeasonRecord* away = seasonRecordOf(e_.gameTeamNames[0]);
    SeasonRecord* home = seasonRecordOf(e_.gameTeamNames[1]);

    // Must come before the loop: without it each player not yet cached would cost a query of his
    // own.
    loadLinePlayers();
    for (const GameStatTemp& line : e_.gameLines) storePlayerLine(line);
    storeStaffResults();
    storeClubResults(away, home);
    storeGame(*game, userClub_);
    // Playoff games leave the clubs' season totals as they are, though storeClubResults and
    // storeGmSeason still count them.
    if (regularWeek(state_.curWeek)) {
        if (away) storeSeasonTotals(*away, 0);
        if (home) storeSeasonTotals(*home, 1);
    }
    storeGmSeason(userClub_);
    // The engine's rows are cleared once handed over, or the next save from the same engine would
    // add them a second time.
    tx_.addAll(e_.gameLogRows);
    e_.gameLogRows.clear();
    // Set after all other steps; a later run for this game then returns at the check near the top.
    tx_.update(*game, [](GameNew& g) { g.complete = true; });
}

// Stores one line in steps that build on each other: the game row with its points, then the
// player's record, then the season and career totals, and last an injury.
void GameSave::storePlayerLine(const GameStatTemp& line) {
    GameStat row = gameRowOf(line);
    // Worked out before the row is added, because the stored row, the player's season sum and the
    // totals all take the figure from here.
    row.fantasyPoints = computeFantasyPoints(tx_, row);
    // Taken from the line's own week, as in loadLinePlayers, so both agree on whether season
    // totals are needed.
    const bool regular = regularWeek(row.week);
    // A player record is wide and a game changes two of its fields: only those are read.
    static const std::vector<const FieldInfo*> lineFields =
        projectedFields<PlayerNew>({"team", "position", "sznFantasyPoints", "morale"});
    // lineFields must name each field the lambda reads or writes; one used without being listed
    // would not have been read from the store. The result tells whether there was such a player
    // and guards the injury step below.
    const bool hasPlayer = tx_.patch<PlayerNew>(line.playerIden, lineFields, [&](PlayerNew& p) {
        if (regular)
            p.sznFantasyPoints +=
                row.fantasyPoints * (p.position == "QB" ? quarterbackFantasyBonus : 1.0);
        // Goes by the club on the player's record, not the one on the line. If that club is not in
        // this game, his morale stays as it is.
        p.morale = moraleAfter(p.morale, resultOfClub(p.team));
    });
    const GameStat& stored = tx_.add(row);
    // A totals row an earlier game found takes the game's figures without being read, while it
    // is still the player's totals of that season; otherwise the player's rows are looked up.
    TotalsIdens& known = totalsRows_[line.playerIden];
    // Stays valid through the steps below, since references to unordered_map elements survive
    // insertions. When lookUpTotals fills this player's entry, found sees the new pointers.
    LinePlayer& found = linePlayers_[line.playerIden];
    // Adds the game to one totals row, trying the cheapest way first: the iden a former game left,
    // then a row found in the store, then a new row. The slot selects the season or career
    // pointer, and season 0 stands for the career.
    auto addToTotals = [&](std::string& knownIden, GameStat* LinePlayer::*slot, Int season) {
        // When the remembered row does not take the figures, the call gives false and the steps
        // below find or make the right row.
        if (!knownIden.empty() && addGameStatToStoredTotals(tx_, knownIden, season, stored)) return;
        // Reached for a player whom loadLinePlayers took as known and so left out of its query.
        if (!found.lookedUp) lookUpTotals({line.playerIden});
        // A reference, so that a newly made row is also kept in the player's entry.
        GameStat*& totals = found.*slot;
        if (totals)
            tx_.update(*totals, [&](GameStat& t) { addGameStatToSeason(t, stored); });
        else
            totals = &tx_.add(firstTotalsRow(stored, season == 0 ? 0 : stored.season));
        // Remembered for the next game only if the row is of the season asked for. Otherwise the
        // iden is emptied, which makes the next save look the player up again.
        knownIden = totals->season == season ? totals->iden : std::string();
    };
    // Playoff games add to the career totals alone; the season row holds regular weeks only.
    if (regular) addToTotals(known.season, &LinePlayer::seasonTotals, state_.curSeason);
    addToTotals(known.career, &LinePlayer::careerTotals, 0);
    // The dereference relies on hasPlayer: the patch above has just found this record.
    if (line.injuryNew && hasPlayer) storeInjury(line, *tx_.find<PlayerNew>(line.playerIden));
}

// Fills in what mails and posts share: the date of the game state and the player. Subject, body
// and sender or author are left to addMail and addPost.
MailSocial GameSave::injuryNews(std::string type, const GameStatTemp& line) const {
    MailSocial news;
    news.type = std::move(type);
    news.detail = "Injury";
    news.season = state_.curSeason;
    news.week = state_.curWeek;
    news.preSeasonWeek = state_.curPreSeasonWeek;
    news.playerIden = line.playerIden;
    return news;
}

void GameSave::addMail(const GameStatTemp& line, std::string subject, std::string body) {
    MailSocial mail = injuryNews("Mail", line);
    // The mail comes from the GM's own head physio. A club without one still gets the mail, with
    // the sender left at its default.
    if (StaffNew* physio = tx_.first<StaffNew>(field(&StaffNew::team) == userClub_ &&
                                               field(&StaffNew::role) == "Head Physio"))
        mail.senderIden = physio->iden;
    mail.subject = std::move(subject);
    mail.body = std::move(body);
    tx_.add(std::move(mail));
}

void GameSave::addPost(const GameStatTemp& line, std::string body, std::string hashtag) {
    MailSocial post = injuryNews("Social", line);
    post.body = std::move(body);
    post.hashtag = std::move(hashtag);
    // Assigned before the post is added, so that it is stored with its author.
    assignPostAuthor(post);
    tx_.add(std::move(post));
}

// Takes one of two ways. A player already playing hurt gets his latest injury lengthened and the
// method ends; any other gets a new injury, with its effects on retirement, proneness, news and
// injured reserve.
void GameSave::storeInjury(const GameStatTemp& line, PlayerNew& player) {
    const bool userClub = line.team == userClub_;
    const std::string who = line.playerPos + " " + line.playerName;
    if (player.playInjFlag) {
        // He played hurt and made it worse: more weeks on his latest injury, no new one.
        Injury* latest = nullptr;
        // The rows come ordered by week alone, across all seasons, so the loop passes over other
        // seasons until it meets the first row of the current one.
        for (Injury* injury : tx_.query<Injury>(field(&Injury::playerIden) == line.playerIden,
                                                {by(&Injury::week, false)}))
            if (injury->season == state_.curSeason) {
                latest = injury;
                break;
            }
        // Without an injury this season there is nothing to lengthen, so the player and the mails
        // stay untouched.
        if (!latest) return;
        // Drawn once and used for the injury, the player and the mail, so that all three agree:
        // with 3, a length of 4 becomes 7 and the mail says 3 more weeks.
        const Int extra = randomInRange(2, 4);
        tx_.update(*latest, [&](Injury& injury) { injury.length += extra; });
        tx_.update(player, [&](PlayerNew& p) { p.injuryLen += extra; });
        // The service may be unset, in which case this step is skipped.
        if (const auto& setPlayInjured = engineServices().setPlayInjured)
            setPlayInjured(tx_, player, false);
        if (userClub)
            addMail(line, line.playerName + " Reinjury",
                    who + " will be out for an additional " + std::to_string(extra) +
                        " weeks due to aggravating his existing injury.");
        // Leaves before the new injury, the posts and the injured reserve below, none of which
        // apply to a reinjury.
        return;
    }

    Injury injury;
    injury.playerIden = line.playerIden;
    injury.teamIden = line.team;
    injury.week = state_.curWeek;
    injury.season = state_.curSeason;
    injury.length = line.injuryLength;
    injury.type = line.injuryType;
    // The stored row, not the local one, is what the player's injury list takes below.
    const Injury& stored = tx_.add(injury);
    const bool serious = isIn(seriousInjuries, line.injuryType);
    tx_.update(player, [&](PlayerNew& p) {
        p.injury.append(stored);
        p.injuryLen = line.injuryLength;
        p.injuryFlag = true;
        if (serious) {
            // Raised before the test, so the third serious injury is the one that counts: 2
            // becomes 3, which is above 2.
            p.seriousInj += 1;
            // The age test starts one year before the position's retirement age: with 36, a player
            // of 35 qualifies (35 > 34) and one of 34 does not. It is reached only for a serious
            // injury.
            if (p.seriousInj > 2 || p.age > positionRetireAge[p.basePosition] - 2) {
                p.retiring = true;
                p.deferRetire = 1;
            }
        }
    });
    // The query covers every season's sheet, and only the first one of the current season is
    // changed.
    for (Skill* sheet : tx_.query<Skill>(field(&Skill::playerIden) == line.playerIden)) {
        if (sheet->season != state_.curSeason) continue;
        tx_.update(*sheet, [&](Skill& s) {
            // Proneness grows by the weeks lost and stops at 99: 40 with an 8-week injury gives
            // 48, 95 gives 99.
            s.injuryProne = std::min<Int>(s.injuryProne + line.injuryLength, 99);
        });
        break;
    }

    if (userClub)
        addMail(line, line.playerName + " Injury",
                who + " will be out for " + std::to_string(line.injuryLength) + " weeks due to a " +
                    line.injuryType + ".");
    const EngineServices& services = engineServices();
    // Reads the flags set in the update above, so this must stay after it. The retirement story
    // replaces the ordinary injury post; a player gets one or the other.
    if (player.retiring && player.deferRetire == 1) {
        // Only the GM's own club gets the mail; the post below goes out for any club.
        if (userClub)
            addMail(line, line.playerName + " Considering Retirement",
                    player.seriousInj > 2 ? who +
                                                " has suggested they may retire at the end of the "
                                                "season due to suffering another "
                                                "serious injury."
                                          : who +
                                                " has suggested they may retire at the end of the "
                                                "season after a serious injury "
                                                "towards the end of their career.");
        const std::string prefix = pick(retirementPrefixes);
        // Without the service the phrase is empty and the club's name is followed directly by the
        // position.
        const std::string rolePhrase =
            services.makeRosterRolePhrase ? services.makeRosterRolePhrase(player) : "";
        std::string body = prefix + " " + line.playerName + " suffers a " + line.injuryType +
                           ".  " + line.team + rolePhrase + " " + line.playerPos +
                           " is considering hanging up his cleats.";
        addPost(line, std::move(body), pick(retirementHashtags));
    } else if (player.curRatingOVR >= 86) {
        // Only players rated 86 or more get an ordinary injury post. The week name is empty when
        // the service is unset.
        const std::string back =
            services.makeWeekName ? services.makeWeekName(line.injuryLength) : "";
        PostText text =
            injuryPostText(line.playerName, line.playerPos, line.team, back, line.injuryType);
        addPost(line, std::move(text.text), std::move(text.hashtag));
    }

    // Computer clubs put their good players on injured reserve for long injuries.
    const Int threshold = std::min<Int>(state_.curSeasonLength + 5 - state_.curWeek, 7);
    // Fetched anew because state_ is const. The list may name a club twice, as when a quarterback
    // goes on reserve and his position also counts below, so its entries are not unique.
    std::vector<std::string>& toValidate = gameState().teamsToValidate;
    // The threshold is 7 weeks and shrinks near the season's end: with a length of 17, week 10
    // gives min(12, 7) = 7, week 17 gives 5 and week 20 gives 2.
    if (line.injuryLength >= threshold && !userClub && player.curRatingOVR >= 81) {
        tx_.update(player, [&](PlayerNew& p) {
            p.irFlag = true;
            p.irLen = line.injuryLength;
        });
        toValidate.push_back(player.team);
    }
    if (isIn(rosterCriticalPositions, player.position)) toValidate.push_back(player.team);
}

// Gathers the staff of both clubs first, so that one query brings all their season rows, then goes
// over the members to count the result and move their morale.
void GameSave::storeStaffResults() {
    const bool regular = regularWeek(state_.curWeek);
    std::array<std::vector<StaffNew*>, 2> staff;
    std::vector<std::string> idens;
    for (Int side = 0; side < 2; ++side) {
        staff[side] = tx_.query<StaffNew>(field(&StaffNew::team) == e_.gameTeamNames[side]);
        for (const StaffNew* member : staff[side]) idens.push_back(member->iden);
    }
    // Each member's first row of the season, in the store's order.
    std::unordered_map<std::string_view, StaffSeason*> seasons;
    // The map's keys are views into the rows' own staffIden, so the rows must stay alive and that
    // field unchanged while the map is used. try_emplace keeps the first row and ignores later
    // ones.
    for (StaffSeason* row : tx_.query<StaffSeason>(field(&StaffSeason::staffIden).in(idens)))
        if (row->season == state_.curSeason) seasons.try_emplace(row->staffIden, row);
    for (Int side = 0; side < 2; ++side) {
        const int result = resultOf(side);
        for (StaffNew* member : staff[side]) {
            auto found = seasons.find(member->iden);
            // A member without a row for this season has no result counted, but his morale still
            // moves below.
            StaffSeason* season = found == seasons.end() ? nullptr : found->second;
            if (season) {
                tx_.update(*season, [&](StaffSeason& s) {
                    if (result > 0)
                        (regular ? s.regWin : s.playoffWin) += 1;
                    else if (result < 0)
                        (regular ? s.regLoss : s.playoffLoss) += 1;
                    else
                        s.regTie += 1;
                });
            }
            tx_.update(*member, [&](StaffNew& m) { m.morale = moraleAfter(m.morale, result); });
        }
    }
}

void GameSave::storeClubResults(SeasonRecord* away, SeasonRecord* home) {
    const bool regular = regularWeek(state_.curWeek);
    // Index 0 is away and 1 is home, matching the sides resultOf expects.
    std::array<SeasonRecord*, 2> records{away, home};
    for (Int side = 0; side < 2; ++side) {
        SeasonRecord* record = records[static_cast<std::size_t>(side)];
        // One missing record does not keep the other club's result from being stored.
        if (!record) continue;
        const int result = resultOf(side);
        tx_.update(*record, [&](SeasonRecord& r) {
            if (result > 0) {
                (regular ? r.win : r.postWin) += 1;
                // A win ends a losing run at once: -3 becomes 1, while 2 becomes 3 and 0 becomes
                // 1.
                r.streak = r.streak < 0 ? 1 : r.streak + 1;
            } else if (result < 0) {
                (regular ? r.loss : r.postLoss) += 1;
                // The mirror of the win: 4 becomes -1, -2 becomes -3, and 0 becomes -1.
                r.streak = r.streak >= 1 ? -1 : r.streak - 1;
            } else {
                r.tie += 1;
                r.streak = 0;
            }
            if (!regular) {
                // The winner of round n holds n + 1; a level game goes to the home club.
                const Int round = state_.curWeek - state_.curSeasonLength;
                // Both records are decided by the away club's result. With a length of 17, week 19
                // is round 2: an away win gives away 3 and home 2, and any other result gives away
                // 2 and home 3.
                const bool awayWon = resultOf(0) > 0;
                r.playoffStatus = side == 0 ? round + (awayWon ? 1 : 0) : round + (awayWon ? 0 : 1);
            }
        });
    }
}

void GameSave::storeGame(GameNew& game, const std::string& gmClub) {
    tx_.update(game, [&](GameNew& g) {
        // Marks the game as the GM's own; in a game between two other clubs the field is left
        // alone.
        if (gmClub == e_.gameTeamNames[0] || gmClub == e_.gameTeamNames[1]) g.user = gmClub;
        // The periods are appended, so storing a game twice would double its box; the complete
        // check in run prevents that.
        for (const auto& period : e_.quarterScores) {
            g.awayBox.push_back(period[0]);
            g.homeBox.push_back(period[1]);
        }
        g.aPoints = e_.gameScore[0];
        g.hPoints = e_.gameScore[1];
        // The member pointers let one loop fill all the fields, so a new statistic needs only a
        // row in boxFields.
        for (const BoxField& box : boxFields) {
            g.*box.away = e_.teamStat(box.key, 0);
            g.*box.home = e_.teamStat(box.key, 1);
        }
        g.gameLog = e_.gameLogText;
    });
}

void GameSave::storeSeasonTotals(SeasonRecord& record, Int own) {
    const Int opp = 1 - own;
    tx_.update(record, [&](SeasonRecord& r) {
        r.pointsFor += e_.gameScore[static_cast<std::size_t>(own)];
        r.pointsAgainst += e_.gameScore[static_cast<std::size_t>(opp)];
        for (const SeasonTotal& total : seasonTotals) {
            // Turns the table's own or opp into a side of the engine, and both statistics of a row
            // are then read from it.
            const Int side = total.whose == Whose::own ? own : opp;
            r.*total.field +=
                e_.teamStat(total.first, side) + (total.plus ? e_.teamStat(*total.plus, side) : 0);
        }
        // A longest kick is a maximum and not a sum, so it cannot be a row of seasonTotals: 48
        // followed by a 44 stays 48.
        r.fgLong = std::max(r.fgLong, e_.teamStat(TeamStat::FGLong, own));
    });
}

// Works only when the GM's club played; -1 stands for a game between two other clubs, which leaves
// the GM's season unchanged.
void GameSave::storeGmSeason(const std::string& gmClub) {
    const Int own = gmClub == e_.gameTeamNames[0] ? 0 : gmClub == e_.gameTeamNames[1] ? 1 : -1;
    if (own < 0) return;
    GenManSeason* season =
        tx_.first<GenManSeason>(field(&GenManSeason::season) == state_.curSeason);
    if (!season) return;
    const Int opp = 1 - own;
    const bool regular = regularWeek(state_.curWeek);
    const int result = resultOf(own);
    // Unlike the club's season totals, the points, yards and possession here grow in playoff weeks
    // too; only the result goes to separate counters.
    tx_.update(*season, [&](GenManSeason& s) {
        auto stat = [&](TeamStat key, Int side) { return e_.teamStat(key, side); };
        s.pointsFor += e_.gameScore[static_cast<std::size_t>(own)];
        s.pointsAgainst += e_.gameScore[static_cast<std::size_t>(opp)];
        s.passYardsFor += stat(TeamStat::PassYards, own);
        s.passYardsAgainst += stat(TeamStat::PassYards, opp);
        s.rushYardsFor += stat(TeamStat::RushYards, own);
        s.rushYardsAgainst += stat(TeamStat::RushYards, opp);
        s.totalYardsFor += stat(TeamStat::RushYards, own) + stat(TeamStat::PassYards, own);
        s.totalYardsAgainst += stat(TeamStat::RushYards, opp) + stat(TeamStat::PassYards, opp);
        s.timeOfPoss += stat(TeamStat::TimePoss, own);
        if (regular)
            (result > 0 ? s.regWin : result < 0 ? s.regLoss : s.regTie) += 1;
        else
            (result > 0 ? s.playoffWin : s.playoffLoss) +=
                1;  // a level playoff game counts as lost
    });
}

void GameEngine::saveFinishedGame() {
    // The whole save is one write transaction. store() is asked for on the thread that runs this,
    // which matters when the SaveWorker calls it.
    store().write([&](WriteTx& tx) { GameSave(*this, tx, totalsRows_).run(); });
}

// The thread that stores finished games while the caller waits. It lives as long as its
// engine.
class SaveWorker {
  public:
    // The new thread enters serve at once and uses the mutex and the conditions, so these must
    // already exist: thread_ has to stay the last member.
    SaveWorker() : thread_([this] { serve(); }) {}
    ~SaveWorker() {
        {
            // The flag is set under the mutex, so it cannot slip in between the worker's test and
            // its going to sleep, where the wake-up would be lost.
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        // Waits for serve to return before the mutex and the conditions it uses are destroyed.
        thread_.join();
    }
    // Hands over one job and blocks until it is done. There is a single job slot, so it serves one
    // caller at a time.
    void runAndWait(std::function<void()> job) {
        std::unique_lock lock(mutex_);
        job_ = std::move(job);
        wake_.notify_all();
        // Waiting releases the mutex, which lets the worker take the job. The test on job_ guards
        // against waking without cause: the slot is empty only once the job has ended.
        done_.wait(lock, [&] { return !job_; });
    }

  private:
    void serve() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stopping_ || job_; });
            // An empty slot here means the wait ended because of stopping_. A job that is already
            // set is still run before the thread ends.
            if (!job_) return;
            // The job runs without the mutex, so a long save does not hold it. The caller stays
            // blocked all the same, as job_ is still set.
            lock.unlock();
            job_();
            lock.lock();
            // Cleared only after the job has returned and with the mutex held again, since this is
            // what releases runAndWait.
            job_ = nullptr;
            done_.notify_all();
        }
    }
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::function<void()> job_;
    bool stopping_ = false;
    std::thread thread_;
};

GameEngine::GameEngine() = default;
// Defined here and not in the class because destroying saveWorker_ needs the complete SaveWorker,
// which only this source file defines.
GameEngine::~GameEngine() = default;

void GameEngine::saveGameSync() {
    // The thread is started by the first save and kept for later ones, so an engine that never
    // saves this way has none.
    if (!saveWorker_) saveWorker_ = std::make_unique<SaveWorker>();
    // The caller waits, so its connection is free: the write goes through it rather than a
    // connection of the worker's own, whose page cache every other write would empty.
    Store& caller = store();
    // Capturing the local reference is sound because runAndWait does not return before the job has
    // ended.
    saveWorker_->runAndWait([this, &caller] {
        // Must be in place before saveFinishedGame asks for store(), and lasts until the job ends,
        // so the whole write goes through the caller's connection.
        Store::Borrow borrow(caller);
        saveFinishedGame();
    });
}

}  // namespace ostrel
