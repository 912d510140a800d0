/*
 * Builds and fills the popup that shows what a ruin's repair costs and gives. onOpen takes a
 * BuildingModel, finds its lock row, spawns a template and then fills the texts, cost rows and
 * rewards. Changes of items, currencies or the repair's record run the cost rows again, which
 * rebuilds `rows` and `ExpendItem` from the cost text. Each row's buttons keep a copy of that row,
 * so their handlers see the counts and price it was drawn with. The model, the lock row and the
 * template have to be in place before anything is filled in. OnClose offers gifts and asks for the
 * view to close, while onClose gives back the timer, the listeners and the template.
 */
#include "buildings/repair/views/repair_building_view.h"

#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_event.h"
#include "buildings/building_lock_cfg.h"
#include "buildings/building_manager.h"
#include "buildings/building_model.h"
#include "buildings/building_picture.h"
#include "buildings/building_utils.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "buildings/repair/repair_building_data_module.h"
#include "buildings/shop_mall_tabs.h"
#include "buildings/upgrade/views/popup_multiple.h"
#include "core/data_manager.h"
#include "core/timer.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/base/errors.h"
#include "engine/base/parse.h"
#include "engine/base/random.h"
#include "engine/scene/screen.h"
#include "engine/widgets/slider.h"
#include "hud/counters.h"
#include "hud/energy_bars.h"
#include "navigation/skip.h"
#include "net/net_manager.h"
#include "player/assets_extension.h"
#include "player/currency_data_module.h"
#include "player/currency_ex.h"
#include "player/expend_discount_data.h"
#include "player/item_data.h"
#include "player/item_data_module.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/building.h"
#include "services/guide/guide_service.h"
#include "services/localization/localization_service.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/BuildingLock.h"
#include "tables/Common.h"
#include "tables/Currency.h"
#include "tables/Ground.h"
#include "tables/Item.h"
#include "tables/ItemSkip.h"
#include "ui/common/asset_icons.h"
#include "ui/common/confirm/buy_common_mng.h"
#include "ui/common/currency_blank.h"
#include "ui/common/tip.h"
#include "ui/ui_pool.h"
#include "ui/view_kit.h"
#include "ui/view_tools.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kFourRows[] = "Prefab/UI/RepairBuildingView/RepairBuildingViewNew4";
constexpr char kThreeRows[] = "Prefab/UI/RepairBuildingView/RepairBuildingViewNew3";
// Exactly four costs take the larger template; any other number takes the one with three rows.
constexpr size_t kRowsOfTheLargerTemplate = 4;
constexpr int kRewardSlots = 5;
// A lacking material whose SkipFunc1 has this value or the next one shows the jump button instead
// of the buy button.
constexpr int kSkipPanel = 1;
constexpr int kSkipActivity = 4;
// The first place is the owned count, in colour, and the second the need, as in 4/10.
constexpr char kLacking[] = "<color=#ff6b5c>{0}</color>/{1}";
constexpr char kInstanceGiftView[] = "ActivityGiftDuplicateView";
constexpr int kRollRange = 100;
constexpr int kNewGiftChanceRow = 335;
constexpr int kSeenGiftChanceRow = 336;
constexpr float kMagnifierSpeed = 10;

int Diamonds() { return Game::DataCurrency()->GetCurrencyNum(CurrencyType::Di); }

void ShowPrice(const Handle<Text>& label, int price) {
  Game::Data().ExpendDiscount->currencyDiamondDiscount(label, price);
}

// A missing row counts as 0, which makes a gift's chance the smallest rather than failing.
int CommonInt(int row) {
  const auto item = Common_items::Get(row);
  return item ? ParseInt(item->value) : 0;
}

// The magnifier beside a material pulses while it lacks.
void PulseMagnifier(const Handle<Node>& row, bool lacks) {
  const auto magnifier = row->Find<Skeleton>("bg/Jump/Fangdajing");
  if (!magnifier) return;
  magnifier->speed = kMagnifierSpeed;
  if (lacks) {
    magnifier->SetAnimation(0, "animation", true);
  } else {
    // Empties the track, because the looping pulse of an earlier drawing would otherwise go on.
    magnifier->SetEmptyAnimation(0);
  }
}

}  // namespace

