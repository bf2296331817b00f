#include "ui/league/record_books_job.h"

#include <filesystem>
#include <optional>

#include "core/failure.h"
#include "records/game.h"
#include "records/game_state.h"
#include "records/players.h"
#include "store/store.h"
#include "ui/kit/run_loop.h"

namespace ostrel {
namespace {

// Not the game's background queue: a post-game write queued there must not wait for a read.
// The tables of the records it reads are made first, so that at the program's end they outlive
// the queue, whose end waits for a job still reading.
BackgroundQueue& recordBooksQueue() {
    [[maybe_unused]] static const bool tablesMade =
        (tableOf<GameStat>(), tableOf<GameNew>(), tableOf<GameDetails>(), true);
    static BackgroundQueue queue;
    return queue;
}

// The game of the store this thread reads; empty before the save has one.
std::string storedGame() {
    const auto details = firstGameDetails();
    return details ? details->iden : std::string();
}

// On the job's thread: the records of `save`, read through a connection of the job's own to its
// file; nothing when that save is gone (another is open, its slot was deleted or holds a new
// game). A save that cannot be read throws its failure.
std::optional<LeagueRecords> readSave(const OpenSave& save, const std::atomic<bool>& dropped) {
    if (dropped.load() || selectedStoreFile() != save.file) return std::nullopt;
    // Pinning opens the file, and would make it again had its slot been deleted; a file that
    // cannot even be looked at is left to the pin to report.
    std::error_code error;
    if (!std::filesystem::exists(save.file, error) && !error) return std::nullopt;
    Store::Pin pin(save.file);
    if (storedGame() != save.game) return std::nullopt;
    return readLeagueRecords(&dropped);
}

}  // namespace

OpenSave openSave() {
    OpenSave save{selectedStoreFile(), {}};
    if (!save.file.empty()) save.game = storedGame();
    return save;
}

RecordBooksJob::~RecordBooksJob() {
    if (state_) state_->dropped.store(true);
}

void RecordBooksJob::start(std::function<void(LeagueRecords)> done, std::function<void()> failed) {
    if (state_ && !state_->failed) return;
    const OpenSave save = openSave();
    if (save.file.empty()) return;
    state_ = std::make_shared<State>();
    recordBooksQueue().async(
        [state = state_, save, done = std::move(done), failed = std::move(failed)] {
            std::function<void()> handOver;
            try {
                if (auto found = readSave(save, state->dropped)) {
                    auto records = std::make_shared<LeagueRecords>(std::move(*found));
                    handOver = [done, records] { done(std::move(*records)); };
                }
            } catch (const Failure&) {
                handOver = [state, failed] {
                    state->failed = true;
                    failed();
                };
            }
            // Checked again on the main loop: the player may have left for another save meanwhile.
            if (handOver && !state->dropped.load())
                mainRunLoop().post([state, save, handOver] {
                    if (!state->dropped.load() && openSave() == save) handOver();
                });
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
