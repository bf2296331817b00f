#include "season/week_games.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "core/random.h"
#include "season/post_game.h"

namespace ostrel {
namespace {

std::atomic<std::size_t> chosenThreads{0};

std::size_t threadsFor(std::size_t games) {
    std::size_t threads = chosenThreads.load();
    if (threads == 0)
        threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
    return std::min(threads, games);
}

// Engines kept from week to week: set-up loads a club into the records an engine already
// holds, where a fresh engine builds a few hundred wide records for every game.
class EngineShelf {
  public:
    std::unique_ptr<GameEngine> take() {
        std::lock_guard lock(mutex_);
        if (engines_.empty()) return std::make_unique<GameEngine>();
        std::unique_ptr<GameEngine> engine = std::move(engines_.back());
        engines_.pop_back();
        return engine;
    }
    void put(std::unique_ptr<GameEngine> engine) {
        if (!engine) return;
        std::lock_guard lock(mutex_);
        engines_.push_back(std::move(engine));
    }

  private:
    std::mutex mutex_;
    std::vector<std::unique_ptr<GameEngine>> engines_;
};
EngineShelf& engineShelf() {
    static EngineShelf shelf;
    return shelf;
}

// One game of the week: its engine from set-up until it is played, then its result.
struct WeekGame {
    explicit WeekGame(std::uint64_t seed) : source(seed) {}
    RandomSource source;
    std::unique_ptr<GameEngine> engine = engineShelf().take();
    std::optional<GameResult> result;
    std::exception_ptr failure;
    bool prepared = false;
    bool done = false;
};

// A failure in the part of a set-up the pool builds: like one the set-up reads, it keeps the
// whole week from being stored.
struct SetUpFailed {
    std::exception_ptr failure;
};

}  // namespace

void setGameThreads(std::size_t threads) {
    chosenThreads = threads;
}

void playGamesSideBySide(const std::vector<GameSetup>& setups) {
    if (setups.empty()) return;
    std::vector<WeekGame> games;
    games.reserve(setups.size());
    for (std::size_t i = 0; i < setups.size(); ++i)
        games.emplace_back(static_cast<std::uint64_t>(randomInt64()));
    // The pool plays each game as soon as its set-up is read; this thread reads the set-ups,
    // then stores each result as soon as it and those before it are in.
    std::mutex mutex;
    std::condition_variable prepared, finished;
    bool abandoned = false;  // a set-up failed: nothing more is played
    std::exception_ptr setUpFailure;  // of a set-up's part built by the pool
    std::atomic<std::size_t> next{0};
    const auto play = [&] {
        for (std::size_t i = next++; i < games.size(); i = next++) {
            WeekGame& game = games[i];
            {
                std::unique_lock lock(mutex);
                prepared.wait(lock, [&] { return game.prepared || abandoned; });
                if (abandoned) return;
            }
            std::optional<GameResult> result;
            std::exception_ptr failure;
            bool built = false;
            try {
                // The set-up's rest reads nothing of the store: it is built here, beside the
                // main thread reading the next set-ups, and draws from the game's own source
                // in the same order as on one thread.
                RandomScope scope(game.source);
                game.engine->buildGameSetup();
                built = true;
                result = game.engine->playPreparedGame();
            } catch (...) {
                failure = std::current_exception();
            }
            {
                std::lock_guard lock(mutex);
                if (!built) {
                    if (!abandoned) setUpFailure = failure;
                    abandoned = true;
                }
                game.result = std::move(result);
                game.failure = failure;
                game.done = true;
            }
            prepared.notify_all();
            finished.notify_all();
        }
    };
    std::vector<std::jthread> pool;
    const std::size_t threads = threadsFor(games.size());
    for (std::size_t t = 0; t < threads; ++t) pool.emplace_back(play);
    // Only the engines of games played through are kept: one cut off may hold a half game.
    const auto keepEngines = [&] {
        for (WeekGame& game : games)
            if (game.done && !game.failure) engineShelf().put(std::move(game.engine));
    };

    // Set-up reads the store and may hire for a vacant staff role: here, in the week's order.
    // Each club plays once a week, so no game's write changes what another's set-up reads,
    // and a game played meanwhile reads nothing of the store.
    try {
        for (std::size_t i = 0; i < setups.size(); ++i) {
            {
                std::lock_guard lock(mutex);
                if (abandoned) break;
            }
            {
                RandomScope scope(games[i].source);
                games[i].engine->readGameSetup(setups[i]);
            }
            {
                std::lock_guard lock(mutex);
                games[i].prepared = true;
            }
            prepared.notify_all();
        }
    } catch (...) {
        {
            std::lock_guard lock(mutex);
            abandoned = true;
        }
        prepared.notify_all();
        pool.clear();
        throw;
    }

    // The results go in together, in one write: a commit a game cost more than most of the
    // games' rows, and a week cut off by a failure loses no more than its own games.
    std::exception_ptr failure;
    try {
        store().write([&](WriteTx& tx) {
            for (WeekGame& game : games) {
                {
                    std::unique_lock lock(mutex);
                    finished.wait(lock, [&] { return game.done || abandoned; });
                    // Nothing of the week is stored: the write is given up whole.
                    if (abandoned) throw SetUpFailed{setUpFailure};
                }
                if (failure) continue;  // the rest are played out, but nothing more is stored
                if (game.failure) {
                    failure = game.failure;
                    continue;
                }
                // What the write draws comes from the game's own source too, so a week cut off
                // after some of its games and played on draws what an unbroken one does.
                RandomScope scope(game.source);
                storeGameResult(tx, *game.result);
                game.result.reset();
            }
        });
    } catch (const SetUpFailed& failed) {
        failure = failed.failure;
    } catch (...) {
        failure = std::current_exception();
    }
    pool.clear();
    keepEngines();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace ostrel