// A cost text on the model itself goes before the one in the table. The rows, the template choice
// and the payment all read it through here, so they agree on the costs.
std::string RepairBuildingView::CostText() const {
  return model->data->BuildingRepair.empty() ? cfgData->OnSceneBuildingRepairExpend
                                             : model->data->BuildingRepair;
}

// Parsed anew at each call. The order of the entries is the order of the rows.
std::vector<AssetsEntry> RepairBuildingView::Costs() const {
  return CovertToMultAssets(CostText());
}

// The order matters: the template is loaded before nodes are looked up, and initWithOpen collects
// the row nodes before InitExpendPanel fills them.
void RepairBuildingView::onOpen(const Payload& arg) {
  // A payload of another type leaves the model null, and LoadTemplate then turns the opening down.
  model = arg.Is<Ref<BuildingModel>>() ? arg.As<BuildingModel>() : nullptr;
  // Starts empty for this opening; FillRow adds what lacks and whetherOpenNewPresent reads it at
  // the end.
  _needPresent = {NewPresentType::Repaire, {}};
  cfgData = model ? BuildingLockCfg::Instance().GetById(model->cid) : nullptr;
  // Also the null check for the lines below, which use the model and the lock row freely.
  if (!LoadTemplate()) return CloseView(kKey);
  initWithOpen();
  UpdateCurrencyPanel();
  ShowHudWithEnergy(false);
  if (!BuildingLockCfg::Instance().CanUnlock(model->cid)) return CloseView(kKey);
  ShowTexts();
  InitExpendPanel();
  // Both buttons do the same; ShowRepairButton shows one of them at a time, depending on whether
  // the diamonds suffice.
  OnClick("repairBtn", {this, &RepairBuildingView::OnRepairBtnClick});
  OnClick("repairBtnBlue", {this, &RepairBuildingView::OnRepairBtnClick});
  Game::Event().Dispatch(LocalMessageType::CC_GUIDE_OPEN_BUILDING_REPARISR_VIEW);
  BindEvent(LocalMessageType::BuildRepairItemRefresh, {this, &RepairBuildingView::OnRefresh});
  // Purchases and rewards change what is owned, so the rows are drawn again and their buttons
  // bound to the new counts.
  BindEvent(LocalMessageType::ITEM_CHANGED, {this, &RepairBuildingView::InitExpendPanel});
  BindEvent(LocalMessageType::UpdateRefreshHudCurrencies,
            {this, &RepairBuildingView::InitExpendPanel});
  OnClick("BtnClose", {this, [this] {
                         // Comes before OnClose, as the gift is matched against the costs of the
                         // model still open here.
                         TryPopGoldPropsGift();
                         OnClose();
                       }});
  if (!GuideRuns()) OnClick("AllBg", {this, &RepairBuildingView::OnClose});
  GetBuildingGift();
  ShowPopupMultipleOnOpen(*this);
  ShowEnergyMultiple(Find("addVimultiple"), Find<Text>("addmultipleText"));
  SelfSetActive(Find("Shop"), !GuideRuns());
}

bool RepairBuildingView::LoadTemplate() {
  if (!model || !model->data || !cfgData) return false;
  // A template left from an earlier opening goes back to the pool first, so that two never lie on
  // top of each other.
  if (_root) UIPool::UnSpawn(std::exchange(_root, nullptr));
  // Two costs also take the three-row template; InitExpendPanel hides the row left over.
  const std::string path = Costs().size() == kRowsOfTheLargerTemplate ? kFourRows : kThreeRows;
  _root = UIPool::Spawn(path, path, transform);
  _root->SetActive(true);
  // Collected after the spawn, so that the new template's nodes are included.
  goDic = ViewTools::collectAllGameObjects(gameobject);
  return true;
}

void RepairBuildingView::initWithOpen() {
  listExpendGo.clear();
  for (const char* name : {"expend1", "expend2", "expend3", "expend4"}) {
    // A name the template lacks is skipped, so the list is as long as the template has rows.
    if (const auto row = Find(name)) listExpendGo.push_back(row);
  }
  SelfSetActive(Find("AllBg"), false);
  OnClick("Diamond", {this, [this] { OnClickShop(ShopMallTab::Diamonds); }});
  OnClick("Shop", {this, [this] { OnClickShop(ShopMallTab::Coins); }});
  OnClick("ViBackground", {this, [this] { OnClickShop(ShopMallTab::Energy); }});
  OnClick("ViBackground/Plus", {this, [this] { OnClickShop(ShopMallTab::Energy); }});
  OnClick("ViBackground/addVimultiple", {this, &RepairBuildingView::AddVimultipleOnClick});
  _enCtl = Find<CurrencyBlank>("En");
  _enSlider = Find<Slider>("EnSlider");
  _virtualEnSlider = Find<Slider>("VirtualEnSlider");
  // Reward slots start hidden; GetBuildingGift turns on the ones it can fill.
  for (int i = 1; i <= kRewardSlots; ++i)
    SelfSetActive(Find("AwardItem" + std::to_string(i)), false);
}

