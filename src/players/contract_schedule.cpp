#include "players/contract_schedule.h"

#include <algorithm>
#include <string>

#include "core/save_check.h"

namespace ostrel {
namespace {

constexpr Int minimumSalary = 700'000;
constexpr Int roundingStep = 100'000;

Int roundDownToStep(Int dollars) {
    return dollars - dollars % roundingStep;
}

// Front-loaded: year i pays ((1 + h) - 2h x i / (n - 1)) x S, with h = 0.5 from twice the
// minimum up and 1 - minimum / S below it (0 under the minimum). Worked in whole numbers so a
// year that lands exactly on a step of 100,000 is not rounded below it.
Int frontLoadedYear(Int salary, Int year, Int years) {
    const Int span = years - 1;
    Int numerator = 0;  // (1 + h) x S x span - 2h x S x year, scaled by `scale`
    Int scale = 1;
    if (salary >= 2 * minimumSalary) {
        // h = 1/2: (1.5 S span - S year) = (3 S span - 2 S year) / 2
        numerator = 3 * salary * span - 2 * salary * year;
        scale = 2;
    } else if (salary > minimumSalary) {
        // h = (S - min) / S: (2S - min) span - 2 (S - min) year
        numerator = (2 * salary - minimumSalary) * span - 2 * (salary - minimumSalary) * year;
    } else {
        numerator = std::max<Int>(salary, 0) * span;
    }
    return roundDownToStep(numerator / (scale * span));
}

PaymentSchedule newContract(Int salary, Int bonus, Int years, double option) {
    PaymentSchedule plan;
    if (years < 1) return plan;
    storedContractYears(years, "a new contract");
    if (years == 1) return {{salary}, {bonus}};
    if (option == frontLoadedOption) {
        for (Int year = 0; year < years; ++year)
            plan.salary.push_back(frontLoadedYear(salary, year, years));
        plan.bonus.assign(static_cast<std::size_t>(years), bonus);
        return plan;
    }
    if (option == evenOption) {
        plan.salary.assign(static_cast<std::size_t>(years), salary);
        plan.bonus.assign(static_cast<std::size_t>(years), bonus);
        return plan;
    }
    // Pro-rated bonus: the first year drops to the minimum, the second (of three or more)
    // gives up part of its salary too, and both amounts are spread over every year as bonus.
    const Int secondYearCut =
        salary < 2 * minimumSalary ? salary - minimumSalary : salary - salary / 2;
    Int moved = salary - minimumSalary;
    if (years > 2) moved += secondYearCut;
    plan.salary.assign(static_cast<std::size_t>(years), salary);
    plan.salary[0] = minimumSalary;
    if (years > 2) plan.salary[1] = salary - secondYearCut;
    plan.bonus.assign(static_cast<std::size_t>(years), bonus + moved / years);
    return plan;
}

PaymentSchedule restructure(const PlayerNew& player, double option) {
    const Int years = player.length;
    const auto listed = static_cast<Int>(std::min(player.salary.size(), player.guarantee.size()));
    if (years < 1 || listed < years) return {player.salary, player.guarantee};
    if (years == 1) return {{player.salary[0]}, {player.guarantee[0]}};

    const Int first = player.salary[0];
    Int moved = 0;
    if (option == 0) {
        moved = 0;
    } else if (option == 1) {
        const Int keep = std::max(first / 2, minimumSalary);
        moved = first - keep;
    } else {
        moved = first - minimumSalary;
    }
    PaymentSchedule plan;
    plan.salary.assign(player.salary.begin(), player.salary.begin() + years);
    plan.salary[0] = first - moved;
    for (Int year = 0; year < years; ++year)
        plan.bonus.push_back(player.guarantee[static_cast<std::size_t>(year)] + moved / years);
    return plan;
}

}  // namespace

Int storedContractYears(Int years, std::string_view what) {
    OSTREL_SAVE_CHECK(years >= 0 && years <= longestPlayerContract,
                      std::string(what) + " of " + std::to_string(years) + " years");
    return years;
}

PaymentSchedule playerContractSchedule(const PlayerNew& player, Int salary, Int bonus, Int years,
                                       std::string_view type, double option) {
    if (type == "New" || type == "Extend") return newContract(salary, bonus, years, option);
    return restructure(player, option);
}

}  // namespace ostrel
