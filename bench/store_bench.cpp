// ostrel-bench store: inserts, indexed point queries and updates of small records.
#include <vector>

#include "bench.h"
#include "core/random.h"
#include "store/slots.h"
#include "store/store.h"

namespace ostrel {

// Each new record draws its own iden as it is constructed, so a vector of them comes with the keys
// that the point queries look up later.
struct BenchRecord {
    std::string iden = newUuid();
    std::string team;
    Int value = 0;
    double score = 0;
    std::vector<Int> history;
};
OSTREL_RECORD(BenchRecord, OSTREL_FIELD(iden), OSTREL_INDEXED(team), OSTREL_FIELD(value),
              OSTREL_FIELD(score), OSTREL_FIELD(history))
OSTREL_RECORD_TABLE(BenchRecord)

namespace bench {
namespace {

int runStore(int count) {
    useTemporaryDataDirectory();
    if (!openSlot(1)) return 1;
    std::vector<BenchRecord> records(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        records[i].team = "T" + std::to_string(i % 32);
        records[i].value = i;
        records[i].history = {i, i + 1, i + 2};
    }

    Stopwatch inserting;
    // All the inserts share one write transaction, so the figure is the cost per record within a
    // batch, with no commit for each.
    store().write([&](WriteTx& tx) {
        for (const auto& r : records) tx.add(r);
    });
    printFigure("inserts_per_s", count / inserting.seconds());

    std::vector<std::string> idens;
    // Drawn before the clock starts, and with replacement: an iden can come up twice and another
    // not at all.
    for (int i = 0; i < count; ++i) idens.push_back(records[randomBelow(count)].iden);
    Stopwatch querying;
    Int sum = 0;
    // Dereferenced without a check because each iden was taken from a record written just above.
    for (const auto& iden : idens) sum += store().find<BenchRecord>(iden)->value;
    printFigure("point_queries_per_s", count / querying.seconds());

    Stopwatch updating;
    store().write([&](WriteTx& tx) {
        // The query that loads the records runs inside the timed write, so its cost is part of the
        // update figure.
        for (BenchRecord* r : tx.query<BenchRecord>())
            tx.update(*r, [](BenchRecord& b) { b.score += 1; });
    });
    printFigure("updates_per_s", count / updating.seconds());
    return sum >= 0 ? 0 : 1;
}

Command storeCommand("store", "store inserts, point queries and updates", [](CLI::App& app) {
    // Shared, as the returned command reads the count after this lambda has ended.
    auto count = std::make_shared<int>(100000);
    addWholeNumber(app, "--count", *count, "Number of records", 1, 1'000'000);
    return [count] { return runStore(*count); };
});

}  // namespace
}  // namespace bench
}  // namespace ostrel
