/*
 * Hands every caller the same set of hooks, built on first use.
 */
#include "sim/engine_services.h"

namespace ostrel {

EngineServices& engineServices() {
    static EngineServices services;
    return services;
}

}  // namespace ostrel
