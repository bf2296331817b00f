// The row of one injured player: his face in his club's shirt, position, name, rating and the
// injury, and how long he is out ("Wk" weeks, or "OUT" for the rest of the season). Filled
// from a currently injured player (his latest injury of the season) or from one entry of the
// season's injury log; the shade alternates from a grey first row.
#pragma once

#include "records/players.h"
#include "ui/kit/label.h"
#include "ui/kit/table_view_cell.h"
#include "ui/look/face_stack.h"

namespace ostrel {

class InjuryCellVC : public TableViewCell, public PlayerFaceOutlets {
  public:
    explicit InjuryCellVC(std::string reuseIdentifier);

    void configureInjuredPlayer(const PlayerNew& player, int row);
    void configureInjury(const Injury& injury, int row);

    Label* playerPos = nullptr;
    Label* playerName = nullptr;
    Label* playerDetail = nullptr;
    Label* playerInjWk = nullptr;
    Label* playerInjPeriod = nullptr;

  private:
    void show(const std::optional<PlayerNew>& player, const std::optional<Injury>& injury,
              Int length, int row);
};

}  // namespace ostrel
