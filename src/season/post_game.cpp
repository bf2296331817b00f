#include "season/post_game.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "core/random.h"
#include "league/week_names.h"
#include "news/calendar_news.h"
#include "news/injury_posts.h"
#include "news/post_author.h"
#include "players/roster_upkeep.h"
#include "players/stat_totals.h"
#include "players/team_ratings.h"
#include "players/statistics.h"
#include "records/game_state.h"
#include "records/gm.h"
#include "records/news.h"
#include "records/staff.h"
#include "records/team.h"
#include "store/projected_reads.h"
#include "store/store.h"
#include "tables/positions.h"

namespace ostrel {

namespace {

// Club statistics stored into the game: [away field, home field].
struct BoxField {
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
struct SeasonTotal {
    Int SeasonRecord::*field;
    Whose whose;
    TeamStat first;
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
constexpr std::string_view retirementPrefixes[] = {
    "Early Retirement? Another serious injury for ", "BREAKING: Is this the end of the line for ",
    "Retirement looms as the injury curse continues - "};
constexpr std::string_view retirementHashtags[] = {"#retirement", "#tooSoon", "#sad", "#allOver"};
constexpr Int moraleStep = 15;
constexpr double quarterbackFantasyBonus = 1.25;

template <std::size_t N>
bool isIn(const std::string_view (&list)[N], std::string_view value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}
template <std::size_t N>
std::string pick(const std::string_view (&list)[N]) {
    return std::string(list[static_cast<std::size_t>(randomBelow(static_cast<Int>(N)))]);
}

// +15 for a win up to 99, -15 for a loss down to 1.
Int moraleAfter(Int morale, int result) {
    if (result > 0) return std::min<Int>(morale + moraleStep, 99);
    if (result < 0) return std::max<Int>(morale - moraleStep, 1);
    return morale;
}

// Each staff member's first row of a season, remembered from game to game. A row never
// changes owner or season, and a member's later rows come after his first, so a remembered
// row stays his first as long as it is there.
class StaffSeasonRows {
  public:
    // Adds one to the counter of each member's first row of the season; a member without one
    // has nothing added.
    void addOne(WriteTx& tx, Int season, const std::vector<std::string>& members,
                Int StaffSeason::*counter) {
        const std::vector<std::string> rows = firstRows(season, members);
        const Int added = addOneTo(tx, rows, counter);
        if (added == static_cast<Int>(rows.size())) return;
        // A remembered row has gone: the members it belonged to are looked up again.
        static const auto rowFields = projectedFields<StaffSeason>({"staffIden"});
        std::unordered_set<std::string> reached;
        selectProjected(field(&StaffSeason::iden).in(rows), rowFields, RowOrder::any,
                        [&](Statement& stmt) { reached.emplace(stmt.columnText(0)); });
        std::vector<std::string> missed;
        for (const std::string& member : members)
            if (!reached.contains(member)) {
                known_.erase(member);
                missed.push_back(member);
            }
        addOneTo(tx, firstRows(season, missed), counter);
    }

  private:
    // The rows are the season's already: a condition on the season too would have SQLite
    // read every row of the season through its index instead of the few by their idens.
    static Int addOneTo(WriteTx& tx, const std::vector<std::string>& rows, Int StaffSeason::*counter) {
        if (rows.empty()) return 0;
        return tx.addToEvery(field(&StaffSeason::iden).in(rows), counter, Int{1},
                             std::numeric_limits<Int>::max());
    }

