// ostrel-bench staff: generates staff members of every role and prints, per role short form,
// the mean rating and the mean asked yearly money (salary + guarantee), and the time per member.
#include <map>
#include <string>

#include "bench.h"
#include "core/random.h"
#include "staff/staff_generation.h"
#include "tables/staff.h"

namespace ostrel::bench {
namespace {

int runStaff(int count, std::uint64_t seed) {
    seedRandom(seed);
    std::map<std::string_view, std::pair<double, double>> sums;  // role -> rating, ask
    std::map<std::string_view, int> made;
    Stopwatch clock;
    for (int i = 0; i < count; ++i) {
        const std::string_view role =
            staffRoleList[static_cast<std::size_t>(i) % staffRoleList.size()];
        StaffSimple s = generateStaffMember(role, true);
        sums[role].first += static_cast<double>(s.rating);
        sums[role].second += static_cast<double>(s.eSalary + s.eGuarantee);
        ++made[role];
    }
    const double seconds = clock.seconds();
    for (auto role : staffRoleList) {
        if (!made[role]) continue;
        const std::string abbr(staffRoleAbbr(role));
        printFigure("rating_mean." + abbr, sums[role].first / made[role]);
        printFigure("ask_mean." + abbr, sums[role].second / made[role]);
    }
    printFigure("us_per_member", count > 0 ? seconds * 1e6 / count : 0);
    return 0;
}

Command staffCommand("staff", "staff generation: ratings and asks by role", [](CLI::App& app) {
    auto count = std::make_shared<int>(10000);
    auto seed = std::make_shared<std::uint64_t>(7);
    addWholeNumber(app, "--count", *count, "Number of staff members", 1, 1'000'000);
    addSeed(app, *seed);
    return [count, seed] { return runStaff(*count, *seed); };
});

}  // namespace
}  // namespace ostrel::bench
