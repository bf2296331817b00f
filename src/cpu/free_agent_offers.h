// Contract offers to free agents: the computer clubs' pass, and the same method run for the
// user's club when the user leaves free agency to the staff. Offers stay open until the free
// agents answer them.
#pragma once

#include <map>
#include <string>

#include "records/players.h"
#include "store/store.h"

namespace ostrel {

// Which clubs offer, and how much room each keeps back.
enum class FreeAgencyPass { computer, user };

// What one club may still take on during a pass; the pass books each offer it makes here.
struct FreeAgencyClub {
    Int capRoom = 0;
    Int rosterSpaces = 0;
    std::map<std::string, Int, std::less<>> positionNeeds;  // base position -> players wanted
};

// The tables of the clubs that offer in the pass, by club name: the computer clubs, or the
// user's club alone. The computer clubs keep back the rookie money of this season's unspent
// picks and a minimum salary for each roster space beyond the first. Reads through the
// caller's write, so offers made earlier in it count.
std::map<std::string, FreeAgencyClub, std::less<>> freeAgencyClubTables(WriteTx& tx,
                                                                        FreeAgencyPass pass);

// The club's offer to the free agent, made when its table shows room for 90 per cent of his
// expected money, a roster space and a need at his base position, and booked in the table.
// True when an offer was made. Inside the caller's write.
bool offerFreeAgentContract(WriteTx& tx, const PlayerNew& player, const std::string& club,
                            FreeAgencyClub& table, FreeAgencyPass pass);

// Every computer club may offer to the unsigned free agents, the most valuable first. Inside
// the caller's write, which records the pass done: a pass run again offers on top of the first.
void aiMakeFreeAgentOffers(WriteTx& tx);

// The user's club's offers made by the staff, inside the caller's write.
void aiMakeFreeAgentOffersOnAdvance(WriteTx& tx);

}  // namespace ostrel
