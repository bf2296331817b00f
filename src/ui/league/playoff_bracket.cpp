/*
 * Builds the playoff bracket once as a fixed tree of labels, then writes the store's current state
 * into those labels on each fill. addPlayoffBracket lays out conference A, the final and
 * conference N from top to bottom, and returns a PlayoffBracket of plain pointers to the labels,
 * which the parent's view tree keeps. fillPlayoffBracket reads the seeding of both conferences and
 * the season's playoff games, then goes round by round, picking games by week and conference.
 * Where a round has no games yet it projects clubs from the seeding, or leaves the slots alone. A
 * fill writes just the labels it has data for, so the others keep their text and colour.
 */
#include "ui/league/playoff_bracket.h"

#include <span>
#include <vector>

#include "records/game_state.h"
#include "records/team.h"
#include "store/store.h"
#include "tables/league_layout.h"
#include "ui/look/cell_layout.h"

namespace ostrel {
namespace {

// The seeding list is read once the first week has given the clubs a place.
constexpr Int firstWeekWithSeeds = 2;
// Seeds 1 to 7 of a conference take part.
constexpr std::size_t playoffClubs = 7;

// A slot's box: the two clubs, each beside its score.
BracketSlot addSlot(View& parent, const std::string& team, const std::string& points, int n) {
    // The box takes the bare name and number, such as "wcardTm1"; the club labels inside add the
    // side, "wcardTm1a" and "wcardTm1b", so the names stay distinct.
    auto* box = parent.add<View>(team + std::to_string(n));
    box->layout().spacing = 1;
    box->layer().cornerRadius = 4;
    // Cuts the score labels' green and red backgrounds to the box's rounded corners.
    box->layer().masksToBounds = true;
    box->backgroundColor = Color::named("ThemeVeryLightGray");
    BracketSlot slot;
    for (const char side : {'a', 'b'}) {
        auto* line = box->add<View>();
        line->layout().axis = Axis::Horizontal;
        line->layout().align = "center";
        line->layout().height = 22;
        const std::string suffix = std::to_string(n) + side;
        Label* club = cellLabel(*line, team + suffix, 12, true);
        club->layout().grow = 1;
        club->layout().padding = Insets::symmetric(0, 4);
        // The placeholder text and its light colour stay until showClub replaces both.
        club->text = "TBD";
        club->textColor = Color::named("CustomLightGray");
        Label* score = cellLabel(*line, points + suffix, 12, true, "center");
        score->layout().width = 28;
        score->layout().height = 22;
        score->text = "-";
        (side == 'a' ? slot.teamA : slot.teamB) = club;
        (side == 'a' ? slot.pointsA : slot.pointsB) = score;
    }
    return slot;
}

// Columns grow equally and centre their slots, so a round with fewer games sits midway beside the
// round that feeds it.
View* addRoundColumn(View& parent, const std::string& name, const std::string& title) {
    auto* column = parent.add<View>(name);
    column->layout().grow = 1;
    column->layout().spacing = 6;
    column->layout().justify = "center";
    Label* heading = cellLabel(*column, name + "Title", 10, true, "center");
    heading->text = title;
    return column;
}

// One conference's half: its wildcard, divisional and conference slots in three columns.
void addConferenceHalf(View& parent, PlayoffBracket& bracket, int conference) {
    Label* heading = cellLabel(parent, conference == 0 ? "bracketConfA" : "bracketConfN", 13, true);
    heading->text = conference == 0 ? "CONFERENCE A" : "CONFERENCE N";
    auto* rounds = parent.add<View>(conference == 0 ? "bracketA" : "bracketN");
    rounds->layout().axis = Axis::Horizontal;
    rounds->layout().spacing = 6;
    const std::string c = conference == 0 ? "A" : "N";
    View* wildcard = addRoundColumn(*rounds, "wildcardColumn" + c, "WILDCARD");
    for (int i = 0; i < 3; ++i) {
        // Slots are numbered from 1 across both conferences, with A first: for conference 1 and i
        // = 0, n is 1 * 3 + 0 + 1 = 4, which names the labels "wcardTm4a" and so on and fills
        // wildcard[3]. fillPlayoffBracket relies on this order when it splits the array into
        // halves.
        const int n = conference * 3 + i + 1;
        bracket.wildcard[static_cast<std::size_t>(n - 1)] =
            addSlot(*wildcard, "wcardTm", "wcardPt", n);
    }
    View* divisional = addRoundColumn(*rounds, "divisionalColumn" + c, "DIVISIONAL");
    for (int i = 0; i < 2; ++i) {
        // The same numbering with two slots a conference: A has 1 and 2, N has 3 and 4.
        const int n = conference * 2 + i + 1;
        bracket.divisional[static_cast<std::size_t>(n - 1)] =
            addSlot(*divisional, "divTm", "divPt", n);
    }
    View* final = addRoundColumn(*rounds, "conferenceColumn" + c, "CONFERENCE");
    bracket.conference[static_cast<std::size_t>(conference)] =
        addSlot(*final, "confTm", "confPt", conference + 1);
}

// This season's clubs of the given divisions in seeding order, so that index 0 holds the first
// seed and index 6 the seventh. The callers index the list by that rule.
std::vector<SeasonRecord> seedingList(std::span<const std::string_view> divisions) {
    std::vector<std::string> names(divisions.begin(), divisions.end());
    return store().fetch<SeasonRecord>(field(&SeasonRecord::season) == gameState().curSeason &&
                                           field(&SeasonRecord::division).in(names),
                                       {by(&SeasonRecord::seeding)});
}

// "HBR (3)": the club with its seed of now.
std::string recordText(const SeasonRecord& record) {
    return record.teamName + " (" + std::to_string(record.seeding) + ")";
}

// Looks the club up among this season's records to add its seed; a code without such a record is
// shown bare.
std::string clubText(const std::string& code) {
    const auto record =
        store().first<SeasonRecord>(field(&SeasonRecord::teamName) == code &&
                                    field(&SeasonRecord::season) == gameState().curSeason);
    return record ? recordText(*record) : code;
}

// The darker colour marks a known or projected club apart from the light "TBD".
void showClub(Label* label, const std::string& text) {
    label->text = text;
    label->textColor = Color::named("CustomDarkGray");
}

// Side a is the away club and side b the home club, matching the projection below. An unplayed
// game gets its clubs but keeps the scores and backgrounds it had.
void fillSlot(const BracketSlot& slot, const GameNew& game) {
    showClub(slot.teamA, clubText(game.teamAway));
    showClub(slot.teamB, clubText(game.teamHome));
    if (!game.complete) return;
    slot.pointsA->text = std::to_string(game.aPoints);
    slot.pointsB->text = std::to_string(game.hPoints);
    // A level playoff game goes to the home club, as the league counts it.
    const bool awayWon = game.hPoints < game.aPoints;
    slot.pointsA->backgroundColor = Color::named(awayWon ? "ThemeLightGreen" : "ThemeLightRed");
    slot.pointsB->backgroundColor = Color::named(awayWon ? "ThemeLightRed" : "ThemeLightGreen");
}

// The games of a round as the store made them, in their slots; a missing game leaves its slot.
void fillRound(std::span<const BracketSlot> slots, const std::vector<GameNew>& games) {
    // Stops at the shorter of the two lists, so surplus games are ignored and an empty round
    // changes nothing.
    for (std::size_t i = 0; i < slots.size() && i < games.size(); ++i) fillSlot(slots[i], games[i]);
}

}  // namespace

PlayoffBracket addPlayoffBracket(View& parent) {
    PlayoffBracket bracket;
    auto* view = parent.add<View>("playoffsView");
    view->layout().scroll = true;
    view->layout().padding = Insets::symmetric(8, 10);
    view->layout().spacing = 8;
    view->backgroundColor = Color::named("CustomWhite");
    addConferenceHalf(*view, bracket, 0);
    Label* heading = cellLabel(*view, "bracketFinal", 13, true, "center");
    heading->text = "CHAMPIONS BOWL";
    auto* final = view->add<View>("finalRow");
    final->layout().axis = Axis::Horizontal;
    final->layout().justify = "center";
    auto* finalColumn = final->add<View>("finalColumn");
    // This slot has no neighbouring columns to share the width with, so it gets a fixed one and
    // the row centres it.
    finalColumn->layout().width = 130;
    bracket.final = addSlot(*finalColumn, "champTm", "champPt", 1);
    addConferenceHalf(*view, bracket, 1);
    return bracket;
}

void fillPlayoffBracket(const PlayoffBracket& bracket) {
    const GameState& gs = gameState();
    if (gs.curWeek < firstWeekWithSeeds) return;
    const Int length = gs.curSeasonLength;
    // Index 0 is conference A and index 1 is N, the same order as the slots. This depends on
    // divisionNames listing A's four divisions first and N's four last.
    const std::vector<SeasonRecord> seeds[] = {
        seedingList(std::span(divisionNames).first(4)),
        seedingList(std::span(divisionNames).last(4)),
    };
    // Weeks past the regular season's length are the playoffs.
    const Results<GameNew> playoffGames(field(&GameNew::season) == gs.curSeason &&
                                        field(&GameNew::week) > length);
    // Rounds count from 1 after the last regular week: with a season length of 18, round 2 is week
    // 20. A null conference leaves that condition out, as the final belongs to neither.
    auto round = [&](Int week, const char* conference) {
        Query<GameNew> q = field(&GameNew::week) == length + week;
        if (conference) q = q && field(&GameNew::playoffConf) == conference;
        return playoffGames.filter(q).rows();
    };
    const std::span<const BracketSlot> wildcard(bracket.wildcard);
    const std::span<const BracketSlot> divisional(bracket.divisional);

    // The wildcard round: made, or what the seeds of now would make (7 at 2, 6 at 3, 5 at 4),
    // the first seed waiting in the divisional round.
    const std::vector<GameNew> wildcardA = round(1, "A");
    // Conference A's games decide for the whole round: once they exist, the projection ends for N
    // as well.
    if (wildcardA.empty()) {
        for (std::size_t c = 0; c < 2; ++c) {
            // The pairings read up to index 6, so a conference with fewer than seven clubs is left
            // out.
            if (seeds[c].size() < playoffClubs) continue;
            for (std::size_t i = 0; i < 3; ++i) {
                // For i = 0 this pairs index 6, the seventh seed, away with index 1, the second
                // seed, at home; for i = 2 it pairs the fifth with the fourth.
                showClub(wildcard[c * 3 + i].teamA, recordText(seeds[c][6 - i]));
                showClub(wildcard[c * 3 + i].teamB, recordText(seeds[c][1 + i]));
            }
            showClub(divisional[c * 2].teamB, recordText(seeds[c][0]));
        }
    } else {
        fillRound(wildcard.first(3), wildcardA);
        fillRound(wildcard.last(3), round(1, "N"));
    }

    const std::vector<GameNew> divisionalA = round(2, "A");
    if (divisionalA.empty()) {
        // Still needed once the wildcard games exist, as the projection that also places the first
        // seed is skipped then. Opponents are not projected, and one seeded club is enough here.
        for (std::size_t c = 0; c < 2; ++c)
            if (!seeds[c].empty()) showClub(divisional[c * 2].teamB, recordText(seeds[c][0]));
    } else {
        fillRound(divisional.first(2), divisionalA);
        fillRound(divisional.last(2), round(2, "N"));
    }

    const std::vector<GameNew> conferenceA = round(3, "A");
    // This round has no projection: its slots wait until conference A's game is stored.
    if (!conferenceA.empty()) {
        fillRound(std::span(bracket.conference).first(1), conferenceA);
        fillRound(std::span(bracket.conference).last(1), round(3, "N"));
    }

    // The final is a single slot, so it is passed as a span of one; an unmade final gives an empty
    // list and leaves it as it is.
    fillRound(std::span(&bracket.final, 1), round(4, nullptr));
}

}  // namespace ostrel
