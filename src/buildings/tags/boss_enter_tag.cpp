#include "buildings/tags/boss_enter_tag.h"

#include "battle/battle_boss_selected_view_param.h"
#include "battle/boss_cfg.h"
#include "buildings/building_event.h"
#include "buildings/building_lock_cfg.h"
#include "buildings/building_utils.h"
#include "core/game.h"
#include "engine/base/clock.h"
#include "engine/widgets/image.h"
#include "services/guide/guide_service.h"
#include "services/resources/resource_service_extension.h"
#include "tables/Boss.h"
#include "ui/common/tip.h"
#include "ui/ui_pool.h"
#include "ui/ui_service.h"
#include "util/ui_coordinates.h"

namespace thornvale {
namespace {

constexpr char kBossIconPath[] = "Atlas/CardIcon%CardIcon.";

void ShowIf(const Handle<Node>& node, bool show) {
  if (node) node->SetActive(show);
}

}  // namespace

Handle<BossEnterTag> BossEnterTag::GenerateTag(Ref<BuildingbattleModel> model, bool isAlwaysShow) {
  const Handle<Node> node = UIPool::Spawn(kTemplate, kTemplate, Game::UI()->PendNode());
  if (!node) return nullptr;
  // A tag back from the pool comes inactive, as the last building left it.
  node->SetActive(true);
  node->SetLocalScale(Vec3(1));
  const Handle<BossEnterTag> tag = node->GetOrAdd<BossEnterTag>();
  tag->Init(std::move(model), isAlwaysShow);
  return tag;
}

void BossEnterTag::Init(Ref<BuildingbattleModel> battleModel, bool alwaysShow) {
  model = std::move(battleModel);
  isAlwaysShow = alwaysShow;
  const Handle<BuildingEvent> building = model->buildingEvent;
  _tipTran = building ? building->GetNode()->FindDeep("locktip") : nullptr;
  worldPos = building ? BuildingUtils::GetBuildingMountPoint(building->GetNode()) : Vec3(0);
  buildingHeight = 0;
  if (glm::dot(worldPos, worldPos) < 1e-10f) {
    worldPos = BuildingUtils::GetBuildingCenterWorldPos(model->buildingModel->cellPos,
                                                        model->buildingModel->cid);
    if (building) buildingHeight = BuildingUtils::GetBuildingHeight(building->GetNode()) * 0.5f;
  }
  sendFlag = false;
  const bool canUnlock = model->CanUnLock();
  ShowIf(Find("unlockPanel"), canUnlock);
  ShowIf(Find("frame"), !canUnlock);
  if (canUnlock) {
    OnClick("unlockPanel", {this, &BossEnterTag::OnUnlockBtnClick});
  } else {
    DrawProgress();
    DrawBoss();
    OnClick("frame/btnPanel", {this, &BossEnterTag::OnGoBattleClick});
  }
  Place();
  UpdateClickState();
}

void BossEnterTag::DrawProgress() {
  const int count = static_cast<int>(model->bossLevelList.size());
  const int current = model->GetCurrentLevel();
  ShowIf(Find("frame/battleList2Node"), count == 2);
  ShowIf(Find("frame/battleList3Node"), count != 2);
  const Handle<Node> marks = Find(count == 2 ? "frame/battleList2Node" : "frame/battleList3Node");
  if (!marks) return;
  for (int i = 0; i < marks->ChildCount(); ++i) {
    const Handle<Node> mark = marks->Child(i);
    mark->SetActive(i < count);
    if (mark->ChildCount() > 0) mark->Child(0)->SetActive(i + 1 < current);
  }
}

void BossEnterTag::DrawBoss() {
  const auto boss = BossCfg::Instance().Get(model->GetCurrentBossId());
  if (!boss) return;
  if (const auto icon = Find<Image>("frame/mask/roleIcon"))
    icon->sprite = ResourceServiceExtension::LoadSprite(kBossIconPath + boss->BossIcon);
  ShowIf(Find("frame/IsBossFlag"), boss->BossType > 0);
}

void BossEnterTag::UpdateClickState() {
  if (!curDisplayTime.Running()) {
    curDisplayTime.Start(MAX_DISPLAY_TIME);
    // The tag is kept for the building's life, and an elf that came later hangs its food button
    // over it: the tag that a tap brings up lies over every button of the layer.
    GetNode()->SetAsLastSibling();
    return;
  }
  curDisplayTime.Stop();
  if (model->CanUnLock()) return OnUnlockBtnClick();
  OnGoBattleClick();
}

// As the clearing price does, the plate stays up while a guide runs and goes after
// MAX_DISPLAY_TIME otherwise. The first battle building's stays on the screen, though its time
// runs out all the same: a tap on the building then shows it again rather than pressing it.
void BossEnterTag::LateUpdate() {
  if (!isAlwaysShow && !Game::Guide()->HasGoingGuide()) {
    const bool firstBuilding =
        BuildingLockCfg::Instance().IsFirstBattleBuilding(model->buildingModel->cellPos);
    if (firstBuilding) {
      curDisplayTime.CountOff(Clock::DeltaTime());
    } else {
      curDisplayTime.RunsOut(GetNode(), Clock::DeltaTime(), {"unlockPanel", "frame"});
    }
    GetNode()->SetLocalScale(Vec3(curDisplayTime.Running() || firstBuilding ? 1 : 0));
  }
  Place();
}

void BossEnterTag::Place() {
  const auto canvas = Game::UI()->GetCanvas();
  if (_tipTran) {
    GetNode()->SetLocalPosition(UIUtil::WorldPos2CanvasPos(_tipTran->Position(), canvas));
    return;
  }
  Vec3 position = UIUtil::WorldPos2CanvasPos(worldPos, canvas);
  position.y += buildingHeight;
  GetNode()->SetLocalPosition(position);
}

void BossEnterTag::OnUnlockBtnClick() {
  if (sendFlag) return;
  curDisplayTime.Stop();
  GetNode()->SetLocalScale(Vec3(0));
  BindEvent(LocalMessageType::CC_REQUEST_SEND_SUCCESS_SERIALID);
  BindEvent(LocalMessageType::CC_REQUEST_SEND_FAIL_SERIALID);
  sendFlag = true;
  BuildingbattleModelManager::Instance().SaveRequest(model->sid);
  // The unlock's own answer frees the press: no serial-id event follows a refusal.
  if (model->buildingEvent)
    PostBattleUnlock(model->buildingEvent, {this, [this] { sendFlag = false; }});
}

void BossEnterTag::handleEvent(const EventObject& event) {
  UnBindEvent(LocalMessageType::CC_REQUEST_SEND_SUCCESS_SERIALID);
  UnBindEvent(LocalMessageType::CC_REQUEST_SEND_FAIL_SERIALID);
  if (event.m_eventData.GetOr<int>(0) == sendSerialId) sendFlag = false;
}

void BossEnterTag::OnGoBattleClick() {
  const auto guide = Game::Guide();
  if (guide->HasGoingGuide() && !guide->GetCurRunningTypeIsEmptyType()) return;
  if (BuildingbattleModelManager::Instance().IsInRequest(model->sid))
    return Tip::T(Game::Localize("BossBattleTag_ClickError"));
  const int bossId = model->GetCurrentBossId();
  if (bossId == 0) return;
  auto param = MakeRef<BattleBossSelectedViewParam>();
  param->Tp = CConst::BattleBossType::Building;
  param->BossId = bossId;
  param->buildingbattleModel = model;
  OpenView("BattleBossSelectView", param);
}

}  // namespace thornvale
