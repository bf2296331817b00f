// The lists of a player's attributes, each written once: the skill sheet's fields and columns,
// the keys its values are read by, the user's scouted estimates on the player, the plain player
// form and the attribute sets are all made from them. A list is applied to a macro X taking
// the row's columns; OSTREL_WHEN keeps a piece of a row only where a column says yes.
#pragma once

#define OSTREL_WHEN(flag, ...) OSTREL_WHEN_##flag(__VA_ARGS__)
#define OSTREL_WHEN_yes(...) __VA_ARGS__
#define OSTREL_WHEN_no(...)

// The 35 personality traits and mental, physical and technical skills, in the sheet's column
// order; with "potential" they are the 36 attributes of a new player.
//   scouted: the user keeps an estimate of it on the player (`<name>Scout`);
//   shared:  the plain player form carries it.
// clang-format off
#define OSTREL_TRAITS_AND_SKILLS(X)                                      \
    /*  name           scouted shared */                                 \
    /* Personality traits. */                                            \
    X(discipline,      yes,    yes)                                      \
    X(greed,           no,     yes)                                      \
    X(loyalty,         no,     yes)                                      \
    X(ambition,        no,     yes)                                      \
    X(personality,     no,     no)                                       \
    X(workEthic,       no,     no)                                       \
    /* Mental skills. */                                                 \
    X(intelligence,    yes,    yes)                                      \
    X(vision,          yes,    yes)                                      \
    X(decisions,       yes,    yes)                                      \
    /* Physical attributes (injuryProne: higher is worse). */            \
    X(burst,           yes,    yes)                                      \
    X(speed,           yes,    yes)                                      \
    X(power,           yes,    yes)                                      \
    X(agility,         yes,    yes)                                      \
    X(stamina,         no,     yes)                                      \
    X(jumping,         yes,    yes)                                      \
    X(injuryProne,     no,     yes)                                      \
    /* The 19 technical skills. */                                       \
    X(ballSecurity,    yes,    yes)                                      \
    X(ballStrip,       yes,    yes)                                      \
    X(skillMove,       yes,    yes)                                      \
    X(sPassAcc,        yes,    yes)                                      \
    X(mPassAcc,        yes,    yes)                                      \
    X(dPassAcc,        yes,    yes)                                      \
    X(throwOnRun,      yes,    yes)                                      \
    X(catching,        yes,    yes)                                      \
    X(routeRun,        yes,    yes)                                      \
    X(releaseLine,     yes,    yes)                                      \
    X(trucking,        yes,    yes)                                      \
    X(elusiveness,     yes,    yes)                                      \
    X(passBlock,       yes,    yes)                                      \
    X(rushBlock,       yes,    yes)                                      \
    X(tackle,          yes,    yes)                                      \
    X(blockShedding,   yes,    yes)                                      \
    X(manCover,        yes,    yes)                                      \
    X(zoneCover,       yes,    yes)                                      \
    X(kickAccuracy,    yes,    yes)

// The ratings a sheet holds: the 19 archetypes in the order of their labels, the overall
// best and average, and the return rating.
#define OSTREL_SHEET_RATINGS(X)                                                    \
    X(QBgunslinger) X(QBmanager) X(QBmobile) X(RBblock) X(RBpower) X(RBreceiving)  \
    X(WRdeep) X(WRposs) X(TEblock) X(TEreceiving) X(OLpass) X(OLrush) X(Dpass)     \
    X(Drush) X(Dcover) X(Dzone) X(Dman) X(Kfg) X(Kleg)                             \
    X(ALLmax) X(ALLavg) X(STret)
// clang-format on
