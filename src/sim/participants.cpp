// Who takes part in a play: the passer, and each other role drawn from the eligible lines of
// its side by their cumulative weights (the returner by the highest weight).
#include <algorithm>
#include <span>

#include "core/random.h"
#include "sim/game_engine.h"

namespace ostrel {

// Fills the roles of a snap with stat lines from the two sides. The play type selects a rule
// table, and each rule names a role, the side that supplies it and the weight field that decides
// who gets it. selectPlayParticipants filters that side's lines, fetched through linesOfSide, and
// passes the rest to a weighted draw or a pick of the highest weight. possessionIdx and
// curPlayType must be settled first, because they decide the offence and the table.
const std::array<std::string_view, roleCount> roleNames{
    "passPass", "passVSRec",  "passRec",   "passCover", "passSack",   "passBlock", "passInt",
    "rushRun",  "rushTackle", "rushBlock", "fgKicker",  "puntPunter", "kickReturn"};

namespace {

enum class Side { offence, defence };
enum class Pick { weighted, highest };

struct RoleRule {
    Role role;
    Side side;
    // A pointer to member, so one loop can read a different weight column for each role.
    LineField field;
    Pick pick = Pick::weighted;
};

constexpr RoleRule shortPassRoles[] = {
    {Role::passVSRec, Side::offence, &GameStatTemp::probVShortRec},
    {Role::passRec, Side::offence, &GameStatTemp::probShortRec},
    {Role::passCover, Side::defence, &GameStatTemp::probShortCover},
    {Role::passSack, Side::defence, &GameStatTemp::probSack},
    {Role::passBlock, Side::offence, &GameStatTemp::probPassBlock},
    {Role::passInt, Side::defence, &GameStatTemp::probShortInt},
};
constexpr RoleRule deepPassRoles[] = {
    {Role::passRec, Side::offence, &GameStatTemp::probDeepRec},
    {Role::passCover, Side::defence, &GameStatTemp::probDeepCover},
    {Role::passSack, Side::defence, &GameStatTemp::probSack},
    {Role::passBlock, Side::offence, &GameStatTemp::probPassBlock},
    {Role::passInt, Side::defence, &GameStatTemp::probDeepInt},
};
constexpr RoleRule runRoles[] = {
    {Role::rushRun, Side::offence, &GameStatTemp::probRush},
    {Role::rushTackle, Side::defence, &GameStatTemp::probRushTackle},
    {Role::rushBlock, Side::offence, &GameStatTemp::probRushBlock},
};
// Field goals and all three kickoff kinds share this table, so fgKicker is also the role of
// whoever kicks off.
constexpr RoleRule kickRoles[] = {
    {Role::fgKicker, Side::offence, &GameStatTemp::probFG},
    {Role::kickReturn, Side::defence, &GameStatTemp::probReturn, Pick::highest},
};
constexpr RoleRule puntRoles[] = {
    {Role::puntPunter, Side::offence, &GameStatTemp::probPunt},
    {Role::kickReturn, Side::defence, &GameStatTemp::probReturn, Pick::highest},
};

std::span<const RoleRule> rolesOf(PlayType kind) {
    switch (kind) {
        case PlayType::spass: return shortPassRoles;
        case PlayType::dpass: return deepPassRoles;
        case PlayType::rush: return runRoles;
        case PlayType::fg:
        case PlayType::kick:
        case PlayType::onsideKick:
        case PlayType::safetyKick: return kickRoles;
        case PlayType::punt: return puntRoles;
        case PlayType::none:
        case PlayType::NA:
        // With an empty span the rule loop does nothing and the passer is the one role set.
        case PlayType::score: return {};
    }
    return {};
}

// A draw from 1 to the side's total weight goes to the first line, in ascending order of the
// cumulative weights, that reaches it.
GameStatTemp* weightedDraw(std::vector<GameStatTemp*>& eligible, LineField field, bool sorted) {
    auto byWeight = [field](const GameStatTemp* a, const GameStatTemp* b) {
        return a->*field < b->*field;
    };
    // The stable sort keeps lines of equal weight in their game order. The first of them takes the
    // draw, so the later ones have no share.
    if (!sorted) std::stable_sort(eligible.begin(), eligible.end(), byWeight);
    // Cumulative weights of 30, 70 and 100 give the second line the draws 31 to 70, a share of 40
    // in 100.
    const Int draw = randomInRange(1, eligible.back()->*field);
    for (GameStatTemp* line : eligible)
        if (line->*field >= draw) return line;
    return eligible.back();
}

GameStatTemp* highestWeight(const std::vector<GameStatTemp*>& eligible, LineField field) {
    GameStatTemp* best = eligible.front();
    // The strict comparison leaves a tie with the earlier line.
    for (GameStatTemp* line : eligible)
        if (line->*field > best->*field) best = line;
    return best;
}

}  // namespace

Participants GameEngine::selectPlayParticipants() {
    Participants participants;
    // Set for every play type, runs and kicks included, and without the injury and weight checks
    // below.
    participants[Role::passPass] = passerLines[static_cast<std::size_t>(possessionIdx)];
    const auto offence = static_cast<std::size_t>(possessionIdx);
    std::vector<GameStatTemp*>& eligible = eligibleScratch_;
    for (const RoleRule& rule : rolesOf(curPlayType)) {
        eligible.clear();
        bool sorted = true;  // in ascending order of the weight
        for (GameStatTemp* line : linesOfSide(rule.side == Side::offence ? offence : 1 - offence)) {
            // Draws start at 1, so a smaller weight could not win one. Dropping it here also keeps
            // the range from 1 to the last weight valid.
            if (line->injured || line->*rule.field < 1) continue;
            if (!eligible.empty() && line->*rule.field < eligible.back()->*rule.field)
                sorted = false;
            eligible.push_back(line);
        }
        // Both pickers read the first or last element, so the list must not be empty. The role
        // then keeps its initial value.
        if (eligible.empty()) continue;
        participants[rule.role] = rule.pick == Pick::weighted
                                      ? weightedDraw(eligible, rule.field, sorted)
                                      : highestWeight(eligible, rule.field);
    }
    return participants;
}

const std::vector<GameStatTemp*>& GameEngine::linesOfSide(std::size_t side) {
    // Lines only join in a lineup build, which clears this index.
    if (sideLinesCount_ != gameLines.size()) {
        for (auto& lines : sideLines_) lines.clear();
        for (GameStatTemp& line : gameLines)
            for (std::size_t s = 0; s < 2; ++s)
                if (line.team == gameTeamNames[s]) sideLines_[s].push_back(&line);
        sideLinesCount_ = gameLines.size();
    }
    return sideLines_[side];
}

GameStatTemp* GameEngine::gameLineOfPlayer(std::string_view playerIden) {
    // A linear scan that returns the first match, or null when the player has no line in this
    // game.
    for (GameStatTemp& line : gameLines)
        if (line.playerIden == playerIden) return &line;
    return nullptr;
}

}  // namespace ostrel
