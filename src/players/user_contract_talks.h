// The user's contract talks with one player: the refusals before he answers, the cap warnings,
// and the single write of each outcome (a franchise tag, an offer filed for free agency, an
// agreed signing, extension or restructure, or a declined offer that counts). Each write checks
// inside it that the player is still as the screen saw him, so a repeated tap writes nothing.
#pragma once

#include <optional>
#include <string>

#include "players/contract_schedule.h"
#include "records/players.h"

namespace ostrel {

enum class ContractMode { NewContract = 0, Extension = 1, Restructure = 2, FranchiseTag = 3 };

struct ContractTerms {
    ContractMode mode = ContractMode::NewContract;
    Int salary = 0;  // per year
    Int bonus = 0;   // per year, guaranteed
    Int years = 0;   // of a new contract, or added by an extension
    double weight = 0.5;
    int restructureOption = 0;  // 0 unchanged, 1 half this year's salary as bonus, 2 minimum
    bool tagChosen = false;     // the tag's "yes" segment
};

// An alert's title and message.
struct ContractRefusal {
    std::string title;
    std::string message;
    bool operator==(const ContractRefusal&) const = default;
};

// The lowest salary plus bonus a year: lowering the salary stops there, lowering the bonus may
// pass it.
inline constexpr Int minimumOfferMoney = 700'000;
// Franchise tags a player can carry in his career.
inline constexpr Int careerTagLimit = 3;

// The most years an offer may run (new) or add (extension) now.
Int contractOfferMaxYears(const PlayerNew& player);

// Why the offer is refused before he answers (first failing check wins), if it is.
std::optional<ContractRefusal> contractOfferRefusal(const PlayerNew& player,
                                                    const ContractTerms& terms);

// The tag pays less than he asks: he may hold out.
bool tagHoldoutThreat(const PlayerNew& player);
std::string tagHoldoutMessage(const PlayerNew& player);

// What the offer charges the user's club this season.
Int offerFirstYearCharge(const PlayerNew& player, const ContractTerms& terms);
// The "Salary Cap Warning" message, when the offer leaves the club over the cap or short of
// its rookie reserve (only while the cap is on; never for a restructure).
std::optional<std::string> contractCapWarning(const PlayerNew& player, const ContractTerms& terms);

// What an open offer to a free agent would charge the club's cap in the contract's first year
// (its first salary and bonus); 0 when the player is gone or the plan has no first year.
Int openOfferFirstYearCharge(const PlayerOffer& offer);

// A free agent's offer in the off-season waits for his decision in free agency.
bool filedForFreeAgency(const PlayerNew& player, const ContractTerms& terms);

// The contract a restructure leaves him on, and the per-year terms it is judged by.
PaymentSchedule restructuredContract(const PlayerNew& player, int option);
struct JudgedTerms {
    Int salary = 0;
    Int bonus = 0;
    Int years = 0;
};
JudgedTerms judgedTerms(const PlayerNew& player, const ContractTerms& terms);

// How a declined offer ends.
enum class DeclineKind {
    FirstFarOff,         // first answer "No": one more try
    FirstClose,          // first answer "Close": one more try
    StillNotClose,       // own player out of contract, "No" again: talks over
    GettingCloser,       // the coin gives one more try, uncounted
    NoLongerInterested,  // own player: talks over
    GoingElsewhere,      // anyone else: talks over
};

struct ContractOutcome {
    enum class Kind { NotWritten, Tagged, Filed, Accepted, Declined } kind = Kind::NotWritten;
    DeclineKind decline = DeclineKind::FirstFarOff;
    bool holdout = false;  // the tag made him hold out
    PlayerNew player;      // as stored afterwards
};

// Submits the offer after its refusals and warnings were shown: the tag, the filed offer, or
// his answer with the agreed contract or the counted decline, each in one write.
ContractOutcome submitContractOffer(const PlayerNew& seen, const ContractTerms& terms);

}  // namespace ostrel
