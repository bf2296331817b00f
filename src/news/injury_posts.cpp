// Injury post wordings and hashtags. Entry k of the 239 is found by going round the wordings
// in order, each taking one entry per round until its count is used up.
#include "news/injury_posts.h"

#include "core/random.h"

namespace ostrel {

namespace {
// The number before each wording is its count of entries, and so its weight in the draw. The first
// 24 wordings hold 200 of the 239 entries, the next three hold 2 each and the last 33 hold one
// each. Every wording uses all five slots, some of them {name} twice. The words around a slot fix
// the form of its value: {injury} follows "a", "this" or "that", so it must be a singular noun
// without an article, and {return} follows words such as "back" and "until", so it must read as a
// bare point in time.
constexpr auto wordingRows = std::to_array<WeightedTemplate>({
    {9,
     "🚨 Injury Alert 🚨 {name} from {club}, a standout {position}, will be out due to a {injury}. "
     "Expected back "
     "{return}! Wishing a speedy recovery! 🙏"},
    {8,
     "Tough news for {club}! {name}, an exceptional {position}, suffered a {injury}. Expected to "
     "return {return}. "
     "Sending positive vibes! 💪"},
    {9,
     "{name} from {club}, a fearless {position}, is sidelined with a {injury}. Targeting a return "
     "{return}. Keep "
     "fighting! 💪"},
    {7,
     "Injury Report: {name} from {club}, a remarkable {position}, is in rehab after a {injury}. "
     "Will miss "
     "{name}'s plays but eagerly await their return {return}! 🏈"},
    {9,
     "🚑 Medical Update 🚑 {name} of {club}, a talented {position}, is dealing with a {injury}. The "
     "timeline "
     "points to a return {return}. 🏈"},
    {8,
     "Hang in there, {name} from {club}! You're a skilled {position} and this {injury} won't keep "
     "you down. See "
     "you {return}! 💪"},
    {9,
     "{name} of {club}, an impressive {position}, will be out until {return} due to a {injury}. "
     "Stay strong and "
     "come back stronger! 💪"},
    {9,
     "Update on {name} of {club}, a star {position}: a {injury} keeps him out, with a return "
     "expected {return}. "
     "The field won't be the same without him! 🏈"},
    {8,
     "Big loss for the fans: {name} from {club}, an extraordinary {position}, picked up a "
     "{injury}. Expected back "
     "{return}. Get well soon, champ! 💪"},
    {7,
     "Sending strength to {name} from {club}, a gifted {position}, who is battling a {injury}. "
     "Projected return: "
     "{return}! 💪"},
    {9,
     "🚨 Breaking 🚨 {name} of {club}, a standout {position}, suffered a {injury} today. Expected to "
     "return "
     "{return}. Prayers up! 🙏"},
    {8,
     "Injury news: {name} of {club}, an exceptional {position}, will miss time with a {injury}. "
     "Look for him back "
     "{return}. 🏈"},
    {7,
     "Get well soon, {name} from {club}! You're a fearless {position} and you'll beat this "
     "{injury}. Back "
     "{return}! 💪"},
    {9,
     "{name} of {club}, a remarkable {position}, is out with a {injury}. Expected back {return}. "
     "Champions always "
     "return stronger! 🏆"},
    {8,
     "Tough break for {name} of {club}, a talented {position}, who went down with a {injury}. "
     "Expected back "
     "{return}. 🏈"},
    {7,
     "🚑 Injury Alert 🚑 {name} of {club}, a skilled {position}, left the game with a {injury}. "
     "Return expected "
     "{return}. 🏈"},
    {8,
     "Thoughts are with {name} of {club}, an impressive {position}, after a {injury}. Hoping to "
     "see him back "
     "{return}. 🙏"},
    {7,
     "Rest up, {name} of {club}! You're an outstanding {position}, so take your time with that "
     "{injury}. Back "
     "{return}. 🙏"},
    {16,
     "Stay positive, {name} of {club}! You're an extraordinary {position}, and you'll recover from "
     "this {injury} "
     "soon! Expected to return {return}. 🧡"},
    {8,
     "Wishing {name} of {club}, a gifted {position}, a smooth recovery from a {injury}. Expected "
     "back {return}. "
     "We're behind you! 🧡"},
    {8,
     "Setback for {name} of {club}, a star {position}, who suffered a {injury}. The return is set "
     "for {return}. "
     "Winners come back! 🏆"},
    {7,
     "Medical staff confirm {name} of {club}, a standout {position}, has a {injury}. Expected back "
     "{return}. Back "
     "to chasing trophies soon! 🏆"},
    {8,
     "Heal up, {name} of {club}! You're an exceptional {position} and this {injury} is just a bump "
     "in the road. "
     "See you {return}! 🙌"},
    {7,
     "{name} of {club}, a fearless {position}, is recovering from a {injury}. The fans can't wait "
     "to cheer him "
     "back {return}! 🙌"},
    {2,
     "🚨 Sideline News 🚨 {name} from {club}, a remarkable {position}, is out with a {injury}. "
     "Return date: "
     "{return}. 🏈"},
    {2,
     "Tough blow: {name} of {club}, a talented {position}, is nursing a {injury}. We'll miss "
     "{name}'s plays until "
     "the return {return}. 🙏"},
    {2,
     "{club} fans, stay strong! {name}, a skilled {position}, is out with a {injury}. Expected "
     "back {return}. 🧡"},
    {1,
     "Bad break for {club}: {name}, an impressive {position}, has a {injury}. Back {return}, "
     "hopefully at full "
     "speed! 🙌"},
    {1,
     "Ouch! {name} of {club}, an outstanding {position}, went down with a {injury}. Nobody can "
     "replace {name}'s "
     "plays, so hurry back {return}! 🏈"},
    {1,
     "{name} from {club}, an extraordinary {position}, won't be back until {return} after a "
     "{injury}. Speedy "
     "recovery! 🙏"},
    {1,
     "{name} from {club}, a gifted {position}, is working back from a {injury}. Expected to return "
     "{return}. "
     "Grind on! 💪"},
    {1,
     "Stay tough, {name} of {club}! You're a star {position} and a {injury} won't hold you back "
     "for long. "
     "Return: {return}! 💪"},
    {1,
     "{name} of {club}, a standout {position}, faces rehab for a {injury}. Eyes on a return "
     "{return}. Never give "
     "up! 💪"},
    {1,
     "🚑 Trainer's Room 🚑 {name} from {club}, an exceptional {position}, is being treated for a "
     "{injury}. "
     "Expected back {return}. 🏈"},
    {1,
     "Roster alert: {name} of {club}, a fearless {position}, goes on the shelf with a {injury}. "
     "Back {return}. 🏈"},
    {1,
     "{name} of {club}, a remarkable {position}, will sit out with a {injury}. Circle {return} for "
     "the comeback! "
     "🏈"},
    {1,
     "Not the news we wanted: {name} from {club}, a talented {position}, has a {injury}. Expected "
     "back {return}. "
     "🏈"},
    {1,
     "Injury watch: {name} of {club}, a skilled {position}, is listed out with a {injury}. Return "
     "expected "
     "{return}. 🏈"},
    {1,
     "{name} of {club}, an impressive {position}, is down with a {injury}, and the team will feel "
     "it. Back "
     "{return}. 🏈"},
    {1,
     "Praying for {name} from {club}, an outstanding {position}, after a {injury}. Expected back "
     "{return}. 🙏"},
    {1,
     "Much love to {name} of {club}, an extraordinary {position}, who is out with a {injury}. See "
     "you {return}! "
     "🧡"},
    {1,
     "{name} from {club}, a gifted {position}, is out with a {injury}, but the fans are with him "
     "all the way. "
     "Back {return}! 🧡"},
    {1,
     "Hugs to {name} of {club}, a star {position}, after a {injury}. Expected back {return}. Stay "
     "positive! 🧡"},
    {1,
     "{name} of {club}, a standout {position}, has a {injury}. Expected back {return}, and ready "
     "to chase the "
     "title! 🏆"},
    {1,
     "Champion mindset! {name} from {club}, an exceptional {position}, will fight through this "
     "{injury}. Return: "
     "{return}. 🏆"},
    {1,
     "Adversity builds legends: {name} of {club}, a fearless {position}, is out with a {injury}. "
     "Back {return}! "
     "🏆"},
    {1,
     "🚨 Health Update 🚨 {name} of {club}, a remarkable {position}, has a {injury}. Expected back "
     "{return}. "
     "Trophy hunt resumes then! 🏆"},
    {1,
     "Hard news: {name} from {club}, a talented {position}, is sidelined by a {injury}. Expected "
     "back {return}. "
     "Legends return! 🏆"},
    {1,
     "{name} of {club}, a skilled {position}, suffered a {injury}. Expected back {return}. We'll "
     "be cheering loud! "
     "🙌"},
    {1,
     "Keep your head up, {name} from {club}! You're an impressive {position} and this {injury} is "
     "temporary. Back "
     "{return}! 🙌"},
    {1,
     "Quick recovery wishes to {name} of {club}, an outstanding {position}, who has a {injury}. "
     "Expected back "
     "{return}. 🙌"},
    {1,
     "{name} of {club}, an extraordinary {position}, is out with a {injury}. Count the days until "
     "{return}! 🙌"},
    {1,
     "🚑 Injury Update 🚑 {name} from {club}, a gifted {position}, has a {injury}. Expected to "
     "return {return}. "
     "🙌"},
    {1,
     "Respect to {name} of {club}, a star {position}, who played hard before this {injury}. Back "
     "{return}! 🙌"},
    {1,
     "Team news: {name} from {club}, a standout {position}, is out with a {injury}. The target is "
     "{return}. 🙌"},
    {1,
     "{name} of {club}, an exceptional {position}, will rest a {injury}. Back stronger {return}! "
     "🙌"},
    {1,
     "Our thoughts go to {name} of {club}, a fearless {position}, after a {injury}. Return set for "
     "{return}. 🙌"},
    {1,
     "Stay patient, {name} from {club}! You're a remarkable {position}; let that {injury} heal. "
     "Back {return}! 🙌"},
    {1,
     "Tough day for {name} of {club}, a talented {position}, who picked up a {injury}. Expected "
     "back {return}. 🙌"},
    {1,
     "Heartbreaking news: {name} of {club}, a skilled {position}, has a {injury}. Expected back "
     "{return}. 💔"},
});
// Adding, removing or reweighting a wording changes this sum and stops the build until the number
// is updated. That is a reminder that the entry numbers shift as well, since they depend on all
// the counts before them in the rounds. By the rounds described at the top, the first takes 60
// entries, the second 27, the third to seventh 24 each, the eighth 17 and the ninth 8; the seven
// left belong to the one wording with a count of 16: 60 + 27 + 120 + 17 + 8 + 7 = 239.
static_assert(templateEntryCount(wordingRows) == 239);
}  // namespace

// The array other code can name, copied from the constexpr rows above. The rows are kept apart
// because a plain const array cannot be read inside a static_assert, while a constexpr one can.
// The size 60 is written out here but deduced there, and arrays of different sizes do not convert,
// so a new wording fails to compile until this number follows. As its source is a constant, the
// copy is made before any run-time initialisation and can be used from there.
const std::array<WeightedTemplate, 60> injuryPostWordings = wordingRows;

// The tags carry no weights, unlike the wordings. The size is fixed at 30: one tag too many does
// not compile, but one too few would leave an empty string at the end that could be drawn as a
// hashtag.
const std::array<std::string_view, 30> injuryPostHashtags{
    "#InjuryUpdate",     "#FootballInjuries", "#GetWellSoon",     "#InjuredPlayer",
    "#ComebackStronger", "#RoadToRecovery",   "#FootballFamily",  "#TeamSupport",
    "#PhysicalTherapy",  "#Rehabilitation",   "#SportsMedicine",  "#FootballInjuryUpdate",
    "#GetBackInTheGame", "#PlayerRecovery",   "#InjuryRehab",     "#SportsInjuries",
    "#InjuryComeback",   "#HealingJourney",   "#AthleteHealth",   "#InjurySupport",
    "#StrongerTogether", "#OnTheMend",        "#RecoveryProcess", "#SportsDocs",
    "#PlayerCare",       "#AthleteWellness",  "#BackOnTheField",  "#InjuryManagement",
    "#SportsRehab",      "#InjuryRecovery"};

// Draws a wording by weight, fills in the five values and adds a hashtag drawn on its own, so the
// same injury can be announced in different words each time. The values go in as they are given,
// with no article or preposition added: a return text of "week 7" gives "Expected back week 7".
// All five parameters are string views, so the compiler does not notice a swapped pair; note that
// the position comes before the club and the return text before the injury.
PostText injuryPostText(std::string_view name, std::string_view position, std::string_view club,
                        std::string_view returnText, std::string_view injury) {
    // The draw is over entries and not over wordings, which is what makes the counts act as
    // weights: with an even draw the wording with 16 entries comes up in 16 of 239 posts, about
    // 6.7 %, and one with a single entry in about 0.4 %. Taking the limit from the same array that
    // is read below keeps the number within its entries, and at 239 the cast to int loses nothing.
    const auto entry = static_cast<int>(randomBelow(templateEntryCount(injuryPostWordings)));
    PostText post;
    // The slot names here must match the braces in the wordings letter for letter. The order of
    // the pairs does not have to follow the text, since wordings place the slots differently: some
    // open with {club}, others with {name}, and {return} can stand before {injury}.
    post.text = fillTemplate(templateEntry(injuryPostWordings, entry), {{"name", name},
                                                                        {"club", club},
                                                                        {"position", position},
                                                                        {"injury", injury},
                                                                        {"return", returnText}});
    // The tag is copied into a string that the post owns, so the result does not depend on the
    // array it was drawn from.
    post.hashtag = std::string(randomElement(injuryPostHashtags));
    return post;
}

}  // namespace ostrel