void RepairBuildingView::ShowTexts() {
  SetTips(Find<Text>("TileText"), "UI_txt_shengcaicailiao");
  const RepairChain chain = BuildingDataModule()->IsLinkBuilding(model->cid);
  SelfSetActive(Find("ProgressText"), chain.linked);
  if (chain.linked) {
    // Both numbers count from 0 and are shown from 1: position 1 with last index 3 reads as step 2
    // of 4.
    SetTips(Find<Text>("ProgressText"), "repairBuild_step", chain.position + 1,
            chain.lastIndex + 1);
  }
  // A ruin without a hint of its own falls back to the general build text.
  const std::string hint = cfgData->RepairHintTxt.empty() ? "btn_build" : cfgData->RepairHintTxt;
  for (const char* label :
       {"currencyHintTxt", "repairtxt", "currencyHintTxtblue", "repairtxtblue"}) {
    SetTips(Find<Text>(label), hint);
  }
  if (const auto tile = Ground_tile::Get(model->cid)) SetTips(Find<Text>("titleText"), tile->Name);
  SelfSetActive(Find("bottomImage"), false);
  // A value below 1 means that no repaired building is named, and the population line is then left
  // alone.
  const auto repaired =
      cfgData->repairBuild >= 1 ? Ground_tile::Get(cfgData->repairBuild) : nullptr;
  if (repaired && repaired->Satisfaction > 0) {
    SetContent(Find<Text>("Population"), "+ " + std::to_string(repaired->Satisfaction));
  }
  // A picture with a bad offset costs only the picture.
  if (const auto icon = Find("buildingNextIcon")) {
    try {
      LoadBuildingInRectTran(icon, cfgData->ID, 1, -1, false, SkinUseType::Building,
                             Find("modelContainer"));
    } catch (const engine::FormatError& error) {
      Log::FirebaseException(error);
    }
  }
}

// Redraws all cost rows and the repair button from scratch. It runs on opening and again from
// events, so nothing may be carried over from the last pass.
void RepairBuildingView::InitExpendPanel() {
  if (!model || !model->data || !cfgData) return;
  ExpendItem.clear();
  // Rows beyond the number of costs stay hidden, since FillRow turns on just the ones it fills.
  for (const auto& row : listExpendGo) row->SetActive(false);
  rows.clear();
  int lacking = 0;
  int total = 0;
  bool arrowShown = false;
  try {
    const auto costs = Costs();
    for (size_t i = 0; i < costs.size(); ++i) {
      // The reference holds until the next emplace_back, so the row has to be finished within this
      // round.
      Row& row = rows.emplace_back();
      row.type = costs[i].type;
      row.id = costs[i].id;
      // The need is scaled by the building's level; the count in the cost text is just the base.
      row.need = Game::DataItem()->CaculateNeedNumByUnlockParams(costs[i].count, cfgData,
                                                                 model->data->level);
      // If an id occurs twice in the costs, the first need is kept.
      if (!ExpendItem.contains(row.id)) ExpendItem[row.id] = row.need;
      // More costs than row nodes makes `at` throw. The catch below logs it and leaves the repair
      // button as it was.
      row.tf = listExpendGo.at(i);
      FillRow(row, lacking, total, arrowShown);
    }
  } catch (const std::exception& error) {
    return Log::FirebaseException(error);
  }
  ShowRepairButton(lacking, total);
}

