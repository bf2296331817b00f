// A row of the inbox: a mail (who sent it, subject, text, week, an unread mark and a card of the
// person it is about) or a social post (its author account, text, week, hashtag and reactions
// in a short form).
#pragma once

#include <string>

#include "records/news.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/kit/table_view_cell.h"
#include "ui/look/face_stack.h"

namespace ostrel {

// 999 -> "999", 1,099 -> "1.0k", 1,999,999 -> "1.9m": tenths cut, never rounded.
std::string socialCountText(Int count);

class NewsCellVC : public TableViewCell, public PlayerFaceOutlets {
  public:
    enum class Prototype { Mail, Social };
    explicit NewsCellVC(Prototype prototype = Prototype::Mail);

    void configure(const MailSocial& mail, int row);

    // Both prototypes.
    Label* sender = nullptr;
    Label* body = nullptr;
    Label* weekNum = nullptr;
    FaceStack* senderFace = nullptr;
    FaceLayer* senderHead = nullptr;
    FaceLayer* senderEyes = nullptr;
    FaceLayer* senderHair = nullptr;
    FaceLayer* senderBeard = nullptr;
    FaceLayer* senderEyebrows = nullptr;
    FaceLayer* senderNose = nullptr;
    FaceLayer* senderMouth = nullptr;
    FaceLayer* senderGlasses = nullptr;
    FaceLayer* senderJersey = nullptr;
    // Mail.
    View* unreadView = nullptr;
    Label* subject = nullptr;
    View* playerFeatView = nullptr;
    ImageView* playerStatusIcon = nullptr;
    Label* playerName = nullptr;
    ImageView* playerRatingCircle = nullptr;
    Label* playerRatingNum = nullptr;
    // Social.
    ImageView* socialVerif = nullptr;
    Label* socialHandle = nullptr;
    Label* socialHashtag = nullptr;
    Label* socialComments = nullptr;
    Label* socialShares = nullptr;
    Label* socialLikes = nullptr;

  private:
    void buildMail();
    void buildSocial();
    void showSender(const MailSocial& mail);
    void showFeatured(const MailSocial& mail);
    void showRating(Int rating);
};

}  // namespace ostrel