    // The first rows of the season of the members that have one, reading only those of the
    // members no earlier game found.
    std::vector<std::string> firstRows(Int season, const std::vector<std::string>& members) {
        std::vector<std::string> rows, unknown;
        for (const std::string& member : members) {
            auto it = known_.find(member);
            if (it != known_.end() && it->second.season == season)
                rows.push_back(it->second.row);
            else
                unknown.push_back(member);
        }
        if (unknown.empty()) return rows;
        // By the members alone, each one's rows in the order they were made.
        static const auto rowFields = projectedFields<StaffSeason>({"iden", "staffIden", "season"});
        std::unordered_set<std::string> found;
        selectProjected(field(&StaffSeason::staffIden).in(unknown), rowFields, RowOrder::any,
                        [&](Statement& stmt) {
                            if (stmt.columnInt(2) != season) return;
                            std::string member(stmt.columnText(1));
                            if (!found.insert(member).second) return;
                            rows.emplace_back(stmt.columnText(0));
                            known_[std::move(member)] = {season, rows.back()};
                        });
        return rows;
    }

    struct Known {
        Int season = 0;
        std::string row;
    };
    std::unordered_map<std::string, Known> known_;
};

}  // namespace

// The write of one finished game, with what it reads before it starts.
class GameSave {
  public:
    GameSave(const GameResult& result, WriteTx& tx, TotalsKeeper& totals,
             StaffSeasonRows& staffSeasons, std::vector<GamePlayByPlay>& playByPlay)
        : r_(result),
          tx_(tx),
          state_(gameState()),
          totals_(totals),
          staffSeasons_(staffSeasons),
          playByPlay_(playByPlay) {}
    void run();

  private:
    bool regularWeek(Int week) const { return week < state_.curSeasonLength + 1; }
    // +1 when the side won, -1 when it lost, 0 for a level game.
    int resultOf(Int side) const {
        const Int own = r_.score[static_cast<std::size_t>(side)];
        const Int opp = r_.score[static_cast<std::size_t>(1 - side)];
        return own > opp ? 1 : own < opp ? -1 : 0;
    }
    int resultOfClub(const std::string& club) const {
        if (club == r_.setup.clubs[0]) return resultOf(0);
        if (club == r_.setup.clubs[1]) return resultOf(1);
        return 0;
    }
    // The line's statistics row, not yet stored, with what the game changes of its player.
    GameStat storePlayerLine(const GameStatTemp& line);
    // The player's season fantasy points and morale after the game; false when the store has
    // no such player.
    bool storePlayerForm(const GameStatTemp& line, const GameStat& row);
    void storeInjury(const GameStatTemp& line, PlayerNew& player);
    // A mail or post about the line's injury, written now.
    MailSocial injuryNews(std::string type, const GameStatTemp& line) const;
    void addMail(const GameStatTemp& line, std::string subject, std::string body);
    void addPost(const GameStatTemp& line, std::string body, std::string hashtag);
    void storeStaffResults();
    void storeStaffMorale(const std::string& club, int result);
    // The clubs' results and, in the regular season, their season totals.
    void storeClubResults(SeasonRecord* away, SeasonRecord* home);
    void storeGame(GameNew& game, const std::string& gmClub);
    void addSeasonTotals(SeasonRecord& r, Int own) const;
    void storeGmSeason(const std::string& gmClub);

