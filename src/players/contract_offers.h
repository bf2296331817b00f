// A player's answer to the user's contract offer, and the writes of an agreed contract: a
// signing or extension on a year-by-year payment plan, one with the same amounts every year,
// a restructured plan, and the weekly reset of the offers made.
#pragma once

#include <string>
#include <string_view>

#include "players/contract_schedule.h"
#include "records/players.h"
#include "records/team.h"
#include "store/store.h"

namespace ostrel {

// What the player needs, before his last-minute whim, to take `salary` and `guarantee` a year
// for `years` from a club he shows `interest` (a percentage) in: his expected total scaled by
// the interest, raised when the guarantee share falls short of his (by three quarters of the
// shortfall) or lowered when it is above (by a quarter), and by a tenth for each year short
// of his expected length when he is the user's or an off-season free agent not just drafted.
double contractOfferRequirement(const PlayerNew& player, Int interest, Int salary, Int guarantee,
                                Int years);

// The answer to an offered total against a requirement: "Yes" when it reaches it, "Close"
// above 90 per cent of it, else "No".
std::string_view contractOfferAnswer(double offered, double requirement);

// Judges the user's offer: a player who will not talk to the user's club says "No" to any
// money; otherwise his requirement times a draw of 0.95 to 1. Sets offerResponse to the
// answer; true on "Yes".
bool evaluateContractOffer(const PlayerNew& player, Int salary, Int guarantee, Int years);

// Signs him to `club` on a "New" payment plan of the split: under contract the years are
// added after his present ones; out of contract from elsewhere this year's salary is paid for
// the weeks still to play (his guarantee in full) and he gets a jersey number and a new
// chemistry; out of contract on the club he is renewed. He takes the club on this season's
// sheet, his morale goes to 80, his expected terms are drawn again, a retiring player puts
// off retiring this season, and unless `keepFlags` his tag, holdout and trade-block flags are
// cleared. For the user's club his depth order is placed and a re-signing counts for the GM.
// Every offer still open to him is closed. Inside the caller's write; `years` must be at
// least 1.
void signPlayerContract(WriteTx& tx, PlayerNew& player, const TeamNew& club, Int salary,
                        Int guarantee, Int years, bool keepFlags, double split);

// As signPlayerContract with the same salary and guarantee every year, for the computer
// clubs' roster upkeep: expected terms, tag and retirement are left alone, a renewal keeps his
// holdout and trade-block flags, and every signing of the user's club counts for the GM.
// Every offer still open to him is closed. Inside the caller's write.
void signPlayerFlatContract(WriteTx& tx, PlayerNew& player, const TeamNew& club, Int salary,
                            Int guarantee, Int years);

// Replaces his salary and guarantee lists by the plan's first `years` entries; his years left
// stay. Inside the caller's write.
void setContractLists(WriteTx& tx, PlayerNew& player, Int years, const PaymentSchedule& plan);

// Sets `offered` back to 0 on every player and staff member the user has made offers to, in
// one write of its own, or inside the caller's.
void resetOfferedCounts();
void resetOfferedCounts(WriteTx& tx);

// Marks every unanswered offer to the player answered and declined. Inside the caller's write.
void closeOpenPlayerOffers(WriteTx& tx, const std::string& playerIden);

}  // namespace ostrel
