// A hash of every stored value of a league's records, so two runs with one seed can be told
// apart or found equal. Identifiers are random, so each is hashed as its record's class and
// place in insertion order; times are left out.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "records/draft_pick.h"
#include "records/game.h"
#include "records/game_details.h"
#include "records/gm.h"
#include "records/news.h"
#include "records/offer.h"
#include "records/players.h"
#include "records/staff.h"
#include "records/team.h"
#include "store/store.h"

namespace ostrel::bench {

// Works in two passes over the store: the first gives every identifier a repeatable label, the
// second feeds the field values into one running hash, putting the label wherever an identifier
// appears.
class LeagueSignature {
  public:
    // All classes are labelled before any is hashed, because a record may refer to one whose class
    // comes later in the list.
    template <class... R>
    static std::uint64_t of() {
        LeagueSignature signature;
        (signature.label<R>(), ...);
        (signature.take<R>(), ...);
        return signature.hash_;
    }

  private:
    // Places count from 0 within each class, so the first two records get the class's table name
    // with "#0" and "#1". The labels repeat between runs only while fetch returns records in the
    // same order.
    template <class R>
    void label() {
        std::size_t place = 0;
        for (const R& record : store().fetch<R>())
            labels_[record.iden] = tableOf<R>().name() + "#" + std::to_string(place++);
    }
    void add(std::string_view text) {
        // A 64-bit FNV-1a step for each byte: xor, then multiply, with unsigned overflow wrapping
        // as intended.
        for (unsigned char c : text) hash_ = (hash_ ^ c) * 0x100000001b3ULL;
        // Closes each value with a byte that UTF-8 text cannot contain, so "ab" then "c" does not
        // hash the same input as "a" then "bc".
        hash_ = (hash_ ^ 0xFF) * 0x100000001b3ULL;
    }
    // Any text equal to a known identifier is replaced by its label, so fields that refer to other
    // records need no special marking.
    void addText(const std::string& text) {
        const auto label = labels_.find(text);
        add(label == labels_.end() ? text : label->second);
    }
    template <class R>
    void take() {
        add(tableOf<R>().name());
        for (R& record : store().fetch<R>()) {
            for (const auto& field : tableOf<R>().fields()) {
                if (field->name == "iden" || field->kind == FieldKind::Date) continue;
                const SqlValue value = field->value(&record);
                // The list is stored as one string, which would match no label as a whole;
                // decoded, each identifier is looked up by itself.
                if (field->kind == FieldKind::RecordList) {
                    std::vector<std::string> idens;
                    decodeList(std::get<std::string>(value), idens);
                    for (const std::string& iden : idens) addText(iden);
                    continue;
                }
                if (const auto* text = std::get_if<std::string>(&value))
                    addText(*text);
                else if (const auto* number = std::get_if<std::int64_t>(&value))
                    add(std::to_string(*number));
                else if (const auto* real = std::get_if<double>(&value)) {
                    char buffer[32];
                    // Seventeen significant digits keep any two different doubles apart, and the
                    // longest such text, 24 characters, fits the buffer.
                    std::snprintf(buffer, sizeof buffer, "%.17g", *real);
                    add(buffer);
                }
            }
        }
    }

    std::unordered_map<std::string, std::string> labels_;
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

// The signature of every record class a season touches.
inline std::uint64_t leagueSignature() {
    // The order of the classes is part of the hash: adding, removing or moving one changes the
    // signature even for an unchanged league.
    return LeagueSignature::of<PlayerNew, Skill, GameStat, Injury, Award, Playbook, PlayerOffer,
                               StaffNew, StaffSkill, StaffSeason, StaffAward, TeamNew, TeamRating,
                               SeasonRecord, DraftPickNew, GameNew, GameDetails, GenMan,
                               GenManSeason, MailSocial, OfferNew>();
}

}  // namespace ostrel::bench