// Fills one row and adds to the pass's running values: `lacking` and `total` feed the repair
// button, and `arrowShown` keeps the hint to a single row.
void RepairBuildingView::FillRow(Row& row, int& lacking, int& total, bool& arrowShown) {
  const Handle<Node> tf = row.tf;
  tf->SetActive(true);
  SelfSetActive(tf->Find("ArrowParent"), false);
  LoadSprite(tf->Find<Image>("bg/itemIcon"), row.type, row.id);
  row.owned = Game::DataItem()->getItemNumById(row.id);
  if (row.type == AssetsType::Currency) {
    // Currencies have their own store, so the item count read above is replaced.
    row.owned = Game::DataCurrency()->GetCurrencyNum(row.id);
    SetContent(tf->Find<Text>("bg/itemName"), CurrencyEx::GetName(row.id));
  } else if (row.type == AssetsType::Item) {
    if (const auto item = Item_items::Get(row.id))
      SetTips(tf->Find<Text>("bg/itemName"), item->name);
  }
  const bool lacks = row.owned < row.need;
  const auto count = tf->Find<Text>("bg/num");
  SelfSetActive(count->GetNode(), true);
  SetContent(count, lacks ? Format(kLacking, row.owned, row.need)
                          : std::to_string(row.owned) + "/" + std::to_string(row.need));
  if (lacks) {
    ++lacking;
    // Kept from the first drawing that found it lacking; later redraws do not overwrite the need.
    if (!_needPresent.items.contains(row.id)) _needPresent.items[row.id] = row.need;
  }
  PulseMagnifier(tf, lacks);
  SelfSetActive(tf->Find("bg/BtnUp"), !lacks);
  SelfSetActive(tf->Find("bg/enoughIcon"), false);
  const auto skip = ItemSkip_Data::Get(row.id);
  const bool skips = skip && (skip->SkipFunc1 == kSkipPanel || skip->SkipFunc1 == kSkipActivity);
  SelfSetActive(tf->Find("bg/BtnSkip"), skips && lacks);
  // A first choice between jumping and buying; ShowRowPrice below may still change the buy button
  // once the price is known.
  SelfSetActive(tf->Find("bg/BtnBuyNow"), !skips && lacks);
  if (lacks && row.type == AssetsType::Currency) {
    row.price = Game::DataCurrency()->GetSourceDiWithOtherCurrency(
        static_cast<CurrencyType>(row.id), row.need - row.owned);
  } else if (lacks && row.type == AssetsType::Item) {
    const auto item = Item_items::Get(row.id);
    // Prices the missing part: need 10, owned 4 and 5 diamonds each give 30. An item without a
    // table row has price 0, which ShowRowPrice treats as not for sale.
    row.price = (item ? item->diamond : 0) * (row.need - row.owned);
  }
  if (model->data->HasSubmit(row.id)) {
    // A material handed in shows just its mark, and its price stays out of the total.
    for (const char* hidden : {"bg/BtnUp", "bg/BtnBuyNow", "bg/BtnSkip", "bg/num"}) {
      SelfSetActive(tf->Find(hidden), false);
    }
    SelfSetActive(tf->Find("bg/enoughIcon"), true);
    lacking = 0;
  } else {
    total += row.price;
  }
  row.diamonds = Diamonds();
  // Has to come after the price and the diamonds are set, because the actions copy the row as it
  // stands here.
  BindRowActions(row);
  ShowRowPrice(row);
  // The count stays at 1 while later rows have enough, so `arrowShown` is what keeps them from
  // getting an arrow too.
  if (lacking == 1 && !arrowShown && !GuideRuns()) {
    SelfSetActive(tf->Find("ArrowParent"), true);
    if (const auto arrow = tf->Find<Animator>("ArrowParent")) arrow->SetTrigger("ArrowMove");
    arrowShown = true;
  }
  if (tf->Find("bg/enoughIcon")->ActiveSelf()) {
    SelfSetActive(tf->Find("bg/BtnUp"), false);
    SelfSetActive(tf->Find("bg/BtnBuyNow"), false);
  }
}

// The actions keep the row as it is now, its price and the player's diamonds included.
void RepairBuildingView::BindRowActions(const Row& row) {
  const Handle<Node> tf = row.tf;
  // The copy is needed: `rows` is cleared at the next redraw, and a reference into it would dangle
  // in the click handlers.
  const Row bound = row;
  SetOnClick(tf->Find<Button>("bg"), {this, [this, bound] { jumpHandle(bound); }});
  SetOnClick(tf->Find<Button>("bg/Jump"), {this, [this, bound] { jumpHandle(bound); }});
  SetOnClick(tf->Find<Button>("bg/BtnSkip"), {this, [this, bound] { jumpHandle(bound); }});
  SetOnClick(tf->Find<Button>("bg/BtnBuyNow"), {this, [this, bound] {
                                                  // A guide leaves the buy button without effect,
                                                  // while the hand-in button keeps working.
                                                  if (!GuideRuns()) OnBuyItemNow(bound);
                                                }});
  SetOnClick(tf->Find<Button>("bg/BtnUp"), {this, [this, bound] { OnHandIn(bound); }});
  if (!GuideRuns()) MakeTappable(tf);
}

