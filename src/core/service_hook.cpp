/*
 * Keeps a list of the living service hooks, so that the program can name those not installed or
 * still replaced. A hook enters the list in its base constructor and leaves it in the destructor,
 * and one mutex guards the list throughout.
 */
#include "core/service_hook.h"

#include <algorithm>
#include <mutex>

namespace ostrel {
namespace {

struct Registry {
    std::mutex mutex;
    std::vector<const ServiceHookBase*> hooks;
};

// Built on first use, so a global hook can register whatever order the globals are initialised in.
// It is complete before that hook's constructor ends, and is therefore destroyed after the hook.
Registry& registry() {
    static Registry hooks;
    return hooks;
}

template <class Keep>
std::vector<std::string> namesOf(Keep keep) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    std::vector<std::string> names;
    for (const ServiceHookBase* hook : r.hooks)
        if (keep(*hook)) names.push_back(hook->name());
    return names;
}

}  // namespace

ServiceHookBase::ServiceHookBase(std::string name) : name_(std::move(name)) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    // The address stays good because hooks cannot be copied and take themselves off the list when
    // they go.
    r.hooks.push_back(this);
}

ServiceHookBase::~ServiceHookBase() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    std::erase(r.hooks, this);
}

void ServiceHookBase::stopUninstalled() const {
    OSTREL_FATAL("service hook " + name_ + " is not installed");
}

std::vector<std::string> uninstalledServiceHooks() {
    return namesOf([](const ServiceHookBase& hook) { return !hook.installed(); });
}

std::vector<std::string> replacedServiceHooks() {
    return namesOf([](const ServiceHookBase& hook) { return hook.replaced(); });
}

void requireServiceHooksInstalled() {
    const std::vector<std::string> missing = uninstalledServiceHooks();
    if (missing.empty()) return;
    std::string names;
    for (const std::string& name : missing) names += (names.empty() ? "" : ", ") + name;
    OSTREL_FATAL("service hooks not installed: " + names);
}

}  // namespace ostrel
