// Importing shared rosters through a local web server: addresses, failed downloads told by
// what failed, files that cannot be read and the game's own files with one value changed (each
// refused one leaving the save untouched), compressed answers, files from a later season, and a
// league exported and imported again.
#include "setup/roster_import.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include "core/paths.h"
#include "core/random.h"
#include "league/era_salaries.h"
#include "players/roster_generation.h"
#include "records/news.h"
#include "setup/default_league.h"
#include "setup/league_commit.h"
#include "setup/roster_export.h"
#include "setup_fixture.h"
#include "store/slots.h"
#include "support/file_server.h"
#include "support/generated_league.h"
#include "tables/positions.h"

namespace ostrel::testing {
namespace {

// A file that cannot be opened gives an empty string.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The roster and staff files the game exports of the generated league of seed 1 with that
// start, made once.
struct ExportedFiles {
    Json roster, staff;
};
// A std::map keeps its elements in place, so the returned reference stays good when another start
// is added. Only the first call for a start runs useGeneratedLeague; later ones return the kept
// files and leave the store alone. Callers therefore open a save of their own afterwards instead
// of counting on what is loaded.
const ExportedFiles& exportedLeague(Int startDateSel) {
    static std::map<Int, ExportedFiles> made;
    if (auto kept = made.find(startDateSel); kept != made.end()) return kept->second;
    useGeneratedLeague(1, startDateSel);
    const ExportResult roster = downloadPlayerJSON(0);
    const ExportResult staff = downloadStaffJSON();
    EXPECT_TRUE(roster.ok() && staff.ok()) << roster.problem << staff.problem;
    return made[startDateSel] = {Json::parse(readFile(roster.file)),
                                 Json::parse(readFile(staff.file))};
}

// Ties one local web server and one ImportStatus to each test. The status is shared by all imports
// of a test, so a loop has to read it before it starts the next import.
class RosterImportTest : public SetupTest {
  protected:
    // Runs an import of what the server holds at these paths, or of these addresses (empty:
    // the default file).
    void import(const std::string& roster, const std::string& staff, ImportLimits limits = {},
                Int startDateSel = 2) {
        // Only a path starting with "/" is turned into an address on the server. An empty string
        // has to stay empty to mean the default file, and a full address, such as the closed one,
        // goes through as it is.
        auto address = [&](const std::string& at) {
            return at.empty() || !at.starts_with("/") ? at : server.address(at);
        };
        ImportRequest request;
        request.rosterAddress = address(roster);
        request.staffAddress = address(staff);
        request.limits = limits;
        request.startDateSel = startDateSel;
        importRosters(request, status);
    }
    // A new save of 2026 to import into.
    void newSave(const std::string& name) {
        // The store is opened first because the later steps act on the current one: the
        // GameDetails record has to land in the new file. The seasons are set after
        // resetGameState, which would otherwise undo them, and the placement tests count their
        // shifts from this 2026.
        ASSERT_TRUE(openStoreFile(dataDirectory() / (name + ".sqlite")));
        resetGameState();
        gameState().initialSeason = gameState().curSeason = 2026;
        applySalaryCapEra(2026);
        store().write([](WriteTx& tx) { tx.add(GameDetails{}); });
        setSetupStopped(false);
    }
    FileServer server;
    ImportStatus status;
};

TEST(ImportAddress, TrimmedHttpOrHttpsWithAHost) {
    // Blanks are cut from the ends only, so the space inside "exa mple.org" still refuses the
    // address. A scheme without a host is refused as well, as is a host without a scheme.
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
    server.put("/nothing.json", "");
    // One megabyte past the limit. The text is all blanks, so the expected message shows that the
    // size is judged before the content is.
    server.put("/huge.json", std::string(17 * 1024 * 1024, ' '));
    server.put("/staff.json", std::string(defaultStaffDocument()));
    // Redirects to itself, so the download can only end by giving up on the number of redirects.
    server.redirect("/loop", server.address("/loop"));
    // The typed address passes as http; it is the redirect's target that has to be refused, or a
    // server could point the import at a local file.
    server.redirect("/elsewhere", "file:///etc/passwd");
    const std::string closed = FileServer::closedAddress("/roster.json");

    struct Case {
        std::string roster, staff;
        int state;
        std::string error;  // the start of the message
    };
    // Two outcomes are told apart. importUnreadable means that something answered but its answer
    // is of no use: a 404, a file too large, the wrong JSON. importNoData means that no content
    // came: nobody listening, no answer in time, a bad redirect or an empty body. An empty address
    // stands for the default file, so in those cases the fault lies with the other one.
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
        // A download that brings nothing says what failed; an empty answer is no JSON.
        {"/nothing.json", "", importNoData, ""},
        {closed, "", importNoData, "IMPORT FAILED - ROSTER URL COULD NOT BE REACHED"},
        {"", closed, importNoData, "IMPORT FAILED - STAFF URL COULD NOT BE REACHED"},
        {"/slow", "", importNoData, "IMPORT FAILED - NO ANSWER FROM ROSTER URL IN TIME"},
        {"/loop", "/staff.json", importNoData,
         "IMPORT FAILED - TOO MANY REDIRECTS FROM ROSTER URL"},
        {"/elsewhere", "", importNoData,
         "IMPORT FAILED - ROSTER URL REDIRECTED TO AN ADDRESS THAT IS NOT HTTP OR HTTPS"},
        {"/bad.json", "/staff.json", importUnreadable, "could not find key forename"},
        {"", "/missing.json", importUnreadable, "The staff file could not be downloaded"},
    };
    for (const Case& c : cases) {
        ImportLimits limits;
        // Only this case waits for the time limit to run out, so it alone gets a short one; the
        // rest keep the defaults and cannot fail for being slow.
        if (c.roster == "/slow") limits.total = std::chrono::milliseconds(300);
        import(c.roster, c.staff, limits);
        EXPECT_EQ(status.state(), c.state) << c.roster << c.staff;
        // At least one character is compared. With an empty expected text a prefix of length 0
        // would match any message, while a prefix of length 1 is empty only if the message is.
        EXPECT_EQ(status.error().substr(0, std::max<std::size_t>(c.error.size(), 1)), c.error)
            << status.error();
        // Checked after every case on the same save, so a single record written by a refused
        // import would fail here. Media is counted too, since an import could leave news behind
        // without any player.
        EXPECT_EQ(store().count<PlayerNew>(), 0);
        EXPECT_EQ(store().count<Media>(), 0);
    }
}

// A number the file writes as it is, where a crafted value "#raw 1e19" stands quoted.
std::string withRawNumbers(std::string text) {
    // Json cannot hold numbers such as 1e400 or 2^64+7 as they are written, so a case stores them
    // as marked strings and they lose their quotes only after dumping: "length":"#raw 1e19"
    // becomes "length":1e19. The mark includes the opening quote, so that goes too.
    const std::string mark = "\"#raw ";
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
        // The search starts behind the mark, or it would find the opening quote again. The number
        // itself holds no quote, so the next one closes the string.
        const std::size_t end = text.find('"', at + mark.size());
        text = text.substr(0, at) + text.substr(at + mark.size(), end - at - mark.size()) +
               text.substr(end + 1);
    }
    return text;
}

