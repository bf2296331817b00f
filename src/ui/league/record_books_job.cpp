#include "ui/league/record_books_job.h"

#include "core/failure.h"
#include "records/game.h"
#include "records/players.h"
#include "store/store.h"
#include "ui/kit/run_loop.h"

namespace ostrel {
namespace {

// Not the game's background queue: a post-game write queued there must not wait for a read.
// The tables of the records it reads are made first, so that at the program's end they outlive
// the queue, whose end waits for a job still reading.
BackgroundQueue& recordBooksQueue() {
    [[maybe_unused]] static const bool tablesMade = (tableOf<GameStat>(), tableOf<GameNew>(), true);
    static BackgroundQueue queue;
    return queue;
}

}  // namespace

RecordBooksJob::~RecordBooksJob() {
    if (state_) state_->dropped.store(true);
}

void RecordBooksJob::start(std::function<void(LeagueRecords)> done) {
    if (state_ || selectedStoreFile().empty()) return;
    state_ = std::make_shared<State>();
    recordBooksQueue().async([state = state_, done = std::move(done)] {
        try {
            if (!state->dropped.load()) {
                auto records =
                    std::make_shared<LeagueRecords>(readLeagueRecords(&state->dropped));
                if (!state->dropped.load())
                    mainRunLoop().post([state, done, records] {
                        if (!state->dropped.load()) done(std::move(*records));
                    });
            }
        } catch (const Failure&) {
            // A save that cannot be read leaves the record book waiting; the screen goes on.
        }
        std::lock_guard lock(state->mutex);
        state->done = true;
        state->ended.notify_all();
    });
}

void RecordBooksJob::wait() {
    if (!state_) return;
    std::unique_lock lock(state_->mutex);
    state_->ended.wait(lock, [&] { return state_->done; });
}

}  // namespace ostrel
