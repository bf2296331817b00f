// The box-score counters of a player's game, listed once: the statistics line's fields and
// columns, the engine's game line, the copy from one to the other and the additions into
// season and career totals are all made from this list. Names are field, column and JSON key
// alike, so they never change.
#pragma once

// X(name, family, total, key), in column order:
// - family: the counters a line tends to fill together; a stored addition writes only the
//   families with something to add.
// - total: how a totals line takes a game's value, summed or the longest kept.
// - key: whether GameStat::statValue answers the counter by its name.
#define OSTREL_BOX_SCORE_COUNTERS(X)         \
    X(passAtt, passing, sum, key)            \
    X(passComp, passing, sum, key)           \
    X(passYd, passing, sum, key)             \
    X(passTD, passing, sum, key)             \
    X(passInt, passing, sum, key)            \
    X(recTarget, receiving, sum, noKey)      \
    X(recComp, receiving, sum, key)          \
    X(recYd, receiving, sum, key)            \
    X(recTD, receiving, sum, key)            \
    X(recYAC, receiving, sum, noKey)         \
    X(rushAtt, rushing, sum, key)            \
    X(rushYd, rushing, sum, key)             \
    X(rushTD, rushing, sum, key)             \
    X(fumbleMade, ballSecurity, sum, key)    \
    X(fumbleLost, ballSecurity, sum, key)    \
    X(offSack, ballSecurity, sum, key)       \
    X(offTFL, ballSecurity, sum, key)        \
    X(qbPressure, ballSecurity, sum, key)    \
    X(defTackle, defence, sum, key)          \
    X(defTackleLoss, defence, sum, key)      \
    X(defSack, defence, sum, key)            \
    X(defFumbleForced, defence, sum, key)    \
    X(defFumbleRecovered, defence, sum, key) \
    X(defInt, defence, sum, key)             \
    X(defTD, defence, sum, key)              \
    X(defTarget, defence, sum, noKey)        \
    X(defDeflect, defence, sum, noKey)       \
    X(kickReturn, kickReturns, sum, key)     \
    X(kickReturnYd, kickReturns, sum, key)   \
    X(kickReturnTD, kickReturns, sum, key)   \
    X(puntReturn, puntReturns, sum, key)     \
    X(puntReturnYd, puntReturns, sum, key)   \
    X(puntReturnTD, puntReturns, sum, key)   \
    X(fgAtt, kicking, sum, key)              \
    X(fgComp, kicking, sum, key)             \
    X(fgLong, kicking, longest, key)         \
    X(patAtt, kicking, sum, key)             \
    X(patComp, kicking, sum, key)            \
    X(puntAtt, punting, sum, key)            \
    X(puntYd, punting, sum, key)             \
    X(puntLong, punting, longest, key)

// A counter as a member of a struct, and as an entry of a record's field table.
#define OSTREL_BOX_SCORE_MEMBER(name, ...) Int name = 0;
#define OSTREL_BOX_SCORE_FIELD(name, ...) , OSTREL_FIELD(name)
