/*
 * Puts tags over the business shops on the map and keeps one countdown going while a tag with a
 * pigType offer is up. A map from sid to tag data is the shared record: showing adds to it, hiding
 * removes from it, and the timer methods look through it to decide whether to run. So the map has
 * to be changed before CloseBiologyTimer is called. A tag's button opens the gift of its building,
 * and the tag shrinks as the camera's scale grows past 5.
 */
#include "buildings/tags/build_business_shop_tag.h"

#include "activities/shop_mall/shop_mall_data_module.h"
#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_event.h"
#include "buildings/building_manager.h"
#include "buildings/building_model.h"
#include "buildings/tags/tag_tools.h"
#include "config/common_cfg.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/timer.h"
#include "devtools/is_gm.h"
#include "services/entities/entity_service.h"
#include "services/entities/entity_util_keys.h"
#include "tables/ShopMall.h"
#include "ui/view_kit.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr char kCountDownKey[] = "BiologyCountDownTime";
constexpr char kTipButton[] = "TipRoot/TipParent/TipBtn";
constexpr float kFullSizeUpTo = 5;
constexpr float kShrinkPerSize = -0.5f / 17;

Ref<IBuildingDataModule> Buildings() { return GameApp::Resolve<IBuildingDataModule>(); }

bool IsShown(int serialId) {
  return serialId > 0 && Injected<IEntityService>()->GetEntity(serialId);
}

}  // namespace

BuildBusinessShopTagData::BuildBusinessShopTagData(Handle<Node> target, thornvale::ViewLayer layer,
                                                   std::string _sid,
                                                   Handle<thornvale::BuildingEvent> buildingEvent)
    : ViewBindEntityData(std::move(target), layer), _buildingevent(std::move(buildingEvent)) {
  // Without a building or its model, buildData stays null and the offer stays none, so the tag
  // takes no part in the countdown.
  if (_buildingevent && _buildingevent->GetModel()) buildData = _buildingevent->GetModel()->data;
  if (buildData) {
    if (const auto purchase = Buildings()->GetShopMallPurchase(buildData->cid)) {
      if (const auto offer = ShopMall_DuplicateActivity::Get(purchase->ID))
        biologyType = static_cast<BiologyType>(offer->BiologyType);
    }
  }
  sid = std::move(_sid);
}

Handle<BuildingEvent> BuildBusinessShopTagData::BuildingEvent() {
  // Searches again by sid when the held object is gone; the result may still be null.
  if (!_buildingevent) _buildingevent = BuildingManager::GetBuildingEventBySid(sid);
  return _buildingevent;
}

OrderedMap<std::string, Ref<BuildBusinessShopTagData>>& BuildBusinessShopTagLogic::alltagDic() {
  static constinit RunLocal<OrderedMap<std::string, Ref<BuildBusinessShopTagData>>> tags;
  return *tags;
}

int& BuildBusinessShopTagLogic::timerId() {
  static constinit RunLocal<int> timer;
  return *timer;
}

bool BuildBusinessShopTagLogic::AnyBiology() { return bool(GetBusinessShopTagData()); }

bool BuildBusinessShopTagLogic::ShowBuildBusinessShopTag(Ref<BuildBusinessShopTagData> data) {
  // Data whose tag is already up is left as it is; otherwise the new serial id is written back
  // into the data, where the hiding methods find it.
  if (IsShown(data->entitySerialId)) return true;
  data->entitySerialId =
      ShowEntity<BuildBusinessShopTagLogic>(EntityUtilKeys::KeyBuildingShopBusinessTag, data);
  alltagDic()[data->sid] = data;
  return true;
}

void BuildBusinessShopTagLogic::ShowAllBuildBusinessShopTag() {
  // Clearing first also ends the running countdown, since an empty map has no biology offer, so a
  // refresh starts it again from its full length.
  HidenAllBuildBusinessShopTag();
  for (const auto& [sid, record] : Buildings()->GetAllBusinessShopDatas()) {
    const auto building = BuildingManager::GetBuildingEventBySid(sid);
    if (!building) continue;
    ShowBuildBusinessShopTag(
        MakeRef<BuildBusinessShopTagData>(building->GetNode(), ViewLayer::Tags, sid, building));
  }
  if (AnyBiology()) {
    StartBiologyTimer();
  } else {
    CloseBiologyTimer();
  }
}

void BuildBusinessShopTagLogic::HidenAllBuildBusinessShopTag() {
  for (const auto& [sid, data] : alltagDic()) {
    // Hides by serial id rather than through HideBuildBusinessShopTag, which would erase from the
    // map this loop is walking.
    TagTools::HideIfShown(data->entitySerialId);
    data->entitySerialId = 0;
  }
  alltagDic().clear();
  CloseBiologyTimer();
}

