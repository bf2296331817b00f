/*
 * Finds clubs likely to trade up for a pick and builds an offer for each. The request function
 * matches the positions of the best prospects left with the needs of clubs picking soon after,
 * then has the generator assemble a package for each club found. The generator starts from an
 * opening pick, fills up greedily by trade value and, if that falls short, may ask for a second
 * pick and fill once more. The store is read throughout, but written only when a finished offer is
 * added.
 */
#include "cpu/draft_day_offers.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "core/random.h"
#include "cpu/draft_picks.h"
#include "cpu/positional_needs.h"
#include "league/trade_values.h"
#include "records/game_state.h"
#include "records/offer.h"
#include "records/players.h"
#include "records/team.h"
#include "store/store.h"

namespace ostrel {
namespace {

constexpr Int draftPicksPerRound = 32;
constexpr Int draftPickCount = 224;
// Counts the opening pick too, so at most three others can join it.
constexpr std::size_t packageLimit = 4;
constexpr std::size_t topPositionCount = 5;
constexpr std::size_t neededPositions = 3;
constexpr std::size_t clubsAsked = 4;
constexpr Int firstOffset = 2;
constexpr Int lastOffset = 20;

// Whole-number division rounds down, and the package must be strictly above the result: for 105
// asked the threshold is 94, so 95 is enough.
Int threshold(Int asked) {
    return asked * 9 / 10;
}

// The club's open picks of one draft, its latest first.
std::vector<DraftPickNew> openPicksLatestFirst(const std::string& clubIden, Int season) {
    std::vector<DraftPickNew> picks = store().fetch<DraftPickNew>(
        field(&DraftPickNew::complete) == false && field(&DraftPickNew::curTmIden) == clubIden &&
        field(&DraftPickNew::season) == season);
    std::stable_sort(picks.begin(), picks.end(), [](const DraftPickNew& a, const DraftPickNew& b) {
        return std::tuple(a.round, a.pickNum) > std::tuple(b.round, b.pickNum);
    });
    return picks;
}

// Stable, so among picks of equal value the earlier order stands; in the joined candidate list
// this draft's picks then come before the next one's.
void highestValueFirst(std::vector<DraftPickNew>& picks) {
    std::stable_sort(picks.begin(), picks.end(), [](const DraftPickNew& a, const DraftPickNew& b) {
        return pickTradeValue(a) > pickTradeValue(b);
    });
}

// `value` is the sum of the picks' trade values and has to be raised with every pick added.
struct Package {
    std::vector<DraftPickNew> picks;
    Int value = 0;
};

// One walk of the candidates: a pick joins while the package stays below what is asked; the
// offer is ready when the package has passed the threshold by the time the last one comes up.
bool fill(Package& package, std::vector<DraftPickNew>& candidates, Int asked, bool removeAdded) {
    // The walk runs over a copy because joining picks may be erased from `candidates` on the way.
    // With 100 asked and values 60, 50, 35, 10: 60 joins, 50 would make 110 and is passed over, 35
    // makes 95, and at the last candidate 95 is above 90, so the package is ready.
    const std::vector<DraftPickNew> walk = candidates;
    for (std::size_t i = 0; i < walk.size(); ++i) {
        const bool last = i + 1 == walk.size();
        if (package.value > threshold(asked)) {
            if (last) return true;
            continue;
        }
        const Int value = pickTradeValue(walk[i]);
        if (package.picks.size() < packageLimit && package.value + value < asked) {
            package.picks.push_back(walk[i]);
            package.value += value;
            // A pick already in the package must not be met again by a second walk over the same
            // candidates.
            if (removeAdded)
                std::erase_if(candidates,
                              [&](const DraftPickNew& p) { return p.iden == walk[i].iden; });
        }
    }
    return false;
}

}  // namespace

bool generateDraftDayTradeOffers(const std::string& clubIden, const std::string& clubName,
                                 const DraftPickNew& onClock) {
    // A club is never offered its own pick.
    if (clubIden == onClock.curTmIden) return false;
    const Int season = gameState().curSeason;
    std::vector<DraftPickNew> requested{onClock};
    Int asked = pickTradeValue(onClock);

    const std::vector<DraftPickNew> thisDraft = openPicksLatestFirst(clubIden, season);
    const std::vector<DraftPickNew> nextDraft = openPicksLatestFirst(clubIden, season + 1);
    std::vector<DraftPickNew> candidates = thisDraft;
    candidates.insert(candidates.end(), nextDraft.begin(), nextDraft.end());
    highestValueFirst(candidates);

    Package package;
    std::optional<DraftPickNew> opening;
    // An even draw decides the opening pick: the club's latest pick of this draft, or one of the
    // next draft.
    if (randomBelow(2) == 1) {
        if (!thisDraft.empty()) opening = thisDraft.front();
    } else {
        std::optional<DraftPickNew> sameRound, laterRound;
        // The list runs latest first, so each variable keeps the latest match. For a round 2 pick
        // on the clock and next-draft picks in rounds 7, 4 and 2, the round 2 pick opens if it is
        // worth less than asked, otherwise the round 7 pick.
        for (const DraftPickNew& p : nextDraft) {
            if (p.round == onClock.round && !sameRound) sameRound = p;
            if (p.round > onClock.round && !laterRound) laterRound = p;
        }
        if (sameRound && pickTradeValue(*sameRound) < asked)
            opening = sameRound;
        else if (laterRound)
            opening = laterRound;
    }
    if (opening) {
        package.picks.push_back(*opening);
        package.value = pickTradeValue(*opening);
        std::erase_if(candidates, [&](const DraftPickNew& p) { return p.iden == opening->iden; });
    }

    // This walk removes what it adds, since the same candidates may be walked again below.
    bool ready = fill(package, candidates, asked, true);
    if (!ready) {
        // A later-round pick of the holder's, of this draft, is asked for as well.
        const std::vector<DraftPickNew> holderPicks = store().fetch<DraftPickNew>(
            field(&DraftPickNew::complete) == false &&
            field(&DraftPickNew::curTmIden) == onClock.curTmIden &&
            field(&DraftPickNew::round) > Int{1} && field(&DraftPickNew::season) < season + 1);
        if (!holderPicks.empty()) {
            DraftPickNew drawn = randomElement(holderPicks);
            // The query can return the pick on the clock itself when it is from round two or
            // later. One redraw is made; if that hits it again, nothing more is requested and the
            // asked value stays.
            if (drawn.iden == onClock.iden) drawn = randomElement(holderPicks);
            if (drawn.iden != onClock.iden) {
                requested.push_back(drawn);
                // Raising the asked value lifts both the ceiling and the threshold: from 100 to
                // 130, the package may grow to 129 and must exceed 117.
                asked += pickTradeValue(drawn);
            }
        }
        ready = fill(package, candidates, asked, false);
    }
    if (!ready) return false;

    highestValueFirst(package.picks);
    highestValueFirst(requested);
    OfferNew offer;
    offer.season = season;
    offer.week = gameState().curWeek;
    offer.offerTeam = clubName;
    for (const DraftPickNew& p : package.picks) offer.offerTeamPicks.append(p);
    offer.offerTeamValue = package.value;
    offer.recTeam = onClock.curTeamNew().name;
    for (const DraftPickNew& p : requested) offer.recTeamPicks.append(p);
    offer.recTeamValue = asked;
    offer.complete = offerOpen;
    store().write([&](WriteTx& tx) { tx.add(std::move(offer)); });
    return true;
}

int requestDraftDayOffers(Int index) {
    const std::optional<DraftPickNew> onClock = draftPickAtIndex(index);
    // The lookup clamps its index, so -1 would find the first pick; the range has to be tested
    // separately.
    if (!onClock || index < 0 || index >= draftPickCount) return 0;
    const Int season = gameState().curSeason;

    // The positions of the five best prospects left, by projected draft score.
    std::vector<PlayerNew> pool = store().fetch<PlayerNew>(
        field(&PlayerNew::draftSeason) == season && field(&PlayerNew::draftNum) == Int{-1});
    std::stable_sort(pool.begin(), pool.end(), [](const PlayerNew& a, const PlayerNew& b) {
        return a.projDraftScore > b.projDraftScore;
    });
    std::vector<std::string> top;
    // A position counts once however many prospects play it, so the walk can go well past the
    // fifth prospect. With fewer than five different positions left, no club is asked.
    for (const PlayerNew& p : pool) {
        if (std::find(top.begin(), top.end(), p.position) == top.end()) top.push_back(p.position);
        if (top.size() == topPositionCount) break;
    }
    if (top.size() < topPositionCount) return 0;

    std::vector<Int> offsets(lastOffset - firstOffset + 1);
    std::iota(offsets.begin(), offsets.end(), firstOffset);
    // The shuffle varies which clubs are asked when more than four would qualify.
    randomShuffle(offsets);
    std::vector<TeamNew> clubs;
    for (Int k : offsets) {
        if (clubs.size() == clubsAsked) break;
        // Offsets 2 to 20 reach the picks 1 to 19 places later: from index 10, those at 11 to 29.
        const Int later = index + k - 1;
        // Past the end of the draft the clamped lookup would return the last pick again and again.
        if (later >= draftPickCount) continue;
        const std::optional<DraftPickNew> pick = draftPickAtIndex(later);
        if (!pick || pick->curTmIden.empty() || pick->curTmIden == onClock->curTmIden) continue;
        const TeamNew holder = pick->curTeamNew();
        // A club holding several of these picks takes only one of the four places.
        if (std::any_of(clubs.begin(), clubs.end(),
                        [&](const TeamNew& c) { return c.iden == holder.iden; }))
            continue;
        const std::vector<std::string> needs = rankTeamNeeds(holder);
        const auto end = needs.begin() + static_cast<std::ptrdiff_t>(
                                             std::min(needs.size(), neededPositions));
        if (std::any_of(needs.begin(), end, [&](const std::string& need) {
                return std::find(top.begin(), top.end(), need) != top.end();
            }))
            clubs.push_back(holder);
    }
    int made = 0;
    for (const TeamNew& club : clubs) {
        if (made == static_cast<int>(clubsAsked)) break;
        // Each call commits its own offer, so a club that finds no package leaves the others'
        // offers standing.
        if (generateDraftDayTradeOffers(club.iden, club.name, *onClock)) ++made;
    }
    return made;
}

}  // namespace ostrel
