#include <algorithm>

#include "buildings/building_data_module.h"
#include "buildings/building_event.h"
#include "buildings/building_manager.h"
#include "buildings/building_utils.h"
#include "buildings/card_slots/building_card_slot_data_module.h"
#include "buildings/red/mine_red_manager.h"
#include "buildings/red/red_manager.h"
#include "buildings/red/red_util.h"
#include "buildings/tips/bubble_list_items.h"
#include "buildings/tips/farm_building_red_tip.h"
#include "buildings/tips/help_bubbles.h"
#include "core/game.h"
#include "core/log.h"
#include "engine/anim/skeleton.h"
#include "engine/widgets/button.h"
#include "farm/factory/factory_data_module.h"
#include "farm/pasture/feed_cow_data_module.h"
#include "guide/guide_data_manager.h"
#include "services/guide/guide_service.h"
#include "tasks/main_task_module.h"
#include "ui/common/tips/ui_bubble.h"
#include "ui/effects/spine_tools.h"
#include "util/node_extensions.h"
#include "util/ui_util.h"
#include "util/widget_extensions.h"
#include "world/world.h"

// The bubbles of factories, pastures and the warehouse, and the plain bubble that shows a count.
namespace thornvale {
namespace {

constexpr const char* kCollectTip = "CollectTip";
constexpr const char* kItemRow = "CollectTip/itemContent";
constexpr const char* kFreeEffect = "EffNode/freeEffNode";
constexpr const char* kWorkEffect = "EffNode/workEffNode";

void spinePlay(const Handle<Node>& node, const std::string& animation) {
  if (!node) return;
  node->SetActive(true);
  if (node->Get<Skeleton>()) SpineTools::Play(node, animation, true);
}

void SetParticleEffectActive(const Handle<Node>& node, bool on) {
  SelfSetActive(node, on);
  if (node && on) UIUtil::PlayParticleSystem(node);
}

const char* WorkerAnimation(bool working) { return working ? "Feed_plant" : "animation"; }

const char* AnimalAnimation(CowState state) {
  if (state == CowState::ProductState) return "kaihuaidle";
  return state == CowState::FeedState ? "chengzhangidle" : "idle";
}

void RefreshBuildingChookState(const Handle<Node>& animals, const std::string& sid) {
  if (!animals) return;
  const auto fields = Injected<IFeedCowDataModule>()->GetBuildFieldListById(sid);
  for (int i = 0; i < std::min<int>(fields.size(), animals->ChildCount()); ++i) {
    const auto state = static_cast<CowState>(fields[i]->fieldInfo->cow_state);
    if (state == CowState::LockState) {
      animals->Child(i)->SetActive(false);
    } else {
      spinePlay(animals->Child(i), AnimalAnimation(state));
    }
  }
}

void TapFactory(const std::string& sid) {
  const auto factory = BuildingDataModule()->GetBuildingBySid(sid);
  World::Current()->OnTapBuilding(
      BuildingUtils::GetBuildingCenterWorldPos(factory->Cell(), factory->cid));
}

// The bubble stands where a task's arrow points at the warehouse, so its tap is a tap on the
// warehouse for the tasks as well.
void TapWareHouse(const Handle<BuildingEvent>& building) {
  if (Game::Guide()->HasGoingGuide() || !building) return;
  Injected<IMainTaskModule>()->Trigger(TaskType::ClickBuilding, {building->GetModel()->cid});
  BuildingManager::Instance().WareHouseEvent(building->GetNode(), Vec3i(0), building->GetModel());
}

}  // namespace

void FarmBuildingRedTip::Init(const RedTipBinding& binding) {
  GetSpriteHeight();
  Bind(binding, &FarmBuildingRedTip::ShowPlainTip);
}

void FarmBuildingRedTip::ShowPlainTip(const RedTipBinding&, int count) {
  Create(redTipNode, {CPath::RedTipPrefabPath});
  redTipNode->SetActive(count > 0);
}

void FarmBuildingRedTip::SubscribeEvent() {
  if (std::exchange(isSubEvent, true)) return;
  for (const auto id : {LocalMessageType::CardSlotAddOrReplace, LocalMessageType::CardSlotRm}) {
    Game::Event().Listen(id, {this, &FarmBuildingRedTip::OnCardSlotChanged});
  }
}

void FarmBuildingRedTip::OnCardSlotChanged() {
  RedManager::Instance().Refresh(RedConst::farm_plant, sid);
  RedManager::Instance().Refresh(RedConst::farm_cow, sid);
}

bool FarmBuildingRedTip::HasCardInSlot() const {
  const auto slots =
      Injected<IBuildingCardSlotDataModule>()->GetFactoryBuildingCardSlotContainer(sid);
  return slots && std::ranges::any_of(slots->AllBuildingCardSlot(),
                                      [](const auto& slot) { return !slot->IsEmptyCardSlot(); });
}

Handle<Node> FarmBuildingRedTip::EmptyCollectBubble(int count) {
  Create(redTipNode, RedUtil::SetRedItemListNodeFactory);
  redTipNode->SetActive(count > 0);
  ReleaseItems();
  return redTipNode->Find(kCollectTip);
}

Handle<Node> FarmBuildingRedTip::AddItem(const RedUtil::BubbleTemplate& item) {
  const Handle<Node> node = _factoryItems.emplace_back(item());
  // The bubble as a whole follows the zoom.
  node->Get<UIBubble>()->SetEnabled(false);
  node->SetParent(redTipNode->Find(kItemRow), Keep::Local);
  node->ResetTransform();
  return node;
}

void FarmBuildingRedTip::InitFactoryItem(const RedTipBinding& binding) {
  SubscribeEvent();
  GetSpriteHeight();
  // A fault in the list must not cost the factory its other bindings.
  Log::Guard([&] { Bind(binding, &FarmBuildingRedTip::ShowFactoryItems); });
}

void FarmBuildingRedTip::ShowFactoryItems(const RedTipBinding& binding, int count) {
  const Handle<Node> collectTip = EmptyCollectBubble(count);
  const Injected<IFactoryDataModule> factories;
  ShowFactoryArt(!factories->GetProductList(binding.sid).empty());

  const std::vector<RedTipFactoryData> slots = factories->GetFullStateIdBySid(binding.sid);
  const bool lists = !slots.empty() &&
                     Injected<IMainTaskModule>()->IsCompleteTask(GuideDataManager::GuideEndTaskId);
  collectTip->SetActive(lists);
  SetParticleEffectActive(Find(kFreeEffect), !lists);
  if (!lists) return;
  for (const RedTipFactoryData& slot : slots) {
    AddItem(RedUtil::SetRedItemListFactoryItem)
        ->Get<RedItemList_FactoryItemScript>()
        ->SetData(slot);
  }
}

void FarmBuildingRedTip::ShowFactoryArt(bool working) {
  const Handle<Node> art = Find("spine") ? Find("spine") : Find("sprite");
  const auto ownAnimation = art ? art->GetInChildren<DefaultAnimation>() : nullptr;
  if (!working) {
    if (art && !ownAnimation) SpineTools::Stop(art);
    spinePlay(art, "sleep");
  } else if (ownAnimation) {
    SpineTools::Play(GetNode(), ownAnimation->mDefaultAnimationName, false);
  } else {
    spinePlay(art, "animation");
  }
  workSpine(GetNode(), working);
  SetParticleEffectActive(Find(kWorkEffect), working);
}

void FarmBuildingRedTip::workSpine(const Handle<Node>& building, bool working) {
  const Handle<Node> cardHolder = building->Find("BuildG");
  const bool byCard = cardHolder && HasCardInSlot();
  SelfSetActive(building->Find("BuildF"), working && !byCard);
  SelfSetActive(building->Find("BuildF_idle"), !working && !byCard);
  spinePlay(cardHolder, WorkerAnimation(working));
  SelfSetActive(cardHolder, byCard);
}

void FarmBuildingRedTip::plantWorkSpine(const Handle<Node>& building, bool working) {
  const Handle<Node> worker = building->Find("BuildF");
  const Handle<Node> cardHolder = building->Find("BuildG");
  const Handle<Node> animals = building->Find("sprite");
  const bool byCard = cardHolder && HasCardInSlot();
  if (cardHolder || (working && animals && animals->ChildCount() == 0)) {
    spinePlay(worker, WorkerAnimation(working));
  }
  SelfSetActive(worker, working && !byCard);
  spinePlay(cardHolder, WorkerAnimation(working));
  SelfSetActive(cardHolder, byCard);
}

void FarmBuildingRedTip::InitCowItem(const RedTipBinding& binding) {
  SubscribeEvent();
  GetSpriteHeight();
  Bind(binding, &FarmBuildingRedTip::ShowCowItems);
}

void FarmBuildingRedTip::ShowCowItems(const RedTipBinding& binding, int count) {
  const Handle<Node> collectTip = EmptyCollectBubble(count);
  RefreshBuildingChookState(Find("sprite"), binding.sid);
  SelfSetActive(Find("sprite"), true);

  const Injected<IFeedCowDataModule> pastures;
  const bool idle = pastures->isMarkTip(binding.sid);
  collectTip->SetActive(!idle);
  SetParticleEffectActive(Find(kFreeEffect), idle);
  plantWorkSpine(GetNode(), !idle && !pastures->GetWorkStateIdBySid(binding.sid).empty());
  if (idle) return;
  for (const RedTipData& field : pastures->GetFullStateIdBySid(binding.sid)) {
    AddItem(RedUtil::SetRedItemListCowItem)
        ->Get<RedItemList_ItemScript>()
        ->SetData(binding.redType, field);
  }
}

void FarmBuildingRedTip::InitTipLock(const RedTipBinding& binding) {
  Bind(binding, &FarmBuildingRedTip::ShowTipLock);
}

void FarmBuildingRedTip::ShowTipLock(const RedTipBinding& binding, int count) {
  _lockTip = Find("locktip");
  Handle<Node>& bubble = redTipLockNode[binding.sid];
  if (Create(bubble, RedUtil::SetRedTipLock)) {
    SetOnClick(bubble->Find<Button>("Image"), {this, [sid = binding.sid] { TapFactory(sid); }});
  }
  // Without that anchor it would stand in the middle of the screen.
  bubble->SetActive(count > 0 && _lockTip);
}

// The count source shows the building's own marker, so there is no bubble.
void FarmBuildingRedTip::InitFactoryUPLev(const RedTipBinding& binding) { Bind(binding, nullptr); }

void FarmBuildingRedTip::InitElvesMutualRedNode(const RedTipBinding& binding) {
  BuildF = Find("BuildF");
  BuildIdleF = Find("BuildF_idle");
  BuildG = Find("BuildG");
  Bind(binding, &FarmBuildingRedTip::ShowElvesHelp);
}

void FarmBuildingRedTip::ShowElvesHelp(const RedTipBinding& binding, int count) {
  Create(redMutualObj, RedUtil::SetRedNodeElvesMutual);
  redMutualObj->SetActive(count > 0);
  if (count > 0) redMutualObj->GetOrAdd<RedNode_ElvesMutual>()->SetData(binding.sid);
}

void FarmBuildingRedTip::SetBackGroundWidth(int count, float itemWidth) {
  constexpr float kMargin = 30;
  const Handle<Node> background = redTipNode ? redTipNode->Find("ImageBackGround") : nullptr;
  if (background) background->SetWidth(count * itemWidth + kMargin);
}

void FarmBuildingRedTip::InitWareHouse(const RedTipBinding& binding) {
  GetSpriteHeight();
  Bind(binding, &FarmBuildingRedTip::ShowWareHouse);
}

void FarmBuildingRedTip::ShowWareHouse(const RedTipBinding& binding, int count) {
  if (Create(redTipNode, RedUtil::SetRedWareHouse)) {
    SetOnClick(redTipNode->Find<Button>("bgImage"),
               {this, [building = binding.building] { TapWareHouse(building); }});
  }
  redTipNode->SetActive(count > MineRedManager::kLacking);
  redTipNode->Find("bgImage/warehouseIcon")->SetActive(count == MineRedManager::kLacking);
  redTipNode->Find("bgImage/arrowIcon")->SetActive(count == MineRedManager::kCovered);
}

}  // namespace thornvale
