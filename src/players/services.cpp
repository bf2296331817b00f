/*
 * Holds the single definitions of the two hooks the header declares extern, each built with its
 * own name as text.
 */
#include "players/services.h"

namespace ostrel {

ServiceHook<void(WriteTx& tx, const GameStat& line, double score)> greatGamePostWriter{
    "greatGamePostWriter"};

ServiceHook<ExpectedContract(Int age, Int rating, std::string_view role, Int greed,
                             std::string_view team, Int length, bool flag)>
    staffFreeAgentAsk{"staffFreeAgentAsk"};

}  // namespace ostrel
