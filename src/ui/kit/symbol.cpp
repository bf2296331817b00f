/*
 * Finds a runtime name in kSymbolNames and keeps the table's own view, so a Symbol never refers to
 * the caller's string.
 */
#include "ui/kit/symbol.h"

#include <ostream>

namespace ostrel {

std::optional<Symbol> Symbol::named(std::string_view name) {
    for (std::string_view known : kSymbolNames) {
        if (known != name) continue;
        Symbol symbol;
        symbol.name_ = known;
        return symbol;
    }
    return std::nullopt;
}

std::ostream& operator<<(std::ostream& out, Symbol symbol) {
    return out << symbol.name();
}

}  // namespace ostrel
