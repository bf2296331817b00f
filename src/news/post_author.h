// The author and the reactions of a social-media post: an account whose kind suits the post,
// and likes, shares and comments scaled by the account's followers.
#pragma once

#include "records/news.h"

namespace ostrel {

struct PostReactions {
    Int likes = 0;
    Int shares = 0;
    Int comments = 0;
};

// Reactions for an author's followers and the three draws: r1 in 0 ... 100, r2 in 0 ... 5,
// r3 in 0 ... 4. Likes run from half the followers to all of them.
PostReactions postReactions(Int followers, Int r1, Int r2, Int r3);

// Sets the post's senderIden, likes, shares and comments from an account chosen by its detail:
// "Suspension" an influencer, "Injury" a physio, anything else a fan or an influencer. With no
// account stored the post keeps a sender that names no account and no reactions. Reads the
// accounts from the store; for a stored post call it inside tx.update.
void assignPostAuthor(MailSocial& post);

}  // namespace ostrel
