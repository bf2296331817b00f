/*
 * Writes the save's active players or staff to a dated JSON file in the data directory. Each
 * stored record is first flattened into its plain form, the list is encoded, and writeExport puts
 * it on disk and reports the outcome. The player form is the one makePlayerFromSimple reads back.
 */
#include "setup/roster_export.h"

#include <cstdio>
#include <ctime>

#include "core/paths.h"
#include "league/team_cap.h"
#include "players/attributes.h"
#include "records/game_state.h"
#include "staff/staff_simple.h"
#include "store/store.h"

namespace ostrel {
namespace {

// An empty problem means success; the file path is filled in either way. The technical error goes
// to stderr, while the caller gets a sentence fit to show.
ExportResult writeExport(std::string_view prefix, const std::string& text) {
    ExportResult result;
    result.file = dataDirectory() / exportFileName(prefix, currentDate());
    std::string error;
    if (!tryWriteFileAtomically(result.file, text, &error)) {
        std::fprintf(stderr, "Export failed: %s\n", error.c_str());
        result.problem = "The file could not be written to " + result.file.parent_path().string() +
                         ". Nothing was exported.";
    }
    return result;
}

}  // namespace

std::optional<PlayerSimple> makePlayerSimple(const PlayerNew& p) {
    // A prospect's sheet is dated to his draft season, which may lie ahead of the current one. If
    // that season has no sheet, another of his serves, and nullopt is left for a player with none
    // at all.
    const Int season = std::max(gameState().curSeason, p.draftSeason);
    auto sheet = store().first<Skill>(field(&Skill::playerIden) == p.iden &&
                                      field(&Skill::season) == season);
    if (!sheet)
        sheet =
            store().first<Skill>(field(&Skill::playerIden) == p.iden, {by(&Skill::season, false)});
    if (!sheet) return std::nullopt;
    PlayerSimple form;
    form.iden = p.iden;
    form.appearance = p.appearance;
    form.forename = p.forename;
    form.surname = p.surname;
    form.age = p.age;
    form.position = p.basePosition;
    form.teamID = p.team;
    form.teamNum = p.teamNum;
    form.potential = sheet->potential;
    form.growthType = sheet->growthType;
    for (const PlayerSimpleAttribute& a : playerSimpleAttributes)
        form.*a.member = (*sheet).*skillMemberOf(a.attribute);
    form.rating = p.curRatingOVR;
    form.length = p.length;
    // The yearly sums shrink to one mean, so uneven contracts come back level when the form is
    // read in again.
    form.salary = contractYearMean(p.salary, p.length);
    form.guarantee = contractYearMean(p.guarantee, p.length);
    form.eSalary = p.eSalary;
    form.eGuarantee = p.eGuarantee;
    form.eLength = p.eLength;
    form.draftSeason = p.draftSeason;
    form.draftNum = p.draftNum;
    return form;
}

std::string exportFileName(std::string_view prefix, Date moment) {
    const auto seconds = static_cast<std::time_t>(moment.secondsSince1970);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    // The stamp takes 25 characters and its terminator, so 32 is enough; a longer format needs a
    // larger buffer.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S +0000", &utc);
    return std::string(prefix) + " " + text + ".json";
}

ExportResult downloadPlayerJSON(Int adjSeason) {
    std::vector<PlayerSimple> forms;
    for (const PlayerNew& p : store().fetch<PlayerNew>(field(&PlayerNew::retireYear) == 0)) {
        std::optional<PlayerSimple> form = makePlayerSimple(p);
        if (!form) {
            std::fprintf(stderr, "Export: %s has no skill sheet and is left out\n",
                         p.fullName().c_str());
            continue;
        }
        // Runs after the means were taken over the full length. With adjSeason 1 a length of 3
        // becomes 2 and a length of 1 stays 1, so nobody under contract loses it; a length of 0 is
        // left alone.
        if (form->length > 0) form->length = std::max<Int>(form->length - adjSeason, 1);
        forms.push_back(std::move(*form));
    }
    return writeExport("OstrelRoster", encodePlayerSimpleArray(forms).dump());
}

ExportResult downloadStaffJSON() {
    std::vector<StaffSimple> forms;
    for (const StaffNew& s : store().fetch<StaffNew>(field(&StaffNew::retireYear) == 0))
        forms.push_back(makeStaffSimple(s));
    return writeExport("OstrelStaff", encodeStaffDocument(forms));
}

}  // namespace ostrel
