/*
 * Chains two tweens on its own node and dispatches CC_GUIDE_BAG_FINISH only after the second ends.
 */
#include "hud/views/hud_main_bag.h"

#include "core/event_system.h"
#include "core/local_message_type.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"

namespace thornvale {

void hud_main_Bag::Start() {
  m_trans = GetNode();
  // Read before any movement, so the way back ends exactly where the node began.
  const float start = m_trans->LocalPosition().x;
  TweenSequence(m_trans)
      ->Append(TweenLocalMoveX(m_trans, start - kSlide, m_time))
      ->Append(TweenLocalMoveX(m_trans, start, m_time))
      ->AppendCallback({m_trans, [] {
                          EventSystem::Instance().Dispatch(LocalMessageType::CC_GUIDE_BAG_FINISH);
                        }});
}

}  // namespace thornvale
