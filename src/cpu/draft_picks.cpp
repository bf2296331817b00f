#include "cpu/draft_picks.h"

#include <algorithm>
#include <array>

#include "cpu/draft_choice.h"
#include "cpu/draft_class.h"
#include "players/growth_schedule.h"
#include "players/roster_upkeep.h"
#include "records/game_state.h"
#include "records/offer.h"
#include "tables/salaries.h"

namespace ostrel {
namespace {

constexpr const char* prospectTeam = "Rookie";
constexpr const char* freeAgentTeam = "Free Agent";
// The morale a player starts with at his new club.
constexpr Int draftedMorale = 80;

// Percent of the rookie pay guaranteed, by round.
constexpr std::array<Int, draftRounds> rookieGuaranteePercent{67, 33, 22, 5, 5, 5, 5};
constexpr Int guaranteeStep = 100'000;

// An undrafted prospect asks for a one-year contract of half the lowest rookie pay each in
// salary and in guarantee.
constexpr Int undraftedYears = 1;
Int undraftedAsk() {
    return rookieSalaryByRound["4+"][0] * 1000 / 2;
}

Query<DraftPickNew> pickQuery(Int index) {
    const Int i = std::clamp<Int>(index, 0, picksPerDraft - 1);
    return field(&DraftPickNew::season) == gameState().curSeason &&
           field(&DraftPickNew::round) == i / picksPerRound + 1 &&
           field(&DraftPickNew::pickNum) == i % picksPerRound + 1;
}

// A prospect's sheet of this season follows him to his club (or into free agency) with the
// development points of his year since the draft and the user's error on his potential.
void moveProspectSheet(WriteTx& tx, const PlayerNew& player, const std::string& team) {
    Skill* sheet = tx.first<Skill>(field(&Skill::playerIden) == player.iden &&
                                   field(&Skill::season) == gameState().curSeason);
    if (!sheet) return;
    const Int year = gameState().curSeason - player.draftSeason;
    tx.update(*sheet, [&](Skill& s) {
        s.playerTeam = team;
        s.sznSkillPointsLeft =
            storedSkillPoints(growthTypeEntry(s.growthType, year), "Skill.growthType");
        s.userScoutedPotDiff = player.userDraftPotential - player.potRatingOVR;
    });
}

// The pick at t is used (or passed): the index moves on in the same write, and every trade
// offer not carried out is void, since the picks and needs it was built on have changed.
void completePick(WriteTx& tx, DraftPickNew* pick, Int t) {
    if (pick) tx.update(*pick, [](DraftPickNew& p) { p.complete = true; });
    setCurDraftPickIndex(tx, t + 1);
    for (OfferNew* offer : tx.query<OfferNew>(field(&OfferNew::complete) != Int{offerAccepted} &&
                                              field(&OfferNew::complete) != Int{offerDeclined}))
        tx.update(*offer, [](OfferNew& o) { o.complete = offerDeclined; });
}

}  // namespace

std::optional<DraftPickNew> draftPickAtIndex(Int index) {
    return store().first<DraftPickNew>(pickQuery(index));
}

DraftPickNew* draftPickAtIndex(WriteTx& tx, Int index) {
    return tx.first<DraftPickNew>(pickQuery(index));
}

PlayerNew draftedPlayerAtPick(Int index) {
    if (auto player =
            store().first<PlayerNew>(field(&PlayerNew::draftSeason) == gameState().curSeason &&
                                     field(&PlayerNew::draftNum) == index))
        return *player;
    return PlayerNew{};
}

RookieContract rookieDraftContract(const DraftPickNew& pick) {
    const Int pay = rookieScaleSalary(pick);
    const Int round = std::clamp<Int>(pick.round, 1, draftRounds);
    const Int percent = rookieGuaranteePercent[static_cast<std::size_t>(round - 1)];
    const Int guarantee = pay * percent / (100 * guaranteeStep) * guaranteeStep;
    return {pay - guarantee, guarantee};
}

bool makeDraftPick(WriteTx& tx, const PlayerNew& prospect, const TeamNew& club) {
    const Int t = gameState().curDraftPickIndex;
    if (t < 0 || t >= picksPerDraft) return false;
    DraftPickNew* pick = draftPickAtIndex(tx, t);
    if (!pick || pick->complete || pick->curTmIden != club.iden) return false;
    PlayerNew* player = tx.find<PlayerNew>(prospect.iden);
    if (!player || player->team != prospectTeam || player->draftNum != -1 ||
        player->draftSeason != gameState().curSeason)
        return false;

    const RookieContract contract = rookieDraftContract(*pick);
    tx.update(*player, [&](PlayerNew& p) {
        p.team = p.draftTeam = club.name;
        p.draftNum = t;
        p.length = p.eLength = rookieContractYears;
        p.salary.assign(rookieContractYears, contract.salary);
        p.guarantee.assign(rookieContractYears, contract.guarantee);
        p.eSalary = contract.salary;
        p.eGuarantee = contract.guarantee;
        p.morale = draftedMorale;
    });
    assignJerseyNumbers(tx, *player);
    moveProspectSheet(tx, *player, club.name);
    completePick(tx, pick, t);
    if (club.name == gameState().userTeam.name) updateDepthOrder(tx, *player, club);
    return true;
}

std::optional<PlayerNew> makeComputerDraftPick() {
    std::optional<PlayerNew> drafted;
    std::uint64_t chosenAt = 0, pickedAt = 0;
    store().write([&](WriteTx& tx) {
        const Int t = gameState().curDraftPickIndex;
        if (t < 0 || t >= picksPerDraft) return;
        DraftPickNew* pick = draftPickAtIndex(tx, t);
        const TeamNew club = pick ? teamWithIden(pick->curTmIden) : TeamNew{};
        std::optional<PlayerNew> choice;
        if (pick && !pick->complete && !club.name.empty()) {
            choice = aiChooseDraftee(club);
            chosenAt = storeGeneration();
        }
        if (choice && makeDraftPick(tx, *choice, club)) {
            drafted = *tx.find<PlayerNew>(choice->iden);
            pickedAt = storeGeneration();
            return;
        }
        // Nobody left to draft, or no club to draft for: the draft goes on without this pick.
        completePick(tx, pick, t);
    });
    if (drafted) keepPoolAfterPick(drafted->iden, chosenAt, pickedAt);
    return drafted;
}

void prepareNewDraft(WriteTx& tx) {
    const Int season = gameState().curSeason;
    generateDraftClass(tx, season, season, false);
    updateGameDetails(tx, [](GameDetails& d) { d.draftPickIndex = 0; });
}

void releaseUndraftedProspects(WriteTx& tx) {
    const Int season = gameState().curSeason;
    // Only those still in college: a player signed since keeps his club.
    for (PlayerNew* player : tx.query<PlayerNew>(field(&PlayerNew::team) == prospectTeam &&
                                                 field(&PlayerNew::draftSeason) == season &&
                                                 field(&PlayerNew::draftNum) == -1)) {
        tx.update(*player, [&](PlayerNew& p) {
            p.team = freeAgentTeam;
            p.salary.clear();
            p.guarantee.clear();
            p.eSalary = p.eGuarantee = undraftedAsk();
            p.eLength = undraftedYears;
        });
        moveProspectSheet(tx, *player, freeAgentTeam);
    }
}

}  // namespace ostrel
