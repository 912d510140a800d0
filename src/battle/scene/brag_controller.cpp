#include "battle/scene/brag_controller.h"

#include "battle/boss/boss_battle_player_controller.h"
#include "battle/game_battle_controllor.h"
#include "characters/mc_avatar.h"
#include "config/common_cfg.h"
#include "core/event_system.h"
#include "core/game.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/base/parse.h"
#include "engine/base/random.h"
#include "engine/widgets/text.h"
#include "services/resources/resources_service.h"
#include "ui/ui_service.h"
#include "util/ui_util.h"

namespace thornvale {
namespace {

constexpr float kFirstDelay = 0.3f;
constexpr float kBubbleEndSeconds = 0.7f;
constexpr float kBossLift = 4;
constexpr float kLift = 1.8f;
// Over the comic's curtain, which hangs over every other layer while the brag is told.
constexpr int kBubbleDepth = 1000;

float Setting(std::string_view key, float fallback) {
  return engine::TryParseFloat(CommonCfg::Instance().Get(key)).value_or(fallback);
}

// An index below `end`, drawn evenly; 0 when there is no choice.
size_t Below(size_t end) {
  return end == 0 ? 0 : static_cast<size_t>(Random::Range(0, static_cast<int>(end)));
}

}  // namespace

BragController::BragController()
    : ONE_SHOUTING_TIME(Setting("ShoutingStayTime", 1.5f)),
      Slit_Stay_Time(Setting("SlitStayTime", 2)) {
  BindEvent(LocalMessageType::CC_SKIP_ONE_BRAG);
}

void BragController::handleEvent(const EventObject& event) {
  if (event.Is(LocalMessageType::CC_SKIP_ONE_BRAG)) EventToNext();
}

void BragController::DoPreBattleBrag(Callback<> cb) {
  const auto controller = GameBattleControllor::INSTANCE();
  bossDataInfo = controller ? controller->mBossDataInfo : nullptr;
  shoutings = bossDataInfo ? bossDataInfo->GetShouting() : std::vector<ShoutingStruct>{};
  preBattleBragCallBack = std::move(cb);
  shoutingNum = 0;
  talkGos.clear();
  _time = 0;
  EventToNextFlag = false;
  DoNextBrag();
}

void BragController::DoNextBrag() {
  ++_turn;
  if (shoutingNum >= static_cast<int>(shoutings.size())) {
    if (auto done = std::exchange(preBattleBragCallBack, {})) done();
    return;
  }
  const ShoutingStruct line = shoutings.at(static_cast<size_t>(shoutingNum));
  _time += ONE_SHOUTING_TIME;
  ++shoutingNum;
  // A line that nobody can say waits for the next skip.
  const auto talker = Talker(line._type);
  const auto controller = GameBattleControllor::INSTANCE();
  if (!talker || !controller) return;
  controller->StartRoutine(
      Talk(talker, kFirstDelay, line.context, {this, &BragController::DoNextBrag}, _turn));
}

// The boss stands last on its side; a monster line goes to one of those before it, a hero's to
// one of the heroes but the last.
Handle<BossBattlePlayerController> BragController::Talker(ShoutingType type) const {
  if (!bossDataInfo) return nullptr;
  const auto& enemies = bossDataInfo->OthergameObjects;
  const auto& heroes = bossDataInfo->MygameObjects;
  size_t last = enemies.empty() ? 0 : enemies.size() - 1;
  Handle<BossBattlePlayerController> boss;
  if (!enemies.empty() && enemies.back() && enemies.back()->m_mcAvatar &&
      enemies.back()->m_mcAvatar->roleType() == RealRoleType::Boss) {
    boss = enemies.back();
    last = last == 0 ? 0 : last - 1;
  }
  switch (type) {
    case ShoutingType::Boss:
      return boss;
    case ShoutingType::Monster:
      return enemies.empty() ? nullptr : enemies.at(Below(last));
    case ShoutingType::Ours:
      return heroes.empty() ? nullptr : heroes.at(Below(heroes.size() - 1));
  }
  return nullptr;
}

Task<> BragController::Talk(Handle<BossBattlePlayerController> play, float time,
                            std::string context, Callback<> cb, int turn) {
  // A brag line is over once the brag has moved past it, which quick taps may do before it shows;
  // a bubble of its own ends early only by a skip.
  const auto skipped = [this, turn] { return turn >= 0 && turn != _turn; };
  co_await Delay(time);
  if (!play || skipped()) co_return;
  const Handle<Node> bubble =
      Injected<IResourcesService>()->SpawnAsset(kBubble, Game::UI()->ToastNode());
  if (bubble) {
    talkGos.push_back(bubble);
    UIUtil::SetUIDepth(bubble, kBubbleDepth);
    const float lift = play->m_camp == BossBattlePlayerController::kEnemyCamp ? kBossLift : kLift;
    bubble->SetLocalPosition(play->WorldToUI(play->GetNode()->Position() + Vec3(0, lift, 0)));
    bubble->SetLocalScale(Vec3(1));
    if (const auto text = bubble->GetInChildren<Text>()) text->SetText(context);
  }
  co_await Delay(ONE_SHOUTING_TIME);
  EndBubble(bubble);
  if (turn >= 0 ? skipped() : std::exchange(EventToNextFlag, false)) co_return;
  if (cb) cb();
}

void BragController::EndBubble(const Handle<Node>& bubble) {
  if (!bubble) return;
  if (const auto animator = bubble->Get<Animator>()) animator->Play(kBubbleEnd);
  DelayedCall(kBubbleEndSeconds, {bubble, [bubble] { bubble->Destroy(); }});
}

void BragController::EventToNext() {
  EventToNextFlag = true;
  for (const auto& bubble : std::exchange(talkGos, {})) EndBubble(bubble);
  DoNextBrag();
}

void BragController::DoFightingBrag(Handle<BossBattlePlayerController> talker, std::string context,
                                    Callback<> cb) {
  EventToNextFlag = false;
  if (const auto controller = GameBattleControllor::INSTANCE())
    controller->StartRoutine(Talk(std::move(talker), 0, std::move(context), std::move(cb)));
}

Task<> BragController::DoCallBack(Callback<> cb, float time) {
  co_await Delay(time);
  if (cb) cb();
}

}  // namespace thornvale
