// What the user does to one player from his card: release him, put him on or take him off the
// trade block, rest him or let him play hurt, put him on injured reserve, take up a rookie's
// fifth-year option, and the retirement talk's two answers. Each is one write that checks again
// inside it what the card showed (the player still at the user's club, the move still open),
// so a move made twice, or on a player who has left meanwhile, changes nothing the second time.
#pragma once

#include <string>

#include "store/record.h"

namespace ostrel {

enum class PlayerMove {
    done,
    notAtClub,  // he is no longer a player of the user's club: nothing was written
    notOpen,    // the move is not open to him now (already made, or no longer allowed)
};

// Releases him to free agency, charging the user's club his dead cap at the current week, and
// rates the club again.
PlayerMove releaseUserPlayer(const std::string& iden);

// On or off the trade block; only a player with a contract year left goes on it.
PlayerMove setUserTradeBlock(const std::string& iden, bool on);

// A hurt player (out for fewer than four weeks) plays hurt or rests; the club is rated again.
PlayerMove setUserPlayInjured(const std::string& iden, bool on);

// A player out for four weeks or more goes on injured reserve for the weeks he is out.
PlayerMove placeOnInjuredReserve(const std::string& iden);

// A first-round pick in the last year of his rookie contract, in free agency three seasons
// after his draft: one more year at the option's salary, two thirds of it guaranteed.
PlayerMove takeFifthYearOption(const std::string& iden);

// The salary of the option split as the option pays it: the guarantee is 67 percent, cut to a
// multiple of 100,000, and the rest is salary.
struct OptionYear {
    Int salary = 0;
    Int guarantee = 0;
};
OptionYear fifthYearOptionYear(Int optionSalary);

// A retiring player of the user's club agrees to play one more season.
PlayerMove agreeOneMoreSeason(const std::string& iden);

// A retiring player of the user's club without a contract asks free-agent terms for one season
// before the talks.
PlayerMove askOneSeasonTerms(const std::string& iden);

}  // namespace ostrel