// A guide may have left a row's taps off; outside one they are on again.
void RepairBuildingView::MakeTappable(const Handle<Node>& rowNode) {
  // The image has to catch the touch as well; an interactable button alone would not receive it.
  InitialClick(rowNode->Find("bg"));
  for (const char* path : {"bg", "bg/BtnUp"}) {
    if (const auto button = rowNode->Find<Button>(path)) button->interactable = true;
  }
}

// Picks the button for a row that is not handed in yet. Price 30 with 50 diamonds puts the price
// on the hand-in button; with 20 diamonds it goes on the buy button.
void RepairBuildingView::ShowRowPrice(const Row& row) {
  const Handle<Node> tf = row.tf;
  if (tf->Find("bg/enoughIcon")->ActiveSelf()) return;
  // The same test as the buying branch of OnHandIn. The two have to stay alike, or the button
  // would show one thing and do another.
  const bool buysWithHandIn = row.price >= 1 && row.diamonds >= row.price;
  // Price 0 means either enough material or nothing to buy it with. The plain hand-in button
  // serves both, as OnHandIn sends a lacking row on to the jump.
  if (row.price == 0) {
    SelfSetActive(tf->Find("bg/BtnBuyNow"), false);
    SelfSetActive(tf->Find("bg/BtnUp"), true);
    SelfSetActive(tf->Find("bg/BtnUp/Text"), true);
    SelfSetActive(tf->Find("bg/BtnUp/content"), false);
    return;
  }
  SelfSetActive(tf->Find("bg/BtnUp"), buysWithHandIn);
  SelfSetActive(tf->Find("bg/BtnBuyNow"), !buysWithHandIn);
  SelfSetActive(tf->Find("bg/BtnUp/Text"), !buysWithHandIn);
  SelfSetActive(tf->Find("bg/BtnUp/content"), buysWithHandIn);
  SelfSetActive(tf->Find("bg/BtnBuyNow/content"), !buysWithHandIn);
  ShowPrice(tf->Find<Text>(buysWithHandIn ? "bg/BtnUp/content/Text" : "bg/BtnBuyNow/content/Text"),
            row.price);
}

// Decides between the two repair buttons and between text and price. With a total of 80 and 50
// diamonds the first button shows the price; with 100 diamonds the blue one does.
void RepairBuildingView::ShowRepairButton(int lacking, int total) {
  SelfSetActive(Find("currencyparent"), false);
  SelfSetActive(Find("currencyparentblue"), false);
  SelfSetActive(Find("repairtxt"), true);
  SelfSetActive(Find("repairtxtblue"), true);
  const bool arrow = lacking == 0 && !GuideRuns();
  SelfSetActive(Find("repairArrow"), arrow);
  if (arrow) {
    if (const auto animator = Find<Animator>("repairArrow")) animator->SetTrigger("ArrowMove");
    SetContent(Find<Text>("repairtxt"),
               Game::LocalizationService()->GetRawString("Exl_button_unlock"));
  }
  const std::string hint = cfgData->RepairHintTxt.empty() ? "btn_build" : cfgData->RepairHintTxt;
  const bool short_ = total >= 1 && Diamonds() < total;
  SelfSetActive(Find("repairBtn"), short_);
  SelfSetActive(Find("repairBtnBlue"), !short_);
  // Nothing left to buy: the blue button shows the plain hint instead of a price.
  if (total < 1) {
    SetTips(Find<Text>("repairtxtblue"), hint);
  } else {
    // Turns off the arrow that may have been set above; a price on the button and the arrow do not
    // appear together.
    SelfSetActive(Find("repairArrow"), false);
    const char* group = short_ ? "currencyparent" : "currencyparentblue";
    // The label is emptied because the price group takes its place.
    SetContent(Find<Text>(short_ ? "repairtxt" : "repairtxtblue"), "");
    SelfSetActive(Find(group), true);
    ShowPrice(Find<Text>(short_ ? "currencytxt" : "currencytxtblue"), total);
  }
  RedManager::Instance().Refresh(RedConst::farm_baseBuilding, "");
}

