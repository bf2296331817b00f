/*
 * Takes an offer from the checks made before he answers to the write that settles it. The refusals
 * and cap warnings only read the game state and the store; submitContractOffer then decides the
 * answer and writes it in a transaction that first compares the stored player with the caller's
 * copy. That write repeats only the tag limits, so contractOfferRefusal has to run first for the
 * other rules. The player's offered count ties the talks together: filed, agreed and counted
 * declined offers raise it, and both the refusals and the kind of decline depend on it.
 */
#include "players/user_contract_talks.h"

#include <algorithm>
#include <functional>

#include "core/format.h"
#include "core/random.h"
#include "core/save_check.h"
#include "league/season_length.h"
#include "league/team_cap.h"
#include "players/contract_offers.h"
#include "players/contract_schedule.h"
#include "players/player_contracts.h"
#include "records/draft_pick.h"
#include "records/game_state.h"
#include "records/gm.h"
#include "records/news.h"
#include "records/team.h"
#include "store/store.h"

namespace ostrel {
namespace {

// A free agent signed during the season: a rookie of this year's class may sign for up to 3
// years, anyone else for 1.
constexpr Int inSeasonRookieYears = 3;
constexpr Int inSeasonVeteranYears = 1;
// Offers of modes 0 and 1 a player hears in the refusal window.
constexpr Int offersHeard = 2;
// The last off-season stage in which offers are still counted against the user.
constexpr Int lastCountedStage = 2;
// The rookie reserve is kept until the draft.
constexpr Int lastReserveStage = 5;

bool inMode(const ContractTerms& terms, ContractMode mode) {
    return terms.mode == mode;
}

bool ownPlayer(const PlayerNew& player) {
    return player.team == gameState().userTeam.name;
}

// The outcome's write found him as the screen saw him.
bool sameAsSeen(const PlayerNew& now, const PlayerNew& seen) {
    // These fields include what the outcomes change, so a second submission with the same copy no
    // longer matches. A field left out here, such as eSalary, can change without stopping the
    // write.
    return now.team == seen.team && now.length == seen.length && now.offered == seen.offered &&
           now.tagFlag == seen.tagFlag && now.tagCount == seen.tagCount &&
           now.salary == seen.salary && now.guarantee == seen.guarantee;
}

TeamNew& userClub(WriteTx& tx) {
    TeamNew* club = tx.first<TeamNew>(field(&TeamNew::name) == gameState().userTeam.name);
    OSTREL_SAVE_CHECK(club, "the user's club is not in the store");
    return *club;
}

void countOffer(WriteTx& tx, PlayerNew& player) {
    tx.update(player, [](PlayerNew& p) { p.offered += 1; });
}

// After a tag that pays less than he asks, a greedy player may refuse to play under it.
bool holdOutOverTag(WriteTx& tx, PlayerNew& player, Int tagAmount) {
    const GameState& state = gameState();
    // A tag equal to his ask is enough: asking 10,000,000 and 2,000,000, he can hold out at
    // 11,900,000 but not at 12,000,000.
    if (tagAmount >= player.eSalary + player.eGuarantee) return false;
    const Skill* sheet = tx.first<Skill>(field(&Skill::playerIden) == player.iden &&
                                         field(&Skill::season) == state.curSeason);
    // With greed 30, draws 0 to 29 make him hold out and 30 to 99 do not. Without a skill sheet
    // for this season he plays, and no number is drawn.
    if (!sheet || randomBelow(100) >= sheet->greed) return false;
    tx.update(player, [](PlayerNew& p) { p.tagHoldout = true; });
    MailSocial mail;
    mail.type = "Mail";
    mail.detail = "Holdout";
    mail.season = state.curSeason;
    mail.week = state.curWeek;
    mail.preSeasonWeek = state.curPreSeasonWeek + 1;
    mail.playerIden = player.iden;
    const std::string name = player.forename + " " + player.surname;
    mail.subject = name + " Holdout";
    mail.body = player.basePosition + " " + name +
                " has announced that he will not be playing under the franchise tag this season, "
                "unless you can agree on an acceptable long term contract";
    tx.add(mail);
    return true;
}

// Expects the player as he was before this offer was counted; counting first would make the two
// first-answer kinds unreachable.
DeclineKind declineOf(const PlayerNew& player, bool farOff) {
    if (player.offered == 0) return farOff ? DeclineKind::FirstFarOff : DeclineKind::FirstClose;
    const bool own = ownPlayer(player);
    // This case ends the talks without a coin toss. His own club's player who still has contract
    // years goes on to the coin even when far off.
    if (own && player.length == 0 && farOff) return DeclineKind::StillNotClose;
    if (randomBelow(2) == 1) return DeclineKind::GettingCloser;
    return own ? DeclineKind::NoLongerInterested : DeclineKind::GoingElsewhere;
}

}  // namespace

Int contractOfferMaxYears(const PlayerNew& player) {
    const GameState& state = gameState();
    if (player.retiring) return 1;
    // A player at any club, or anyone before week 1, may get the years his present contract leaves
    // free. At the longest contract that is 0, and contractOfferRefusal turns away an offer of no
    // years.
    if (state.curWeek < 1 || player.team != "Free Agent")
        return longestPlayerContract - player.length;
    // Only free agents during the season who are not retiring get this far.
    return player.draftSeason == state.curSeason ? inSeasonRookieYears : inSeasonVeteranYears;
}

std::optional<ContractRefusal> contractOfferRefusal(const PlayerNew& player,
                                                    const ContractTerms& terms) {
    const GameState& state = gameState();
    const bool tag = inMode(terms, ContractMode::FranchiseTag);
    const bool extension = inMode(terms, ContractMode::Extension);
    // Checked before the offer count, so an extension left at 0 years gets this message even when
    // he has stopped listening.
    if (extension && terms.years == 0)
        return ContractRefusal{"Nothing to extend", "No additional contract years being added"};
    // In week 0 the window covers stages up to 2, so at stage 3 he hears offers whatever his
    // count; from week 1 it is open again.
    const bool windowOpen =
        state.curWeek >= 1 || (state.curWeek == 0 && state.curPreSeasonWeek <= lastCountedStage);
    // With a limit of 2, the third counted offer is refused. A decline of kind GettingCloser is
    // not counted, so he may in fact answer more than two.
    if ((inMode(terms, ContractMode::NewContract) || extension) && windowOpen &&
        player.offered >= offersHeard)
        return ContractRefusal{"Not Interested", "I'm not listening to any more offers from you!"};
    // The career limit comes before the check for a present tag, so a player tagged for the third
    // time this season gets the career message.
    if (tag && player.tagCount >= careerTagLimit)
        return ContractRefusal{"Maximum tags applied",
                               "Players can only be franchise tagged 3 times in their career"};
    if (tag && player.tagFlag)
        return ContractRefusal{"Player Already Tagged", "You can only tag one player per season"};
    if (tag && !terms.tagChosen)
        return ContractRefusal{"Nothing To Offer",
                               "Please select if you'd like to Franchise Tag this player"};
    // Only extensions stop here: a tag is still possible for a player with no interest in staying.
    if (extension && ownPlayer(player) && playerContractInterest(player, state.userTeam) == 0)
        return ContractRefusal{"Not Interested In New Contract",
                               "If you want me to stay longer, you'll need to franchise tag me"};
    // The steppers can leave no year to sign for (nothing more to add to a long contract), and a
    // lower bonus can take the offer so far under the lowest a year pays that moving salary into
    // bonus would leave a year owing money: no contract is written on such terms.
    if (inMode(terms, ContractMode::NewContract) || extension) {
        if (terms.years < 1)
            return ContractRefusal{"No Contract Years", "Add at least one contract year"};
        const PaymentSchedule plan = playerContractSchedule(player, terms.salary, terms.bonus,
                                                            terms.years, "New", terms.weight);
        const auto negative = [](const std::vector<Int>& amounts) {
            return std::any_of(amounts.begin(), amounts.end(), [](Int a) { return a < 0; });
        };
        // One negative year in either list is enough to refuse the offer, even if the total is
        // positive.
        if (negative(plan.salary) || negative(plan.bonus))
            return ContractRefusal{"Salary Too Low To Move",
                                   "Moving salary into bonus needs at least $" +
                                       formatWithCommas(minimumOfferMoney) +
                                       " a year in salary and bonus together. Raise the offer "
                                       "or choose another distribution."};
    }
    return std::nullopt;
}

bool tagHoldoutThreat(const PlayerNew& player) {
    const PaymentSchedule tag = franchiseTagContract(player);
    // The same comparison as in holdOutOverTag but without the greed draw, so a warning does not
    // mean that he will hold out. Both lists must have a first year, since front() on an empty
    // vector is undefined.
    return tag.salary.front() + tag.bonus.front() < player.eSalary + player.eGuarantee;
}

std::string tagHoldoutMessage(const PlayerNew& player) {
    return player.forename + " " + player.surname +
           " believes he deserves more than the franchise cap and has indicated he might not be "
           "willing to jeopardise his career playing for less and could holdout until a long "
           "term deal agreed. Do you want to continue to tag the player?";
}

Int offerFirstYearCharge(const PlayerNew& player, const ContractTerms& terms) {
    PaymentSchedule plan;
    switch (terms.mode) {
        case ContractMode::Restructure:
            return 0;
        // An extension for a player with no years left starts at once, so it is charged like a new
        // contract.
        case ContractMode::Extension:
            // The added years start after this season.
            if (player.length > 0) return 0;
            [[fallthrough]];
        case ContractMode::NewContract:
            plan = playerContractSchedule(player, terms.salary, terms.bonus, terms.years, "New",
                                          terms.weight);
            break;
        case ContractMode::FranchiseTag:
            plan = franchiseTagContract(player);
            break;
    }
    if (plan.salary.empty() || plan.bonus.empty()) return 0;
    // The bonus counts in full and only the salary shrinks with the season. With 50 percent left,
    // a 10,000,000 salary and a 4,000,000 bonus charge 9,000,000.
    return plan.bonus.front() + plan.salary.front() * seasonPercentLeft() / 100;
}

std::optional<std::string> contractCapWarning(const PlayerNew& player, const ContractTerms& terms) {
    const GameState& state = gameState();
    if (!state.salaryCapOn || inMode(terms, ContractMode::Restructure)) return std::nullopt;
    const TeamNew club = teamNamed(state.userTeam.name);
    Int committed = 0;
    // He is left out of the sum so that his present contract is not counted alongside the offer's
    // own charge.
    for (const PlayerNew& other : store().fetch<PlayerNew>(field(&PlayerNew::length) > 0 &&
                                                           field(&PlayerNew::team) == club.name &&
                                                           field(&PlayerNew::iden) != player.iden))
        committed += contractCapCost(other.salary, other.guarantee);
    // For example, a 200,000,000 cap with 5,000,000 carried over, less a 20,000,000 charge,
    // 180,000,000 committed and 3,000,000 dead cap, leaves 2,000,000. Exactly 0 left is not over
    // the cap.
    const Int space = state.salaryCapAmount + club.capCarry -
                      (offerFirstYearCharge(player, terms) + committed + club.deadCap);
    if (space < 0) return "This contract will leave you over the cap";
    const Int reserve = rookieCapReserve(club);
    // With 2,000,000 left and a reserve of 4,000,000, this warning appears up to stage 5 and not
    // after. Being over the cap has already returned its own message.
    if (state.curPreSeasonWeek <= lastReserveStage && space - reserve < 0)
        return "This contract will leave you without the required $" + formatWithCommas(reserve) +
               " Cap Space for Rookies";
    return std::nullopt;
}

Int openOfferFirstYearCharge(const PlayerOffer& offer) {
    const std::optional<PlayerNew> player = store().find<PlayerNew>(offer.playerIden);
    if (!player) return 0;
    const PaymentSchedule plan = playerContractSchedule(*player, offer.salary, offer.guarantee,
                                                        offer.length, "New", offer.weight);
    if (plan.salary.empty() || plan.bonus.empty()) return 0;
    // Takes the whole first salary, without the reduction for the part of the season left that
    // offerFirstYearCharge makes.
    return plan.salary.front() + plan.bonus.front();
}

bool filedForFreeAgency(const PlayerNew& player, const ContractTerms& terms) {
    // Once the season starts, a free agent answers at once instead of the offer being filed.
    return !inMode(terms, ContractMode::FranchiseTag) && gameState().curWeek <= 0 &&
           player.team == "Free Agent";
}

PaymentSchedule restructuredContract(const PlayerNew& player, int option) {
    PaymentSchedule plan = playerContractSchedule(player, 0, 0, 0, "Restructure", option);
    // A negative length must become 0 before the cast; as an unsigned size it would be huge and
    // nothing would be cut.
    const auto years = static_cast<std::size_t>(std::max<Int>(player.length, 0));
    // Lists are only cut, never lengthened, since resizing upwards would add years at 0. With 2
    // years left, a plan of 5 entries keeps its first 2.
    if (plan.salary.size() > years) plan.salary.resize(years);
    if (plan.bonus.size() > years) plan.bonus.resize(years);
    return plan;
}

JudgedTerms judgedTerms(const PlayerNew& player, const ContractTerms& terms) {
    if (!inMode(terms, ContractMode::Restructure)) return {terms.salary, terms.bonus, terms.years};
    // A restructure is judged on the contract it leaves him, not on the new-contract steppers.
    const PaymentSchedule plan = restructuredContract(player, terms.restructureOption);
    // The years judged are those he already has, as a restructure adds none.
    return {contractYearMean(plan.salary, player.length),
            contractYearMean(plan.bonus, player.length), player.length};
}

ContractOutcome submitContractOffer(const PlayerNew& seen, const ContractTerms& terms) {
    using Kind = ContractOutcome::Kind;
    ContractOutcome outcome;
    outcome.player = seen;
    // Runs `body` on him when he is still as seen; the outcome keeps him as stored afterwards.
    auto writeIfUnchanged = [&](Kind kind, const std::function<bool(WriteTx&, PlayerNew&)>& body) {
        store().write([&](WriteTx& tx) {
            // He is looked up again inside the transaction, because the caller's copy may be out
            // of date by now.
            PlayerNew* now = tx.find<PlayerNew>(seen.iden);
            // The kind is set only after the body succeeds, so a changed player or a false return
            // leaves NotWritten. The stored player is copied out either way, which lets the caller
            // show his present state; if he is gone, the copy passed in stays.
            if (now && sameAsSeen(*now, seen) && body(tx, *now)) outcome.kind = kind;
            if (now) outcome.player = *now;
        });
    };
    auto counted = [](WriteTx& tx, PlayerNew& player) {
        countOffer(tx, player);
        return true;
    };

    if (inMode(terms, ContractMode::FranchiseTag)) {
        writeIfUnchanged(Kind::Tagged, [&](WriteTx& tx, PlayerNew& player) {
            // Matching the caller's copy is not enough, as that copy may itself show a tagged
            // player or one at the career limit.
            if (player.tagFlag || player.tagCount >= careerTagLimit) return false;
            // One schedule supplies both the contract signed below and the amount the holdout is
            // measured against. A tag does not raise the offered count.
            const PaymentSchedule tag = franchiseTagContract(player);
            tx.update(player, [](PlayerNew& p) {
                p.tagCount += 1;
                p.tagFlag = true;
            });
            signPlayerContract(tx, player, userClub(tx), tag.salary.front(), tag.bonus.front(), 1,
                               true, 0.5);
            if (GenMan* gm = tx.first<GenMan>()) tx.update(*gm, [](GenMan& g) { g.sznTag = true; });
            // Drawn inside the write, so submitting the same tag again cannot draw a second time:
            // tagFlag no longer matches and the body does not run.
            outcome.holdout = holdOutOverTag(tx, player, tag.salary.front() + tag.bonus.front());
            return true;
        });
        return outcome;
    }
    // This branch must come before the evaluation, since a filed offer gets no answer here.
    if (filedForFreeAgency(seen, terms)) {
        writeIfUnchanged(Kind::Filed, [&](WriteTx& tx, PlayerNew& player) {
            makePlayerOffer(tx, player, gameState().userTeam.name, terms.salary, terms.bonus,
                            terms.years, terms.weight);
            return counted(tx, player);
        });
        return outcome;
    }
    const JudgedTerms judged = judgedTerms(seen, terms);
    // Judged on the caller's copy outside the transaction; the write then goes ahead only if the
    // stored player still matches it.
    if (evaluateContractOffer(seen, judged.salary, judged.bonus, judged.years)) {
        writeIfUnchanged(Kind::Accepted, [&](WriteTx& tx, PlayerNew& player) {
            // A restructure replaces the yearly amounts and keeps the length, while the other
            // modes sign a contract of at least one year.
            if (inMode(terms, ContractMode::Restructure))
                setContractLists(tx, player, player.length,
                                 restructuredContract(player, terms.restructureOption));
            else
                signPlayerContract(tx, player, userClub(tx), terms.salary, terms.bonus,
                                   std::max<Int>(terms.years, 1), false, terms.weight);
            // Agreed offers are counted too. For a restructure that leaves the amounts unchanged,
            // the raised count is what stops a repeated submission.
            return counted(tx, player);
        });
        return outcome;
    }
    // Only the exact response "No" means far off; any other is treated as close.
    outcome.decline = declineOf(seen, gameState().offerResponse == "No");
    // Nothing is written, so the kind is set by hand. His count stays the same, and the same copy
    // can be submitted again.
    if (outcome.decline == DeclineKind::GettingCloser) {
        outcome.kind = Kind::Declined;
        return outcome;
    }
    // If he has changed meanwhile, the kind stays NotWritten although decline is already filled
    // in, so callers should look at the kind first.
    writeIfUnchanged(Kind::Declined, counted);
    return outcome;
}

}  // namespace ostrel
