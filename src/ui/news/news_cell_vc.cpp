/*
 * Lays out and fills one inbox row. The constructor builds either the mail or the social
 * arrangement and leaves the outlets of the other one null, so configure must be given a record
 * that suits the prototype. Filling starts with the sender, found by trying the staff and then the
 * media accounts, and goes on to the texts; a mail also gets its card of a player or staff member.
 * Cells can be filled again for another row, which is why many branches clear or hide what they do
 * not use.
 */
#include "ui/news/news_cell_vc.h"

#include "core/format.h"
#include "records/game_state.h"
#include "records/players.h"
#include "records/staff.h"
#include "records/team.h"
#include "store/store.h"
#include "ui/look/cell_layout.h"
#include "ui/look/rating_display.h"
#include "ui/look/team_colors.h"

namespace ostrel {

// The integer division does the cutting before the value becomes a decimal: 999,999 / 100 is
// 9,999, which gives "999.9k" and not "1000k", and 1,999,999 / 100,000 is 19, which gives "1.9m".
std::string socialCountText(Int count) {
    if (count < 1'000) return std::to_string(count);
    if (count < 1'000'000) return shortestDecimal(static_cast<double>(count / 100) / 10) + "k";
    return shortestDecimal(static_cast<double>(count / 100'000) / 10) + "m";
}

namespace {

// The record a mail names, if any; most mails name nobody in most of their fields.
template <class R>
std::optional<R> named(const std::string& iden) {
    // An empty iden skips the store lookup. Callers treat it just like an iden that finds no
    // record and go on to their next choice.
    if (iden.empty()) return std::nullopt;
    return store().find<R>(iden);
}

// The layers of a stack, in outlet order.
void takeLayers(FaceStack& stack, std::array<FaceLayer**, 9> outlets) {
    // Pairs by position only, so the caller's list must follow the order of parts(), or a layer
    // would end up under another one's name.
    for (std::size_t i = 0; i < outlets.size(); ++i) *outlets[i] = stack.parts()[i];
}

}  // namespace

NewsCellVC::NewsCellVC(Prototype prototype) {
    // Children sit side by side in the order they are added: the unread mark, the sender's face,
    // then the texts and, for a mail, the card.
    layout().axis = Axis::Horizontal;
    layout().align = "start";
    layout().padding = Insets::symmetric(8, 10);
    layout().spacing = 8;
    if (prototype == Prototype::Mail) {
        unreadView = add<View>("unreadView");
        unreadView->layout().width = 6;
        unreadView->layout().height = 6;
        // Half the width of 6, which rounds the square into a dot.
        unreadView->layer().cornerRadius = 3;
        unreadView->layout().margin.top = 22;
    }
    senderFace = add<FaceStack>("senderFace", "sender", 44, 52, false);
    takeLayers(*senderFace, {&senderHead, &senderEyes, &senderHair, &senderBeard, &senderEyebrows,
                             &senderNose, &senderMouth, &senderGlasses, &senderJersey});
    if (prototype == Prototype::Mail)
        buildMail();
    else
        buildSocial();
}

void NewsCellVC::buildMail() {
    View* texts = cellStack(*this, "mailTexts", Axis::Vertical);
    texts->layout().align = "stretch";
    texts->layout().grow = 1;
    View* top = cellStack(*texts, "mailTop", Axis::Horizontal);
    top->layout().spacing = 6;
    sender = cellLabel(*top, "sender", 12, true);
    // The sender takes the spare width, which pushes the week to the right edge.
    sender->layout().grow = 1;
    // A staff member's name and role ("Kenny Thompson - Head Physio") may need a second line.
    sender->numberOfLines = 2;
    weekNum = cellLabel(*top, "weekNum", 11, false, "right");
    subject = cellLabel(*texts, "subject", 14, true);
    subject->textColor = Color::named("CustomBlack");
    subject->numberOfLines = 2;
    // The whole message: the inbox is the only place it is read, and the row grows to hold it.
    body = cellLabel(*texts, "body", 12, false);
    body->numberOfLines = 0;

    playerFeatView = cellStack(*this, "playerFeatView", Axis::Vertical);
    // Wide enough for a long surname ("Featherstonehaugh") in the name's smallest size.
    playerFeatView->layout().width = 72;
    // The overlay lets the status icon sit on the face instead of taking a row of its own.
    View* card = cellStack(*playerFeatView, "playerCard", Axis::Overlay);
    addPlayerFace(*card, 40, 48);
    playerStatusIcon = squareImage(*card, "playerStatusIcon", 14);
    playerStatusIcon->layout().align = "end";
    playerName = cellLabel(*playerFeatView, "playerName", 10, true, "center");
    // A name wider than the card takes a second line under the face, and a word too wide for
    // it a smaller size.
    playerName->numberOfLines = 2;
    playerName->minimumScaleFactor = kNameMinimumScale;
    auto [circle, figure] =
        circleBadge(*playerFeatView, "playerRatingCircle", "playerRatingNum", 24);
    playerRatingCircle = circle;
    playerRatingNum = figure;
}

void NewsCellVC::buildSocial() {
    View* texts = cellStack(*this, "socialTexts", Axis::Vertical);
    texts->layout().align = "stretch";
    texts->layout().grow = 1;
    texts->layout().spacing = 2;
    View* top = cellStack(*texts, "socialTop", Axis::Horizontal);
    top->layout().spacing = 4;
    // A long handle goes under the sender's name rather than losing its end.
    top->layout().wrap = true;
    sender = cellLabel(*top, "sender", 13, true);
    sender->textColor = Color::named("CustomBlack");
    socialVerif = squareImage(*top, "socialVerif", 14);
    socialVerif->tintColor = Color::named("ThemeGreen");
    socialHandle = cellLabel(*top, "socialHandle", 12, false);
    socialHandle->layout().grow = 1;
    weekNum = cellLabel(*top, "weekNum", 11, false, "right");
    body = cellLabel(*texts, "body", 13, false);
    body->numberOfLines = 0;
    socialHashtag = cellLabel(*texts, "socialHashtag", 12, true);
    socialHashtag->textColor = Color::named("ThemeGreen");
    View* counts = cellStack(*texts, "socialCounts", Axis::Horizontal);
    counts->layout().justify = "start";
    counts->layout().spacing = 4;
    // Each tuple holds the address of a member pointer, so the loop can store the new label in it.
    // The caption beside it gets no outlet because its word stays the same for each post.
    for (auto [outlet, name, caption] : {std::tuple{&socialComments, "socialComments", "comments"},
                                         std::tuple{&socialShares, "socialShares", "shares"},
                                         std::tuple{&socialLikes, "socialLikes", "likes"}}) {
        *outlet = cellLabel(*counts, name, 11, true);
        Label* word = cellLabel(*counts, "", 11, false);
        word->text = caption;
        word->layout().margin.right = 8;
    }
}

void NewsCellVC::configure(const MailSocial& mail, int row) {
    // The sender comes first and looks at the type by itself; the branches below then write only
    // outlets that their own prototype has built.
    showSender(mail);
    if (mail.type == "Mail") showFeatured(mail);
    if (mail.type == "Mail") {
        subject->text = mail.subject;
        body->text = mail.body;
        weekNum->text = "Wk " + std::to_string(mail.week);
        // A read mail gets a clear mark rather than a hidden one, so the mark stays in the layout
        // and the face does not shift.
        unreadView->backgroundColor = mail.readFlag ? Color::clear() : Color::systemYellow();
    } else {
        weekNum->text = "Week " + std::to_string(mail.week);
        body->text = mail.body;
        // An empty hashtag shows nothing rather than a lone "#".
        if (mail.hashtag.empty())
            socialHashtag->text.clear();
        else
            socialHashtag->text = mail.hashtag[0] == '#' ? mail.hashtag : "#" + mail.hashtag;
        socialComments->text = socialCountText(mail.comments);
        socialShares->text = socialCountText(mail.shares);
        socialLikes->text = socialCountText(mail.likes);
    }
    // Stripes by row number: rows 0 and 2 are grey, row 1 is white.
    backgroundColor = Color::named(row % 2 == 1 ? "CustomWhite" : "ThemeVeryLightGray");
}

// Tries the staff first, then the media accounts, and falls back to a plain disc. Each match
// returns at once, so the fallback runs only when neither lookup finds the sender.
void NewsCellVC::showSender(const MailSocial& mail) {
    const bool social = mail.type == "Social";
    if (auto staff = named<StaffNew>(mail.senderIden)) {
        senderFace->showAppearance(staff->appearance, 9);
        sender->text = staff->fullName() + " - " + staff->role;
        return;
    }
    // The two cases below draw only into the jersey layer, so the face of a staff member from an
    // earlier row has to go first.
    senderFace->clearFace();
    if (auto author = named<Media>(mail.senderIden)) {
        senderJersey->setImage(author->imageRef);
        if (social) {
            sender->text = author->name;
            socialHandle->text = "@" + author->handle;
            if (author->type == "Physio" || author->type == "Influencer")
                socialVerif->setSymbol("checkmark.seal.fill");
            else
                socialVerif->clear();
        }
        return;
    }
    // With no record to draw from, the sender is a disc in the colour of the user's club. A mail
    // whose detail is "Expectations" is signed "Owner", any other "Assistant".
    senderJersey->setSymbol("circle.fill");
    senderJersey->tintColor = uiColor(gameState().userTeam.primaryColor());
    if (mail.type == "Mail") sender->text = mail.detail == "Expectations" ? "Owner" : "Assistant";
    if (social) {
        // A post whose author is gone shows without one, not with the last row's.
        sender->text.clear();
        socialHandle->text.clear();
        socialVerif->clear();
    }
}

// The player is tried before the staff member, so a mail that names both shows the player. Both
// branches unhide the card, since an earlier row may have hidden it.
void NewsCellVC::showFeatured(const MailSocial& mail) {
    if (auto player = named<PlayerNew>(mail.playerIden)) {
        playerFeatView->hidden = false;
        const auto club = store().first<TeamNew>(field(&TeamNew::name) == player->team);
        playerFace->showAppearance(player->appearance, 8);
        // A player wears a shirt and collar tinted in his club's colours, a staff member the
        // jersey layer. Each branch sets the jersey and the four shirt layers to opposite states,
        // so a cell that changes from one kind to the other never shows both.
        playerJersey->hidden = true;
        for (FaceLayer* layer :
             {playerShirtBase, playerShirtShadow, playerNeckBase, playerNeckShadow})
            layer->hidden = false;
        playerShirtBase->setImage("shirtBase");
        playerNeckBase->setImage("neckBase");
        // A player whose team matches no stored club gets a grey shirt and a white collar.
        playerShirtBase->tintColor =
            club ? uiColor(club->primaryColor()) : Color::systemLightGray();
        playerNeckBase->tintColor = club ? uiColor(club->secondaryColor()) : Color::white();
        if (mail.detail == "Injury" || mail.detail == "Suspension") {
            playerStatusIcon->setSymbol(mail.detail == "Injury"
                                            ? Symbol("plus.circle")
                                            : Symbol("exclamationmark.circle.fill"));
            playerStatusIcon->tintColor = Color::named("RatDarkRed");
        } else {
            // Clears the mark that an earlier injury or suspension mail may have left in this
            // cell.
            playerStatusIcon->clear();
        }
        playerName->text = player->shortName();
        showRating(player->curRatingOVR);
        return;
    }
    if (auto staff = named<StaffNew>(mail.staffIden)) {
        playerFeatView->hidden = false;
        playerFace->showAppearance(staff->appearance, 9);
        playerJersey->hidden = false;
        for (FaceLayer* layer :
             {playerShirtBase, playerShirtShadow, playerNeckBase, playerNeckShadow})
            layer->hidden = true;
        playerStatusIcon->clear();
        playerName->text = staff->fullName();
        showRating(staff->curRatingOVR);
        return;
    }
    // Hiding the card is enough: its old contents are overwritten before either branch shows it
    // again.
    playerFeatView->hidden = true;
}

void NewsCellVC::showRating(Int rating) {
    // The figure and the circle's colour come from the same rating, so both are set together here
    // for players and staff alike.
    playerRatingNum->text = std::to_string(rating);
    playerRatingCircle->tintColor = Color::named(ratingColorName(rating));
}

}  // namespace ostrel
