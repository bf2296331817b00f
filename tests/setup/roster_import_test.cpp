// Importing shared rosters through a local web server: addresses, failed downloads and files
// that cannot be read (each leaving the save untouched), files from a later season, and a
// league exported and imported again.
#include "setup/roster_import.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include "core/paths.h"
#include "players/roster_generation.h"
#include "records/news.h"
#include "setup/default_league.h"
#include "setup/roster_export.h"
#include "setup_fixture.h"
#include "store/slots.h"
#include "support/file_server.h"
#include "support/generated_league.h"
#include "tables/positions.h"

namespace ostrel::testing {
namespace {

class RosterImportTest : public SetupTest {
  protected:
    // Runs an import of what the server holds at these paths (empty: the default file).
    void import(const std::string& rosterPath, const std::string& staffPath,
                ImportLimits limits = {}) {
        ImportRequest request;
        request.rosterAddress = rosterPath.empty() ? "" : server.address(rosterPath);
        request.staffAddress = staffPath.empty() ? "" : server.address(staffPath);
        request.limits = limits;
        importRosters(request, status);
    }
    static std::string readFile(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    FileServer server;
    ImportStatus status;
};

TEST(ImportAddress, TrimmedHttpOrHttpsWithAHost) {
    const std::map<std::string, std::optional<std::string>> cases{
        {"  https://example.org/roster.json \n", "https://example.org/roster.json"},
        {"http://127.0.0.1:8000/r", "http://127.0.0.1:8000/r"},
        {"ftp://example.org/roster.json", std::nullopt},
        {"file:///etc/passwd", std::nullopt},
        {"https://", std::nullopt},
        {"example.org/roster.json", std::nullopt},
        {"https://exa mple.org/r", std::nullopt},
        {"   ", std::nullopt},
    };
    for (const auto& [typed, address] : cases) EXPECT_EQ(importAddress(typed), address) << typed;
}

TEST_F(RosterImportTest, FailedDownloadsAndUnreadableFilesLeaveTheSaveUntouched) {
    std::string badElement(defaultPlayerDocument());
    // The second player loses his forename.
    const std::size_t second = badElement.find("\"forename\"", badElement.find("\"forename\"") + 1);
    badElement.replace(second, 10, "\"firstname\"");
    server.put("/bad.json", badElement);
    server.put("/object.json", "{\"players\": []}");
    server.put("/empty.json", "[]");
    server.put("/huge.json", std::string(17 * 1024 * 1024, ' '));
    server.put("/staff.json", std::string(defaultStaffDocument()));

    struct Case {
        std::string roster, staff;
        int state;
        std::string error;  // the start of the message
    };
    const Case cases[] = {
        {"/bad.json", "", importUnreadable,
         "could not find key forename in Roster JSON: Key not found: \"forename\" is missing at "
         "player 2."},
        {"/object.json", "", importUnreadable, "type mismatch for type Array in Roster JSON"},
        {"/empty.json", "", importUnreadable, "The roster file holds nobody."},
        {"/missing.json", "", importUnreadable,
         "The roster file could not be downloaded: the server answered with status 404."},
        {"/huge.json", "", importUnreadable,
         "The roster file could not be downloaded: the file is larger than 16 MB."},
        {"/slow", "", importNoData, ""},
        {"/bad.json", "/staff.json", importUnreadable, "could not find key forename"},
        {"", "/missing.json", importUnreadable, "The staff file could not be downloaded"},
    };
    for (const Case& c : cases) {
        ImportLimits limits;
        if (c.roster == "/slow") limits.totalSeconds = 1;
        import(c.roster, c.staff, limits);
        EXPECT_EQ(status.state(), c.state) << c.roster << c.staff;
        EXPECT_EQ(status.error().substr(0, c.error.size()), c.error) << status.error();
        EXPECT_EQ(store().count<PlayerNew>(), 0);
        EXPECT_EQ(store().count<Media>(), 0);
    }
}

TEST_F(RosterImportTest, AFileFromALaterSeasonIsMovedBackToThisLeaguesFirst) {
    std::vector<PlayerSimple> players;
    for (Int draftSeason : {2020, 2030, 2032}) {
        PlayerSimple p = generateRosterPlayer("WR", false, false);
        p.draftSeason = draftSeason;
        p.teamID = draftSeason == 2032 ? "Rookie" : "HBR";
        players.push_back(p);
    }
    shiftPlayerSeasons(players);
    EXPECT_EQ(players[0].draftSeason, 2016);
    EXPECT_EQ(players[1].draftSeason, 2026);
    EXPECT_EQ(players[2].draftSeason, 2028) << "a prospect two drafts ahead stays two ahead";

    std::vector<StaffSimple> staff = defaultStaff();
    staff.resize(3);
    staff[0].startSeason = 2029, staff[1].startSeason = 2001, staff[2].startSeason = 2020;
    shiftStaffSeasons(staff);
    EXPECT_EQ(staff[0].startSeason, 2026);
    EXPECT_EQ(staff[1].startSeason, 1998);

    // A file of this league's own seasons is left alone.
    std::vector<PlayerSimple> own = defaultPlayers();
    const std::vector<PlayerSimple> before = own;
    shiftPlayerSeasons(own);
    EXPECT_EQ(own, before);
}

TEST_F(RosterImportTest, TheFirstClassIsToppedUpAndUnknownClubsBecomeFreeAgents) {
    std::vector<PlayerSimple> players;
    for (std::string_view position : positionList)
        for (Int i = 0; i < draftClassPositionCounts[position]; ++i)
            players.push_back(generateRosterPlayer(position, true, false));
    std::erase_if(players, [](const PlayerSimple& p) { return p.position == "K"; });
    const auto qb = std::find_if(players.begin(), players.end(),
                                 [](const PlayerSimple& p) { return p.position == "QB"; });
    players.erase(qb);
    const std::size_t kept = players.size();
    players = completeFirstDraftClass(std::move(players));
    ASSERT_EQ(players.size(), kept + 2);
    EXPECT_EQ(players[kept].position, "QB");
    EXPECT_EQ(players[kept + 1].position, "K");
    EXPECT_EQ(players[kept + 1].draftSeason, 2026);

    for (auto [team, becomes] : {std::pair{"Retired", "Free Agent"},
                                 std::pair{"Rookie", "Free Agent"}, std::pair{"HBX", "Free Agent"},
                                 std::pair{"HBR", "HBR"}, std::pair{"Free Agent", "Free Agent"}}) {
        players[0].teamID = team;
        EXPECT_EQ(freeAgentUnknownTeams(players)[0].teamID, becomes) << team;
    }
}

TEST_F(RosterImportTest, AnExportedLeagueImportsAsTheSamePlayersAndStaff) {
    useGeneratedLeague(1, 2);
    const ExportResult roster = downloadPlayerJSON(0);
    const ExportResult staff = downloadStaffJSON();
    ASSERT_TRUE(roster.ok() && staff.ok()) << roster.problem << staff.problem;
    EXPECT_EQ(roster.file.parent_path(), dataDirectory());
    server.put("/roster.json", readFile(roster.file));
    server.put("/staff.json", readFile(staff.file));

    using Person = std::tuple<std::string, std::string, std::string, Int, Int, std::string>;
    auto clubPlayers = [] {
        std::multiset<Person> out;
        for (const PlayerNew& p :
             store().fetch<PlayerNew>(field(&PlayerNew::team) != std::string("Rookie")))
            out.insert({p.forename, p.surname, p.basePosition, p.age, p.curRatingOVR, p.team});
        return out;
    };
    auto prospectsBySeason = [] {
        std::map<Int, Int> out;
        for (const PlayerNew& p :
             store().fetch<PlayerNew>(field(&PlayerNew::team) == std::string("Rookie")))
            ++out[p.draftSeason];
        return out;
    };
    const auto players = clubPlayers();
    const auto prospects = prospectsBySeason();
    const auto members = store().fetch<StaffNew>({}, {by(&StaffNew::iden)});

    ASSERT_TRUE(openStoreFile(dataDirectory() / "imported.sqlite"));
    store().write([](WriteTx& tx) { tx.add(GameDetails{}); });
    import("/roster.json", "/staff.json");
    ASSERT_EQ(status.state(), importComplete) << status.error();
    EXPECT_EQ(clubPlayers(), players);
    EXPECT_EQ(prospectsBySeason(), prospects);
    const auto imported = store().fetch<StaffNew>({}, {by(&StaffNew::iden)});
    ASSERT_EQ(imported.size(), members.size());
    for (std::size_t i = 0; i < members.size(); ++i) {
        EXPECT_EQ(imported[i].iden, members[i].iden);
        EXPECT_EQ(imported[i].role, members[i].role);
        EXPECT_EQ(imported[i].curRatingOVR, members[i].curRatingOVR);
        EXPECT_EQ(imported[i].potRatingOVR, members[i].potRatingOVR)
            << "staff keep their potential";
    }
}

}  // namespace
}  // namespace ostrel::testing
