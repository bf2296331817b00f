#include "records/save_keys.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "records/players.h"
#include "records/staff.h"
#include "store/sqlite.h"
#include "store/value_check.h"
#include "tables/positions.h"
#include "tables/staff.h"

namespace ostrel {
namespace {

// One field read as a key of a table; `what` names the table's kind of key for the player.
struct KeyRule {
    std::string record;
    std::string field;
    std::span<const std::string_view> keys;
    std::string_view what;
    bool emptyAllowed;
};

template <class R>
KeyRule rule(std::string R::*member, std::span<const std::string_view> keys, std::string_view what,
             bool emptyAllowed = false) {
    return {tableOf<R>().name(), tableOf<R>().fieldOf(member).name, keys, what, emptyAllowed};
}

const std::vector<KeyRule>& keyRules() {
    static const std::vector<KeyRule> rules{
        rule(&PlayerNew::position, positionList, "a position"),
        rule(&PlayerNew::basePosition, positionList, "a position"),
        rule(&Skill::playerPosition, positionList, "a position"),
        rule(&StaffNew::role, staffRoleList, "a staff role"),
        // Empty unless he was taken from another role to be a head coach.
        rule(&StaffNew::prevRole, staffRoleList, "a staff role", true),
        rule(&StaffSkill::staffRole, staffRoleList, "a staff role"),
        rule(&StaffNew::offStyle, offSchemeList, "an offensive scheme"),
        rule(&StaffNew::defStyle, defSchemeList, "a defensive scheme"),
    };
    return rules;
}

}  // namespace

std::optional<std::string> findUnknownSaveKey(Database& db) {
    // One pass over each record's table for all of its rules, the rules in their order.
    std::vector<std::string> records;
    for (const KeyRule& rule : keyRules())
        if (std::find(records.begin(), records.end(), rule.record) == records.end())
            records.push_back(rule.record);
    for (const std::string& record : records) {
        if (!db.hasTable(record)) continue;
        const auto columns = db.columnNames(record);
        std::vector<const KeyRule*> rules;
        std::string fields, unknown;
        for (const KeyRule& rule : keyRules()) {
            if (rule.record != record || !columns.contains(rule.field)) continue;
            rules.push_back(&rule);
            const std::string column = quoteName(rule.field);
            std::string condition = column + " NOT IN (";
            for (std::size_t i = 0; i < rule.keys.size(); ++i) condition += i ? ", ?" : "?";
            condition += ")";
            if (rule.emptyAllowed) condition += " AND " + column + " <> ''";
            fields += (fields.empty() ? "" : ", ") + column;
            unknown += (unknown.empty() ? "(" : " OR (") + condition + ")";
        }
        if (rules.empty()) continue;
        Statement found(db.handle(), "SELECT " + fields + " FROM " + quoteName(record) + " WHERE " +
                                         unknown + " LIMIT 1");
        int parameter = 1;
        for (const KeyRule* rule : rules)
            for (std::string_view key : rule->keys) found.bind(parameter++, key);
        if (!found.step()) continue;
        for (std::size_t i = 0; i < rules.size(); ++i) {
            const KeyRule& rule = *rules[i];
            const std::string_view value = found.columnText(static_cast<int>(i));
            if ((rule.emptyAllowed && value.empty()) ||
                std::find(rule.keys.begin(), rule.keys.end(), value) != rule.keys.end())
                continue;
            return rule.record + "." + rule.field + " holds " + quotedValue(value) +
                   ", which is not " + std::string(rule.what);
        }
    }
    return std::nullopt;
}

}  // namespace ostrel
