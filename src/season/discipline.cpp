/*
 * Rolls one week's random discipline events: positive drug tests, a conduct offence and a fight in
 * the user's training. runDisciplineEvents runs the three in turn on one DisciplineWeek inside the
 * caller's write. The first two draw a player from a shared list of the season's sheets, least
 * disciplined first, and hand him to suspend, which stores the suspension and announces it. The
 * fight draws from the user's own roster and sends only a mail. A drawn player who fails the
 * eligibility filter is not replaced, so that event is dropped.
 */
#include "season/discipline.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/random.h"
#include "league/week_names.h"
#include "news/calendar_news.h"
#include "news/post_author.h"
#include "news/suspension_posts.h"
#include "records/game_state.h"
#include "records/players.h"
#include "records/staff.h"
#include "season/coach_mail.h"
#include "store/projected_reads.h"
#include "tables/league_layout.h"

namespace ostrel {

// clang-format off
const std::array<Offence, 20> offenceTable{{
    {"Unsportsmanlike Conduct (Fighting)", 1, 1},
    {"Unsportsmanlike Conduct (Taunting)", 1, 1},
    {"Personal Conduct (Theft)", 2, 2},
    {"Personal Conduct (Burglary)", 3, 3},
    {"Personal Conduct (Assault)", 4, 4},
    {"Personal Conduct (DUI)", 1, 4},
    {"Conduct Detrimental To League (Domestic Violence)", 4, 8},
    {"Conduct Detrimental To League (Sexual Assault)", 4, 8},
    {"Conduct Detrimental To League (Serious Assault)", 4, 8},
    {"Substance Abuse", 2, 5},
    {"Substance Abuse", 2, 5},
    {"Substance Abuse", 2, 5},
    {"Substance Abuse", 2, 5},
    {"Substance Abuse", 2, 5},
    {"Substance Abuse", 2, 5},
    {"Gambling on Football", 17, 17},
    {"Gambling on Football", 17, 17},
    {"Gambling on Football", 17, 17},
    {"Gambling on Other Sports", 6, 6},
    {"Gambling on Other Sports", 6, 6},
}};
// clang-format on

namespace {

// Drug tests run up to week 11: four tests a week, each positive one time in 51, and a
// positive test costs six games.
constexpr Int lastDrugTestWeek = 11;
constexpr int testsPerWeek = 4;
// Four tests at 1 in 51 average about 0.08 positives a week, or roughly 0.86 over the eleven
// weeks.
constexpr Int positiveTestOdds = 51;
constexpr Int drugSuspensionGames = 6;
constexpr std::string_view drugReason = "PEDs";
// A conduct offence happens 12 weeks in 20.
constexpr Int conductChances = 12;
constexpr Int conductOutOf = 20;
// The least disciplined players are the likeliest offenders: the first 401 of the league's
// sheets, or the first 21 of the user's roster for a training fight.
constexpr Int offenderReach = 400;
constexpr Int fighterReach = 20;
// A fight at a club without a head coach or co-ordinator happens one week in 25.
constexpr Int leaderlessFightOdds = 25;
constexpr Int firstFightWeek = 2;

bool isClub(std::string_view team) {
    return std::ranges::find(teamNameList, team) != teamNameList.end();
}

class DisciplineWeek {
  public:
    explicit DisciplineWeek(WriteTx& tx) : tx_(tx), state_(gameState()) {}

    void drugTests() {
        if (state_.curWeek < 1 || state_.curWeek > lastDrugTestWeek) return;
        int positives = 0;
        for (int test = 0; test < testsPerWeek; ++test)
            if (randomBelow(positiveTestOdds) == 0) ++positives;
        for (int i = 0; i < positives; ++i) {
            PlayerNew* player = chooseOffender();
            // A lost draw skips this positive only; the remaining ones still draw their own
            // player.
            if (!player) continue;
            suspend(*player, drugSuspensionGames, drugReason,
                    player->basePosition + " " + player->fullName() + " has been suspended for " +
                        std::to_string(drugSuspensionGames) +
                        " games with traces of Performance Enhancing Drugs found in recent "
                        "sample.");
        }
    }

