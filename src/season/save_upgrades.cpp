/*
 * Brings an older save up to date by running, in table order, the steps its stored version has not
 * reached. Each step commits its work together with the new version number, so the version alone
 * tells where to resume. Once no step is due, play-by-play still stored line by line is packed
 * into one record per game, which depends on the lines present and not on the version.
 */
#include "season/save_upgrades.h"

#include <algorithm>
#include <map>

#include "core/random.h"
#include "news/media_accounts.h"
#include "news/post_author.h"
#include "players/draft_grades.h"
#include "players/prospect_profile.h"
#include "players/scouting.h"
#include "records/game.h"
#include "records/game_state.h"
#include "records/news.h"
#include "records/players.h"

namespace ostrel {
namespace {

// Must equal the new version of the rescoreProspects entry, or runNextSaveUpgradeStep no longer
// reports the rescoring.
constexpr Int rescoredVersion = 16;

// For table entries that only raise the version number.
void nothing(WriteTx&) {}

void rescoreProspects(WriteTx& tx) {
    updateProjectedDraftScores(tx);
    rescoutDraftProspects(tx);
}

void authorPosts(WriteTx& tx) {
    seedMediaAccounts(tx);
    for (MailSocial* post : tx.query<MailSocial>(field(&MailSocial::type) == "Social"))
        tx.update(*post, [](MailSocial& p) { assignPostAuthor(p); });
    rescoutDraftProspects(tx);
}

// A template argument and not a parameter, so that each variant fits the table as a plain function
// of the write.
template <bool Setup>
void profileProspects(WriteTx& tx) {
    for (PlayerNew* p : tx.query<PlayerNew>(field(&PlayerNew::team) == "Rookie"))
        buildProspectProfile(tx, *p, Setup);
}

void drawCharacters(WriteTx& tx) {
    for (PlayerNew* p : tx.query<PlayerNew>()) {
        // Drawn once per player, outside the loop, so all his skill sheets agree. Another run
        // would draw new values; the version stored with this step prevents that.
        const Int personality = randomBelow(99) + 1;
        const Int workEthic = randomBelow(99) + 1;
        for (Skill* sheet : tx.query<Skill>(field(&Skill::playerIden) == p->iden))
            tx.update(*sheet, [&](Skill& s) {
                s.personality = personality;
                s.workEthic = workEthic;
            });
    }
}

void freshScoutingErrors(WriteTx& tx) {
    updateUserScoutedPotDiff(tx, false);
}

// Only the easiest level shows true ratings in the draft room.
void draftRatingsByLevel(WriteTx& tx) {
    // Without stored details the flag is false. It is kept both in the details and in gameState(),
    // and both get the same value.
    const auto details = tx.first<GameDetails>();
    const bool show = details && details->level == 0;
    updateGameDetails(tx, [&](GameDetails& d) { d.draftRatDisplay = show; });
    gameState().draftRatDisplayOn = show;
}

}  // namespace

// Versions must ascend, since the first entry above the save's version runs next: a save at 18
// skips three entries, runs the one for 20, then the one for 22. An entry's new version must not
// be lower than its bound, or the same step would be found again without end.
const std::array<SaveUpgradeStep, 13> saveUpgradeSteps{{
    {16, 16, rescoreProspects},
    {17, 17, authorPosts},
    {18, 18, nothing},
    {20, 20, profileProspects<false>},
    {22, 22, profileProspects<false>},
    {23, 23, nothing},
    {24, 24, nothing},
    {25, 25, drawCharacters},
    {26, 26, freshScoutingErrors},
    {27, 27, nothing},
    {28, 28, profileProspects<true>},
    {29, 29, draftRatingsByLevel},
    {31, 31, nothing},
}};

void packLinePlayByPlay() {
    if (store().count<GameLogNew>() == 0) return;
    // Unsorted rows come in the order they were written: each game's lines in order.
    std::map<std::string, std::vector<GameLogNew>> byGame;
    for (GameLogNew& line : store().fetch<GameLogNew>()) {
        // The key is copied out first because the whole line is then moved into its group.
        std::string game = line.gameIden;
        byGame[std::move(game)].push_back(std::move(line));
    }
    // Removal and packed records share one write, so a failure leaves the old lines for the next
    // call.
    store().write([&](WriteTx& tx) {
        tx.removeEvery<GameLogNew>();
        for (const auto& [game, lines] : byGame) tx.add(packPlayByPlay(game, lines));
    });
}

std::size_t saveUpgradeStepsDue() {
    const auto details = firstGameDetails();
    if (!details) return 0;
    // Uses the same test as runNextSaveUpgradeStep and counts the empty steps too: a save at 25
    // has 5 due.
    return static_cast<std::size_t>(std::ranges::count_if(
        saveUpgradeSteps,
        [&](const SaveUpgradeStep& step) { return details->versionNum < step.below; }));
}

bool runNextSaveUpgradeStep(bool* rescored) {
    const auto details = firstGameDetails();
    if (!details) return false;
    // The version is read again before each step: a stopped chain resumes at the first step
    // its save has not recorded.
    const auto step = std::ranges::find_if(
        saveUpgradeSteps, [&](const SaveUpgradeStep& s) { return details->versionNum < s.below; });
    if (step == saveUpgradeSteps.end()) return false;
    store().write([&](WriteTx& tx) {
        step->work(tx);
        updateGameDetails(tx, [&](GameDetails& d) { d.versionNum = step->newVersion; });
    });
    // Set only after the write has returned, and never reset to false, so the caller initialises
    // it. The pointer may be null.
    if (rescored && step->newVersion == rescoredVersion) *rescored = true;
    return true;
}

bool upgradeSaveData() {
    bool rescored = false;
    while (runNextSaveUpgradeStep(&rescored)) {
    }
    packLinePlayByPlay();
    return rescored;
}

}  // namespace ostrel
