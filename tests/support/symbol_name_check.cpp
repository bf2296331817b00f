// Built by the tests with one symbol name (SYMBOL_NAME): it compiles when the browser has that
// icon and fails to when it has none, which is how no screen can ask for an icon we lack.
#include "ui/kit/symbol.h"

constexpr ostrel::Symbol shown = SYMBOL_NAME;
static_assert(shown.name() == SYMBOL_NAME);
