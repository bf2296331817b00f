/*
 * Stores segue rows in one process-wide table, at most one per source and identifier; registering
 * a pair again replaces its row.
 */
#include "ui/kit/segue.h"

#include <mutex>
#include <vector>

namespace ostrel {
namespace {
std::vector<SegueRow>& rows() {
    static std::vector<SegueRow> table;
    return table;
}
}  // namespace

void addSegue(SegueRow row) {
    for (auto& existing : rows()) {
        if (existing.source == row.source && existing.identifier == row.identifier) {
            existing = std::move(row);
            return;
        }
    }
    rows().push_back(std::move(row));
}

// The pointer leads into the table's vector, so use it before the next addSegue or clearSegues.
const SegueRow* findSegue(const std::string& source, const std::string& identifier) {
    for (const auto& row : rows())
        if (row.source == source && row.identifier == identifier) return &row;
    return nullptr;
}

void clearSegues() {
    rows().clear();
}

}  // namespace ostrel