    const GameResult& r_;
    WriteTx& tx_;
    const GameState& state_;
    TotalsKeeper& totals_;
    StaffSeasonRows& staffSeasons_;
    std::vector<GamePlayByPlay>& playByPlay_;
    std::string userClub_;
};

void GameSave::run() {
    GameNew* game = tx_.find<GameNew>(r_.setup.gameIden);
    OSTREL_CHECK(game, "no game " + r_.setup.gameIden + " to save");
    // A stored game is never counted twice.
    if (game->complete) return;
    // The clubs rated afresh after an injury keep their new ratings.
    for (std::size_t side = 0; side < 2; ++side)
        if (const std::optional<TeamRating>& rating = r_.rerated[side])
            storeTeamRating(tx_, r_.setup.clubs[side], *rating);
    const std::size_t listedBefore = gameState().teamsToValidate.size();
    auto gm = tx_.first<GenMan>();
    userClub_ = gm ? gm->team : std::string();
    auto seasonRecordOf = [&](const std::string& club) {
        return tx_.first<SeasonRecord>(field(&SeasonRecord::teamName) == club &&
                                       field(&SeasonRecord::season) == state_.curSeason);
    };
    SeasonRecord* away = seasonRecordOf(r_.setup.clubs[0]);
    SeasonRecord* home = seasonRecordOf(r_.setup.clubs[1]);

    std::vector<TotalsKeeper::Player> players;
    players.reserve(r_.lines.size());
    for (const GameStatTemp& line : r_.lines)
        players.push_back({line.playerIden, regularWeek(line.week)});
    totals_.startGame(tx_, state_.curSeason, players);
    std::vector<GameStat> rows;
    rows.reserve(r_.lines.size());
    for (const GameStatTemp& line : r_.lines) rows.push_back(storePlayerLine(line));
    // The game's lines go in together, then into their players' totals.
    tx_.addAll(rows);
    for (const GameStat& row : rows) totals_.addGame(tx_, row, regularWeek(row.week));
    storeStaffResults();
    storeClubResults(away, home);
    storeGame(*game, userClub_);
    storeGmSeason(userClub_);
    // Packed into the record the last game used: thousands of texts reuse their memory.
    playByPlay_.resize(1);
    packPlayByPlayInto(playByPlay_.front(), r_.setup.gameIden, r_.logRows);
    tx_.addAll(playByPlay_);
    if (gameState().teamsToValidate.size() != listedBefore) storeTeamsToValidate(tx_);
}

GameStat GameSave::storePlayerLine(const GameStatTemp& line) {
    GameStat row = statLineOf(line);
    row.fantasyPoints = computeFantasyPoints(tx_, row);
    const bool hasPlayer = storePlayerForm(line, row);
    if (line.injuryNew && hasPlayer) storeInjury(line, *tx_.find<PlayerNew>(line.playerIden));
    return row;
}

bool GameSave::storePlayerForm(const GameStatTemp& line, const GameStat& row) {
    const bool regular = regularWeek(row.week);
    // A player record is wide and a game changes two of its fields. While he is as the game
    // found him (on the line's club, at its position) both change in one statement that reads
    // nothing; otherwise only the fields the change needs are read.
    static const auto& table = tableOf<PlayerNew>();
    static const FieldInfo* const points = &table.fieldOf(&PlayerNew::sznFantasyPoints);
    static const FieldInfo* const morale = &table.fieldOf(&PlayerNew::morale);
    static const std::string asFound =
        (field(&PlayerNew::team) == std::string() && field(&PlayerNew::position) == std::string())
            .sql;
    const int result = resultOfClub(line.team);
    PlayerNew by;
    ColumnAdditions change;
    if (regular) {
        by.sznFantasyPoints =
            row.fantasyPoints * (line.playerPos == "QB" ? quarterbackFantasyBonus : 1.0);
        change.summed.push_back(points);
    }
    if (result != 0) {
        // moraleAfter: up to 99 after a win, down to 1 after a loss.
        constexpr Int unbounded = std::numeric_limits<Int>::max();
        by.morale = result > 0 ? moraleStep : -moraleStep;
        change.held.push_back(result > 0 ? HeldSum{morale, -unbounded, Int{99}}
                                         : HeldSum{morale, Int{1}, unbounded});
    }
    // Where set-up read him, the row is found without searching the idens.
    static const std::string asFoundAt = "rowid = ? AND " + asFound;
    const Query<PlayerNew> found =
        line.playerRowid > 0
            ? Query<PlayerNew>{asFoundAt, {line.playerRowid, line.team, line.playerPos}}
            : Query<PlayerNew>{asFound, {line.team, line.playerPos}};
    if (tx_.addTo<PlayerNew>(line.playerIden, found, by, change)) return true;
    static const std::vector<const FieldInfo*> lineFields =
        projectedFields<PlayerNew>({"team", "position", "sznFantasyPoints", "morale"});
    return tx_.patch<PlayerNew>(line.playerIden, lineFields, [&](PlayerNew& p) {
        if (regular)
            p.sznFantasyPoints +=
                row.fantasyPoints * (p.position == "QB" ? quarterbackFantasyBonus : 1.0);
        p.morale = moraleAfter(p.morale, resultOfClub(p.team));
    });
}

MailSocial GameSave::injuryNews(std::string type, const GameStatTemp& line) const {
    MailSocial news = calendarNews(std::move(type), "Injury");
    news.playerIden = line.playerIden;
    return news;
}

void GameSave::addMail(const GameStatTemp& line, std::string subject, std::string body) {
    MailSocial mail = injuryNews("Mail", line);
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
    assignPostAuthor(post);
    tx_.add(std::move(post));
}

void GameSave::storeInjury(const GameStatTemp& line, PlayerNew& player) {
    const bool userClub = line.team == userClub_;
    const std::string who = line.playerPos + " " + line.playerName;
    if (player.playInjFlag) {
        // He played hurt and made it worse: more weeks on his latest injury, no new one.
        Injury* latest = nullptr;
        for (Injury* injury : tx_.query<Injury>(field(&Injury::playerIden) == line.playerIden,
                                                {by(&Injury::week, false)}))
            if (injury->season == state_.curSeason) {
                latest = injury;
                break;
            }
        if (!latest) return;
        const Int extra = randomInRange(2, 4);
        tx_.update(*latest, [&](Injury& injury) { injury.length += extra; });
        tx_.update(player, [&](PlayerNew& p) { p.injuryLen += extra; });
        setPlayInjured(tx_, player, false);
        if (userClub)
            addMail(line, line.playerName + " Reinjury",
                    who + " will be out for an additional " + std::to_string(extra) +
                        " weeks due to aggravating his existing injury.");
        return;
    }

    Injury injury;
    injury.playerIden = line.playerIden;
    injury.teamIden = line.team;
    injury.week = state_.curWeek;
    injury.season = state_.curSeason;
    injury.length = line.injuryLength;
    injury.type = line.injuryType;
    const Injury& stored = tx_.add(injury);
    const bool serious = isIn(seriousInjuries, line.injuryType);
    tx_.update(player, [&](PlayerNew& p) {
        p.injury.append(stored);
        p.injuryLen = line.injuryLength;
        p.injuryFlag = true;
        if (serious) {
            p.seriousInj += 1;
            if (p.seriousInj > 2 || p.age > positionRetireAge[p.basePosition] - 2) {
                p.retiring = true;
                p.deferRetire = 1;
            }
        }
    });
    for (Skill* sheet : tx_.query<Skill>(field(&Skill::playerIden) == line.playerIden)) {
        if (sheet->season != state_.curSeason) continue;
        tx_.update(*sheet, [&](Skill& s) {
            s.injuryProne = std::min<Int>(s.injuryProne + line.injuryLength, 99);
        });
        break;
    }

    if (userClub)
        addMail(line, line.playerName + " Injury",
                who + " will be out for " + std::to_string(line.injuryLength) + " weeks due to a " +
                    line.injuryType + ".");
    if (player.retiring && player.deferRetire == 1) {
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
        const std::string rolePhrase = makeRosterRolePhrase(player);
        std::string body = prefix + " " + line.playerName + " suffers a " + line.injuryType +
                           ".  " + line.team + rolePhrase + " " + line.playerPos +
                           " is considering hanging up his cleats.";
        addPost(line, std::move(body), pick(retirementHashtags));
    } else if (player.curRatingOVR >= 86) {
        const std::string back = makeWeekName(line.injuryLength);
        PostText text =
            injuryPostText(line.playerName, line.playerPos, line.team, back, line.injuryType);
        addPost(line, std::move(text.text), std::move(text.hashtag));
    }

    // Computer clubs put their good players on injured reserve for long injuries.
    const Int threshold = std::min<Int>(state_.curSeasonLength + 5 - state_.curWeek, 7);
    std::vector<std::string>& toValidate = gameState().teamsToValidate;
    if (line.injuryLength >= threshold && !userClub && player.curRatingOVR >= 81) {
        tx_.update(player, [&](PlayerNew& p) {
            p.irFlag = true;
            p.irLen = line.injuryLength;
        });
        toValidate.push_back(player.team);
    }
    if (isIn(rosterCriticalPositions, player.position)) toValidate.push_back(player.team);
}

void GameSave::storeStaffResults() {
    const bool regular = regularWeek(state_.curWeek);
    static const auto idenFields = projectedFields<StaffNew>({"iden"});
    for (Int side = 0; side < 2; ++side) {
        const std::string& club = r_.setup.clubs[static_cast<std::size_t>(side)];
        const int result = resultOf(side);
        std::vector<std::string> members;
        selectProjected(field(&StaffNew::team) == club, idenFields, RowOrder::any,
                        [&](Statement& stmt) { members.emplace_back(stmt.columnText(0)); });
        Int StaffSeason::*counter =
            result > 0   ? (regular ? &StaffSeason::regWin : &StaffSeason::playoffWin)
            : result < 0 ? (regular ? &StaffSeason::regLoss : &StaffSeason::playoffLoss)
                         : &StaffSeason::regTie;
        staffSeasons_.addOne(tx_, state_.curSeason, members, counter);
        storeStaffMorale(club, result);
    }
}

// moraleAfter for every member of the club, in one statement.
void GameSave::storeStaffMorale(const std::string& club, int result) {
    if (result == 0) return;
    const Query<StaffNew> ofClub = field(&StaffNew::team) == club;
    if (result > 0)
        tx_.addToEvery(ofClub, &StaffNew::morale, moraleStep, Int{99});
    else
        tx_.addToEvery(ofClub, &StaffNew::morale, -moraleStep, Int{1},
                       std::numeric_limits<Int>::max());
}

void GameSave::storeClubResults(SeasonRecord* away, SeasonRecord* home) {
    const bool regular = regularWeek(state_.curWeek);
    std::array<SeasonRecord*, 2> records{away, home};
    for (Int side = 0; side < 2; ++side) {
        SeasonRecord* record = records[static_cast<std::size_t>(side)];
        if (!record) continue;
        const int result = resultOf(side);
        // Which of its many fields a game changes varies from game to game: the row is written
        // whole, by one statement, rather than by one prepared for each set.
        tx_.updateWhole(*record, [&](SeasonRecord& r) {
            if (regular) addSeasonTotals(r, side);
            if (result > 0) {
                (regular ? r.win : r.postWin) += 1;
                r.streak = r.streak < 0 ? 1 : r.streak + 1;
            } else if (result < 0) {
                (regular ? r.loss : r.postLoss) += 1;
                r.streak = r.streak >= 1 ? -1 : r.streak - 1;
            } else {
                r.tie += 1;
                r.streak = 0;
            }
            if (!regular) {
                // The winner of round n holds n + 1; a level game goes to the home club.
                const Int round = state_.curWeek - state_.curSeasonLength;
                const bool awayWon = resultOf(0) > 0;
                r.playoffStatus = side == 0 ? round + (awayWon ? 1 : 0) : round + (awayWon ? 0 : 1);
            }
        });
    }
}

void GameSave::storeGame(GameNew& game, const std::string& gmClub) {
    tx_.updateWhole(game, [&](GameNew& g) {
        if (gmClub == r_.setup.clubs[0] || gmClub == r_.setup.clubs[1]) g.user = gmClub;
        for (const auto& period : r_.quarterScores) {
            g.awayBox.push_back(period[0]);
            g.homeBox.push_back(period[1]);
        }
        g.aPoints = r_.score[0];
        g.hPoints = r_.score[1];
        for (const BoxField& box : boxFields) {
            g.*box.away = r_.teamStat(box.key, 0);
            g.*box.home = r_.teamStat(box.key, 1);
        }
        g.gameLog = r_.logText;
        // Marked complete with the rest: a game's row is rewritten whole, its log with it.
        g.complete = true;
    });
}

void GameSave::addSeasonTotals(SeasonRecord& r, Int own) const {
    const Int opp = 1 - own;
    r.pointsFor += r_.score[static_cast<std::size_t>(own)];
    r.pointsAgainst += r_.score[static_cast<std::size_t>(opp)];
    for (const SeasonTotal& total : seasonTotals) {
        const Int side = total.whose == Whose::own ? own : opp;
        r.*total.field +=
            r_.teamStat(total.first, side) + (total.plus ? r_.teamStat(*total.plus, side) : 0);
    }
    r.fgLong = std::max(r.fgLong, r_.teamStat(TeamStat::FGLong, own));
}

void GameSave::storeGmSeason(const std::string& gmClub) {
    const Int own = gmClub == r_.setup.clubs[0] ? 0 : gmClub == r_.setup.clubs[1] ? 1 : -1;
    if (own < 0) return;
    GenManSeason* season =
        tx_.first<GenManSeason>(field(&GenManSeason::season) == state_.curSeason);
    if (!season) return;
    const Int opp = 1 - own;
    const bool regular = regularWeek(state_.curWeek);
    const int result = resultOf(own);
    tx_.updateWhole(*season, [&](GenManSeason& s) {
        auto stat = [&](TeamStat key, Int side) { return r_.teamStat(key, side); };
        s.pointsFor += r_.score[static_cast<std::size_t>(own)];
        s.pointsAgainst += r_.score[static_cast<std::size_t>(opp)];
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

namespace {

// The thread that stores finished games while the caller waits. A job's exception reaches the
// caller, as if the job had run on its own thread.
class SaveWorker {
  public:
    SaveWorker() : thread_([this] { serve(); }) {}
    ~SaveWorker() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    void runAndWait(std::function<void()> job) {
        std::unique_lock lock(mutex_);
        job_ = std::move(job);
        wake_.notify_all();
        done_.wait(lock, [&] { return !job_; });
        if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
    }

  private:
    void serve() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stopping_ || job_; });
            if (!job_) return;
            lock.unlock();
            std::exception_ptr failure;
            try {
                job_();
            } catch (...) {
                failure = std::current_exception();
            }
            lock.lock();
            failure_ = failure;
            job_ = nullptr;
            done_.notify_all();
        }
    }
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::function<void()> job_;
    std::exception_ptr failure_;
    bool stopping_ = false;
    std::thread thread_;
};

// What the post-game write keeps from game to game: the players' totals rows, and the worker,
// made on first use. One game is stored at a time.
struct PostGame {
    std::mutex storing;
    TotalsKeeper totals;
    StaffSeasonRows staffSeasons;
    std::vector<GamePlayByPlay> playByPlay;
    std::unique_ptr<SaveWorker> worker;
};
PostGame& postGame() {
    static PostGame kept;
    return kept;
}

void storeWhileHolding(PostGame& kept, const GameResult& result) {
    store().write([&](WriteTx& tx) {
        GameSave(result, tx, kept.totals, kept.staffSeasons, kept.playByPlay).run();
    });
}

}  // namespace

void storeGameResult(const GameResult& result) {
    PostGame& kept = postGame();
    std::lock_guard lock(kept.storing);
    storeWhileHolding(kept, result);
}

void storeGameResult(WriteTx& tx, const GameResult& result) {
    PostGame& kept = postGame();
    std::lock_guard lock(kept.storing);
    GameSave(result, tx, kept.totals, kept.staffSeasons, kept.playByPlay).run();
}

void saveGameSync(const GameResult& result) {
    PostGame& kept = postGame();
    std::lock_guard lock(kept.storing);
    if (!kept.worker) kept.worker = std::make_unique<SaveWorker>();
    // The caller waits, so its connection is free: the write goes through it rather than a
    // connection of the worker's own, whose page cache every other write would empty.
    Store& caller = store();
    kept.worker->runAndWait([&] {
        Store::Borrow borrow(caller);
        storeWhileHolding(kept, result);
    });
}

}  // namespace ostrel