// The game's own files with one value changed: each bad one refused whole before anything is
// written, with the element counted from 1 and the value as the file has it; the others
// imported.
TEST_F(RosterImportTest, TheGamesOwnFilesWithOneValueChanged) {
    // The files are fetched before the new save is opened, because a first call loads the
    // generated league. In the other order the counts of stored players would not start from zero.
    const ExportedFiles& files = exportedLeague(0);
    newSave("crafted");
    // Some of the export, one club whole among them: each case is read in full.
    auto ofHbr = [](const Json& p) { return p["teamID"] == "HBR"; };
    Json roster = Json::array(), staff = Json::array();
    // The first 150 keep their places, so r[5] is the sixth player of the export in every case.
    // All of HBR is taken so that the case of an overfull club starts from a complete one.
    for (std::size_t i = 0; i < files.roster.size(); ++i)
        if (i < 150 || ofHbr(files.roster[i])) roster.push_back(files.roster[i]);
    for (std::size_t i = 0; i < 100; ++i) staff.push_back(files.staff[i]);
    // A club player of the export to copy.
    const auto veteran = std::find_if(roster.begin(), roster.end(), ofHbr);
    // The iterator is dereferenced by a case below, so an export without an HBR player has to end
    // the test here. It points into `roster`, which must not change from now on; the cases work on
    // copies.
    ASSERT_NE(veteran, roster.end());
    const auto clubVeterans = std::count_if(roster.begin(), roster.end(), ofHbr);
    const auto veteranAt = static_cast<std::size_t>(veteran - roster.begin());
    // The oldest start but the sixth member's, who is moved to 2999.
    std::size_t oldestAt = 0;
    // The refusal names the member whose start is oldest, counted from 1. The strict comparison
    // keeps the first of several equal starts, so the test expects the one that comes earliest in
    // the file.
    for (std::size_t i = 1; i < staff.size(); ++i)
        if (i != 5 && (oldestAt == 5 || staff[i]["startSeason"] < staff[oldestAt]["startSeason"]))
            oldestAt = i;
    // A case changes copies of both documents and names either the whole message expected or, with
    // an empty error, a check to run on the imported save. `after` is added behind the roster
    // document, to make the file longer without altering its JSON.
    struct Case {
        std::string what;
        std::function<void(Json& roster, Json& staff)> change;
        std::string error;  // empty: the files import
        bool gzip = false;  // the roster file sent compressed
        std::function<void()> imported = [] {};
        std::string after = "";  // what the roster file holds after its document
    };
    const std::string corrupted = "data found to be corrupted in ";
    const std::string tooLarge =
        "The roster file could not be downloaded: the file is larger than 16 MB.";
    const Case cases[] = {
        {"a staff contract of 10^12 years",
         [](Json&, Json& s) { s[5]["length"] = 1'000'000'000'000; },
         corrupted + "Staff JSON: Corrupted data at staff member 6.length: 1000000000000, "
                     "which is outside -1 ... 7."},
        {"a staff salary of 2^63-1", [](Json&, Json& s) { s[5]["salary"] = INT64_MAX; },
         corrupted + "Staff JSON: Corrupted data at staff member 6.salary: 9223372036854775807, "
                     "which is outside 0 ... 1000000000."},
        {"a staff name of 100,000 characters",
         [](Json&, Json& s) { s[5]["surname"] = std::string(100'000, 'x'); },
         corrupted + "Staff JSON: Corrupted data at staff member 6.surname: a name can be at "
                     "most 20 characters long."},
        {"a staff face of file paths",
         [](Json&, Json& s) { s[5]["appearance"][0] = "/usr/share/x.png"; },
         corrupted + "Staff JSON: Corrupted data at staff member 6.appearance: part 1, "
                     "\"/usr/share/x.png\", is no Head part the game draws."},
        {"an empty staff face", [](Json&, Json& s) { s[5]["appearance"] = Json::array(); },
         corrupted + "Staff JSON: Corrupted data at staff member 6.appearance: holds 0 face "
                     "parts, not 9."},
        {"a staff growth of 2^63-1", [](Json&, Json& s) { s[5]["growthType"][2] = INT64_MAX; },
         corrupted + "Staff JSON: Corrupted data at staff member 6.growthType: a list whose "
                     "entry 9223372036854775807 is outside -9900 ... 9900."},
        {"a player growth of 2^63-1", [](Json& r, Json&) { r[5]["growthType"][2] = INT64_MAX; },
         corrupted + "Roster JSON: Corrupted data at player 6.growthType: a list whose entry "
                     "9223372036854775807 is outside -9900 ... 9900."},
        {"a growth list of 2^20 entries",
         [](Json& r, Json&) { r[5]["growthType"] = std::vector<Int>(1 << 20, 0); },
         corrupted + "Roster JSON: Corrupted data at player 6.growthType: a list which has "
                     "1048576 entries, not 31."},
        {"one player's draft in 2999", [](Json& r, Json&) { r[5]["draftSeason"] = 2999; },
         "Player 6 of the roster file was drafted in 2999, more than 6 seasons after its newest "
         "draft class (2025): the file cannot be placed in this league's seasons."},
        {"one staff member starting in 2999", [](Json&, Json& s) { s[5]["startSeason"] = 2999; },
         "Staff member " + std::to_string(oldestAt + 1) + " of the staff file started in " +
             staff[oldestAt]["startSeason"].dump() +
             ", more than 100 seasons before the newest start, staff member 6's in 2999: a "
             "league's staff start within the 100 seasons up to its first, so the file cannot be "
             "placed in this league's seasons."},
        {"a club of more players than a club holds",
         [&](Json& r, Json&) {
             // With 61 copies the club passes the limit of 106 as long as it had at least 46
             // players: 53, for example, would become 114. The message gives the count found, so
             // it is built from clubVeterans.
             for (int copy = 0; copy < 61; ++copy) r.push_back(*veteran);
         },
         "HBR holds " + std::to_string(clubVeterans + 61) +
             " players besides the first season's draft class; a club holds at most 106."},
        // Whole numbers no Int holds, quoted as the file writes them, never as their wrap.
        {"a draft number of 2^64-1", [](Json& r, Json&) { r[5]["draftNum"] = UINT64_MAX; },
         corrupted + "Roster JSON: Corrupted data at player 6.draftNum: 18446744073709551615, "
                     "which is outside -1 ... 224."},
        {"a player growth of 2^64-9900",
         [](Json& r, Json&) { r[5]["growthType"][3] = UINT64_MAX - 9899; },
         corrupted + "Roster JSON: Corrupted data at player 6.growthType: a list whose entry "
                     "18446744073709541716 is outside -9900 ... 9900."},
        {"a staff contract of 2^64-1 years", [](Json&, Json& s) { s[5]["length"] = UINT64_MAX; },
         corrupted + "Staff JSON: Corrupted data at staff member 6.length: "
                     "18446744073709551615, which is outside -1 ... 7."},
        {"a contract of 2^64+7 years",
         [](Json& r, Json&) { r[5]["length"] = "#raw 18446744073709551623"; },
         corrupted + "Roster JSON: Corrupted data at player 6.length: 18446744073709551623, "
                     "which is outside 0 ... 7."},
        {"a staff salary of -2^63-1",
         [](Json&, Json& s) { s[5]["salary"] = "#raw -9223372036854775809"; },
         corrupted + "Staff JSON: Corrupted data at staff member 6.salary: "
                     "-9223372036854775809, which is outside 0 ... 1000000000."},
        {"a growth of -1e19", [](Json& r, Json&) { r[5]["growthType"][0] = "#raw -1E19"; },
         corrupted + "Roster JSON: Corrupted data at player 6.growthType: a list whose entry "
                     "-1E19 is outside -9900 ... 9900."},
        // Numbers no double holds too, however written, named at their field.
        {"an age past a double", [](Json& r, Json&) { r[5]["age"] = "#raw 1e400"; },
         corrupted + "Roster JSON: Corrupted data at player 6.age: 1e400, which is outside "
                     "16 ... 60."},
        {"a draft number of 1e999999999",
         [](Json& r, Json&) { r[5]["draftNum"] = "#raw 1e999999999"; },
         corrupted + "Roster JSON: Corrupted data at player 6.draftNum: 1e999999999, which is "
                     "outside -1 ... 224."},
        {"a staff salary of 100,000 digits",
         [](Json&, Json& s) { s[5]["salary"] = "#raw " + std::string(100'000, '3'); },
         corrupted + "Staff JSON: Corrupted data at staff member 6.salary: " +
             std::string(40, '3') + "..., which is outside 0 ... 1000000000."},
        {"a growth entry of -1e999999999",
         [](Json& r, Json&) { r[5]["growthType"][1] = "#raw -1e999999999"; },
         corrupted + "Roster JSON: Corrupted data at player 6.growthType: a list whose entry "
                     "-1e999999999 is outside -9900 ... 9900."},
        {"an age of 25e-999999999", [](Json& r, Json&) { r[5]["age"] = "#raw 25e-999999999"; },
         corrupted + "Roster JSON: Corrupted data at player 6.age: 25e-999999999, which is not "
                     "a whole number."},
        // A player of a club outside the league comes in as a free agent.
        {"a player of a misspelled club",
         [&](Json& r, Json&) {
             // The index taken from `roster` fits here because each case starts from an exact copy
             // of it. The new surname is only a label to find him by once the import has run.
             r[veteranAt]["teamID"] = "HBX";
             r[veteranAt]["surname"] = "Misfiled";
         },
         "", false,
         [] {
             const auto player =
                 store().first<PlayerNew>(field(&PlayerNew::surname) == std::string("Misfiled"));
             ASSERT_TRUE(player);
             EXPECT_EQ(player->team, "Free Agent");
         }},
        // A compressed answer is decoded, and its decoded size is held to the limit.
        {"a roster sent compressed", [&](Json& r, Json&) { r[veteranAt]["surname"] = "Deflated"; },
         "", true,
         [] {
             // The surname appears only in the compressed body of this case, so finding him shows
             // that this answer was decoded and imported.
             const auto player =
                 store().first<PlayerNew>(field(&PlayerNew::surname) == std::string("Deflated"));
             ASSERT_TRUE(player);
             EXPECT_EQ(player->team, "HBR");
         }},
        {"a compressed roster that grows past the limit", [](Json&, Json&) {}, tooLarge, true,
         [] {}, std::string(17 << 20, ' ')},
    };
    int saves = 0;
    // Refused cases share one save, since they must leave it empty and the counts prove it each
    // time. An import that succeeds fills the save, so a new one is opened before the next case;
    // without it the refusal that follows would find players stored.
    for (const Case& c : cases) {
        // Fresh copies for each case, so that exactly one value differs from the export and the
        // message can only come from that one.
        Json r = roster, s = staff;
        c.change(r, s);
        // The marked numbers are unquoted in the dumped text, since parsing it again would lose
        // them. The padding comes last, outside the document.
        const std::string text = withRawNumbers(r.dump()) + c.after;
        if (c.gzip)
            server.putGzip("/roster.json", text);
        else
            server.put("/roster.json", text);
        server.put("/staff.json", withRawNumbers(s.dump()));
        import("/roster.json", "/staff.json");
        if (c.error.empty()) {
            EXPECT_EQ(status.state(), importComplete) << c.what << ": " << status.error();
            c.imported();
            newSave("crafted" + std::to_string(++saves));
            continue;
        }
        EXPECT_EQ(status.state(), importUnreadable) << c.what;
        // The whole message is compared, not its start, because the place, the quoted value and
        // the range are all part of what is tested.
        EXPECT_EQ(status.error(), c.error) << c.what;
        EXPECT_EQ(store().count<PlayerNew>(), 0) << c.what;
        EXPECT_EQ(store().count<StaffNew>(), 0) << c.what;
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
    // placePlayerSeasons moves the list in place and returns how far. The club player of 2030 is
    // brought to the first season, 2026, and the same 4 seasons come off everyone, which keeps the
    // distances between players.
    EXPECT_EQ(placePlayerSeasons(players).shift, 4);
    EXPECT_EQ(players[0].draftSeason, 2016);
    EXPECT_EQ(players[1].draftSeason, 2026);
    EXPECT_EQ(players[2].draftSeason, 2028) << "a prospect two drafts ahead stays two ahead";

    // Staff go back as far as put the newest start on the first season, or as far as the
    // roster goes; their starts may then reach 100 seasons further back, and no more.
    struct StaffCase {
        std::vector<Int> starts;
        Int shiftAtLeast;
        SeasonPlacement placed;
    };
    const std::string cannot =
        ": a league's staff start within the 100 seasons up to its "
        "first, so the file cannot be placed in this league's seasons.";
    // The newest start sets the shift, 2029 - 2026 = 3, unless the roster asks for more. 1929 is
    // exactly 100 seasons before 2029 and passes. With a roster shift of 5 the file's season is
    // 2031, 1929 lies 102 back and the file is refused. 1928 is 101 before 2029, and of the two
    // members who share that start the first is named. Starts older than 2026 are not moved
    // forward, so 1925 is measured from 2026 and is 101 back.
    const StaffCase staffCases[] = {
        {{2029, 2001, 2020}, 0, {3, std::nullopt}},
        {{2029, 1929, 2020}, 0, {3, std::nullopt}},
        {{2029, 1929, 2020},
         5,
         {0,
          "Staff member 2 of the staff file started in 1929, more "
          "than 100 seasons before the roster file's season (2031)" +
              cannot}},
        {{2020, 1928, 2029, 2029},
         0,
         {0,
          "Staff member 2 of the staff file started in 1928, more than 100 seasons before "
          "the newest start, staff member 3's in 2029" +
              cannot}},
        {{2000, 1925},
         0,
         {0,
          "Staff member 2 of the staff file started in 1925, more than 100 "
          "seasons before this league's first season (2026)" +
              cannot}},
    };
    for (const StaffCase& c : staffCases) {
        std::vector<StaffSimple> staff = defaultStaff();
        // Ordinary staff cut down to as many as the case has starts, so nothing but the seasons
        // can decide the outcome.
        staff.resize(c.starts.size());
        for (std::size_t i = 0; i < staff.size(); ++i) staff[i].startSeason = c.starts[i];
        const SeasonPlacement placed = placeStaffSeasons(staff, c.shiftAtLeast);
        EXPECT_EQ(placed.shift, c.placed.shift) << c.starts[1];
        EXPECT_EQ(placed.problem, c.placed.problem) << c.starts[1];
        // A refusal is expected with a shift of 0, so the moved start is checked only where the
        // file was placed.
        if (!placed.problem) {
            EXPECT_EQ(staff[1].startSeason, c.starts[1] - placed.shift);
        }
    }

    // A file of this league's own seasons is left alone.
    std::vector<PlayerSimple> own = defaultPlayers();
    // Kept for comparison because the call works in place; a shift of 0 has to leave every field
    // as it was, not just the seasons.
    const std::vector<PlayerSimple> before = own;
    EXPECT_EQ(placePlayerSeasons(own).shift, 0);
    EXPECT_EQ(own, before);

    // One season far from the rest moves nothing: it is the reason the file is refused, as the
    // file has it. A few seasons far back are refused the same way.
    std::vector<PlayerSimple> outlier = defaultPlayers();
    outlier[9].draftSeason = 2999;
    EXPECT_EQ(placePlayerSeasons(outlier).problem,
              "Player 10 of the roster file was drafted in 2999, more than 6 seasons after its "
              "newest draft class (2026): the file cannot be placed in this league's seasons.");
    std::vector<PlayerSimple> ancient = defaultPlayers();
    // 31 seasons before 2026, the nearest season past the limit of 30.
    ancient[0].draftSeason = 1995;
    EXPECT_EQ(placePlayerSeasons(ancient).problem,
              "Player 1 of the roster file was drafted in 1995, more than 30 seasons before its "
              "newest draft class (2026): the file cannot be placed in this league's seasons.");
}

// An export made before the season's draft, four seasons into a league: its newest class is
// still at college, a season past its newest players, and its prospects reach a draft further.
// It is placed as the same export of this league's first season.
TEST_F(RosterImportTest, TheGamesExportOfALaterSeasonIsPlacedAsTheSameLeague) {
    const ExportedFiles& files = exportedLeague(0);
    Json later = files.roster, laterStaff = files.staff;
    // Moving every season by the same 4 makes the file look exported four seasons later while all
    // else in it stays equal, so placing it should give back the unmoved league.
    for (Json& p : later) p["draftSeason"] = p["draftSeason"].get<Int>() + 4;
    for (Json& s : laterStaff) s["startSeason"] = s["startSeason"].get<Int>() + 4;
    newSave("placed");
    auto place = [](const Json& roster, const Json& staff) {
        SetupRosters league{decodePlayerSimpleArray(roster), defaultTeams(),
                            decodeStaffDocument(staff.dump())};
        // Players are placed first because their shift is the least the staff may be moved by;
        // both lists have to end up in the same seasons.
        const SeasonPlacement players = placePlayerSeasons(league.players);
        const SeasonPlacement members = placeStaffSeasons(league.staff, players.shift);
        EXPECT_EQ(players.problem, std::nullopt);
        EXPECT_EQ(members.problem, std::nullopt);
        return std::pair{league, players.shift};
    };
    const auto [same, none] = place(files.roster, files.staff);
    const auto [placed, shift] = place(later, laterStaff);
    EXPECT_EQ(none, 0);
    EXPECT_EQ(shift, 4);
    // Whole players are compared, so placing may change nothing but the season, and that by
    // exactly the 4 added above.
    EXPECT_EQ(placed.players, same.players);
    ASSERT_EQ(placed.staff.size(), same.staff.size());
    for (std::size_t i = 0; i < placed.staff.size(); ++i)
        EXPECT_EQ(placed.staff[i].startSeason, same.staff[i].startSeason);
    SetupRosters league = placed;
    // The first class is filled up and unknown clubs are cleared before the check, so
    // checkLeagueLists sees the list in its finished form. `placed` is const, hence the copy.
    league.players = freeAgentUnknownTeams(completeFirstDraftClass(std::move(league.players)));
    EXPECT_EQ(checkLeagueLists(league), std::nullopt);

    // However many copies of one member it holds, a file is placed by its seasons: 9,000 of an
    // early starter once made the export's own newer staff seem too far ahead of the rest.
    std::vector<StaffSimple> crowded = decodeStaffDocument(laterStaff.dump());
    // Held by value, not by reference: the pushes below may move the vector's elements while this
    // one is still being copied.
    const StaffSimple early = *std::min_element(
        crowded.begin(), crowded.end(),
        [](const StaffSimple& a, const StaffSimple& b) { return a.startSeason < b.startSeason; });
    for (int copy = 0; copy < 9'000; ++copy) {
        crowded.push_back(early);
        // Each copy gets an iden of its own, so that no two of the added members share one.
        crowded.back().iden = "copy-" + std::to_string(copy);
    }
    const SeasonPlacement members = placeStaffSeasons(crowded, shift);
    EXPECT_EQ(members.problem, std::nullopt);
    EXPECT_EQ(members.shift, 4);
    // placeStaffSeasons has already moved these in place, so the check runs on the staff in this
    // league's seasons.
    league.staff = crowded;
    EXPECT_EQ(checkLeagueLists(league), std::nullopt);
}

TEST_F(RosterImportTest, TheFirstClassIsToppedUpAndUnknownClubsBecomeFreeAgents) {
    std::vector<PlayerSimple> players;
    // Builds exactly one full draft class, so whatever is taken out below is all that
    // completeFirstDraftClass has to add.
    for (std::string_view position : positionList)
        for (Int i = 0; i < draftClassPositionCounts[position]; ++i)
            players.push_back(generateRosterPlayer(position, true, false));
    std::erase_if(players, [](const PlayerSimple& p) { return p.position == "K"; });
    // Searched for only after the kickers are gone, since erasing them would have made an earlier
    // iterator invalid.
    const auto qb = std::find_if(players.begin(), players.end(),
                                 [](const PlayerSimple& p) { return p.position == "QB"; });
    players.erase(qb);
    const std::size_t kept = players.size();
    players = completeFirstDraftClass(std::move(players));
    // One quarterback was removed and every kicker, and two players come back, so a class has a
    // single kicker. Those kept stay in front and the new ones follow, which is why they are
    // looked up from `kept` on.
    ASSERT_EQ(players.size(), kept + 2);
    EXPECT_EQ(players[kept].position, "QB");
    EXPECT_EQ(players[kept + 1].position, "K");
    EXPECT_EQ(players[kept + 1].draftSeason, 2026);

    // The first player is given each name in turn. Even the words Retired and Rookie count as
    // unknown clubs for him; a club of the league and Free Agent itself stay as they are.
    for (auto [team, becomes] : {std::pair{"Retired", "Free Agent"},
                                 std::pair{"Rookie", "Free Agent"}, std::pair{"HBX", "Free Agent"},
                                 std::pair{"HBR", "HBR"}, std::pair{"Free Agent", "Free Agent"}}) {
        players[0].teamID = team;
        EXPECT_EQ(freeAgentUnknownTeams(players)[0].teamID, becomes) << team;
    }
}

TEST_F(RosterImportTest, AnExportedLeagueImportsAsTheSamePlayersAndStaff) {
    // Generated afresh instead of taken from exportedLeague, because the test also needs the
    // league itself in the store to compare with. The start is 2, the same one that import() asks
    // for by default.
    useGeneratedLeague(1, 2);
    const ExportResult roster = downloadPlayerJSON(0);
    const ExportResult staff = downloadStaffJSON();
    ASSERT_TRUE(roster.ok() && staff.ok()) << roster.problem << staff.problem;
    EXPECT_EQ(roster.file.parent_path(), dataDirectory());
    server.put("/roster.json", readFile(roster.file));
    server.put("/staff.json", readFile(staff.file));

    using Person = std::tuple<std::string, std::string, std::string, Int, Int, std::string>;
    // A multiset makes the order of storage irrelevant and still counts two players who agree in
    // every value. Prospects are left out here and compared by number only, per draft season.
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
    // Everything is read before the next save is opened, since from then on store() refers to the
    // new file.
    const auto players = clubPlayers();
    const auto prospects = prospectsBySeason();
    const auto members = store().fetch<StaffNew>({}, {by(&StaffNew::iden)});

    // Only the store is replaced; unlike newSave, this does not reset the game state, so the
    // import runs in the seasons of the league just exported.
    ASSERT_TRUE(openStoreFile(dataDirectory() / "imported.sqlite"));
    store().write([](WriteTx& tx) { tx.add(GameDetails{}); });
    import("/roster.json", "/staff.json");
    ASSERT_EQ(status.state(), importComplete) << status.error();
    EXPECT_EQ(clubPlayers(), players);
    EXPECT_EQ(prospectsBySeason(), prospects);
    // Both lists are sorted by iden, so equal positions hold the same member and can be compared
    // pair by pair once the sizes agree.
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
