/*
 * Fills and slides the column that lists the buffs of one building. onOpen stores the building's
 * sid, builds the rows and listens for card-slot changes, and a reply without an error builds the
 * rows again from that sid. The two buttons move the root between two stored positions, with
 * _isShow keeping a repeated tap from starting a second slide. onClose stops the slide and drops
 * the rows, and the next opening starts hidden.
 */
#include "buildings/buffs/views/farm_buff_describes_view.h"

#include "buildings/buffs/buff_util.h"
#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/card_slots/building_card_slot_data_module.h"
#include "core/constants/c_const_enums.h"
#include "engine/anim/tween.h"
#include "engine/widgets/scroll_view.h"
#include "net/net_response_package.h"
#include "protos/building.h"
#include "services/guide/guide_service.h"
#include "ui/ui_data_binder.h"
#include "ui/view_kit.h"
#include "util/ui_coordinates.h"

namespace thornvale {
namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr int kFirstRowBinder = -1;

}  // namespace

void FarmBuffDescribeItem::SetData(const std::string& iconImg, const std::string& describe,
                                   const std::string& valueDescribe) {
  LoadSprite(Find<Image>("buffIconImg"), iconImg);
  // A value of 5 becomes "+5%", which fills both the sentence and the label of its own.
  const std::string value = "+" + valueDescribe + "%";
  SetContent(Find<Text>("buffDescribe"), Game::Localize(describe, value));
  SetContent(Find<Text>("buffValueDescribe"), value);
  SetNullData(false);
}

void FarmBuffDescribeItem::SetNullData(bool isNull) {
  SelfSetActive(Find("lockParent"), isNull);
  for (const char* part : {"buffIconImg", "buffDescribe", "buffValueDescribe"})
    SelfSetActive(Find(part), !isNull);
}

void FarmBuffDescribesView::InitUI() {
  _itemsRoot = Find("Root");
  _itemsScroll = Find<ScrollView>("Items");
  _originPos = _itemsRoot->LocalPosition();
  // Both ends are measured here from the root's place at rest, so this must come before any slide
  // has moved it.
  _targetPos = _originPos + Vec3(MoveDistance, 0, 0);
  CalibrationScreen(_itemsRoot->Parent());
  CalibrationScreen(Find("LeftShowButton")->Parent());
}

void FarmBuffDescribesView::onOpen(const Payload& arg) {
  _buildingSid = arg.GetOr<std::string>();
  OnClick("LeftShowButton", {this, &FarmBuffDescribesView::OnShowItemsBtnClicked});
  OnClick("HideBtn", {this, &FarmBuffDescribesView::OnHideItemsBtnClicked});
  _isShow = false;
  // The last visit may have ended with the column out, so it is put back without a slide.
  _itemsRoot->SetLocalPosition(_originPos);
  SelfSetActive(Find("LeftShowButton"), true);
  SelfSetActive(Find("HideBtn"), false);
  CreateItems(_buildingSid);
  BindEvent(protos::TryInsertOrUpdateRoleToCardSlot_C::kId);
  BindEvent(protos::TryRmRoleFromCardSlot_C::kId);
  BindEvent(LocalMessageType::CloseBuffDescribeView);
  if (Game::UI()->IsOpened("BuildingCardSlotView") && HasCardSlots())
    Content()->SetLocalPosition(Vec3(0));
}

// Beside a building's card slots the rows start at the top.
bool FarmBuffDescribesView::HasCardSlots() const {
  const auto building = Injected<IBuildingDataModule>()->GetBuilding(_buildingSid);
  if (!building) return false;
  const Injected<IBuildingCardSlotDataModule> slots;
  // The farm has a container of its own, fetched without a sid; other buildings are looked up by
  // theirs.
  const auto container = building->cid == static_cast<int>(CConst::BuildingIds::Farm)
                             ? slots->GetFarmBuildingCardSlotContainer()
                             : slots->GetFactoryBuildingCardSlotContainer(_buildingSid);
  return container && !container->AllBuildingCardSlot().empty();
}

Handle<Node> FarmBuffDescribesView::Content() const { return _itemsScroll->content; }

bool FarmBuffDescribesView::CreateItems(const std::string& buildingSid) {
  ClearItem();
  // _items is emptied with the rows, because SetNullDatas counts it to see how many locked rows to
  // add.
  _items.clear();
  const auto lines = BuffUtil::GetBuffIconAndDescribeFromBuilding(buildingSid, false);
  const bool any = lines && !lines->empty();
  int binder = kFirstRowBinder;
  for (const auto& [icon, describe, value, kind] :
       lines.value_or(std::vector<BuffUtil::Describe>{})) {
    const auto row = AddItem<FarmBuffDescribeItem>(FarmBuffDescribeItemPath, Content());
    row->SetData(icon, describe, value);
    _items.push_back(row);
    // Bindings count down from -1, so three buffs are bound as -1, -2 and -3; locked rows get
    // none.
    UIDataBinder::DynamicBindProxy(binder--, gameobject, row->GetNode());
  }
  SetNullDatas();
  return any;
}

void FarmBuffDescribesView::SetNullDatas() {
  // One buff leaves three locked rows to add, and five leave none.
  while (_items.size() < kLeastRows) {
    const auto row = AddItem<FarmBuffDescribeItem>(FarmBuffDescribeItemPath, Content());
    row->SetNullData(true);
    _items.push_back(row);
  }
}

void FarmBuffDescribesView::Slide(Vec3 to) {
  _itemsRootMoveTween = TweenLocalMove(_itemsRoot, to, kSlideSeconds);
}

// The guide may wait for the column to be in.
void FarmBuffDescribesView::OnShowItemsBtnClicked() {
  if (_isShow) return;
  _isShow = true;
  Slide(_targetPos);
  // The callback is set after Slide, which creates the tween it hangs on.
  _itemsRootMoveTween->OnComplete({this, [] { Game::Guide()->Next(); }});
  SelfSetActive(Find("LeftShowButton"), false);
  SelfSetActive(Find("HideBtn"), true);
}

void FarmBuffDescribesView::OnHideItemsBtnClicked() {
  if (!_isShow) return;
  _isShow = false;
  Slide(_originPos);
  SelfSetActive(Find("LeftShowButton"), true);
  SelfSetActive(Find("HideBtn"), false);
}

void FarmBuffDescribesView::handleEvent(const EventObject& event) {
  if (event.Type() == LocalMessageType::CloseBuffDescribeView) return OnHideItemsBtnClicked();
  // The other two bound events carry a reply; one with an error leaves the rows as they were.
  const auto reply = event.m_eventData.GetOr<NetResponsePackage>();
  if (!reply.HasError()) CreateItems(_buildingSid);
}

void FarmBuffDescribesView::onClose() {
  BasePopup::onClose();
  _isShow = false;
  // The member is emptied before Kill, so nothing reached from there can find the old tween.
  if (const auto slide = std::exchange(_itemsRootMoveTween, nullptr)) slide->Kill();
  _items.clear();
  ClearItem();
  _buildingSid.clear();
}

}  // namespace thornvale
