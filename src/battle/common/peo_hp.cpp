/*
 * Keeps a hit-point and energy bar for one fighter, from Init, without which the other methods
 * have nothing to show, until DestroyBar. LateUpdate moves the bar to the fighter's head, Refrush
 * glides the main slider through hpUpdate, and ChengeHP draws the trailing fill after it. The bar
 * is spawned under the Pend node and not under the fighter, so it has to be destroyed on its own:
 * at no points left, at the end of a boss battle, or by the static clean-ups.
 */
#include "battle/common/peo_hp.h"

#include "battle/boss/boss_battle_player_controller.h"
#include "battle/common/player_controller.h"
#include "battle/game_battle_controllor.h"
#include "characters/mc_avatar.h"
#include "core/game.h"
#include "engine/anim/tween.h"
#include "engine/base/clock.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "services/resources/resources_service.h"
#include "ui/ui_service.h"
#include "util/ui_coordinates.h"

namespace thornvale {
namespace {

constexpr float kLeast = 0.04f;
constexpr float kBarSeconds = 0.4f;
constexpr float kEnergyFull = 100;

bool OwnSide(const std::string& camp) {
  return camp == PlayerController::kSameCamp || camp == BossBattlePlayerController::kSameCamp;
}

}  // namespace

void PeoHP::Init(const std::string& camp) {
  const auto controller = GameBattleControllor::INSTANCE();
  if (!controller || !controller->mDataInfo) return;
  const std::string path = std::string(kFolder) + (OwnSide(camp) ? MyBlood : OtherBlood);
  hpbar = Injected<IResourcesService>()->SpawnAsset(path, Game::UI()->PendNode());
  if (!hpbar) return;
  BindEvent(LocalMessageType::OnBossBattleEnd);
  hpbar->SetLocalScale(Vec3(1));
  hp = hpbar->Get<Slider>();
  if (const Handle<Node> energyNode = hpbar->Find<Node>("Energy"))
    energy = energyNode->Get<Slider>();
  energyUpdate(0);
  if (const Handle<Node> trail = hpbar->FindDeep<Node>("Button")) curhp = trail->Get<Image>();
  hpbar->SetActive(false);
}

void PeoHP::Start() {
  if (bindposTransform) return;
  if (const auto avatar = GetNode()->Get<McAvatar>())
    bindposTransform = avatar->getAttachPointObject(kHeadPoint);
}

void PeoHP::LateUpdate() {
  if (hpbar && bindposTransform)
    hpbar->SetLocalPosition(UIUtil::WorldToUI(bindposTransform->Position()));
}

void PeoHP::SetDisplay(bool flag) {
  if (hpbar) hpbar->SetActive(flag);
}

void PeoHP::Refrush(float share) {
  if (!hpbar) return;
  hpbar->SetActive(true);
  if (share <= 0) return DestroyBar();
  // The running glide is stopped first, or two tweens would write the slider at once; the new one
  // starts from the value now shown.
  if (_fill) _fill->Kill();
  const float from = hp ? hp->Value() : 1;
  _fill = TweenValue(from, share, kBarSeconds, {this, [this](float value) { hpUpdate(value); }});
}

void PeoHP::hpUpdate(float updateValue) {
  // A share of 0.01 still shows as 0.04. An empty bar never gets here from Refrush, which destroys
  // it first.
  if (hp) hp->SetValue(std::max(updateValue, kLeast));
}

void PeoHP::energyUpdate(int curEnergy) {
  if (!energy) return;
  energy->SetValue(static_cast<float>(curEnergy) / kEnergyFull);
  energy->GetNode()->SetActive(curEnergy > 0);
}

void PeoHP::handleEvent(const EventObject& event) {
  if (event.Is(LocalMessageType::OnBossBattleEnd)) DestroyBar();
}

Task<> PeoHP::ChengeHP() {
  // Each frame closes a part of the gap equal to the frame's seconds: a fill of 1 over a value of
  // 0.5 becomes 0.99 after 0.02 s. It ends on exact equality or once the bar is gone.
  while (hpbar && curhp && hp && curhp->FillAmount() != hp->Value()) {
    const float fill = curhp->FillAmount();
    curhp->SetFillAmount(fill - (fill - hp->Value()) * Clock::DeltaTime());
    co_await NextFrame();
  }
}

void PeoHP::DestroyBar() {
  if (_fill) _fill->Kill();
  if (hpbar) hpbar->Destroy();
}

void PeoHP::DestroyAll() {
  const Handle<Node> layer = Game::UI()->PendNode();
  if (!layer) return;
  for (const Handle<Node>& child : layer->Children()) {
    // A search within the name, so a node whose name merely contains the prefab's is taken as
    // well.
    if (child->name.find(MyBlood) != std::string::npos ||
        child->name.find(OtherBlood) != std::string::npos)
      child->Destroy();
  }
}

template <class Team>
void PeoHP::DestroyBars(const Team& team) {
  for (const auto& fighter : team) {
    if (const auto bar = fighter ? fighter->GetNode()->template Get<PeoHP>() : nullptr)
      bar->DestroyBar();
  }
}

void PeoHP::DestroyTeam(const std::vector<Handle<PlayerController>>& team) { DestroyBars(team); }

void PeoHP::DestroyTeam(const std::vector<Handle<BossBattlePlayerController>>& team) {
  DestroyBars(team);
}

}  // namespace thornvale
