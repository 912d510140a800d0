/*
 * Announces a wheel prize, a won building or a passed island in one popup. onOpen hides what an
 * earlier opening may have left, lets one of three Show methods fill the texts and return its
 * picture, and hands that picture to the shared reward reveal. An opening that arrives while the
 * view is up is kept in `_waiting`, and onClose brings it on after this one's callback and guide.
 */
#include "ui/common/rewards/get_custom_or_building_view.h"

#include "buildings/building_picture.h"
#include "engine/anim/skeleton.h"
#include "instances/table_extension.h"
#include "services/guide/guide_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Currency.h"
#include "tables/Instance.h"
#include "tables/Item.h"
#include "tables/LimitTimeActivity.h"
#include "ui/view_kit.h"
#include "util/ui_util.h"

namespace thornvale {
namespace {

constexpr char kOpeningSound[] = "1036";

}  // namespace

void GetCustomOrBuildingView::InitUI() {
  OnClick("Close", {this, [this] { CloseView(); }});
  OnClick("confirmBtn", {this, [this] { CloseView(); }});
}

void GetCustomOrBuildingView::onOpen(const Payload& arg) {
  // Without a payload the defaults apply: a building with the item id 0.
  viewdata =
      arg.HasValue() ? arg.Get<GetCustomOrBuildingViewData>() : GetCustomOrBuildingViewData{};
  PlayUISound(kOpeningSound);
  UIUtil::PlayParticleSystem(Find("MomentEffect"));
  // The view can be opened again with another kind, so each picture starts hidden and the chosen
  // Show method turns its own back on. The name is left to the reveal, which shows it along with
  // the icon.
  for (const char* name :
       {"duplicateIcon", "buildingIcon", "yellowBgParent", "pinkBgParent", "nameText"})
    SelfSetActive(Find(name), false);

  Handle<Node> picture;
  switch (viewdata.funtype) {
    case GetFunType::TurnTable:
      picture = ShowTurnTable();
      break;
    case GetFunType::GetBuilding:
      picture = ShowBuilding();
      break;
    case GetFunType::PassInstance:
      picture = ShowPassedInstance();
      break;
  }
  RewardAnimationData reveal{.tileSpine = Find<Skeleton>("tileSpine"),
                             .tileImage = Find("tileImage"),
                             .buttonobj = Find("confirmBtn")};
  // With no picture the list stays empty, and the reveal plays just the title and the button.
  if (picture)
    reveal.viewList.push_back({.effectobj = Find("ImgStart"),
                               .iconobj = picture,
                               .endShowObj = Find("nameText"),
                               .endShowObj2 = Find("descText")});
  UIUtil::PlayRewardAnimation(std::move(reveal));
}

Handle<Node> GetCustomOrBuildingView::ShowTurnTable() {
  SetTips(Find<Text>("title"), "TurnTable_You_Got");
  const Handle<Image> icon = Find<Image>("buildingIcon");
  // A buildingcid of 0 means the prize is a currency, and then instanceid holds the currency's id
  // and not an island's.
  if (viewdata.buildingcid == 0) {
    if (const Ref<Currency_currency> currency = Currency_currency::Get(viewdata.instanceid)) {
      SetTips(Find<Text>("nameText"), currency->DisplayName);
      SetTips(Find<Text>("descText"), currency->Description);
      LoadSprite(icon, currency->ImageUrl);
    }
  }
  SetActive(icon, true);
  // The image may be missing. An empty handle then tells onOpen to leave the cell out.
  return icon ? icon->GetNode() : Handle<Node>{};
}

Handle<Node> GetCustomOrBuildingView::ShowBuilding() {
  SetTips(Find<Text>("title"), "InstanceGetBuilding_Tile");
  if (const Ref<Item_items> item = Item_items::Get(viewdata.buildingcid)) {
    SetTips(Find<Text>("nameText"), item->name);
    SetTips(Find<Text>("descText"), item->describe);
  }
  const Handle<Node> icon = Find("buildingIcon");
  // The building is always pictured at level 1. It is loaded into the node itself, so this method
  // works with a Node where the other two use an Image.
  LoadBuildingInRectTran(icon, viewdata.buildingcid, 1);
  SelfSetActive(icon, true);
  return icon;
}

Handle<Node> GetCustomOrBuildingView::ShowPassedInstance() {
  SetTips(Find<Text>("title"), "PassInstance_Tile");
  SetTips(Find<Text>("descText"), "PassInstance_Desc");
  const Handle<Image> icon = Find<Image>("duplicateIcon");
  // Without a row the name and the picture are not set, but the icon is still switched on and
  // returned, so the reveal runs as usual.
  if (const Ref<Instance_Data> instance = Instance_Data::Get(viewdata.instanceid)) {
    SetTips(Find<Text>("nameText"), TableExtension::Title(*instance));
    LoadSprite(icon, instance->Icon);
  }
  SetActive(icon, true);
  return icon ? icon->GetNode() : Handle<Node>{};
}

void GetCustomOrBuildingView::onClose() {
  BasePopup::onClose();
  if (viewdata.closeCallback) viewdata.closeCallback();
  if (viewdata.funtype == GetFunType::PassInstance) StartClearanceGuide();
  // Comes last because the next opening refills `viewdata`, which the callback and the guide above
  // still read.
  _waiting.ShowNext(*this);
}

// The activity row is looked up by the same id as the island. A missing row or a guide id of 0
// starts nothing. onClose asks for this only after a passed island, since for a wheel prize the id
// may be a currency's.
void GetCustomOrBuildingView::StartClearanceGuide() const {
  const Ref<LimitTimeActivity_ActivityData> row =
      LimitTimeActivity_ActivityData::Get(viewdata.instanceid);
  if (row && row->CustomsClearanceGuide > 0) Game::Guide()->StartGuide(row->CustomsClearanceGuide);
}

}  // namespace thornvale
