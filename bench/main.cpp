#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/services.h"
#include "bench.h"
#include "core/paths.h"
#include "store/sqlite.h"

namespace ostrel::bench {
namespace {
struct Entry {
    const char* name;
    const char* description;
    std::function<std::function<int()>(CLI::App&)> setup;
};
std::vector<Entry>& registry() {
    static std::vector<Entry> entries;
    return entries;
}
std::filesystem::path temporaryDirectory;
}  // namespace

Command::Command(const char* name, const char* description, std::function<std::function<int()>(CLI::App&)> setup) {
    registry().push_back({name, description, std::move(setup)});
}

void printFigure(const std::string& name, double value) {
    std::printf("%s: %.6g\n", name.c_str(), value);
    std::fflush(stdout);
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

void useTemporaryDataDirectory() {
    char pattern[] = "/tmp/ostrel-bench-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made) std::abort();
    temporaryDirectory = made;
    setDataDirectory(temporaryDirectory);
    std::atexit([] {
        std::error_code error;
        std::filesystem::remove_all(temporaryDirectory, error);
    });
}

void profileStatements(CLI::App& app, std::size_t& top) {
    app.add_option("--statements", top, "Print the store's costliest statements")
        ->each([](const std::string&) { startStatementProfile(); });
}

void printStatements(std::size_t top, const std::vector<StatementCost>& before) {
    std::map<std::string, StatementCost> earlier;
    for (const StatementCost& cost : before) earlier.emplace(cost.sql, cost);
    std::vector<StatementCost> costs;
    for (StatementCost cost : statementProfile()) {
        if (auto it = earlier.find(cost.sql); it != earlier.end()) {
            cost.runs -= it->second.runs;
            cost.ms -= it->second.ms;
        }
        if (cost.runs > 0) costs.push_back(std::move(cost));
    }
    std::sort(costs.begin(), costs.end(),
              [](const StatementCost& a, const StatementCost& b) { return a.ms > b.ms; });
    for (std::size_t i = 0; i < std::min(top, costs.size()); ++i) {
        std::string sql = costs[i].sql;
        std::replace(sql.begin(), sql.end(), '\n', ' ');
        if (sql.size() > 160) sql = sql.substr(0, 157) + "...";
        std::printf("statement: %.1f ms, %lld runs, %s\n", costs[i].ms,
                    static_cast<long long>(costs[i].runs), sql.c_str());
    }
}

}  // namespace ostrel::bench

int main(int argc, char** argv) {
    using namespace ostrel::bench;
    CLI::App app{"ostrel-bench: measures the game headless"};
    app.require_subcommand(1);
    std::function<int()> chosen;
    for (auto& entry : registry()) {
        CLI::App* sub = app.add_subcommand(entry.name, entry.description);
        auto run = std::make_shared<std::function<int()>>(entry.setup(*sub));
        sub->callback([run, &chosen] { chosen = *run; });
    }
    CLI11_PARSE(app, argc, argv);
    ostrel::installServices();
    return chosen ? chosen() : 1;
}