// Shows the rewards scaled by level. When the lock row has no reward text, its blind box is shown
// in the first slot, if it names one that the item table knows.
void RepairBuildingView::GetBuildingGift() {
  const auto target = BuildingLockCfg::Instance().GetById(cfgData->repairBuild);
  SelfSetActive(Find("JiangliText"), true);
  int level = model->data->level;
  // When the repair yields a building with a lock row of its own, counts are scaled one level
  // lower: level 3 is reckoned as 2. Without such a row, or when it is the same one, the level
  // stays.
  if (target && target->ID != cfgData->ID) --level;
  const auto scaled = [&](int count) {
    return Game::DataItem()->CaculateNeedNumByUnlockParams(count, target, level);
  };
  if (cfgData->reward.empty()) {
    const auto box =
        cfgData->BlindBoxID.empty() ? nullptr : Item_items::Get(ParseInt(cfgData->BlindBoxID));
    if (!box) return;
    LoadSprite(Find<Image>("JiangliIcon1"), box->icon);
    SelfSetActive(Find("AwardItem1"), true);
    SetContent(Find<Text>("JiangliRewardText1"), scaled(1));
    return;
  }
  const auto rewards = CovertToMultAssets(cfgData->reward);
  // Rewards past the fifth are not shown, as there is no slot for them.
  for (int i = 0; i < std::min<int>(std::ssize(rewards), kRewardSlots); ++i) {
    const std::string n = std::to_string(i + 1);
    const AssetsEntry& reward = rewards[i];
    const auto icon = Find<Image>("JiangliIcon" + n);
    if (reward.type == AssetsType::Item) {
      if (const auto item = Item_items::Get(reward.id)) {
        LoadSprite(icon, item->icon);
        // Turned on once the table row is found, so an unknown id leaves its slot hidden.
        SelfSetActive(Find("AwardItem" + n), true);
      }
    } else if (reward.type == AssetsType::Currency) {
      if (const auto currency = Currency_currency::Get(reward.id)) {
        LoadSprite(icon, currency->ImageUrl);
        SelfSetActive(Find("AwardItem" + n), true);
      }
    }
    SetContent(Find<Text>("JiangliRewardText" + n), scaled(reward.count));
  }
}

// Closes the popup when the record is gone or the repair has begun, since there is nothing left to
// hand in; otherwise the rows are drawn again.
void RepairBuildingView::OnRefresh() {
  const auto record = Injected<IRepairBuildingDataModule>()->Get(model->data->sid);
  if (!record || record->buildingState == IRepairBuildingDataModule::kRepairing) return OnClose();
  InitExpendPanel();
}

void RepairBuildingView::UpdateCurrencyPanel() {
  SetContent(Find<Text>("DiamondText"), Diamonds());
  SetContent(Find<Text>("CoinText"), Game::DataCurrency()->GetCurrencyNum(CurrencyType::Co));
  const int energy = Game::DataCurrency()->GetCurrencyNum(CurrencyType::Vi);
  // Sets the counter up with its maximum before SetEn gives it a value.
  if (_enCtl) _enCtl->Init(energy, BuildingDataModule()->GetMaxVigor(), false);
  SetEn(energy);
}

void RepairBuildingView::SetEn(int value) {
  // The last value is where the bar starts from. Going from 20 to 35 it runs up from 20; going
  // from 50 to 35 the start is cut to 35, so it does not run backwards.
  const int previous = _enValue;
  _enValue = value;
  // The raw value is kept for the next move, but a negative one is shown as 0.
  const int shown = std::max(value, 0);
  if (_enCtl) _enCtl->SetCount(shown, true, false);
  // Only ever rising: the trailing bar follows when the bar has arrived.
  MoveEnergyBars(_enSlider, _virtualEnSlider, shown, std::min(previous, shown),
                 BuildingDataModule()->GetMaxVigor(), {});
}

void RepairBuildingView::OnClickShop(int idx) {
  PlayNormalUIBtnSound();
  if (GuideRuns()) return;
  // Runs the gift offers as well, as closing by hand does, before the shop opens.
  OnClose();
  OpenView("ShopMallView", idx);
}

