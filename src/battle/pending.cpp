#include "battle/game_battle_cache.h"

namespace thornvale {

void GameBattle_Cache::ResponseData(int, Ref<protos::Updates>, bool,
                                    Ref<protos::Common_response_S>) {}

}  // namespace thornvale
