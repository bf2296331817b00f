/*
 * Builds a card's views once and then refills them for each player shown. AwardCard::add creates
 * the views under the parent and returns a struct of raw pointers to them, and show writes through
 * those pointers, so a card must come from add before show is called on it.
 */
#include "ui/between/award_card.h"

#include "core/text_case.h"
#include "records/team.h"
#include "season/players_of_week.h"
#include "ui/look/cell_layout.h"
#include "ui/look/club_shirt.h"
#include "ui/look/list_texts.h"
#include "ui/look/team_colors.h"

namespace ostrel {
namespace {

constexpr double faceSide = 64;
constexpr const char* lineOutlets[] = {"Header1", "Sub1", "Subb1", "Header2", "Sub2", "Subb2"};
// The loop in add reads lineOutlets and lines with the same index, so the two must stay equal in
// length.
static_assert(std::size(lineOutlets) == std::tuple_size_v<decltype(AwardCard::lines)>);

Label* cardLabel(View& parent, const std::string& name, double size, bool bold) {
    auto* label = parent.add<Label>(name);
    label->font = Font::system(size, bold);
    label->textColor = Color::named(bold ? "CustomBlack" : "CustomDarkGray");
    label->alignment = "center";
    return label;
}

}  // namespace

AwardCard AwardCard::add(View& parent, const std::string& prefix) {
    AwardCard c;
    c.card = parent.add<View>(prefix + "Card");
    c.card->layout().grow = 1;
    c.card->layout().align = "center";
    c.card->layout().spacing = 2;
    // The sides keep the name off the card's edge and no more: a long name needs the width.
    c.card->layout().padding = Insets::symmetric(6, 2);
    c.card->backgroundColor = Color::named("ThemeVeryLightGray");
    c.card->layer().cornerRadius = 8;
    c.face = c.card->add<FaceStack>(prefix + "Face", prefix, faceSide, faceSide, true);
    c.name = cardLabel(*c.card, prefix + "Name", 11, true);
    c.name->numberOfLines = 2;
    c.name->minimumScaleFactor = kNameMinimumScale;
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
        // Indices 0 and 3 are Header1 and Header2, which are bold, size 10 and green; the other
        // four are plain and size 11.
        const bool heading = i % 3 == 0;
        c.lines[i] = cardLabel(*c.card, prefix + lineOutlets[i], heading ? 10 : 11, heading);
        if (heading) c.lines[i]->textColor = Color::named("ThemeGreen");
    }
    return c;
}

void AwardCard::show(const PlayerNew& player, Int week, Int season) {
    // An age below 1 marks the blank player. Each text and the face are cleared, or the card would
    // keep its previous player, and the return comes before the club lookup.
    if (player.age < 1) {
        name->text.clear();
        clearPlayerFace(*face);
        for (Label* line : lines) line->text.clear();
        return;
    }
    const std::array<std::string, 6> texts = makeAwardStatLine(player, week, season);
    name->text = player.position + " - " + upperCase(player.forename) + " " +
                 upperCase(player.surname) + " (" + player.team + ")";
    face->showAppearance(player.appearance, 8);
    dressInClub(*face, clubNamed(player.team));
    for (std::size_t i = 0; i < lines.size(); ++i) lines[i]->text = texts[i];
}

}  // namespace ostrel