void BuildBusinessShopTagLogic::HideBuildBusinessShopTag(int entitySerialId,
                                                         bool isrequestRemoveBuild) {
  const Handle<BuildBusinessShopTagLogic> tag =
      TagTools::Shown<BuildBusinessShopTagLogic>(entitySerialId);
  // An entity that is no longer there ends the call before the map or the building is touched.
  if (!Injected<IEntityService>()->GetEntity(entitySerialId)) return;
  if (tag && tag->businessShopTagData) {
    alltagDic().erase(tag->businessShopTagData->sid);
    // In developer mode the building stays in the building module.
    if (isrequestRemoveBuild && !IsGM::Get())
      Buildings()->RemoveBuilding(tag->businessShopTagData->BuildingEvent());
  }
  TagTools::HideIfShown(entitySerialId);
}

// The building leaves the map with its tag.
void BuildBusinessShopTagLogic::RemoveBuildBusiness(const std::string& sid) {
  const auto* entry = alltagDic().Find(sid);
  if (!entry) return;
  // The data and its serial id are taken out first, so nothing below depends on the map entry,
  // which the hide erases.
  const Ref<BuildBusinessShopTagData> data = *entry;
  const int serialId = data->entitySerialId;
  if (data->buildData && World::Current())
    World::Current()->OnRecoveryBuilding(Vec3i(data->buildData->x, data->buildData->y, 0), false);
  HideBuildBusinessShopTag(serialId, false);
  // Stops the timer if the tag just removed was the last one with a biology offer.
  CloseBiologyTimer();
}

Ref<BuildBusinessShopTagData> BuildBusinessShopTagLogic::GetBusinessShopTagData() {
  for (const auto& [sid, data] : alltagDic()) {
    if (data->biologyType == BiologyType::pigType) return data;
  }
  return nullptr;
}

// The countdown runs again each time it ends, for as long as a biology offer's tag shows.
void BuildBusinessShopTagLogic::StartBiologyTimer() {
  // One timer serves all the tags: a running id, or the lack of a biology tag, makes this call do
  // nothing.
  if (timerId() > 0 || !AnyBiology()) return;
  timerId() = Timer::OpenOneTimerWithSecond(
      static_cast<float>(CommonCfg::Instance().GetInt(kCountDownKey)), {kNoOwner, [] {
                                                                          // The id is cleared before the restart, as
                                                                          // StartBiologyTimer returns at once while it is
                                                                          // above 0.
                                                                          timerId() = 0;
                                                                          StartBiologyTimer();
                                                                        }});
  Game::Event().Dispatch(LocalMessageType::StartBiologyTimer);
}

void BuildBusinessShopTagLogic::CloseBiologyTimer() {
  if (AnyBiology()) return;
  Timer::CloseOneTimer(std::exchange(timerId(), 0));
  Game::Event().Dispatch(LocalMessageType::CloseBiologyTimer);
}

void BuildBusinessShopTagLogic::OnShow(const Ref<BuildBusinessShopTagData>& data) {
  ViewBindEntityLogic::OnShow(data);
  businessShopTagData = data;
  TipBtn = GetNode()->Find<Button>(kTipButton);
  if (TipBtn) {
    // If OnShow runs again on the same button, a handler left from before would open the gift a
    // second time per click.
    TipBtn->onClick.Clear();
    TipBtn->onClick.Add({this, &BuildBusinessShopTagLogic::tipBtnHandler});
  }
}

void BuildBusinessShopTagLogic::tipBtnHandler() {
  const auto building = businessShopTagData ? businessShopTagData->BuildingEvent() : nullptr;
  const auto model = building ? building->GetModel() : nullptr;
  if (!model || !model->data) return;
  GameApp::Resolve<IShopMallDataModule>()->OpenInstanceGiftByClick(model->data->cid, false);
}

void BuildBusinessShopTagLogic::SubscribeEvent(EventSystem& events) {
  ViewBindEntityLogic::SubscribeEvent(events);
  events.subscribeEvent(LocalMessageType::OnMainCameraScaleChanged, this);
}

void BuildBusinessShopTagLogic::UnSubscribeEvent(EventSystem& events) {
  ViewBindEntityLogic::UnSubscribeEvent(events);
}

void BuildBusinessShopTagLogic::handleEvent(const EventObject& event) {
  ViewBindEntityLogic::handleEvent(event);
  if (!event.Is(LocalMessageType::OnMainCameraScaleChanged) || !event.m_eventData.Is<float>())
    return;
  const float b = ScaleB(event.Data<float>());
  GetNode()->SetLocalScale({b, b, 1});
}

float BuildBusinessShopTagLogic::ScaleB(float A) {
  // The tag keeps its full size up to 5 and then loses 0.5 of its scale over 17 units: 13.5 gives
  // 1 - 8.5 * 0.5 / 17 = 0.75, and 22 gives 0.5.
  return A <= kFullSizeUpTo ? 1 : 1 + (A - kFullSizeUpTo) * kShrinkPerSize;
}

}  // namespace thornvale
