/*
 * Draws a prospect's college season, drill results and size from his attributes and ratings, then
 * copies them onto his player record. Injuries come first, because weeks missed cut the games, and
 * the games give the factor f that scales the counting stats. A rating-driven stat takes a random
 * draw from the rating and reads it off a table row between the row's two ends. The helpers share
 * one CollegeCareer, and later steps read earlier ones: the broad jump needs the vertical, weight
 * needs the forty, and height needs the weight.
 */
#include "players/college_career.h"

#include <algorithm>
#include <optional>

#include "core/random.h"
#include "tables/keyed_table.h"
#include "tables/positions.h"
#include "tables/stats.h"

namespace ostrel {
namespace {

// The college line's keys and the player fields they fill, in the order they are written.
struct CareerField {
    std::string_view key;
    Int CollegeCareer::*stat;
    Int PlayerNew::*field;
};
// writeCollegeCareer copies only what is listed here, so a new CollegeCareer member needs a row or
// it stays off the player.
constexpr CareerField careerFields[] = {
    {"height", &CollegeCareer::height, &PlayerNew::height},
    {"weight", &CollegeCareer::weight, &PlayerNew::weight},
    {"40", &CollegeCareer::forty, &PlayerNew::forty},
    {"vert", &CollegeCareer::vert, &PlayerNew::vertical},
    {"bench", &CollegeCareer::bench, &PlayerNew::benchPress},
    {"broad", &CollegeCareer::broad, &PlayerNew::broadJump},
    {"3cone", &CollegeCareer::threeCone, &PlayerNew::threeCone},
    {"shuttle", &CollegeCareer::shuttle, &PlayerNew::shuttle},
    {"games", &CollegeCareer::games, &PlayerNew::collegeGames},
    {"passAtt", &CollegeCareer::passAtt, &PlayerNew::collegePassAtt},
    {"passYd", &CollegeCareer::passYd, &PlayerNew::collegePassYd},
    {"passTd", &CollegeCareer::passTd, &PlayerNew::collegePassTd},
    {"passInt", &CollegeCareer::passInt, &PlayerNew::collegePassInt},
    {"recAtt", &CollegeCareer::recAtt, &PlayerNew::collegeRecAtt},
    {"recYd", &CollegeCareer::recYd, &PlayerNew::collegeRecYd},
    {"recTd", &CollegeCareer::recTd, &PlayerNew::collegeRecTd},
    {"rushAtt", &CollegeCareer::rushAtt, &PlayerNew::collegeRushAtt},
    {"rushYd", &CollegeCareer::rushYd, &PlayerNew::collegeRushYd},
    {"rushTd", &CollegeCareer::rushTd, &PlayerNew::collegeRushTd},
    {"tackle", &CollegeCareer::tackle, &PlayerNew::collegeTackle},
    {"sack", &CollegeCareer::sack, &PlayerNew::collegeSack},
    {"int", &CollegeCareer::interceptions, &PlayerNew::collegeInt},
    {"passWin", &CollegeCareer::passWin, &PlayerNew::collegePassWin},
    {"rushWin", &CollegeCareer::rushWin, &PlayerNew::collegeRushWin},
    {"kickPct", &CollegeCareer::kickPct, &PlayerNew::collegeKickPct},
    {"kickPoints", &CollegeCareer::kickPoints, &PlayerNew::collegeKickPoints},
    {"puntAvg", &CollegeCareer::puntAvg, &PlayerNew::collegePuntAvg},
    {"puntYd", &CollegeCareer::puntYd, &PlayerNew::collegePuntYards},
    {"injury", &CollegeCareer::injury, &PlayerNew::collegeInjuryNum},
    {"injuryLen", &CollegeCareer::injuryLen, &PlayerNew::collegeInjuryLen},
};
// Catches a dropped or extra row at build time, but not a row that pairs the wrong members, since
// they all share the type Int.
static_assert(std::size(careerFields) == 30);

// Height and weight ranges, with the factors that turn the 40 time into a weight and the
// weight into a height.
struct SizeRow {
    std::string_view key;
    Int heightLow, heightHigh, weightLow, weightHigh;
    // Pounds per hundredth of a second, so a slower forty makes a heavier man.
    double weightPerForty[2];
    double weightPerInch[2];
};
// clang-format off
constexpr SizeRow prospectSizeRanges[] = {
    {"QB",  72, 77, 210, 240, {0.38, 0.46}, {2.5, 2.9}},
    {"RB",  69, 73, 200, 230, {0.42, 0.5},  {2.7, 3.0}},
    {"WR",  69, 76, 180, 220, {0.42, 0.5},  {2.7, 3.0}},
    {"TE",  75, 78, 240, 270, {0.5, 0.55},  {3.3, 3.5}},
    {"C",   75, 79, 305, 325, {0.53, 0.63}, {3.8, 4.1}},
    {"OG",  75, 79, 305, 325, {0.53, 0.63}, {3.8, 4.1}},
    {"OT",  75, 79, 305, 325, {0.53, 0.63}, {3.8, 4.1}},
    {"DT",  74, 78, 305, 325, {0.53, 0.63}, {3.8, 4.1}},
    {"DE",  75, 78, 260, 280, {0.5, 0.55},  {3.3, 3.5}},
    {"OLB", 74, 78, 245, 275, {0.5, 0.55},  {3.3, 3.5}},
    {"MLB", 72, 77, 230, 265, {0.5, 0.55},  {3.3, 3.5}},
    {"CB",  70, 74, 180, 210, {0.42, 0.5},  {2.7, 3.0}},
    {"S",   70, 74, 180, 210, {0.42, 0.5},  {2.7, 3.0}},
};
// clang-format on
static_assert(std::size(prospectSizeRanges) == 13);

// The two ends of a stat's range. For along() they are the values at draws 60 and 99, and high may
// be the smaller number.
struct Row {
    double low, high;
};
Row rangeRow(std::string_view key) {
    const auto& values = collegeStatRanges[key];
    return {values[0], values[1]};
}

double drawIn(Row row) {
    return randomFraction(row.low, row.high);
}

// A rating's draw: 60 ... 99 at least, reaching rating + reach for the best.
Int ratingDraw(Int rating, Int reach = 15) {
    // A rating of 50 draws from 60 to 99, 80 from 80 to 99, and 90 from 90 to 105 with the default
    // reach. The two floors keep the range in order for low ratings.
    return randomInRange(std::max<Int>(60, rating), std::max<Int>(99, rating + reach));
}

// The row's value at a draw: its first number at 60, its second at 99, and on past it.
double along(Row row, Int draw) {
    // There is no clamp: a draw of 105 goes 45/39 of the way, about 15% past the second number. On
    // a falling row from 7 to 2 that gives about 1.2.
    return row.low + static_cast<double>(draw - 60) / 39.0 * (row.high - row.low);
}

// Cuts toward zero instead of rounding, so 2.9 touchdowns become 2.
Int whole(double x) {
    return static_cast<Int>(x);
}

// The ratings behind the three draws of a carrier's receiving and rushing lines.
struct CarrierDrivers {
    std::string_view key;
    // In order, the ratings behind catches, yards per catch and touchdowns.
    std::array<Attribute, 3> receiving;
    Attribute rushing;
};
// A position without a row gets no receiving line. Quarterbacks are left out because their rushing
// uses its own rows.
constexpr CarrierDrivers carrierDrivers[] = {
    {"RB",
     {Attribute::RBreceiving, Attribute::RBreceiving, Attribute::RBreceiving},
     Attribute::RBpower},
    {"WR", {Attribute::WRposs, Attribute::WRdeep, Attribute::ALLavg}, Attribute::ALLavg},
    {"TE",
     {Attribute::TEreceiving, Attribute::TEreceiving, Attribute::TEreceiving},
     Attribute::ALLavg},
};

void drawReceiving(CollegeCareer& out, const AttributeSet& ratings, const CarrierDrivers& drivers,
                   double f) {
    const double share = collegeStatPositionShare("Rec", drivers.key);
    // A draw that ignores the ratings. Averaging it with the rating's draw below leaves half of
    // the volume to chance.
    const double c = drawIn(rangeRow("RecAtt"));
    std::array<Int, 3> j{};
    // Three separate draws, so one player can catch a lot and still gain little per catch.
    for (std::size_t i = 0; i < j.size(); ++i) j[i] = ratingDraw(ratings.at(drivers.receiving[i]));
    const double catches = (c + along(rangeRow("RecAtt"), j[0])) / 2;
    // The yards below start from the same uncut catches, which keeps the two in step: with f at 1,
    // 40 catches, a share of 0.5 and 12 yards per catch, he gets 20 catches and 240 yards.
    out.recAtt = whole(f * catches * share);
    // The "RecYd" row is yards per catch.
    out.recYd = whole(f * catches * along(rangeRow("RecYd"), j[1]) * share);
    out.recTd = whole(f * along(rangeRow("RecTd"), j[2]) * share);
}

// Carries and touchdowns come from quarterback rows, while yards per carry share the "RushYd" row
// with the carriers. No position share applies.
void drawQuarterbackRushing(CollegeCareer& out, const AttributeSet& ratings, double f) {
    const Int mobile = ratings.at(Attribute::QBmobile);
    const double carries = along(rangeRow("RushAttQB"), ratingDraw(mobile));
    out.rushAtt = whole(f * carries);
    out.rushYd = whole(f * carries * along(rangeRow("RushYd"), ratingDraw(mobile)));
    // The shorter reach holds back the best runners: a rating of 95 draws up to 102 here, against
    // 110 for carries.
    out.rushTd = whole(f * along(rangeRow("RushTdQB"), ratingDraw(mobile, 7)));
}

void drawRushing(CollegeCareer& out, const AttributeSet& ratings, const CarrierDrivers& drivers,
                 double f) {
    const double share = collegeStatPositionShare("Rush", drivers.key);
    const double c = drawIn(rangeRow("RushAtt"));
    const Int driver = ratings.at(drivers.rushing);
    // One rating drives carries, yards per carry and touchdowns, but each has its own draw, taken
    // in this order.
    const Int j1 = ratingDraw(driver), j2 = ratingDraw(driver), j3 = ratingDraw(driver);
    const double carries = (c + along(rangeRow("RushAtt"), j1)) / 2;
    out.rushAtt = whole(f * carries * share);
    out.rushYd = whole(f * carries * along(rangeRow("RushYd"), j2) * share);
    // Never more touchdowns than a third of the carries.
    out.rushTd =
        whole(std::min(f * along(rangeRow("RushTd"), j3) * share, f * carries * share / 3));
}

void drawDefence(CollegeCareer& out, const AttributeSet& ratings, std::string_view position,
                 double f) {
    // The three defensive stats use this one rating with a fresh draw each, so they vary
    // independently. The position's share then scales each of them.
    const Int overall = ratings.at(Attribute::ALLavg);
    out.tackle = whole(f * along(rangeRow("Tackle"), ratingDraw(overall)) *
                       collegeStatPositionShare("Tackle", position));
    out.sack = whole(f * along(rangeRow("Sack"), ratingDraw(overall)) *
                     collegeStatPositionShare("Sack", position));
    // The "Int" row runs from 7 down to 2: better defenders are thrown at less.
    out.interceptions = whole(f * along(rangeRow("Int"), ratingDraw(overall)) *
                              collegeStatPositionShare("Int", position));
}

Int drawBench(Int power, std::string_view position) {
    const double share = isKickingPosition(position) ? 0.5 : 1;
    // The bands run from the highest floor down, so the first match is the best one earned. Power
    // 87 takes the 85 band, 30 to 37 repetitions; the order must stay descending.
    for (const BenchBand& band : benchPressBands)
        if (power >= band.minPower) return whole(share * randomFraction(band.low, band.high));
    return 0;
}

void drawAgilityDrills(CollegeCareer& out, Int elusiveness, Int agility,
                       std::string_view position) {
    const AgilityDrillBand* chosen = nullptr;
    // Either skill can open a band, so the better one decides: elusiveness 72 with agility 91
    // lands in the 90 band, a cone time of 690 to 710.
    for (const AgilityDrillBand& band : agilityDrillBands)
        if (elusiveness >= band.minSkill || agility >= band.minSkill) {
            chosen = &band;
            break;
        }
    if (!chosen) {
        // Leaves both times at 0, which stands for drills not run.
        if (isKickingPosition(position)) return;
        chosen = &agilityDrillFallback;
    }
    out.threeCone = randomInRange(chosen->coneLow, chosen->coneHigh);
    out.shuttle = randomInRange(chosen->shuttleLow, chosen->shuttleHigh);
}

// Returns 0 for a position in no group, and the broad jump, being a multiple of this, is then 0
// too.
Int drawVertical(std::string_view position) {
    for (const VerticalRange& range : verticalJumpRanges)
        if (std::find(range.positions.begin(), range.positions.end(), position) !=
            range.positions.end())
            return randomInRange(range.low, range.high);
    return 0;
}

void drawSize(CollegeCareer& out, std::string_view position) {
    // Must come before the table lookup, because prospectSizeRanges has no rows for kickers and
    // punters.
    if (isKickingPosition(position)) {
        out.height = randomInRange(70, 76);
        out.weight = randomInRange(180, 220);
        return;
    }
    const SizeRow& row = keyedRow<SizeRow>(prospectSizeRanges, position, "prospectSizeRanges");
    const double perForty = randomFraction(row.weightPerForty[0], row.weightPerForty[1]);
    // Reads out.forty, which must already be set. A quarterback at 480 and 0.45 weighs 216; at
    // 0.40 he would come to 192 and be raised to 210.
    out.weight =
        std::clamp(whole(perForty * static_cast<double>(out.forty)), row.weightLow, row.weightHigh);
    const double perInch = randomFraction(row.weightPerInch[0], row.weightPerInch[1]);
    // Uses the weight after its clamp, so height follows the final figure: 216 pounds at 2.8 per
    // inch is 77 inches.
    out.height =
        std::clamp(whole(static_cast<double>(out.weight) / perInch), row.heightLow, row.heightHigh);
}

}  // namespace

CollegeCareer makeCollegeCareerStats(const AttributeSet& attributes, const AttributeSet& ratings,
                                     std::string_view position) {
    CollegeCareer out;
    const Row injuryRow = rangeRow("Injury");
    // injuryProne acts as a percentage of the draw: a draw of 3.0 at 50 gives 1.5, cut to 1 injury
    // and so two draws of weeks below.
    out.injury =
        whole(drawIn(injuryRow) * static_cast<double>(attributes.at(Attribute::injuryProne)) / 100);
    // One more draw of weeks missed than injuries.
    if (out.injury >= 1)
        for (Int i = 0; i <= out.injury; ++i)
            out.injuryLen += whole(drawIn(rangeRow("InjuryLenPer")));

    const Row games = rangeRow("Games");
    // Weeks missed can exceed the games drawn; the floor then gives 0 games, and f turns the
    // counting stats to 0.
    out.games = std::max<Int>(whole(drawIn(games)) - out.injuryLen, 0);
    // Measured against the low end of the row, so f can pass 1: if the row began at 10, 12 games
    // would give 1.2. That low end must not be 0.
    const double f = static_cast<double>(out.games) / games.low;

    // Passing, blocking and kicking are drawn whatever the position, so `ratings` must hold those
    // archetypes for everyone.
    out.passAtt = whole(f * drawIn(rangeRow("PassAtt")));
    out.passYd = whole(f * along(rangeRow("PassYd"), ratingDraw(ratings.at(Attribute::QBmanager))));
    out.passTd =
        whole(f * along(rangeRow("PassTd"), ratingDraw(ratings.at(Attribute::QBgunslinger))));
    out.passInt =
        whole(f * along(rangeRow("PassInt"), ratingDraw(ratings.at(Attribute::QBmanager))));

    // Null for a position without a carrier row, which skips both the receiving and the carrier
    // rushing draws.
    const CarrierDrivers* carrier = findKeyed<CarrierDrivers>(carrierDrivers, position);
    if (carrier) drawReceiving(out, ratings, *carrier, f);
    if (position == "QB") drawQuarterbackRushing(out, ratings, f);
    if (carrier) drawRushing(out, ratings, *carrier, f);
    if (std::find(defPositionList.begin(), defPositionList.end(), position) !=
        defPositionList.end())
        drawDefence(out, ratings, position, f);

    out.passWin = whole(f * along(rangeRow("PassWin"), ratingDraw(ratings.at(Attribute::OLpass))));
    out.rushWin = whole(f * along(rangeRow("RushWin"), ratingDraw(ratings.at(Attribute::OLrush))));
    const Int overall = ratings.at(Attribute::ALLavg);
    // Percentages and averages are not multiplied by f, since missing games lowers totals, not
    // rates. The punting average below follows the same rule.
    out.kickPct = whole(along(rangeRow("KickPct"), ratingDraw(ratings.at(Attribute::Kfg))));
    out.kickPoints = whole(f * along(rangeRow("KickPoints"), ratingDraw(overall)));
    out.puntAvg = whole(along(rangeRow("PuntAvg"), ratingDraw(overall)));
    out.puntYd = whole(f * drawIn(rangeRow("PuntYd")));

    // Speed 90 gives 446, and the jitter spreads it over 442 to 450.
    out.forty = whole(651 - 2.27 * static_cast<double>(attributes.at(Attribute::speed))) +
                randomInRange(-4, 4);
    out.bench = drawBench(attributes.at(Attribute::power), position);
    drawAgilityDrills(out, attributes.at(Attribute::elusiveness), attributes.at(Attribute::agility),
                      position);
    out.vert = drawVertical(position);
    out.broad = whole(randomFraction(broadJumpLowFactor, broadJumpHighFactor) *
                      static_cast<double>(out.vert));
    // Runs after the forty is set, because weight is derived from it.
    drawSize(out, position);
    return out;
}

void writeCollegeCareer(PlayerNew& player, const CollegeCareer& career) {
    // Overwrites the listed fields and leaves the rest of the player alone; saving him is up to
    // the caller.
    for (const CareerField& f : careerFields) player.*(f.field) = career.*(f.stat);
}

}  // namespace ostrel
