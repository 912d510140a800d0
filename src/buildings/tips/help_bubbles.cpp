#include "buildings/tips/help_bubbles.h"

#include "activities/operating/operating_center_view_data.h"
#include "characters/elves_mutual.h"
#include "core/log.h"
#include "core/timer.h"
#include "engine/widgets/layout.h"
#include "player/item_data.h"
#include "player/item_data_module.h"
#include "protos/assets.h"
#include "protos/hero_records.h"
#include "tables/Character.h"
#include "tables/ElvesMutual.h"
#include "ui/common/asset_icons.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/view_kit.h"

namespace thornvale {

void RedNode_ElvesMutual::Find() {
  if (HintBtn) return;
  HintObj = baseObject::Find("HintObj");
  ContentObj = baseObject::Find("ContentObj");
  HintBtn = baseObject::Find<Button>("HintObj");
  ContentTxt = baseObject::Find<Text>("ContentTxt");
  TipBgRect = ContentObj;
  ImgRect = baseObject::Find("ImgRect");
}

void RedNode_ElvesMutual::SetData(const std::string& sid) {
  Find();
  SelfSetActive(HintObj, true);
  SelfSetActive(ContentObj, false);
  const auto& requests = Injected<IElvesMutualImp>()->BuildMutual;
  const auto found = requests.find(sid);
  if (found == requests.end()) return Log::Error("BuildMutual not contain key:{0}", sid);
  _sid = sid;
  if (const auto row = ElvesMutual_txt::Get(found->second))
    SetContent(ContentTxt, Game::Localize(row->txt));
  HintBtn->onClick.Clear();
  HintBtn->onClick.Add({this, &RedNode_ElvesMutual::OnHint});
}

void RedNode_ElvesMutual::OnHint() {
  SelfSetActive(HintObj, false);
  SelfSetActive(ContentObj, true);
  if (ImgRect) RebuildLayout(ImgRect);
  if (TipBgRect) RebuildLayout(TipBgRect);
  _contentPosition = ContentObj->Position();
  Timer::OpenOneTimerWithSecond(kCompleteSeconds, {this, &RedNode_ElvesMutual::Complete});
}

void RedNode_ElvesMutual::Complete() {
  const Vec2 from(_contentPosition.x, _contentPosition.y);
  Injected<IElvesMutualImp>()->ReqTryCompletedMutual(
      _sid, {kNoOwner, [from](const std::vector<Ref<protos::Assets>>& assets) {
               DropHelper::Drop(DropSetting(assets).From(from), {});
             }});
}

}  // namespace thornvale

namespace thornvale {

void Red_ElvesFeed::Init() {
  _icon = Find<Image>("FeedParent/taskParent/ItemIcon");
  _itemTxt = Find<Text>("FeedParent/taskParent/ItemText");
  _enoughIcon = Find("FeedParent/taskParent/enoughIcon");
  _tipBtn = Find<Button>("FeedParent/TipBgImage");
  FeedParent = Find("FeedParent");
  EmotionParent = Find("EmotionParent");
  Emotions = Find("EmotionParent/Emotions");
  SetOnClick(_tipBtn, {this, &Red_ElvesFeed::OnThisClick});
  SelfSetActive(FeedParent, false);
  SelfSetActive(EmotionParent, false);
  BindEvent(LocalMessageType::ITEM_CHANGED, {this, &Red_ElvesFeed::OnItemsChanged});
}

void Red_ElvesFeed::SetData(const Ref<protos::Elves>& elves) {
  if (!_tipBtn) Init();
  SelfSetActive(FeedParent, true);
  SelfSetActive(EmotionParent, false);
  _elves = elves;
  LoadSprite(_icon, elves->needItem);
  RefreshUI();
  Game::Event().Dispatch(LocalMessageType::ElvesOrderRefresh);
}

void Red_ElvesFeed::RefreshUI() {
  if (!_elves) return;
  ownnum = Game::DataItem()->getItemNumById(_elves->needItem);
  isEnough = ownnum >= _elves->needCount;
  SelfSetActive(_enoughIcon, isEnough);
  SetContent(_itemTxt,
             Format(isEnough ? "<color=#96ff00>{0}</color>/{1}" : "<color=#FF6B5C>{0}</color>/{1}",
                    ownnum, _elves->needCount));
}

void Red_ElvesFeed::OnItemsChanged(const EventObject& event) {
  if (!_elves || !event.m_eventData.Is<ItemCounts>()) return;
  if (event.Data<ItemCounts>().Find(_elves->needItem)) RefreshUI();
}

void Red_ElvesFeed::SetEmotionData(int emotion) {
  if (!_tipBtn) Init();
  SelfSetActive(FeedParent, false);
  SelfSetActive(EmotionParent, true);
  const char* shown = emotion == -1 ? "laugh" : emotion == -2 ? "cry" : "";
  if (!Emotions) return;
  for (const Handle<Node>& child : Emotions->Children()) SelfSetActive(child, child->name == shown);
}

bool Red_ElvesFeed::CheckEnable() const { return FeedParent && FeedParent->ActiveSelf(); }

// The bubble leads to the order it shows, the elf's own: the beach market's orders ask for other
// goods, so a ticked bubble opened an order that could not be sent.
void Red_ElvesFeed::OnThisClick() {
  Game::UI()->CloseView("WorkNodeView_ArrowGuide2");
  if (_elves)
    OpenView("ElvesFeedView", _elves->elvesSid);
  else
    OpenView("BeachMarketView");
}

void Red_ElvesFeed::OnDestroy() {
  SelfSetActive(FeedParent, false);
  SelfSetActive(EmotionParent, false);
  baseObject::OnDestroy();
}

}  // namespace thornvale

namespace thornvale {

void RedNode_ElvesBuilding::SetData(int characterid) {
  _characterid = characterid;
  for (const auto& row : Character_PropertyData::All()) {
    if (row->CardID != characterid) continue;
    LoadSprite(Find<Image>("iconImage"), row->Icon);
    return;
  }
}

void RedNode_ElvesBuilding::OnEnable() {
  baseObject::OnEnable();
  SetOnClick(Find<Button>("button"), {this, &RedNode_ElvesBuilding::OnClick});
}

void RedNode_ElvesBuilding::OnDisable() {
  if (const auto button = Find<Button>("button")) button->onClick.Clear();
  baseObject::OnDisable();
}

void RedNode_ElvesBuilding::OnClick() {
  OpenView("OperatingCenterView",
           OperatingCenterViewData{.itemtype = OperatingItemType::BlindBoxActivity_Hero});
  Game::Event().Dispatch(LocalMessageType::BuyElvesEvent);
}

}  // namespace thornvale
