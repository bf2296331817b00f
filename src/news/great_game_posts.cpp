// Great-game post templates, hashtags and texts.
#include "news/great_game_posts.h"

#include <algorithm>
#include <cmath>

#include "core/fatal.h"
#include "core/random.h"
#include "news/calendar_news.h"
#include "news/post_author.h"
#include "records/game_state.h"
#include "records/news.h"
#include "tables/positions.h"

namespace ostrel {

// Neighbouring string literals join into one template, and the comma alone ends an entry. A comma
// lost between two templates would merge them and leave the last of the 30 elements an empty text
// that could then be drawn, while a 31st template would not compile. The size is repeated in the
// header's extern declaration, so both change together.
const std::array<std::string_view, 30> offensiveGreatGameTemplates{
    "💥 Incredible performance! {name} ({position}) scored {points} fantasy points from {yards} "
    "yards and "
    "{touchdowns} TDs. 🏈🎉",
    "Fantasy MVP 🏆 - {name} of {team} ({position})! {points} fantasy points from {yards} yards and "
    "{touchdowns} "
    "TDs. 👑🏈",
    "{position}, {name} : Masterclass! 🎉 {yards} yards, {touchdowns} TDs, and {points} fantasy "
    "points. 🌟🏈",
    "The {position} King! 👑 {name} piles up {points} fantasy points with {yards} yards and "
    "{touchdowns} TDs. 🏈🔥",
    "🔥 {name} ({position}) is on fire! {yards} yards, {touchdowns} TDs and {points} fantasy "
    "points. 🚀🏈",
    "🚀 Launch day for {name} ({position}): {points} fantasy points on {yards} yards and "
    "{touchdowns} TDs! 🌟🎯",
    "🏈 Huge game from {name} of {team} ({position})! {yards} yards, {touchdowns} TDs, {points} "
    "fantasy points. 🔥💯",
    "{position}, {name} : unstoppable! 💪 {points} fantasy points from {yards} yards and "
    "{touchdowns} TDs. 🏈🔥",
    "🌟 Star power! {name} ({position}) delivers {points} fantasy points with {yards} yards and "
    "{touchdowns} TDs. "
    "🙌🏈",
    "📈 Fantasy gold: {name} ({position}) racks up {yards} yards and {touchdowns} TDs for {points} "
    "fantasy points! "
    "💰🏈",
    "🎯 Right on target! {name} ({position}) turns {yards} yards and {touchdowns} TDs into {points} "
    "fantasy points. "
    "🏈✨",
    "😱 Did you see that? {name} ({position}) just dropped {points} fantasy points: {yards} yards, "
    "{touchdowns} TDs! "
    "🔥🏈",
    "👑 Bow down to {name} of {team} ({position}): {points} fantasy points, {yards} yards, "
    "{touchdowns} TDs. 🏈🎉",
    "{position} {name} went off! {yards} yards and {touchdowns} TDs for {points} fantasy points. 🔥",
    "💯 Perfect week for anyone starting {name} ({position}): {points} fantasy points from {yards} "
    "yards and "
    "{touchdowns} TDs. 🏈🙌",
    "⚡ Electric! {name} ({position}) sparks {yards} yards and {touchdowns} TDs, good for {points} "
    "fantasy points. "
    "🏈⚡",
    "🏆 League winner alert: {name} of {team} ({position}) scores {points} fantasy points on "
    "{yards} yards and "
    "{touchdowns} TDs! 🎉🏈",
    "{position}, {name} : what a day! {points} fantasy points, {yards} yards, {touchdowns} TDs. 🏈🎉",
    "🔥 {name} ({position}) cooks the defense: {yards} yards, {touchdowns} TDs and {points} fantasy "
    "points! 🍳🏈",
    "🙌 Thank you, {name} ({position})! {points} fantasy points from {yards} yards and {touchdowns} "
    "TDs. 💚🏈",
    "💥 Boom! {name} ({position}) explodes for {points} fantasy points with {yards} yards and "
    "{touchdowns} TDs. 🏈🚀",
    "🐐 GOAT mode: {name} of {team} ({position}) puts up {yards} yards, {touchdowns} TDs and "
    "{points} fantasy "
    "points! 🏈🔥",
    "{position}, {name} : fantasy hero! 🦸 {yards} yards, {touchdowns} TDs and {points} fantasy "
    "points. 🏈",
    "📣 Shout it out! {name} ({position}) finished with {points} fantasy points, {yards} yards and "
    "{touchdowns} TDs. "
    "🏈🎉",
    "🏈 {name} ({position}) carries fantasy teams everywhere: {yards} yards, {touchdowns} TDs, "
    "{points} fantasy "
    "points. 💪🔥",
    "🎉 Party time! {name} of {team} ({position}) hauls in {points} fantasy points from {yards} "
    "yards and "
    "{touchdowns} TDs. 🏈🥳",
    "🌪️ Unstoppable force: {name} ({position}) rolls to {yards} yards and {touchdowns} TDs "
    "for {points} fantasy "
    "points. 🏈🔥",
    "✨ Pure magic from {name} ({position}): {points} fantasy points on {yards} yards and "
    "{touchdowns} TDs! 🏈🪄",
    "🤯 Mind-blowing! {name} ({position}) posts {points} fantasy points with {yards} yards and "
    "{touchdowns} TDs. 🏈",
    "💪 Beast mode: {name} ({position}) grinds out {yards} yards and {touchdowns} TDs for {points} "
    "fantasy points. "
    "🏈🔥",
};

// Same joining and size rules as the offensive list. These texts quote takeaways and sacks and
// leave out yards and touchdowns, so a kicker's post, which also draws from here, shows his points
// beside those two defensive counts.
const std::array<std::string_view, 30> defensiveGreatGameTemplates{
    "💥 {name} - {position}: Dominating the defense with {points} fantasy points! {takeaways} "
    "turnovers and {sacks} "
    "sacks. 🏈🎉",
    "What a defensive performance by {name}! 💪 {points} fantasy points from {takeaways} turnovers "
    "and {sacks} "
    "sacks. 🏹🏈",
    "The Defensive King! 👑 {points} fantasy points, {takeaways} turnovers, and {sacks} sacks, all "
    "hail {name} - "
    "{position}! 🏈👑",
    "🛑 Wall of one: {name} ({position}) shuts it down with {sacks} sacks, {takeaways} turnovers "
    "and {points} fantasy "
    "points. 🧱🏈",
    "🔥 {name} of {team} - {position} wrecks the game plan: {points} fantasy points, {takeaways} "
    "turnovers, {sacks} "
    "sacks! 💥🏈",
    "😤 No mercy from {name} ({position})! {sacks} sacks and {takeaways} turnovers for {points} "
    "fantasy points. 🏈🔒",
    "🦅 Ball hawk! {name} - {position} snags {takeaways} turnovers, adds {sacks} sacks and "
    "{points} fantasy points. "
    "🏈🎯",
    "💪 {name} of {team} ({position}) owned the line: {sacks} sacks, {takeaways} turnovers, "
    "{points} fantasy "
    "points! 🏈🔥",
    "🚨 Quarterbacks beware: {name} - {position} posts {points} fantasy points with {sacks} sacks "
    "and {takeaways} "
    "turnovers. 🏈😱",
    "🧱 Brick wall! {name} ({position}) gives up nothing: {takeaways} turnovers, {sacks} sacks, "
    "{points} fantasy "
    "points. 🏈🙌",
    "⚡ {name} - {position} strikes fast: {sacks} sacks and {takeaways} turnovers for {points} "
    "fantasy points! 🏈💥",
    "🏆 Defensive MVP: {name} of {team} - {position} with {points} fantasy points, {takeaways} "
    "turnovers and {sacks} "
    "sacks! 🎉🏈",
    "😱 Chaos everywhere! {name} ({position}) racks up {points} fantasy points, {sacks} sacks and "
    "{takeaways} "
    "turnovers. 🏈🌪️",
    "🔒 Lockdown! {name} - {position} forced {takeaways} turnovers and made {sacks} sacks for "
    "{points} fantasy "
    "points. 🏈🛡️",
    "🎯 Sack master {name} ({position}): {sacks} sacks, {takeaways} turnovers and {points} fantasy "
    "points! 🏈🔥",
    "💥 Big hits, big numbers! {name} of {team} ({position}) with {points} fantasy points, {sacks} "
    "sacks and "
    "{takeaways} turnovers. 🏈💪",
    "🛡️ Shield up! {name} - {position} defends with {takeaways} turnovers, {sacks} sacks and "
    "{points} fantasy "
    "points. 🏈✨",
    "🐐 Defensive GOAT? {name} ({position}) puts up {points} fantasy points from {sacks} sacks and "
    "{takeaways} "
    "turnovers! 🏈🔥",
    "👀 Eyes on {name} - {position}: {takeaways} turnovers, {sacks} sacks and {points} fantasy "
    "points this week. 🏈🎉",
    "🔥🔥 Red hot {name} ({position})! {sacks} sacks and {takeaways} turnovers add up to {points} "
    "fantasy points. "
    "🏈🚀",
    "🦁 King of the jungle: {name} of {team} - {position} roars to {points} fantasy points with "
    "{sacks} sacks and "
    "{takeaways} turnovers. 🏈👑",
    "💣 Blitz bomb! {name} ({position}) blows up {sacks} sacks and {takeaways} turnovers for "
    "{points} fantasy "
    "points. 🏈💥",
    "🙌 Fantasy gold on defense: {name} - {position} with {points} fantasy points, {takeaways} "
    "turnovers and {sacks} "
    "sacks. 🏈💰",
    "🚫 Nothing gets past {name} ({position})! {takeaways} turnovers, {sacks} sacks, {points} "
    "fantasy points. 🏈🧱",
    "🎉 Takeaway party! {name} - {position} grabs {takeaways} turnovers and {sacks} sacks for "
    "{points} fantasy "
    "points. 🏈🥳",
    "😈 Nightmare fuel: {name} ({position}) haunts offenses with {sacks} sacks, {takeaways} "
    "turnovers and {points} "
    "fantasy points. 🏈👻",
    "📈 Stock up: {name} - {position} cashes {points} fantasy points with {takeaways} turnovers and "
    "{sacks} sacks! "
    "🏈💯",
    "🏈 Defense wins games and {name} ({position}) proves it: {points} fantasy points, {sacks} "
    "sacks, {takeaways} "
    "turnovers. 💪🏆",
    "⚔️ Warrior on the field: {name} - {position} with {sacks} sacks, {takeaways} turnovers "
    "and "
    "{points} fantasy "
    "points! 🏈🔥",
    "🌟 Shining on defense: {name} of {team} ({position}) earns {points} fantasy points from "
    "{takeaways} turnovers "
    "and {sacks} sacks. 🏈🙌",
};

// Drawn from by both kinds of post, so a tag here has to suit a quarterback and a linebacker
// alike. With fewer than 19 tags the rest of the array would be empty strings, which could be
// drawn too.
const std::array<std::string_view, 19> greatGamePostHashtags{
    "#FantasyFootball", "#TouchdownTuesday", "#FootballFever",  "#FantasySports", "#FantasyLeague",
    "#FantasyChampion", "#GameDay",          "#FantasyAddict",  "#FantasyMania",  "#FantasyDraft",
    "#FantasyAdvice",   "#FantasyPlayoffs",  "#FantasyWin",     "#FantasyStar",   "#FantasyBeast",
    "#FantasyMVP",      "#FantasyDominance", "#FootballHeroes", "#SundayShowdown"};

// Works in whole tenths: the points are scaled by 10 and cut to an integer, which is then split
// into a whole part and one digit. 45.27 becomes 452.7, then 452, then "45.2". Integer digits
// avoid the rounding that a stream or printf format would apply, which would show 45.3.
std::string greatGamePointsText(double points) {
    // Must come before the cast below, because converting a NaN, an infinity or a double too large
    // for the integer type is undefined behaviour. The bound keeps points x 10 under 1e18, within
    // the 9.2e18 or so that a signed 64-bit integer holds.
    OSTREL_CHECK(std::isfinite(points) && std::fabs(points) < 1e17, "fantasy points out of range");
    // Cut toward zero; the small allowance keeps a sum such as 30.499999999999996, meant as
    // 30.5, from losing a tenth.
    const double tenths = points * 10;
    // The allowance takes the sign of the value, so negative points are treated as the mirror
    // image: -304.99999999999994 tenths becomes -305 and not -304. It is a millionth of a tenth,
    // too little to lift a real 452.7 to 453.
    const auto cut = static_cast<Int>(tenths + (tenths < 0 ? -1e-6 : 1e-6));
    const Int whole = cut / 10;
    // The remainder takes the sign of the dividend: -305 % 10 is -5, and without the flip the text
    // would read "-30.-5".
    const Int tenth = cut % 10 < 0 ? -(cut % 10) : cut % 10;
    // Between -1 and 0 the whole part is 0 and prints without a sign, so the minus is added by
    // hand: -0.3 gives cut -3 and "-0.3". For -30.5 the whole part -30 brings its own sign, and
    // -0.05 is cut to 0 and shows as "0.0".
    return std::string(cut < 0 && whole == 0 ? "-" : "") + std::to_string(whole) + "." +
           std::to_string(tenth);
}

// Picks the template list by position, turns the numbers into text, then draws a template and a
// hashtag at random, so equal arguments can give different posts. Name, position and team are all
// string views, and four of the numbers share one type, so swapped arguments would compile without
// a warning sign.
PostText greatGamePostText(std::string_view name, std::string_view position, std::string_view team,
                           Int touchdowns, Int yards, double points, Int takeaways, Int sacks) {
    // An exact text match: an empty or unknown position is not found in the list and falls to the
    // defensive templates.
    const bool offensive = std::find(offPositionList.begin(), offPositionList.end(), position) !=
                           offPositionList.end();
    // Binds to the chosen array without copying it. This works because both lists have the same
    // type, length included; giving one of them another size would stop it compiling.
    const auto& templates = offensive ? offensiveGreatGameTemplates : defensiveGreatGameTemplates;
    const std::string pointsText = greatGamePointsText(points);
    const std::string touchdownsText = std::to_string(touchdowns);
    const std::string yardsText = std::to_string(yards);
    const std::string takeawaysText = std::to_string(takeaways);
    const std::string sacksText = std::to_string(sacks);
    PostText post;
    // All eight values are offered whichever list was chosen, and each template names the slots it
    // wants. A defensive template can therefore start using {yards} without a change here,
    // provided the slot name matches one of these exactly.
    post.text = fillTemplate(randomElement(templates), {{"name", name},
                                                        {"position", position},
                                                        {"team", team},
                                                        {"points", pointsText},
                                                        {"yards", yardsText},
                                                        {"touchdowns", touchdownsText},
                                                        {"takeaways", takeawaysText},
                                                        {"sacks", sacksText}});
    // A separate draw, so any hashtag can go with any template.
    post.hashtag = std::string(randomElement(greatGamePostHashtags));
    return post;
}

// Looks the player up, adds up the line's figures, has the text made and adds the finished post to
// the caller's transaction. The points are taken as given and not worked out again from the line,
// so the post shows the very figure the caller passed in.
void writeGreatGamePost(WriteTx& tx, const GameStat& line, double points) {
    const PlayerNew* player = tx.first<PlayerNew>(field(&PlayerNew::iden) == line.playerIden);
    // Leaves before anything is built or added. The player row is needed for his full name;
    // position and team come from the line itself.
    if (!player) return;
    // The date is the game state's current week and not something read from the line, so the call
    // belongs before the calendar moves past the game.
    MailSocial post = calendarNews("Social", "GreatGame");
    post.playerIden = line.playerIden;
    // All six kinds count together: two passing touchdowns and one rushing touchdown give 3.
    const Int touchdowns =
        line.defTD + line.recTD + line.passTD + line.rushTD + line.kickReturnTD + line.puntReturnTD;
    // Returns are included, so 60 receiving yards and 45 on kick returns show as 105.
    const Int yards =
        line.recYd + line.passYd + line.rushYd + line.kickReturnYd + line.puntReturnYd;
    // One interception and two forced fumbles show as 3 turnovers.
    const Int takeaways = line.defInt + line.defFumbleForced;
    PostText text = greatGamePostText(player->fullName(), line.playerPos, line.team, touchdowns,
                                      yards, points, takeaways, line.defSack);
    post.body = std::move(text.text);
    post.hashtag = std::move(text.hashtag);
    // Has to run before the add below, which moves the post away; a change made to it afterwards
    // would not reach the stored row.
    assignPostAuthor(post);
    tx.add(std::move(post));
}

}  // namespace ostrel
