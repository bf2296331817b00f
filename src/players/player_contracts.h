// A player's contract terms: what he asks for (his expected contract) when he is made or
// becomes a free agent, signing him at those terms, whether an expiring player re-signs with
// his computer club, and the dead money and fifth-year option of a contract.
#pragma once

#include <string>
#include <string_view>

#include "players/contract_schedule.h"
#include "records/players.h"
#include "records/team.h"
#include "store/store.h"

namespace ostrel {

// The terms a player asks for: years, and salary and guaranteed money per year. Callers copy
// them into PlayerNew's eLength, eSalary and eGuarantee.
struct ExpectedContract {
    Int eLength = 0;
    Int eSalary = 0;
    Int eGuarantee = 0;
    bool operator==(const ExpectedContract&) const = default;
};

inline constexpr Int minimumContractSalary = 700'000;
// The last overall pick of a draft; a later number means undrafted.
inline constexpr Int lastDraftPick = 223;
inline constexpr Int undraftedPick = -1;

// His ask when he is created or edited: rookie-scale terms for the first four seasons after
// his draft, veteran terms afterwards or when he went undrafted (draftNum above 223).
// `rating` is the rating the caller judges him by; `greed` 50 when there is no sheet.
ExpectedContract playerContractAsk(Int age, Int draftSeason, Int draftNum, Int rating, Int greed,
                                   std::string_view position);

// His ask as a free agent or when his contract runs out: the length by the years before his
// decline age and his rating, capped by the years he is still under contract; a free agent's
// money shrinks as the season goes on. `team` is his club name or "Free Agent".
ExpectedContract freeAgentContractAsk(Int age, Int draftSeason, Int rating, Int greed, Int length,
                                      std::string_view position, std::string_view team,
                                      bool setupFlag);

// Copies the terms into his expected-contract fields (no write).
void setExpectedContract(PlayerNew& player, const ExpectedContract& terms);

// Signs him at his expected terms (every year the same); nothing when eLength is below 1.
// Inside the caller's write.
void applyExpectedContract(WriteTx& tx, PlayerNew& player);

// Whether a player whose contract ran out re-signs with his club: `money` is what the club can
// spend on him, `rank` its final rank last season (16 without one).
bool playerWillResign(const PlayerNew& player, Int money, Int rank);

// His attitude to the club's offers, a percentage of his expected terms: 100 normal, 101 to
// 120 he asks that much more, 0 not interested. Players of low potential, and players or clubs
// the standings do not know yet, answer 100.
Int playerContractInterest(const PlayerNew& player, const TeamNew& team);

// Records the club's offer, replacing its earlier unanswered one to the player; answered
// offers stay. Inside the caller's write.
void makePlayerOffer(WriteTx& tx, const PlayerNew& player, const std::string& teamName, Int salary,
                     Int guarantee, Int length, double weight);

// The dead money charged to his club if he is released in `week`: the part of this year's
// salary already earned plus every guaranteed year.
Int playerDeadCap(const PlayerNew& player, Int week);

// The one-season contract a franchise tag pays: 85, 110, 130 or 150 per cent of his position's
// top salary by the tags he has had, at least 700,000, all but 700,000 of it as bonus.
PaymentSchedule franchiseTagContract(const PlayerNew& player);

// The one-year salary of a drafted player's fifth-year option.
Int fifthYearOptionSalary(const PlayerNew& player);

}  // namespace ostrel
