// The filter panel of the league player lists: the age, cap-value and rating ranges, their
// bounds from the league, and the held steppers that move them, with steps that grow the longer
// a button is held.
#include <algorithm>
#include <array>
#include <limits>

#include "records/game_state.h"
#include "store/projected_reads.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"
#include "ui/look/cell_layout.h"
#include "ui/look/list_texts.h"
#include "ui/look/screen_parts.h"
#include "ui/player/all_players_list_vc.h"

namespace ostrel {
namespace {

// Each range: its caption, its outlets' stem ("minAgeValue", "maxAgeRedBut", ...), the steps a
// hold grows through, and its bounds when the league has too few players to measure.
struct RangeRow {
    const char* caption;
    const char* stem;
    std::array<Int, 4> steps;
    Int fewLow, fewHigh;
};
constexpr RangeRow kRangeRows[] = {
    {"AGE", "Age", {1, 2, 5, 7}, 18, 40},
    {"CAP VALUE", "Cap", {100'000, 500'000, 2'000'000, 5'000'000}, 200'000, 100'000'000},
    {"RATING", "Rat", {1, 2, 5, 7}, 50, 99},
};
static_assert(std::size(kRangeRows) == 3);

// Fewer players than this and the league's extent means nothing.
constexpr std::size_t kMeasuredPlayers = 3;
constexpr Int kTopRating = 99;
// What a player without terms counts for when the cap bounds are measured.
constexpr Int kTermlessCapValue = 700'000;

// The step of tick t of a hold: one at the touch, none for the next two ticks, then the first
// size to 1.1 s, the second to 2.1 s, the third to 3.1 s and the fourth from then on.
Int stepAt(int tick, const std::array<Int, 4>& steps) {
    if (tick == 0) return steps[0];
    if (tick <= 2) return 0;
    if (tick <= 11) return steps[0];
    if (tick <= 21) return steps[1];
    if (tick <= 31) return steps[2];
    return steps[3];
}

// A player's cap value for the bounds: his expected terms, else this year's contract, else a
// minimum deal.
Int playerCapValue(const PlayerNew& p) {
    if (p.eSalary + p.eGuarantee >= 1) return p.eSalary + p.eGuarantee;
    if (!p.salary.empty() && !p.guarantee.empty()) return p.salary[0] + p.guarantee[0];
    return kTermlessCapValue;
}

Button* stepperButton(View& parent, const std::string& name, Symbol symbol) {
    auto* b = parent.add<Button>(name);
    b->symbol = symbol;
    b->tintColor = Color::named("CustomDarkGray");
    b->layout().width = 32;
    b->layout().height = 32;
    return b;
}

}  // namespace

void AllPlayersListVC::buildFilterPanel(View& root) {
    filterView_ = root.add<View>("filterView");
    filterView_->backgroundColor = Color::named("CustomWhite");
    filterView_->layout().padding = Insets::symmetric(16, 16);
    filterView_->layout().spacing = 14;
    filterView_->alpha = 0;
    filterView_->userInteractionEnabled = false;
    for (int kind = 0; kind < 3; ++kind) {
        const RangeRow& r = kRangeRows[kind];
        View* block = filterView_->add<View>(std::string("range") + r.stem);
        block->layout().spacing = 4;
        Label* caption = cellLabel(*block, std::string("range") + r.stem + "Caption", 12, true);
        caption->text = r.caption;
        View* row = cellStack(*block, std::string("range") + r.stem + "Row", Axis::Horizontal);
        row->layout().justify = "between";
        for (int end = 0; end < 2; ++end) {
            const std::string prefix = std::string(end ? "max" : "min") + r.stem;
            View* group = cellStack(*row, prefix + "Group", Axis::Horizontal);
            group->layout().spacing = 6;
            const RangeValue value{static_cast<RangeKind>(kind), end == 1};
            Button* lower = stepperButton(*group, prefix + "RedBut", "minus.circle.fill");
            Label* label = cellLabel(*group, prefix + "Value", 16, true, "center");
            label->layout().width = 84;  // "$100.0m"
            Button* raise = stepperButton(*group, prefix + "IncBut", "plus.circle.fill");
            rangeLabels_[static_cast<std::size_t>(kind)][static_cast<std::size_t>(end)] = label;
            // Every end of a touch stops the hold and filters the list again.
            hold_.attach(
                *lower, [this, value](int t) { stepRange(value, false, t); },
                [this] { applyPlayerFilter(); });
            hold_.attach(
                *raise, [this, value](int t) { stepRange(value, true, t); },
                [this] { applyPlayerFilter(); });
        }
    }
    View* buttons = cellStack(*filterView_, "filterPanelButtons", Axis::Horizontal);
    buttons->layout().spacing = 10;
    Button* reset = addActionButton(*buttons, "resetFilterPlyrsBut", "RESET", "RatDarkRed");
    reset->layout().grow = 1;
    reset->onTap = [this] { resetFilterPlyrs(); };
    viewFilterPlyrs_ = addActionButton(*buttons, "viewFilterPlyrs", "VIEW 0 PLAYERS", "ThemeGreen");
    viewFilterPlyrs_->layout().grow = 2;
    viewFilterPlyrs_->onTap = [this] { viewFilterPlyrsBut(); };
}

void AllPlayersListVC::filterButtonAct() {
    if (filterView_->alpha == 1) return;
    filterButton_->title.clear();
    filterView_->alpha = 1;
    filterView_->userInteractionEnabled = true;
    navigationItem().hidesBackButton = true;
}

void AllPlayersListVC::viewFilterPlyrsBut() {
    // Closing shows the list as the last filter run left it.
    filterButton_->title = "Filter";
    filterView_->alpha = 0;
    filterView_->userInteractionEnabled = false;
    navigationItem().hidesBackButton = false;
}

void AllPlayersListVC::resetFilterPlyrs() {
    resetFilterRanges();
    applyPlayerFilter();
}

void AllPlayersListVC::resetFilterRanges() {
    // Every player not retired counts, prospects too. One record serves every row: the
    // league's thousands of players need only their extents.
    static const auto fields = projectedFields<PlayerNew>(
        {"age", "eSalary", "eGuarantee", "salary", "guarantee", "curRatingOVR"});
    struct Extent {
        Int low = std::numeric_limits<Int>::max(), high = std::numeric_limits<Int>::min();
        void add(Int v) { low = std::min(low, v), high = std::max(high, v); }
    };
    std::array<Extent, 3> seen;
    std::size_t players = 0;
    PlayerNew p;
    selectProjected(field(&PlayerNew::retireYear) == 0, fields, RowOrder::any, [&](Statement& row) {
        readProjectedRow(row, fields, &p);
        seen[age].add(p.age);
        seen[cap].add(playerCapValue(p));
        seen[rating].add(p.curRatingOVR);
        ++players;
    });
    for (std::size_t k = 0; k < 3; ++k) {
        const bool measured = players >= kMeasuredPlayers;
        Range& r = ranges_[k];
        r.minLimit = r.minAmt = measured ? seen[k].low : kRangeRows[k].fewLow;
        r.maxLimit = r.maxAmt = measured ? seen[k].high : kRangeRows[k].fewHigh;
    }
    // The top rating is always the scale's.
    ranges_[rating].maxLimit = ranges_[rating].maxAmt = kTopRating;
    showRangeLabels();
}

void AllPlayersListVC::showRangeLabels() {
    for (std::size_t k = 0; k < 3; ++k)
        for (std::size_t end = 0; end < 2; ++end) {
            const Int v = end ? ranges_[k].maxAmt : ranges_[k].minAmt;
            rangeLabels_[k][end]->text =
                k == static_cast<std::size_t>(cap) ? contractMoney(v) : std::to_string(v);
        }
}

void AllPlayersListVC::stepRange(RangeValue value, bool up, int tick) {
    const Int step = stepAt(tick, kRangeRows[value.kind].steps);
    if (step == 0) return;
    Range& r = ranges_[value.kind];
    Int& amount = value.maximum ? r.maxAmt : r.minAmt;
    // Bounds are read at every step, so the two ends of a range never cross.
    const Int low = value.maximum ? r.minAmt : r.minLimit;
    const Int high = value.maximum ? r.maxLimit : r.maxAmt;
    amount = std::min(std::max(amount + (up ? step : -step), low), high);
    showRangeLabels();
}

}  // namespace ostrel
