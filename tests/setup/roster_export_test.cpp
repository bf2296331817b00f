// Exporting the league's players and staff: file names, the next season's contract years,
// contract means, prospects and base positions, and a file that cannot be written.
#include "setup/roster_export.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "core/paths.h"
#include "players/roster_generation.h"
#include "setup/league_records.h"
#include "setup_fixture.h"

namespace ostrel::testing {
namespace {

// Players go in through the store and come back out of the exported file, so every check in these
// tests is made on what was written to disk and decoded again, not on the records in memory.
class RosterExportTest : public SetupTest {
  protected:
    // A stored player of the form, then changed.
    PlayerNew add(PlayerSimple form, const std::function<void(PlayerNew&)>& change) {
        NewPlayer made = makePlayerFromSimple(form);
        change(made.player);
        // Copied before the write moves `made` away. The tests need his surname and iden
        // afterwards to find him in the export and in the store.
        PlayerNew stored = made.player;
        store().write([&](WriteTx& tx) { addDraftProspect(tx, std::move(made)); });
        return stored;
    }
    static PlayerSimple form(std::string_view position, std::string team, Int draftSeason) {
        PlayerSimple p = generateRosterPlayer(position, false, false);
        p.teamID = std::move(team);
        p.draftSeason = draftSeason;
        return p;
    }
    // Reads the file back from the path the export itself reports, so a wrong path in the result
    // shows up as a failure too.
    static std::vector<PlayerSimple> exported(Int adjSeason) {
        const ExportResult result = downloadPlayerJSON(adjSeason);
        EXPECT_TRUE(result.ok()) << result.problem;
        std::ifstream in(result.file);
        std::stringstream text;
        text << in.rdbuf();
        return decodePlayerSimpleArray(parseJson(text.str()));
    }
};

TEST(ExportFileName, TheMomentInUtc) {
    // 1773511509 is 20526 whole days and 65109 seconds after the epoch: 18 hours, 5 minutes and 9
    // seconds into 14 March 2026, whatever the time zone of the machine.
    EXPECT_EQ(exportFileName("OstrelRoster", Date{1773511509}),
              "OstrelRoster 2026-03-14 18:05:09 +0000.json");
    EXPECT_EQ(exportFileName("OstrelStaff", Date{0}), "OstrelStaff 1970-01-01 00:00:00 +0000.json");
}

TEST_F(RosterExportTest, ContractsPositionsProspectsAndTheRetired) {
    struct Case {
        Int length;
        std::vector<Int> salary, guarantee;
        Int plain, nextSeason;  // exported length
        Int salaryMean, guaranteeMean;
    };
    // An export for the next season takes a year off the contract but never ends one: 3 becomes 2,
    // 1 stays 1 and 0 stays 0. Means drop the fraction, so 5,000,001 over 2 years gives 2,500,000.
    // A list shorter than the contract gives 0, as with {900} for 2 years. The means are the same
    // in both exports.
    const std::vector<Case> cases{
        {3, {1, 1, 1}, {0, 0, 0}, 3, 2, 1, 0},
        {2, {3'000'000, 2'000'001}, {10, 20}, 2, 1, 2'500'000, 15},
        {1, {500}, {7}, 1, 1, 500, 7},
        {0, {}, {}, 0, 0, 0, 0},
        {2, {900}, {4, 4}, 2, 1, 0, 4},  // a salary year short
    };
    std::vector<std::string> names;
    for (const Case& c : cases)
        names.push_back(add(form("RB", "HBR", 2022), [&](PlayerNew& p) {
                            p.length = c.length;
                            p.salary = c.salary;
                            p.guarantee = c.guarantee;
                            p.position = "WR";  // playing out of position
                        }).surname);
    // Expected in neither export, which is why the count below is the cases and one prospect.
    add(form("QB", "Retired", 2010), [](PlayerNew& p) { p.retireYear = 2025; });
    const PlayerNew prospect = add(form("S", "Rookie", 2028), [](PlayerNew&) {});

    // The second pass reads the same store, so it also shows that the first export changed nothing
    // in it.
    for (Int adj : {0, 1}) {
        const std::vector<PlayerSimple> out = exported(adj);
        // Must hold before the loop indexes `out`. The players are expected in the order they were
        // added, with the prospect last.
        ASSERT_EQ(out.size(), cases.size() + 1) << "the retired stay behind";
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const Case& c = cases[i];
            EXPECT_EQ(out[i].surname, names[i]);
            EXPECT_EQ(out[i].length, adj == 0 ? c.plain : c.nextSeason) << i;
            EXPECT_EQ(out[i].salary, c.salaryMean) << i;
            EXPECT_EQ(out[i].guarantee, c.guaranteeMean) << i;
            EXPECT_EQ(out[i].position, "RB") << "his base position";
            EXPECT_EQ(out[i].teamID, "HBR");
        }
        const PlayerSimple& rookie = out.back();
        EXPECT_EQ(rookie.teamID, "Rookie");
        // The prospect's ratings are compared with his skill sheet for 2028, the season he is
        // drafted in.
        const auto sheet = store().first<Skill>(field(&Skill::playerIden) == prospect.iden &&
                                                field(&Skill::season) == 2028);
        ASSERT_TRUE(sheet);
        EXPECT_EQ(rookie.speed, sheet->speed);
        EXPECT_EQ(rookie.potential, sheet->potential);
    }
}

TEST_F(RosterExportTest, AFileThatCannotBeWrittenIsReported) {
    const std::filesystem::path blocker = dataDirectory() / "blocker";
    std::ofstream(blocker) << "a file where the folder should be";
    // The new data folder would lie beneath a regular file, so neither the folder nor an export in
    // it can be created.
    setDataDirectory(blocker / "data");
    const ExportResult result = downloadStaffJSON();
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.problem.find("could not be written"), std::string::npos) << result.problem;
}

}  // namespace
}  // namespace ostrel::testing
