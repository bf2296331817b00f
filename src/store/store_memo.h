// Values worked out from the selected store and kept until anything in it changes, for rules
// that are asked the same question many times between two writes.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "store/store.h"

namespace ostrel {

// Declare one thread_local: each thread reads through its own connection.
template <class Key, class Value>
class StoreMemo {
  public:
    // The value of `key`, made by make() unless it was made since the last change of the
    // store. The reference lasts until the next call.
    template <class Make>
    const Value& get(const Key& key, Make&& make) {
        if (generation_ != storeGeneration() || file_ != selectedStoreFile()) {
            values_.clear();
            generation_ = storeGeneration();
            file_ = selectedStoreFile();
        }
        auto it = values_.find(key);
        if (it == values_.end()) it = values_.emplace(key, make()).first;
        return it->second;
    }

  private:
    std::map<Key, Value> values_;
    std::uint64_t generation_ = 0;
    std::string file_;
};

}  // namespace ostrel
