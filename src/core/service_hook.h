// Hooks by which a lower layer calls a rule of a higher one. Each hook has a name; the one
// wiring function of the program (app/services.h) installs every hook at start-up and then
// requires that none is left empty. Calling a hook that nobody installed stops the program
// naming it, so a missing service is never skipped silently.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/fatal.h"

namespace ostrel {

class ServiceHookBase {
  public:
    ServiceHookBase(const ServiceHookBase&) = delete;
    ServiceHookBase& operator=(const ServiceHookBase&) = delete;

    const std::string& name() const { return name_; }
    bool installed() const { return installed_; }
    // Whether a replacement is in place (a test set the installed rule aside).
    bool replaced() const { return replacements_ > 0; }

  protected:
    explicit ServiceHookBase(std::string name);
    ~ServiceHookBase();
    [[noreturn]] void stopUninstalled() const;

    bool installed_ = false;
    int replacements_ = 0;

  private:
    std::string name_;
};

// The names of the hooks that are not installed, and of those a test left replaced.
std::vector<std::string> uninstalledServiceHooks();
std::vector<std::string> replacedServiceHooks();
// Stops the program naming every hook that is not installed.
void requireServiceHooksInstalled();

template <class Signature>
class ServiceHook;

template <class R, class... Args>
class ServiceHook<R(Args...)> final : public ServiceHookBase {
  public:
    using Function = std::function<R(Args...)>;

    explicit ServiceHook(std::string name) : ServiceHookBase(std::move(name)) {}

    // Once, by the wiring; tests set a rule aside with replaceFor.
    void install(Function function) {
        OSTREL_CHECK(function, "service hook " + name() + " installed empty");
        OSTREL_CHECK(!installed_, "service hook " + name() + " installed twice");
        function_ = std::move(function);
        installed_ = true;
    }

    R operator()(Args... args) const {
        if (!function_) stopUninstalled();
        return function_(std::forward<Args>(args)...);
    }

    // Puts `function` in the hook's place until the returned guard goes, then restores what
    // was installed: the way tests set a rule aside.
    class [[nodiscard]] Replacement {
      public:
        Replacement(const Replacement&) = delete;
        Replacement& operator=(const Replacement&) = delete;
        ~Replacement() {
            hook_.function_ = std::move(saved_);
            hook_.installed_ = static_cast<bool>(hook_.function_);
            --hook_.replacements_;
        }

      private:
        friend class ServiceHook;
        Replacement(ServiceHook& hook, Function function)
            : hook_(hook), saved_(std::exchange(hook.function_, std::move(function))) {
            hook_.installed_ = true;
            ++hook_.replacements_;
        }
        ServiceHook& hook_;
        Function saved_;
    };
    Replacement replaceFor(Function function) {
        OSTREL_CHECK(function, "service hook " + name() + " replaced by nothing");
        return Replacement(*this, std::move(function));
    }

  private:
    Function function_;
};

}  // namespace ostrel
