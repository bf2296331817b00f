// The cells of a table or collection: prototypes by reuse identifier, the cells shown now and
// the ones waiting to be handed out again, as they were left.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "ui/kit/table_view_cell.h"

namespace ostrel {

class CellPool {
  public:
    void registerCell(const std::string& reuseIdentifier,
                      std::function<std::unique_ptr<TableViewCell>()> make);
    // A cell that was shown before when one waits, else a new one from the prototype.
    TableViewCell& dequeue(const std::string& reuseIdentifier);
    // Every shown cell goes back to wait for reuse, in the order it was handed out.
    void recycleAll();

  private:
    std::map<std::string, std::function<std::unique_ptr<TableViewCell>()>> prototypes_;
    std::map<std::string, std::vector<std::unique_ptr<TableViewCell>>> waiting_;
    std::vector<std::unique_ptr<TableViewCell>> inUse_;
};

}  // namespace ostrel
