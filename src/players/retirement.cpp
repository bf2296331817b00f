#include "players/retirement.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/random.h"
#include "players/services.h"
#include "records/game_details.h"
#include "records/game_state.h"
#include "records/staff.h"
#include "store/projected_reads.h"
#include "tables/positions.h"

namespace ostrel {
namespace {

constexpr Int defaultGreed = 50;
// From his position's retirement age he retires at this rating or below ...
constexpr Int oldRetireRating = 80;
// ... and in the three years before it, at this rating or below, three times in five.
constexpr Int nearRetireRating = 74;
constexpr Int nearRetireYears = 3;

// What the pass reads of a player: some two thousand of them, each a wide record.
struct ActivePlayer {
    std::string iden, position, basePosition, team;
    Int age = 0, curRatingOVR = 0, valRatingOVR = 0, draftSeason = 0, length = 0;
    // The expected contract he holds now: most stay the same from one pass to the next.
    Int eLength = 0, eSalary = 0, eGuarantee = 0;
};

bool decidesToRetire(const ActivePlayer& player) {
    const Int limit = positionRetireAge[player.position];
    if (player.age >= limit) return player.curRatingOVR <= oldRetireRating;
    if (player.age >= limit - nearRetireYears && player.curRatingOVR <= nearRetireRating)
        return randomBelow(5) >= 2;
    return false;
}

std::vector<ActivePlayer> activePlayers() {
    static const std::vector<const FieldInfo*> fields =
        projectedFields<PlayerNew>({"iden", "position", "basePosition", "team", "age",
                                    "curRatingOVR", "valRatingOVR", "draftSeason", "length",
                                    "eLength", "eSalary", "eGuarantee"});
    std::vector<ActivePlayer> players;
    selectProjected(
        field(&PlayerNew::retireYear) == 0 && field(&PlayerNew::retiring) == false &&
            field(&PlayerNew::draftSeason) <= gameState().curSeason,
        fields, RowOrder::insertion, [&](Statement& stmt) {
            players.push_back({std::string(stmt.columnText(0)), std::string(stmt.columnText(1)),
                               std::string(stmt.columnText(2)), std::string(stmt.columnText(3)),
                               stmt.columnInt(4), stmt.columnInt(5), stmt.columnInt(6),
                               stmt.columnInt(7), stmt.columnInt(8), stmt.columnInt(9),
                               stmt.columnInt(10), stmt.columnInt(11)});
        });
    return players;
}

// The greed on each person's first sheet, for all of them in one read (each person's sheets
// come in the order they were stored, whatever the order among people); a person without a
// sheet is missing.
template <class Sheet>
std::unordered_map<std::string, Int> greedOnFirstSheets(std::string Sheet::*owner,
                                                        const std::vector<std::string>& idens) {
    const std::vector<const FieldInfo*> fields = {&tableOf<Sheet>().fieldOf(owner),
                                                  &tableOf<Sheet>().named("greed")};
    // Only each person's first sheet is read: the owner's index gives its rowid without
    // reading the later sheets' wide rows.
    Query<Sheet> firsts = field(owner).in(idens);
    firsts.sql = "rowid IN (SELECT min(rowid) FROM " + quoteName(tableOf<Sheet>().name()) +
                 " WHERE " + firsts.sql + " GROUP BY " + field(owner).column() + ")";
    std::unordered_map<std::string, Int> greed;
    greed.reserve(idens.size());
    selectProjected(firsts, fields, RowOrder::any, [&](Statement& stmt) {
        greed.try_emplace(std::string(stmt.columnText(0)), stmt.columnInt(1));
    });
    return greed;
}

Int greedOf(const std::unordered_map<std::string, Int>& greed, const std::string& iden) {
    const auto found = greed.find(iden);
    return found == greed.end() ? defaultGreed : found->second;
}

}  // namespace

void runSeasonEndRetirements(WriteTx& tx, bool setupFlag) {
    const std::vector<ActivePlayer> players = activePlayers();
    const std::optional<GameDetails> details = firstGameDetails();
    const bool decide = details && details->seasonProgress;
    auto staff = store().fetch<StaffNew>(field(&StaffNew::retireYear) == 0 &&
                                         field(&StaffNew::retiring) == false);

    std::vector<std::string> playerIdens, staffIdens;
    for (const ActivePlayer& p : players) playerIdens.push_back(p.iden);
    for (const StaffNew& s : staff) staffIdens.push_back(s.iden);
    const auto playerGreed = greedOnFirstSheets(&Skill::playerIden, playerIdens);
    const auto staffGreed = greedOnFirstSheets(&StaffSkill::staffIden, staffIdens);

    static const std::vector<const FieldInfo*> terms =
        projectedFields<PlayerNew>({"eLength", "eSalary", "eGuarantee", "retiring"});
    static const std::vector<const FieldInfo*> staffTerms =
        projectedFields<StaffNew>({"eLength", "eSalary", "eGuarantee"});
    for (const ActivePlayer& player : players) {
        if (decide && decidesToRetire(player)) {
            tx.patch<PlayerNew>(player.iden, terms, [](PlayerNew& p) {
                setExpectedContract(p, {});
                p.retiring = true;
            });
            continue;
        }
        const ExpectedContract ask = freeAgentContractAsk(
            player.age, player.draftSeason, player.valRatingOVR, greedOf(playerGreed, player.iden),
            player.length, player.basePosition, player.team, setupFlag);
        // Read above and changed by nothing since: an unchanged ask is no write.
        if (ask.eLength == player.eLength && ask.eSalary == player.eSalary &&
            ask.eGuarantee == player.eGuarantee)
            continue;
        tx.patch<PlayerNew>(player.iden, terms, [&](PlayerNew& p) { setExpectedContract(p, ask); });
    }
    for (const StaffNew& member : staff) {
        const ExpectedContract ask =
            staffFreeAgentAsk(member.age, member.curRatingOVR, member.role,
                              greedOf(staffGreed, member.iden), member.team, member.length, false);
        tx.patch<StaffNew>(member.iden, staffTerms, [&](StaffNew& s) {
            s.eLength = ask.eLength;
            s.eSalary = ask.eSalary;
            s.eGuarantee = ask.eGuarantee;
        });
    }
}

void runSeasonEndRetirements(bool setupFlag) {
    store().write([&](WriteTx& tx) { runSeasonEndRetirements(tx, setupFlag); });
}

}  // namespace ostrel
