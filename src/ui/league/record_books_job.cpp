#include "ui/league/record_books_job.h"

#include "core/failure.h"
#include "store/store.h"
#include "ui/kit/run_loop.h"

namespace ostrel {

RecordBooksJob::~RecordBooksJob() {
    dropped_->store(true);
    wait();
}

void RecordBooksJob::start(std::function<void(LeagueRecords)> done) {
    if (thread_.joinable()) return;
    const std::string file = selectedStoreFile();
    if (file.empty()) return;
    thread_ = std::thread([file, dropped = dropped_, done = std::move(done)] {
        try {
            // The slot it started in, whatever is selected meanwhile.
            Store::Pin pin(file);
            auto records = std::make_shared<LeagueRecords>(readLeagueRecords(dropped.get()));
            if (dropped->load()) return;
            mainRunLoop().post([dropped, done, records] {
                if (!dropped->load()) done(std::move(*records));
            });
        } catch (const Failure&) {
            // A save that cannot be read leaves the record book waiting; the screen goes on.
        }
    });
}

void RecordBooksJob::wait() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace ostrel