    void conductOffence() {
        // There is no lower limit on the week here, unlike in the other two events, and the
        // season's last week is already excluded.
        if (state_.curWeek >= state_.curSeasonLength) return;
        // A length is drawn for every row with a range before it is known whether an offence
        // happens, so a quiet week uses up these draws too. Moving the loop below the odds test
        // would change the sequence of random numbers that follows.
        std::array<Int, offenceTable.size()> games{};
        for (std::size_t r = 0; r < offenceTable.size(); ++r)
            games[r] = offenceTable[r].low == offenceTable[r].high
                           ? offenceTable[r].low
                           : randomInRange(offenceTable[r].low, offenceTable[r].high);
        // The roll is 1 to 20: 1 to 12 brings an offence, 13 to 20 ends the event.
        if (1 + randomBelow(conductOutOf) > conductChances) return;
        // Rows are equally likely, so repeated rows act as weights: "Substance Abuse" fills 6 of
        // the 20 and comes up 30% of the time, "Gambling on Football" 3 of 20, or 15%.
        const auto r = static_cast<std::size_t>(randomBelow(offenceTable.size()));
        PlayerNew* player = chooseOffender();
        if (!player) return;
        const std::string offence(offenceTable[r].text);
        suspend(*player, games[r], offence,
                "Effective immediately, your " + player->basePosition + " " + player->fullName() +
                    " will be suspended for " + std::to_string(games[r]) + " games for " + offence +
                    ". Please take any further action you deem appropriate");
    }

    void trainingFight() {
        if (state_.curWeek < firstFightWeek || state_.curWeek >= state_.curSeasonLength) return;
        const std::string& club = state_.userTeam.name;
        // Every season's sheet of the club's leaders counts, as long as the member exists.
        Int leaders = 0, sum = 0;
        for (const StaffSkill* sheet : tx_.query<StaffSkill>(
                 field(&StaffSkill::staffTeam) == club &&
                 field(&StaffSkill::staffRole).in({"Head Coach", "Def Co-ord", "Off Co-ord"}))) {
            // A sheet whose staff member is no longer in the store counts neither in the sum nor
            // in the divisor.
            if (!tx_.find<StaffNew>(sheet->staffIden)) continue;
            ++leaders;
            sum += sheet->discipline + sheet->management;
        }
        // Half the average of discipline plus management, in whole numbers: three sheets with sums
        // of 100, 120 and 140 give 360 / 3 / 2 = 60, a fight one week in 60. Better leaders make
        // fights rarer. The floor of 1 keeps the bound valid for very low ratings and makes a
        // fight certain.
        const Int odds = leaders == 0 ? leaderlessFightOdds : std::max<Int>(1, sum / leaders / 2);
        if (randomBelow(odds) != 0) return;

        // Ascending discipline puts the likeliest fighters at the front, which is where
        // frontWeightedIndex leans.
        const std::vector<Skill*> roster = tx_.query<Skill>(
            field(&Skill::season) == state_.curSeason && field(&Skill::playerTeam) == club,
            {by(&Skill::discipline)});
        const Int index = frontWeightedIndex(static_cast<Int>(roster.size()), fighterReach);
        if (index < 0) return;
        // Stricter than chooseOffender: an injured player cannot be in a training fight, though he
        // can still be suspended.
        PlayerNew* fighter = tx_.first<PlayerNew>(
            field(&PlayerNew::iden) == roster[static_cast<std::size_t>(index)]->playerIden &&
            field(&PlayerNew::suspFlag) == false && field(&PlayerNew::injuryFlag) == false &&
            field(&PlayerNew::tagHoldout) == false && field(&PlayerNew::retireYear) == 0 &&
            field(&PlayerNew::draftSeason) <= state_.curSeason);
        if (!fighter) return;
        MailSocial mail = headCoachMail(tx_, "Discipline");
        mail.playerIden = fighter->iden;
        mail.subject = "Fight During Training";
        mail.body = "Whilst we do look to train with some aggression, " + fighter->fullName() +
                    " took that too far today leading to a brawl. Team chemistry isn't what it "
                    "was, but will hopefully recover in the coming weeks.";
        tx_.add(std::move(mail));
    }

