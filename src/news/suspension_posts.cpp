// Suspension post templates and hashtags.
#include "news/suspension_posts.h"

#include "core/random.h"

namespace ostrel {

namespace {
// Every row has one entry, so all 19 are equally likely. Each uses name, position, team and
// return, and none uses the reason. The article always stands before a fixed adjective, never
// directly before {position}, so a position starting with a vowel still reads correctly. The
// return text follows either "on" or "Return:", so its wording has to suit both.
constexpr auto drugRows = std::to_array<WeightedTemplate>({
    {1,
     "{name}, a talented {position} of {team}, suspended for using banned substances. 🚫 Back on "
     "{return}!"},
    {1,
     "Breaking: {name}, a standout {position} from {team}, tests positive for banned PEDs. 📢 "
     "Return: {return}!"},
    {1,
     "Bad news for {team}! {name}, a talented {position}, suspended for banned substances. 🚫 Back "
     "on {return}!"},
    {1,
     "Fantasy alert! {name}, an impressive {position} of {team}, fails a drug test. 🚧 Expected "
     "back on {return}!"},
    {1,
     "Big news: {name}, a skilled {position} from {team}, suspended for performance enhancers. 📢 "
     "Back on "
     "{return}!"},
    {1,
     "Fantasy setback! {name}, a star {position} of {team}, banned for doping. 😞 Return: "
     "{return}!"},
    {1,
     "Attention fantasy managers! {name}, an exceptional {position} from {team}, suspended after a "
     "failed drug "
     "test. 🚧 Expected back on {return}!"},
    {1,
     "Big blow for {team}! {name}, a remarkable {position}, tests positive for PEDs. 😔 Back on "
     "{return}!"},
    {1,
     "{name}, an outstanding {position} from {team}, handed a doping ban. 😞 Expected back on "
     "{return}!"},
    {1,
     "{name}, an extraordinary {position} of {team}, suspended for a banned substance. 😔 Return: "
     "{return}!"},
    {1,
     "Breaking: {name}, a skilled {position} of {team}, suspended for PED use. 🚫 Back on "
     "{return}!"},
    {1,
     "Fantasy alert! {name}, a standout {position} from {team}, caught using banned substances. 🚫 "
     "Return: "
     "{return}!"},
    {1,
     "Big news: {name}, a remarkable {position} of {team}, fails a league drug test. 😞 Expected "
     "back on "
     "{return}!"},
    {1,
     "Bad news for {team}! {name}, an exceptional {position}, banned after a positive PED test. 😔 "
     "Return: "
     "{return}!"},
    {1,
     "{name}, a star {position} from {team}, suspended for performance-enhancing drugs. 📢 Back on "
     "{return}!"},
    {1,
     "Fantasy setback! {name}, an outstanding {position} of {team}, tests positive for banned "
     "substances. 🚧 "
     "Back on {return}!"},
    {1,
     "Attention fantasy managers! {name}, a talented {position} from {team}, suspended for doping. "
     "📢 Return: "
     "{return}!"},
    {1,
     "Big blow for {team}! {name}, an impressive {position}, suspended for PEDs. 😞 Expected back "
     "on {return}!"},
    {1,
     "{name}, an extraordinary {position} from {team}, suspended after testing positive for PEDs. "
     "🚧 Return: "
     "{return}!"},
});

// No row here uses {return}, so a conduct post never tells when the player is back. Wherever
// {reason} appears it follows "for", so the offence must be worded to fit after that word. Some
// rows leave the reason or the team out, but all of them name the player.
constexpr auto conductRows = std::to_array<WeightedTemplate>({
    {2,
     "😡 What a disappointment! {name} from {team} suspended for {reason}. Get your act together!"},
    {1, "🚫 No {position} action for {name}! Suspended for {reason}. We expected better!"},
    {1, "Breaking news: {name} out of action due to suspension. Unbelievable!"},
    {2, "💔 Heartbroken to see {name} let {team} down like this. Show some integrity!"},
    {1, "😒 {name} suspended for {reason}? Grow up and show some respect for the game!"},
    {1, "🏈 {team} deserve better than this, {name}. Get your act together!"},
    {1, "😠 Suspended? {name}, you're supposed to be a leader at {position}. Show some integrity!"},
    {1, "😤 {name} banned for {reason}. Unacceptable! Get your act together!"},
    {1, "Breaking: {name} of {team} suspended. Is this what we pay to watch? Show some respect!"},
    {1, "😡 {name} thinks the rules don't apply to him. Suspended for {reason}. Grow up!"},
    {2,
     "🚫 {name} suspended for {reason}. {team} fans deserve a professional. Show some integrity!"},
    {1, "💔 Losing our {position} {name} to a suspension hurts. We expected better!"},
    {1, "😒 Another week, another suspension. {name}, get your act together!"},
    {1, "🏈 {name} sitting out for {reason}. Think about your teammates next time!"},
    {1, "😠 {team} can't count on {name} after this. Show some accountability!"},
    {1, "😤 Talent wasted at {position}! {name} is suspended. Get your act together!"},
    {1, "Breaking news: {name} suspended for {reason}. Show some integrity!"},
    {1, "😡 Unbelievable from {name}. Suspended for {reason}. Show some respect for the fans!"},
    {1, "🚫 {name} ({position}) is suspended. Show some discipline!"},
    {1, "💔 {name} let everyone down. Show some accountability!"},
});
// Seventeen rows with one entry and three with two make 23. The sum is checked at compile time, so
// a changed weight or an added row has to be matched here.
static_assert(templateEntryCount(conductRows) == 23);
}  // namespace

// The size is part of the type and must equal the number of rows above, so a row added to only one
// side stops the build.
const std::array<WeightedTemplate, 19> drugSuspensionTemplates = drugRows;
// Its 20 counts rows, not entries; draws must go through templateEntryCount to reach the second
// entries of the heavier rows.
const std::array<WeightedTemplate, 20> conductSuspensionTemplates = conductRows;

// Both kinds of suspension share these tags. The size is written out rather than deduced: with
// fewer than 23 strings the rest would silently become empty views that could be picked as a tag,
// while more than 23 would not compile.
const std::array<std::string_view, 23> suspensionPostHashtags{
    "#suspended",     "#disappointment",   "#unacceptable",
    "#heartbroken",   "#accountability",   "#breakingnews",
    "#disgraceful",   "#showrespect",      "#inexcusable",
    "#integrity",     "#notacceptable",    "#suspension",
    "#toughblow",     "#showdiscipline",   "#unacceptablebehavior",
    "#disappointing", "#behaviormatters",  "#consequences",
    "#idiot",         "#acttogether",      "#responsibility",
    "#teamspirit",    "#noprofessionalism"};

// The wording and the hashtag are picked separately, so any tag can accompany any text of the
// chosen table.
PostText suspensionPostText(std::string_view name, std::string_view team, std::string_view position,
                            std::string_view returnText, std::string_view reason) {
    // Only the exact text "PEDs" selects the drug table; any other reason, including an empty one
    // or a different spelling, gets a conduct wording. The two arrays differ in size and so in
    // type, which is why one branch is converted to a span explicitly: the other then converts to
    // match.
    const std::span<const WeightedTemplate> rows =
        reason == "PEDs" ? std::span<const WeightedTemplate>(drugSuspensionTemplates)
                         : conductSuspensionTemplates;
    // The draw is over entries, not rows, which is what makes the heavier wordings come up more
    // often. For a conduct offence, 0 to 19 pick the rows in order, then 20, 21 and 22 pick the
    // first, fourth and eleventh rows again.
    const auto index = static_cast<int>(randomBelow(templateEntryCount(rows)));
    PostText post;
    // All five slots are passed whichever table was chosen. Slots that a wording does not use are
    // ignored, but a wording with a slot not listed here would stop the program, so a new slot
    // name must be added to this list as well.
    post.text = fillTemplate(templateEntry(rows, index), {{"name", name},
                                                          {"team", team},
                                                          {"position", position},
                                                          {"return", returnText},
                                                          {"reason", reason}});
    post.hashtag = std::string(randomElement(suspensionPostHashtags));
    return post;
}

}  // namespace ostrel
