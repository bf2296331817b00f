// The inbox row: who sent a mail, the card of whom it is about, its unread mark; a post's author
// account, hashtag and reactions in their short form.
#include <gtest/gtest.h>

#include "news/media_accounts.h"
#include "ui/look/team_colors.h"
#include "ui/news/news_cell_vc.h"
#include "ui/shell/league_fixture.h"

namespace ostrel::testing {
namespace {

// Builds mails and posts by hand, hands them to a row cell through configure and reads the cell's
// outlets back. The messages themselves are never stored; the staff, players and accounts they
// refer to are, and the cell has to find them by the iden in senderIden, playerIden or staffIden.
// One cell is configured several times within a test, as a recycled table row would be, so a value
// left over from the previous message fails the next check. The order of the configure calls
// therefore matters.
class NewsCell : public LeagueScreenTest {
  protected:
    // readFlag keeps its default, which the row shows as unread, and week 7 is what the label
    // later reads as "Wk 7".
    MailSocial mail(const std::string& detail) {
        MailSocial m;
        m.type = "Mail";
        m.detail = detail;
        m.week = 7;
        m.subject = "Subject";
        m.body = "Body";
        return m;
    }
    // The counts sit just under the next step, so rounding would show: 1'099 must read 1.0k and
    // 1'999'999 must read 1.9m, while 999 gets no suffix. The week stays at its default of 0.
    MailSocial post(const std::string& senderIden, const std::string& hashtag) {
        MailSocial m;
        m.type = "Social";
        m.detail = "GreatGame";
        m.senderIden = senderIden;
        m.hashtag = hashtag;
        m.body = "What a game";
        m.likes = 1'099;
        m.shares = 999;
        m.comments = 1'999'999;
        return m;
    }
    // Name, handle and avatar all derive from the type, so "Fan" gives "Fan Name", "FanHandle" and
    // "FanAvatar". The account has to be in the store before a post carrying its iden is
    // configured.
    Media account(const std::string& type) {
        Media a = makeMedia(type, type + " Name", type + "Handle", 1000, "", type + "Avatar");
        store().write([&](WriteTx& tx) { tx.add(a); });
        return a;
    }
};

TEST_F(NewsCell, CountsAreCutToTenths) {
    // Digits past the first decimal are dropped: 999'999 is 999.999 thousand and stays 999.9k,
    // where rounding would give 1000.0k. The suffix changes exactly at 1'000 and 1'000'000.
    for (auto [count, text] : {std::pair{0, "0"},
                               {999, "999"},
                               {1'000, "1.0k"},
                               {1'099, "1.0k"},
                               {1'100, "1.1k"},
                               {999'999, "999.9k"},
                               {1'000'000, "1.0m"},
                               {1'999'999, "1.9m"},
                               {12'345'678, "12.3m"}})
        EXPECT_EQ(socialCountText(count), text) << count;
}

TEST_F(NewsCell, MailSendersAndTheirCards) {
    NewsCellVC cell(NewsCellVC::Prototype::Mail);
    const StaffNew coach = addStaff(userCode, "Head Coach");
    MailSocial fromCoach = mail("Roster");
    fromCoach.senderIden = coach.iden;
    cell.configure(fromCoach, 0);
    EXPECT_EQ(cell.sender->text, "Alex Brook - Head Coach");
    EXPECT_EQ(cell.senderHead->image, "Head1a");
    EXPECT_EQ(cell.senderJersey->image, "Clothes3");
    EXPECT_TRUE(cell.playerFeatView->hidden);  // about nobody
    EXPECT_EQ(cell.subject->text, "Subject");
    EXPECT_EQ(cell.weekNum->text, "Wk 7");
    EXPECT_EQ(cell.unreadView->backgroundColor, Color::systemYellow());
    // The second argument of configure selects the row's shade: 0 gives this grey, and 1 gives
    // CustomWhite further down.
    EXPECT_EQ(colourName(cell.backgroundColor), "ThemeVeryLightGray");

    // Without a staff sender: the owner's or the assistant's dot in the club's colour.
    cell.configure(mail("Expectations"), 1);
    // With no senderIden the mail's detail picks the name: "Expectations" comes from the owner,
    // "Roster" from the assistant.
    EXPECT_EQ(cell.sender->text, "Owner");
    // The coach's head from the previous configure has to be cleared, or it would sit on top of
    // the dot.
    EXPECT_EQ(cell.senderHead->image, "");
    EXPECT_EQ(cell.senderJersey->symbol, "circle.fill");
    EXPECT_EQ(cell.senderJersey->tintColor, uiColor(gameState().userTeam.primaryColor()));
    EXPECT_EQ(colourName(cell.backgroundColor), "CustomWhite");
    MailSocial read = mail("Roster");
    read.readFlag = true;
    // Week 0 is printed like any other number, not left blank.
    read.week = 0;
    cell.configure(read, 2);
    EXPECT_EQ(cell.sender->text, "Assistant");
    EXPECT_EQ(cell.unreadView->backgroundColor, Color::clear());
    EXPECT_EQ(cell.weekNum->text, "Wk 0");

    // An injury mail about a player: his face in his club's shirt, the injury mark, his name.
    const PlayerNew star = addPlayer("HBR", [](PlayerNew& p) { p.curRatingOVR = 87; });
    MailSocial injury = mail("Injury");
    injury.playerIden = star.iden;
    cell.configure(injury, 0);
    EXPECT_FALSE(cell.playerFeatView->hidden);
    EXPECT_EQ(cell.playerHead->image, "Head3b");
    // playerJersey holds a staff member's clothes; a player wears the tinted shirt base instead.
    EXPECT_TRUE(cell.playerJersey->hidden);
    EXPECT_EQ(cell.playerShirtBase->tintColor, uiColor(teamNamed("HBR").primaryColor()));
    EXPECT_EQ(cell.playerStatusIcon->symbol, "plus.circle");
    EXPECT_EQ(colourName(cell.playerStatusIcon->tintColor), "RatDarkRed");
    EXPECT_EQ(cell.playerName->text, "S. Otter");
    EXPECT_EQ(cell.playerRatingNum->text, "87");
    EXPECT_EQ(colourName(cell.playerRatingCircle->tintColor), "RatDarkGreen");
    MailSocial suspension = mail("Suspension");
    // "Free Agent" is no club with colours of its own, so the shirt falls back to light grey with
    // a white neck.
    suspension.playerIden = addPlayer("Free Agent").iden;
    cell.configure(suspension, 0);
    EXPECT_EQ(cell.playerStatusIcon->symbol, "exclamationmark.circle.fill");
    EXPECT_EQ(cell.playerShirtBase->tintColor, Color::systemLightGray());
    EXPECT_EQ(cell.playerNeckBase->tintColor, Color::white());

    // A mail about a staff member: his own clothes, no shirt, no mark.
    MailSocial poach = mail("StaffPoach");
    poach.staffIden = coach.iden;
    cell.configure(poach, 0);
    EXPECT_FALSE(cell.playerJersey->hidden);
    EXPECT_EQ(cell.playerJersey->image, "Clothes3");
    EXPECT_TRUE(cell.playerShirtBase->hidden);
    // The suspension mark of the previous mail must be gone, since this detail has no mark.
    EXPECT_EQ(cell.playerStatusIcon->symbol, "");
    EXPECT_EQ(cell.playerName->text, "Alex Brook");
    EXPECT_EQ(cell.playerFace->composedFace().back(), "Clothes3");
}

TEST_F(NewsCell, RatingColoursOfTheCard) {
    NewsCellVC cell(NewsCellVC::Prototype::Mail);
    // The pairs stand on both sides of the bounds 87, 80, 75 and 70; for example 80 is still
    // RatGreen and 79 is already RatAmber.
    for (auto [rating, colour] : {std::pair{87, "RatDarkGreen"},
                                  {86, "RatGreen"},
                                  {80, "RatGreen"},
                                  {79, "RatAmber"},
                                  {75, "RatAmber"},
                                  {74, "RatRed"},
                                  {70, "RatRed"},
                                  {69, "RatDarkRed"}}) {
        MailSocial m = mail("Development");
        // The rating is read from the stored player, so a new one is added for each value.
        m.playerIden = addPlayer(userCode, [&](PlayerNew& p) { p.curRatingOVR = rating; }).iden;
        cell.configure(m, 0);
        EXPECT_EQ(colourName(cell.playerRatingCircle->tintColor), colour) << rating;
    }
}

TEST_F(NewsCell, PostsShowTheirAuthorHashtagAndReactions) {
    NewsCellVC cell(NewsCellVC::Prototype::Social);
    const Media physio = account("Physio");
    cell.configure(post(physio.iden, "#Comeback"), 0);
    EXPECT_EQ(cell.sender->text, "Physio Name");
    EXPECT_EQ(cell.socialHandle->text, "@PhysioHandle");
    EXPECT_EQ(cell.socialVerif->symbol, "checkmark.seal.fill");
    // A post puts the author's avatar in the view that holds the clothes in a mail, and leaves the
    // head empty.
    EXPECT_EQ(cell.senderJersey->image, "PhysioAvatar");
    EXPECT_EQ(cell.senderHead->image, "");
    EXPECT_EQ(cell.socialHashtag->text, "#Comeback");
    EXPECT_EQ(cell.socialLikes->text, "1.0k");
    EXPECT_EQ(cell.socialShares->text, "999");
    EXPECT_EQ(cell.socialComments->text, "1.9m");
    // The social layout spells out "Week" where the mail layout shortens it to "Wk".
    EXPECT_EQ(cell.weekNum->text, "Week 0");
    EXPECT_EQ(cell.body->text, "What a game");

    const Media fan = account("Fan");
    // The "#" is added only when it is lacking: "#Comeback" above and "Comeback" here give the
    // same label.
    cell.configure(post(fan.iden, "Comeback"), 1);
    // A fan account has no seal, so the physio's must be taken off the reused cell.
    EXPECT_EQ(cell.socialVerif->symbol, "");
    EXPECT_EQ(cell.socialHashtag->text, "#Comeback");
    cell.configure(post(account("Influencer").iden, ""), 1);
    EXPECT_EQ(cell.socialVerif->symbol, "checkmark.seal.fill");
    EXPECT_EQ(cell.socialHashtag->text, "");  // no lone "#"

    // A post whose author is gone shows without one, not with the last row's.
    cell.configure(post("no-such-account", "Tag"), 0);
    EXPECT_EQ(cell.sender->text, "");
    EXPECT_EQ(cell.socialHandle->text, "");
    EXPECT_EQ(cell.socialVerif->symbol, "");
    // The missing author falls back to the same dot as a mail without a staff sender.
    EXPECT_EQ(cell.senderJersey->symbol, "circle.fill");
}

}  // namespace
}  // namespace ostrel::testing