  private:
    struct Suspect {
        std::string playerIden;
        Int discipline = 0;
    };

    // The players of every sheet of the season with a club or free agency, least disciplined
    // first (equals in the store's order); read once, as suspensions change no sheet.
    const std::vector<Suspect>& suspects() {
        // A separate flag, not a test for an empty list, so that a season without sheets is not
        // queried again.
        if (!suspectsRead_) {
            static const std::vector<const FieldInfo*> fields =
                projectedFields<Skill>({"playerIden", "discipline"});
            // Two fields of every sheet of the league: plain pairs, not whole sheets.
            selectProjected<Skill>(
                field(&Skill::season) == state_.curSeason && field(&Skill::playerTeam) != "",
                fields, RowOrder::insertion, [&](Statement& stmt) {
                    // Column numbers follow the order of the projected fields: 0 is playerIden, 1
                    // is discipline.
                    suspects_.push_back({std::string(stmt.columnText(0)), stmt.columnInt(1)});
                });
            std::ranges::stable_sort(suspects_, {}, &Suspect::discipline);
            suspectsRead_ = true;
        }
        return suspects_;
    }

    // nullptr when the drawn player is already suspended, holding out, retired or a prospect of
    // a later draft: the event is lost.
    PlayerNew* chooseOffender() {
        const std::vector<Suspect>& rows = suspects();
        const Int index = frontWeightedIndex(static_cast<Int>(rows.size()), offenderReach);
        // An empty list gives -1, which must not reach the index below.
        if (index < 0) return nullptr;
        return tx_.first<PlayerNew>(
            field(&PlayerNew::iden) == rows[static_cast<std::size_t>(index)].playerIden &&
            field(&PlayerNew::suspFlag) == false && field(&PlayerNew::tagHoldout) == false &&
            field(&PlayerNew::retireYear) == 0 &&
            field(&PlayerNew::draftSeason) <= state_.curSeason);
    }

    // Stores the suspension first, then announces it. The mail goes out only for the user's club,
    // which is why its text may say "your"; the social post goes out for a player of any listed
    // club, so a user's player normally gets both. A player of neither kind, such as one in free
    // agency, is suspended without any message.
    void suspend(PlayerNew& player, Int games, std::string_view reason, std::string mailBody) {
        tx_.update(player, [&](PlayerNew& p) {
            p.suspLen = games;
            p.suspReason = std::string(reason);
            p.suspFlag = true;
        });
        if (player.team == state_.userTeam.name) {
            MailSocial mail = headCoachMail(tx_, "Suspension");
            mail.playerIden = player.iden;
            mail.subject = player.fullName() + " Suspension";
            mail.body = std::move(mailBody);
            tx_.add(std::move(mail));
        }
        if (isClub(player.team)) {
            MailSocial post = calendarNews("Social", "Suspension");
            post.playerIden = player.iden;
            PostText text = suspensionPostText(player.fullName(), player.team, player.position,
                                               makeWeekName(games), reason);
            post.body = std::move(text.text);
            post.hashtag = std::move(text.hashtag);
            assignPostAuthor(post);
            tx_.add(std::move(post));
        }
    }

    // Held by reference, so the object must not outlive the write it was made for.
    WriteTx& tx_;
    const GameState& state_;
    std::vector<Suspect> suspects_;
    bool suspectsRead_ = false;
};

}  // namespace

// Draws twice: an upper limit k below the smaller of reach + 1 and count, then an index from 0 to
// k. Low indexes fit under more limits and so come up more often: with three entries the chances
// are 11/18, 5/18 and 2/18. The result never exceeds reach or count - 1, and -1 means there was
// nothing to draw from.
Int frontWeightedIndex(Int count, Int reach) {
    if (count < 1) return -1;
    const Int k = randomBelow(std::min(reach + 1, count));
    return randomBelow(k + 1);
}

void runDisciplineEvents(WriteTx& tx) {
    // One object serves all three events, so the drug tests and the conduct offence share a single
    // read of the league's sheets. The order also fixes the order of the random draws.
    DisciplineWeek week(tx);
    week.drugTests();
    week.conductOffence();
    week.trainingFight();
}

}  // namespace ostrel
