/*
 * Moves each cell between a shown list and a waiting list per reuse identifier, so a redraw reuses
 * cells before making new ones.
 */
#include "ui/kit/cell_pool.h"

namespace ostrel {

void CellPool::registerCell(const std::string& reuseIdentifier,
                            std::function<std::unique_ptr<TableViewCell>()> make) {
    prototypes_[reuseIdentifier] = std::move(make);
}

TableViewCell& CellPool::dequeue(const std::string& reuseIdentifier) {
    auto& free = waiting_[reuseIdentifier];
    std::unique_ptr<TableViewCell> cell;
    // Taking the oldest first keeps the order: cells recycled as A, B come back as A, B.
    if (!free.empty()) {
        cell = std::move(free.front());
        free.erase(free.begin());
        cell->prepareForReuse();
    } else {
        auto it = prototypes_.find(reuseIdentifier);
        if (it == prototypes_.end())
            OSTREL_FATAL("no cell registered for reuse identifier " + reuseIdentifier);
        cell = it->second();
        cell->setReuseIdentifier(reuseIdentifier);
    }
    inUse_.push_back(std::move(cell));
    // The reference survives growth of inUse_, because the vector moves only the owning pointers.
    return *inUse_.back();
}

void CellPool::recycleAll() {
    for (auto& cell : inUse_) {
        cell->selected = false;
        waiting_[cell->reuseIdentifier()].push_back(std::move(cell));
    }
    // Only emptied pointers are left here after the moves.
    inUse_.clear();
}

}  // namespace ostrel
