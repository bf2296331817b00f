// A proposed trade between two clubs: the players and picks each side gives, the summed trade
// value of each side, when it was made and how it stands. In every offer that involves the
// user's club, the user's club is the receiving side.
#pragma once

#include <string>

#include "records/draft_pick.h"
#include "records/players.h"
#include "records/team.h"
#include "store/record.h"

namespace ostrel {

// OfferNew.complete
enum OfferStatus : Int {
    offerOpen = 0,       // made, awaiting an answer
    offerAccepted = 1,   // carried out
    offerDeclined = 2,   // declined, withdrawn, or void once a pick in it was used
    offerComposing = 3,  // the user's offer on the trade screens, not yet sent
};

struct OfferNew {
    std::string iden = newUuid();
    Int season = 0;
    Int week = 0;
    std::string offerTeam;
    RecordList<PlayerNew> offerTeamPlayers;
    RecordList<DraftPickNew> offerTeamPicks;
    Int offerTeamValue = 0;
    std::string recTeam;
    RecordList<PlayerNew> recTeamPlayers;
    RecordList<DraftPickNew> recTeamPicks;
    Int recTeamValue = 0;
    Int complete = offerOpen;

    // The two clubs by name; a blank club when the store has none.
    TeamNew recTeamNew() const;
    TeamNew offerTeamNew() const;
};

OSTREL_RECORD(OfferNew, OSTREL_FIELD(iden), OSTREL_INDEXED(season), OSTREL_FIELD(week),
              OSTREL_INDEXED(offerTeam), OSTREL_FIELD(offerTeamPlayers),
              OSTREL_FIELD(offerTeamPicks), OSTREL_FIELD(offerTeamValue), OSTREL_INDEXED(recTeam),
              OSTREL_FIELD(recTeamPlayers), OSTREL_FIELD(recTeamPicks), OSTREL_FIELD(recTeamValue),
              OSTREL_FIELD(complete))

}  // namespace ostrel