void RepairBuildingView::AddVimultipleOnClick() {
  // The step returns the timer to keep, and onClose stops whatever handle is stored here.
  s_cacheTimer2 =
      StepPopupMultiple(Find("addVimultiple"), Find<Text>("addmultipleText"), s_cacheTimer2);
}

// Returns false in both cases, because the closing is done here through OnClose, gift offers
// included, and not left to the caller.
bool RepairBuildingView::OnBgClick() {
  if (!GuideRuns()) OnClose();
  return false;
}

// The way out with gift offers. The repair paths call CloseView directly and so skip them.
void RepairBuildingView::OnClose() {
  whetherOpenNewPresent();
  CloseView(kKey);
}

void RepairBuildingView::whetherOpenNewPresent() {
  const auto shop = Injected<IShopMallDataModule>();
  if (model && shop->HasInstanceGiftByRepairBuilding(model->cid)) {
    try {
      const auto saved = shop->GetInstanceGiftParamsByBuildCid(model->cid);
      // A gift that was bought is offered no more, nor is anything else.
      if (saved && saved->HasBuy) return;
      OfferInstanceGift();
    } catch (const std::exception&) {
      // A failure here costs just this gift: its view is closed and the general offer below still
      // follows.
      CloseView(kInstanceGiftView);
    }
  }
  // Passes on the lacking materials that FillRow gathered during this opening.
  Injected<IShopMallDataModule>()->OpenNewPresentGift(_needPresent);
}

// Offered by chance, at one rate the first time and at another once it was seen; each offer
// counts up in the saved state.
void RepairBuildingView::OfferInstanceGift() {
  const auto shop = Injected<IShopMallDataModule>();
  const int roll = Random::Range(0, kRollRange);
  if (auto saved = shop->GetInstanceGiftParamsByBuildCid(model->cid)) {
    // Declines when the roll is above the chance: with a chance of 30, a roll of 30 still offers
    // and 31 does not.
    if (roll > CommonInt(kSeenGiftChanceRow)) return;
    OpenView(kInstanceGiftView, *saved);
    saved->Num *= 2;
    return shop->SaveInstanceGiftParam(*saved);
  }
  // Errors on the first offer are logged and end here, so the caller's catch does not close the
  // gift view for them.
  try {
    InstanceGiftParams fresh{.InstanceID = Injected<IUserDataModule>()->GetSelfUser()->InstanceId,
                             .BuildCid = model->cid};
    if (roll > CommonInt(kNewGiftChanceRow)) return;
    OpenView(kInstanceGiftView, fresh);
    ++fresh.Num;
    shop->SaveInstanceGiftParam(fresh);
  } catch (const std::exception& error) {
    Log::FirebaseException(error);
  }
}

// Places the frame at half the building's height, capped so that the frame still fits in the upper
// half. On a screen 1920 high with a frame of 700 the cap is 260, so a building of 600 gives 260
// instead of 300.
void RepairBuildingView::SetViewPos() {
  const auto building = model ? BuildingManager::GetBuildingEventBySid(model->sid) : nullptr;
  const auto frame = Find("frame");
  if (!building || !frame) return;
  const float height = std::min(BuildingUtils::GetBuildingHeight(building->GetNode()) / 2,
                                static_cast<float>(Screen::Height() / 2) - frame->Size().y);
  // Just the height changes; the horizontal position is kept.
  frame->SetAnchoredPosition({frame->AnchoredPosition().x, height});
}

void RepairBuildingView::InitialClick(const Handle<Node>& object) {
  if (const auto image = object ? object->Get<Image>() : nullptr) image->raycastTarget = true;
}

void RepairBuildingView::onClose() {
  // The exchange zeroes the stored handle, so a later opening does not close or continue a timer
  // that has ended.
  Timer::CloseOneTimerImmediately(std::exchange(s_cacheTimer2, 0));
  for (const char* button : {"BtnClose", "AllBg"}) {
    // Done while the template is still spawned; after it goes back to the pool its buttons can no
    // longer be relied on.
    if (const auto close = Find<Button>(button)) close->onClick.Clear();
  }
  // Undoes the hiding in onOpen; without it the HUD would stay away after the popup.
  ShowHudWithEnergy(true);
  if (_root) UIPool::UnSpawn(std::exchange(_root, nullptr));
  BasePopup::onClose();
}

}  // namespace thornvale
