/*
 * Draws a scraps battle pass as a track of reward places ending in a blind box, and sells the
 * pass's paid row in a second popup. Opening resolves the argument to one ScrapsBattlePassData,
 * loads that pass's templates and hands the same Ref to the start panel, the places and the end
 * box. A tap on a reward claims it, offers the purchase or leads to where points are earned,
 * depending on payment and score. Claims go out through the data object, and the bound reply,
 * payment and item events lead back to RefreshData, which redraws the places it already has.
 */
#include "activities/scraps/views/scraps_battle_pass_view.h"

#include <optional>

#include "activities/activity_info.h"
#include "activities/battle_pass/views/pass_track.h"
#include "activities/enter_game/enter_game_popup.h"
#include "activities/limit_time_activity.h"
#include "activities/scraps/scraps_data.h"
#include "activities/scura/time_limit_activity_module.h"
#include "core/game.h"
#include "core/storage_service.h"
#include "core/time_util.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/base/parse.h"
#include "engine/widgets/scroll_view.h"
#include "launch/tip_in_package.h"
#include "navigation/skip.h"
#include "protos/activity_records.h"
#include "protos/battle_pass.h"
#include "services/platform/sdk_service.h"
#include "tables/ActivityBlindbox.h"
#include "tables/Instance.h"
#include "tables/ScrapsPaper.h"
#include "tables/ShopMall.h"
#include "ui/common/asset_icons.h"
#include "ui/common/rewards/fly_reward_view.h"
#include "ui/common/tip.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"
#include "util/timer_component.h"
#include "util/ui_coordinates.h"
#include "util/widget_extensions.h"

namespace thornvale {
namespace {

constexpr char kView[] = "ScrapsBattlePassView";
constexpr char languagekey_pay_isget[] = "BattlePassView_PayItem_isGet";
constexpr char languagekey_free_isget[] = "BattlePassView_FreeItem_isGet";
constexpr char languageKey_levelNot[] = "BattlePassView_EndItem_levelNot";
constexpr char languageKey_isGet[] = "BattlePassView_EndItem_isGet";
constexpr char kPayView[] = "ScrapsBattlePassPayRewardView";
// Compared as a string, so an integer 1 is not taken for the login's popups and goes through the
// id lookup in PassOf instead.
constexpr char kFromLoginPopups[] = "1";
constexpr char NewPresentItemPath[] = "Prefab/UI/NewPresentView/";
constexpr char kDefaultBackground[] = "NewPresent032";
// How long the day's first showing of the tips stays up before the delayed call in ShowDailyTips
// hides it.
constexpr float kTipsSeconds = 5;
constexpr float kAnimatorSeconds = 1.1f;
constexpr int kCopyBp = static_cast<int>(ActivityType::CopyBp);
// A pass with this tag takes its final box from FinallyBlindBoxID_2; other tags take
// FinallyBlindBoxID_1.
constexpr int kSecondVariant = 2;

void Show(const Handle<Node>& node, bool shown) { SelfSetActive(node, shown); }

bool IsFromLoginPopups(const Payload& arg) {
  // The payload may also hold an id or a pass, so its type is tested before it is read as a
  // string.
  return arg.Is<std::string>() && arg.Get<std::string>() == kFromLoginPopups;
}

// The pay popup's onOpen takes the Ref back with As, so the purchase starts from the pass that was
// on the track.
void OpenPay(const Ref<ScrapsBattlePassData>& data) { OpenView(kPayView, data); }

// Points are earned where the navigator leads; the pass closes on the way.
void EarnPointsOf(const ScrapsBattlePassData& data) {
  BaseUIView::CloseView(kView);
  Skip::Helper()->SkipBPWithItemId(data.configData_PointID());
}

// Gives null when the table has no row for the purchase id; callers test for that before they read
// the discount or reward.
Ref<ShopMall_Purchase> UnlockRow(const ScrapsBattlePassData& data) {
  return ShopMall_Purchase::Get(data.GetPurchaseId());
}

// Keeps the order of the rows. AllExperience is the same threshold that Reached compares with the
// score, so the progress bar and the places work from the same figures.
std::vector<PassTrack::Level> TrackLevels(const std::vector<Ref<ScrapsPaper_BpData>>& rows) {
  std::vector<PassTrack::Level> levels;
  for (const auto& row : rows) levels.push_back({row->Level, row->Experience, row->AllExperience});
  return levels;
}

Ref<ActivityInfo> CurrentPassActivity() {
  return Injected<ILimitTimeActivityImp>()->GetActivityInfo(ActivityType::CopyBp, 0);
}

// A duplicate island whose main instance runs a scraps pass, itself or one of its children.
bool IslandOfAPass(int instanceId) {
  // The pass is looked up on the main instance, so a child counts too: for island 12 with
  // MainInstance 10, the config of 10 decides. A BpGroupId of 0 means that no pass runs there.
  const Ref<Instance_Data> island = Instance_Data::Get(instanceId);
  if (!island || island->InstanceType != static_cast<int>(CConst::InstanceType::DuplicateInstance))
    return false;
  const Ref<ScrapsPaper_Config> main = ScrapsPaper_Config::Get(island->MainInstance);
  return main && main->BpGroupId != 0;
}

// Null while no pass activity is found or its activityDataInfo is absent; callers have to handle
// that.
Ref<ScrapsBattlePassData> CurrentPass(const ScrapsBattlePassDataModule& passes) {
  const auto activity = CurrentPassActivity();
  return activity && activity->activityDataInfo
             ? passes.GetData(activity->activityDataInfo->giftGroupId)
             : nullptr;
}

}  // namespace

// Payment state is applied before the shop row is looked up, so a missing row costs only the
// discount text and the tap animations, not the unlock button.
void ScrapsBattlePassView_PassPortStartItem::SetData(const Ref<ScrapsBattlePassData>& data, int) {
  Show(Find("tips"), !data->isPay);
  Show(Find("unlockButton"), !data->isPay);
  Show(Find("bought"), data->isPay);
  // The handler keeps its own Ref and checks isPay again at the tap, because the payment may have
  // arrived after this was drawn.
  SetOnClick(Find<Button>("unlockButton"), {this, [data] {
                                              if (!data->isPay) OpenPay(data);
                                            }});
  const auto row = UnlockRow(*data);
  if (!row) {
    Log::Error("{0} purchaseId = {1} is null", "ScrapsBattlePassView_PassPortStartItem",
               data->GetPurchaseId());
    return;
  }
  // Discount is printed as it stands in the table: 80 becomes "80%".
  SetContent(Find<Text>("priceText"), fmt::format("{0}%", row->Discount));
  for (const char* animated : {"mAnimatorGo", "mGoldToken"}) {
    const Handle<Node> node = Find(animated);
    // A template may lack either node; the missing one is passed over.
    if (!node) continue;
    SetOnClick(node->Get<Button>(), {this, [this, node] { StartScale(node); }});
  }
}

// The handle is taken by value because the coroutine outlives the call: a reference could dangle
// after the wait.
Task<> ScrapsBattlePassView_PassPortStartItem::StartScale(Handle<Node> go) {
  const auto animator = go->Get<Animator>();
  if (!animator) co_return;
  animator->SetEnabled(true);
  co_await DelayReal(kAnimatorSeconds);
  // The node can be gone after the wait, for instance when the view was closed, so the handle is
  // tested again.
  if (animator) animator->SetEnabled(false);
}

// Index 0 is the start and may come without a row. A higher index needs one, since ShowPayItem,
// ShowFreeItem and ShowLine read localData unchecked. Both out parameters are written on each
// call: canGet tells that a reward here can be claimed, isDiamond that ShowLine offered the way to
// earn points.
void ScrapsBattlePassView_PassPortItem::SetData(const Ref<ScrapsBattlePassData>& data,
                                                int itemIndex, int level,
                                                const Ref<ScrapsPaper_BpData>& row,
                                                const Ref<ScrapsPaper_BpData>& next, bool& canGet,
                                                bool& isDiamond) {
  battlePassData = data;
  index = itemIndex;
  curLevel = level;
  localData = row;
  nextData = next;
  // A place is filled again on later redraws, so its optional parts are hidden first and the steps
  // below turn on those that apply now. Without this, parts from the earlier state would stay
  // visible.
  for (const char* hidden : {"endImg", "levelReach", "ScrapsBattlePassView_PassPortItemObj",
                             "ScrapsBattlePassView_PayItem", "ScrapsBattlePassView_LineItem"}) {
    Show(Find(hidden), false);
  }
  canGet = false;
  isDiamond = false;
  if (index == 0) {
    ShowStart();
  } else {
    canGet = ShowPayItem();
    isDiamond = ShowLine();
  }
  // ShowFreeItem stands on the left of the "or" on purpose: with canGet first, a claimable paid
  // reward would short-circuit the call and leave the free reward undrawn.
  canGet = ShowFreeItem(index == 0) || canGet;
  ShowProcess(index == 0);
}

// Meant for the last place, which has no next level to lead to. SetData hides endImg, so this has
// to run again after each filling of the places.
void ScrapsBattlePassView_PassPortItem::HideLastItemProcess() {
  Show(Find("process_Right"), false);
  Show(Find("process_RightLight"), false);
  Show(Find("endImg"), true);
}

// The start counts as reached at any score. For a level with AllExperience 200, a score of 200 is
// enough and 199 is not; without a row the answer is false.
bool ScrapsBattlePassView_PassPortItem::Reached() const {
  return index == 0 || (localData && battlePassData->curScore() >= localData->AllExperience);
}

void ScrapsBattlePassView_PassPortItem::EarnPoints() const { EarnPointsOf(*battlePassData); }

void ScrapsBattlePassView_PassPortItem::ShowStart() {
  const auto row = UnlockRow(*battlePassData);
  // The tap uses the pass this start was drawn with, even if battlePassData is replaced later.
  const Ref<ScrapsBattlePassData> data = battlePassData;
  PassTrack::ShowStart(*this, "ScrapsBattlePassView_PassPortItemObj", data->isPay,
                       data->isGetFreeReward, row ? row->reward : "",
                       {this, [data] { OpenPay(data); }});
  if (!row)
    Log::Error("{0}.ShowFirstItem() purchaseId = {1} is null", "ScrapsBattlePassView_PassPortItem",
               data->GetPurchaseId());
}

bool ScrapsBattlePassView_PassPortItem::ShowPayItem() {
  const bool claimable =
      PassTrack::ShowPaidReward(*this, "ScrapsBattlePassView_PayItem", battlePassData->isPay,
                                battlePassData->IsPaidTaken(localData->ID), Reached());
  SetOnClick(Find<Button>("payItem_red/collectButton"),
             {this, [this] { Collect(ScrapsBattlePassRewardType::PayRewardType); }});
  SetOnClick(Find<Button>("payItem_bgButton"),
             {this, [this] {
                // The order of these tests decides the outcome. An unpaid pass leads to the
                // purchase whatever the score, a taken reward gives a tip, a reached one is
                // claimed, and what remains is a level still short of points. State is read at the
                // tap, not at drawing.
                if (!battlePassData->isPay) return OpenPay(battlePassData);
                if (battlePassData->IsPaidTaken(localData->ID))
                  return Tip::TL(languagekey_pay_isget);
                if (Reached()) return Collect(ScrapsBattlePassRewardType::PayRewardType);
                EarnPoints();
              }});
  // GetRewardIcon is asked only when ContainsItemId is false for the paid side; otherwise an empty
  // icon name is passed on.
  const std::string icon = ScrapsConst::ContainsItemId(*localData, true)
                               ? std::string()
                               : ScrapsConst::GetRewardIcon(localData.get(), true);
  PassTrack::ShowFirstReward(ScrapsConst::CovertToMultAssets(*localData, true), icon, "1",
                             Find<Text>("payItem_rewadNum"), Find<Image>("payItem_rewadicon"), {});
  return claimable;
}

// Serves both the start's small reward and a level's free reward, which share the same nodes. The
// result feeds canGet in SetData.
bool ScrapsBattlePassView_PassPortItem::ShowFreeItem(bool isSmall) {
  // The small reward belongs to no level row, so its taken state is a flag on the pass instead of
  // a lookup by row ID.
  const bool claimed =
      isSmall ? battlePassData->isGetFreeReward : battlePassData->IsFreeTaken(localData->ID);
  const bool claimable = Reached() && !claimed;
  const auto type = isSmall ? ScrapsBattlePassRewardType::SmallRewardType
                            : ScrapsBattlePassRewardType::FreeRewardType;
  PassTrack::ShowReward(*this, "freeItem", "ScrapsBattlePassView_freeItem", claimable, claimed);
  SetOnClick(Find<Button>("freeItem_red/collectButton"), {this, [this, type] { Collect(type); }});
  // The claimed flag is the value at drawing, while Reached looks at the score at the tap. The
  // redraw bound to the reward reply runs this method again with the new flag.
  SetOnClick(Find<Button>("freeItem_bgButton"), {this, [this, claimed, type] {
                                                   if (claimed)
                                                     return Tip::TL(languagekey_free_isget);
                                                   if (Reached()) return Collect(type);
                                                   EarnPoints();
                                                 }});
  const auto config = battlePassData->configData;
  // A pass without config gives an empty reward text here instead of a null access.
  const auto rewards = isSmall ? CovertToMultAssets(config ? config->smallReward : "")
                               : ScrapsConst::CovertToMultAssets(*localData, false);
  // Testing isSmall first keeps the start from dereferencing localData, which may be null at index
  // 0. The next line relies on the same flag.
  const bool ownIcon = isSmall || ScrapsConst::ContainsItemId(*localData, false);
  const std::string icon = ownIcon ? "" : ScrapsConst::GetRewardIcon(localData.get(), false);
  PassTrack::ShowFirstReward(rewards, icon, "1", Find<Text>("freeItem_rewardNum"),
                             Find<Image>("freeItem_rewardIcon"), {});
  return claimable;
}

// The line to the next level; at the level being worked on, a way to earn its points.
bool ScrapsBattlePassView_PassPortItem::ShowLine() {
  const int score = battlePassData->curScore();
  // A claim on either side is enough to count for the line.
  const bool anyClaimed =
      battlePassData->IsPaidTaken(localData->ID) || battlePassData->IsFreeTaken(localData->ID);
  // When the shared drawing answers false, the point icon and its button are left alone and
  // SetData reports isDiamond as false.
  if (!PassTrack::ShowLine(*this, "ScrapsBattlePassView_LineItem", anyClaimed, localData->Level,
                           curLevel, score, localData->AllExperience)) {
    return false;
  }
  Show(Find("line_diamondNum"), false);
  LoadSprite(Find<Image>("line_diamondIcon"), battlePassData->configData_PointID());
  SetOnClick(Find<Button>("line_diamondBtn"), {this, [this] { EarnPoints(); }});
  return true;
}

void ScrapsBattlePassView_PassPortItem::ShowProcess(bool isSmall) {
  // The start may have no row, so it passes level 0. The tap looks the view up among the open ones
  // because a place holds no pointer to it, and does nothing if the view is closed.
  PassTrack::ShowNode(*this, Reached(), isSmall, localData ? localData->Level : 0,
                      battlePassData->configData_PointID(),
                      {this, [] {
                         if (const auto view = FindOpenView<ScrapsBattlePassView>())
                           view->ShowTip();
                       }});
}

void ScrapsBattlePassView_PassPortItem::Collect(ScrapsBattlePassRewardType type) {
  const bool paid = type == ScrapsBattlePassRewardType::PayRewardType;
  // The small reward is requested with id 0, having no row; a level's reward uses its row, so the
  // free reward of row 7 is requested as FreeRewardType with 7.
  const int id = type == ScrapsBattlePassRewardType::SmallRewardType ? 0 : localData->ID;
  Game::Sdk()->ViewButtonClick(
      kView, paid ? "GetBigReward_item获取奖励按钮" : "GetBigReward_item获取免费奖励按钮",
      std::to_string(id));
  battlePassData->TryGetActivityBpReward_C(type, id);
  // The small reward sits in the free slot, so whatever is not the paid reward takes the free
  // icon's node.
  battlePassData->SetDropItemPosGO(type, Find(paid ? "payItem_rewadicon" : "freeItem_rewardIcon"));
}

// Runs on each redraw with the last level's row, or null when the pass has no levels.
void ScrapsBattlePassView_PassPortEndItem::SetData(const Ref<ScrapsBattlePassData>& data,
                                                   const Ref<ScrapsPaper_BpData>& lastData) {
  battlePassData = data;
  localEndData = lastData;
  if (const auto config = data->configData) {
    const std::string& boxText =
        data->tag == kSecondVariant ? config->FinallyBlindBoxID_2 : config->FinallyBlindBoxID_1;
    // Text that is not a number turns into 0. If the lookup finds no box, only the tip with its
    // contents is left out; the reward picture is already loaded.
    const auto box = ActivityBlindbox_Data::Get(TryParseInt(boxText).value_or(0));
    LoadSprite(Find<Image>("rewardIcon"), config->finalRewardIcon);
    if (box)
      TipControlExtension::TipBox(Find("rewardIcon"), TipDirection::Down, "ui_levelup_Reward",
                                  CovertToMultAssets2(box->ShowReward));
  }
  PassTrack::ShowEnd(*this, data->isPay, Reached(), data->isGetFinalReward);
  // Hidden whatever the payment state; an unpaid pass is bought through bgbtn below.
  Show(Find("unlockButton"), false);
  SetOnClick(Find<Button>("collectButton"),
             {this, &ScrapsBattlePassView_PassPortEndItem::OnCollect});
  SetOnClick(Find<Button>("bgbtn"), {this, [data] {
                                       // Unpaid, the box leads to the purchase and this view stays
                                       // open beneath. Paid, the view closes and the navigator is
                                       // called for the point item.
                                       if (!data->isPay) return OpenPay(data);
                                       BaseUIView::CloseView(kView);
                                       Skip::Helper()->SkipWithItemId(data->configData_PointID(),
                                                                      true, true, false);
                                     }});
}

// The box opens at the total of the last level. With no levels there is no row, and the box counts
// as not reached.
bool ScrapsBattlePassView_PassPortEndItem::Reached() const {
  return localEndData && battlePassData->curScore() >= localEndData->AllExperience;
}

void ScrapsBattlePassView_PassPortEndItem::OnCollect() {
  // Already taken is tested before not reached, so a player who has the box is told that and not
  // that the level is too low.
  if (battlePassData->isGetFinalReward) return Tip::TL(languageKey_isGet);
  if (!Reached()) return Tip::TL(languageKey_levelNot);
  // The request is not sent here: Claim is handed over as the callback and sends it.
  PassTrack::FlyThenClaim(*this, {this, &ScrapsBattlePassView_PassPortEndItem::Claim});
}

void ScrapsBattlePassView_PassPortEndItem::Claim() {
  Game::Sdk()->ViewButtonClick(kView, "GetBigReward_最终大奖获取奖励按钮",
                               localEndData ? std::to_string(localEndData->ID) : "0");
  // The final reward has no row of its own, so the request carries id 0; the last level's ID goes
  // only into the button report above.
  battlePassData->TryGetActivityBpReward_C(ScrapsBattlePassRewardType::FinalRewardType, 0);
  battlePassData->SetDropItemPosGO(ScrapsBattlePassRewardType::FinalRewardType, GetNode());
}

void ScrapsBattlePassView::InitUI() {
  passportEndItem =
      Find<ScrapsBattlePassView_PassPortEndItem>("ScrapsBattlePassView_PassPortEndItem");
  m_endRect = Find("endRect");
  // Remembered before the first drawing moves the box under Content, since onClose needs this
  // parent to put it back.
  m_endRectParent = m_endRect ? m_endRect->Parent() : nullptr;
}

// A group id, the text of the login's popups (the current pass), or an island whose main
// instance runs a pass; else the pass of the earlier opening.
Ref<ScrapsBattlePassData> ScrapsBattlePassView::PassOf(const Payload& arg) const {
  // The ready-made pass is tried first, then the login's text, then a number. Other payloads, or
  // none, fall through to the pass of the earlier opening, which is null on a first opening.
  if (arg.Is<Ref<ScrapsBattlePassData>>()) return arg.Get<Ref<ScrapsBattlePassData>>();
  if (IsFromLoginPopups(arg)) {
    const auto activity = CurrentPassActivity();
    if (!activity || !activity->activityDataInfo) return battlePassData;
    return dataModule->GetData(activity->activityDataInfo->giftGroupId);
  }
  if (!arg.Is<int>()) return battlePassData;
  const int id = arg.Get<int>();
  // One number can mean an island or a group, and the island is tried first: if 5 is an island of
  // a pass, the current pass is returned rather than group 5. Without a current pass, 5 is still
  // tried as a group id.
  if (IslandOfAPass(id)) {
    if (const auto pass = CurrentPass(*dataModule)) return pass;
  }
  return dataModule->GetData(id);
}

void ScrapsBattlePassView::onOpen(const Payload& arg) {
  isShowBuyPage = IsFromLoginPopups(arg);
  battlePassData = PassOf(arg);
  // The steps below read configData without a test, so an opening without a pass or its config
  // ends here, before events are bound or templates loaded.
  if (!battlePassData || !battlePassData->configData) {
    CloseView();
    Log::Error("{0}.onOpen() battlePassData is null", getName());
    return;
  }
  BindEvent(LocalMessageType::ACTIVITY_ScrapsBattlePass_REMOVE, {this, [this] { CloseView(); }});
  for (const EventId redraw :
       {EventId(LocalMessageType::ScrapsBattlePassPayRewardView_PaySuccess),
        EventId(LocalMessageType::ScrapsBattlePassPayRewardView_UpLevSuccess),
        EventId(protos::TryGetActivityBpReward_C::kId), EventId(LocalMessageType::ITEM_CHANGED)}) {
    // Passing false keeps the track from jumping back to its target place after a claim, a
    // purchase or an item change.
    BindEvent(redraw, {this, [this] { RefreshData(false); }});
  }
  LoadTemplate(Find("bgRoot"), battlePassData->configData_BgPath());
  LoadTemplate(Find("topRoot"), battlePassData->configData_TopPath());
  // Has to be loaded before ShowDailyTips, because ShowTip returns early without tipsViewObj.
  tipsViewObj = LoadTemplate(Find("tipsRoot"), battlePassData->configData->TipsPath);
  const Handle<Node> start =
      LoadTemplate(Find("startItemRoot"), battlePassData->configData->StartItemPath);
  // Stays null when the start template is not loaded; RefreshData then leaves the panel out.
  passportStartItem = start ? start->GetOrAdd<ScrapsBattlePassView_PassPortStartItem>() : nullptr;
  // Init hides the tips, so it has to come before ShowDailyTips, which may show them; the other
  // way round the day's tips would vanish at once.
  Init();
  RefreshData(true);
  ShowDailyTips();
  Show(Find("getScoreBtn/RedNode"), !Injected<TimeLimitActivityModule>()->IsComplete());
  LoadSprite(Find<Image>("scoreiconbg"), battlePassData->configData_PointID());
}

Handle<Node> ScrapsBattlePassView::LoadTemplate(const Handle<Node>& parent,
                                                const std::string& name) {
  // A theme may leave a template unnamed; the caller then gets an empty handle and nothing is
  // loaded.
  if (!parent || name.empty()) return {};
  return LoadAndBindChild(ScrapsBattlePassData::GetPath(name), parent);
}

void ScrapsBattlePassView::Init() {
  Show(Find("tipsRoot"), false);
  OnClick("bgButton", {this, &ScrapsBattlePassView::HideTip});
  OnClick("tipcloseBtn", {this, &ScrapsBattlePassView::HideTip});
  OnClick("closeButton", {this, [this] { CloseView(); }});
  OnClick("tipButton", {this, &ScrapsBattlePassView::ShowTip});
  OnClick("getScoreBtn", {this, [this] {
                            Game::Sdk()->ViewButtonClick(kView, "getScoreBtn_获取积分加号按钮", "");
                            EarnPoints();
                          }});
  ShowOverflowNotice();
}

void ScrapsBattlePassView::EarnPoints() { EarnPointsOf(*battlePassData); }

// A score carried over from the pass before is told once for each pass.
void ScrapsBattlePassView::ShowOverflowNotice() {
  if (battlePassData->overflowScore <= 0) return;
  // The key joins activity type and id, so type 12 with id 345 gives "12_345". It is saved after
  // the notice, and later openings of that activity stop at the check.
  const std::string key = std::to_string(battlePassData->activityType) + "_" +
                          std::to_string(battlePassData->activityId);
  if (Game::Storage()->UserLoad<bool>(key, false)) return;
  TipInPackage::ShowVersionTip("", false, Game::Localize("sanyecaoBPjicheng"), {kNoOwner, [] {}});
  Game::Storage()->UserSave(key, true);
}

void ScrapsBattlePassView::ShowDailyTips() {
  // The key joins the day of the year and the config ID: day 45 with config 3 gives "45_3".
  // Another pass on the same day therefore shows its own tips.
  const std::string key = std::to_string(TimeUtil::Now().DayOfYear()) + "_" +
                          std::to_string(battlePassData->configData->ID);
  if (Game::Storage()->UserLoad<bool>(key, false)) return;
  ShowTip();
  // Kept in firstOpenTween so that HideTip can cancel it.
  firstOpenTween = DelayedCall(kTipsSeconds, {this, [this] { Show(Find("tipsRoot"), false); }});
  Game::Storage()->UserSave(key, true);
}

void ScrapsBattlePassView::ShowTip() {
  const Handle<Node> root = Find("tipsRoot");
  // Also called from the track's nodes, so it checks for itself that the tips template and a pass
  // are present.
  if (!root || !tipsViewObj || !battlePassData) return;
  Show(root, true);
  const auto& config = *battlePassData->configData;
  const auto text = [this](const char* name, const std::string& key) {
    SetTips(tipsViewObj->FindDeep<Text>(name), key);
  };
  text("tiptileText", config.TipTile);
  text("tipdescText", config.TipDesc);
  text("tipText1", config.TipText1);
  text("tipText2", config.TipText2);
  text("tipText3", config.TipText3);
}

void ScrapsBattlePassView::HideTip() {
  // A pending hide from the daily tips is cancelled; otherwise it could close tips the player has
  // reopened within the five seconds.
  if (firstOpenTween) firstOpenTween->Kill();
  firstOpenTween = nullptr;
  Show(Find("tipsRoot"), false);
}

void ScrapsBattlePassView::onClose() {
  HideTip();
  // An empty list is what makes the next RefreshData build places again. battlePassData is left in
  // place because PassOf falls back on it.
  passportItemList.clear();
  passportDataList.clear();
  isShowBuyPage = false;
  // Taken home, the blind box comes after the levels that the next opening adds to the track.
  if (m_endRect && m_endRectParent) m_endRect->SetParent(m_endRectParent, Keep::Local);
  BasePopup::onClose();
  // The login's popups move on after each close, whatever opened this view.
  Injected<IEnterGamePopupImpl>()->PopupNext();
}

void ScrapsBattlePassView::RefreshData(bool isOpen) {
  SetTips(Find<Text>("tileText"), battlePassData->configData_name());
  const auto activity = dataModule->GetBPActivityInfo(kCopyBp, battlePassData->groupId);
  // The module may hold a newer object for the group, so it is fetched again before drawing; if
  // there is none, the object in hand stays in use.
  if (const auto again = dataModule->GetData(battlePassData->groupId)) battlePassData = again;
  if (activity) AddTimerComponent(Find("timeText"), activity->ActivityData().timerID);
  LoadSprite(Find<Image>("scoreIcon"), battlePassData->configData_PointID());
  // Places are built once for an opening; later redraws fill the same ones.
  if (passportItemList.empty()) InitDataAndItem();
  // The level has to be worked out before the places are filled, since SetItemAndEndData passes
  // curLevel on to them.
  curLevel = SetProcessData();
  if (passportStartItem) passportStartItem->SetData(battlePassData, curLevel);
  SetItemAndEndData(isOpen);
  if (isOpen) openTime = TimeUtil::GetServerSeconds();
}

void ScrapsBattlePassView::InitDataAndItem() {
  const Handle<Node> content = Find("Content");
  passportDataList = battlePassData->Levels();
  // The bound is inclusive to make room for the start: 30 levels give 31 places, with index 0 as
  // the start.
  for (size_t i = 0; i <= passportDataList.size(); ++i) {
    passportItemList.push_back(
        AddItem<ScrapsBattlePassView_PassPortItem>(battlePassData->configData_ItemPath(), content));
  }
}

int ScrapsBattlePassView::SetProcessData() {
  return PassTrack::DrawProgress(*this, TrackLevels(passportDataList), battlePassData->curScore(),
                                 true);
}

void ScrapsBattlePassView::SetItemAndEndData(bool isOpen) {
  const auto target =
      PassTrack::FillPlaces(passportItemList, battlePassData, passportDataList, curLevel);
  // Comes after the filling because a place's SetData hides the end picture that this call shows.
  if (!passportItemList.empty()) passportItemList.back()->HideLastItemProcess();
  if (passportEndItem)
    passportEndItem->SetData(battlePassData,
                             passportDataList.empty() ? nullptr : passportDataList.back());
  // The blind box waits beside the track until the track is drawn, and then scrolls along with it.
  if (m_endRect) m_endRect->SetParent(Find("Content"), Keep::Local);
  // Scrolling to the target happens on opening alone; a redraw leaves the player's scroll position
  // as it is.
  if (isOpen && target)
    StartRoutine(PassTrack::SnapLater(Find<ScrollView>("Scroll View"), *target));
}

void ScrapsBattlePassPayRewardView::InitUI() {
  OnClick("buyButton", {this, &ScrapsBattlePassPayRewardView::Buy});
  OnClick("closeButton", {this, [this] { CloseView(); }});
}

void ScrapsBattlePassPayRewardView::onOpen(const Payload& arg) {
  // The view works in two modes. The login's text gives a showcase whose button closes it, while a
  // pass from the track gives the real purchase. Cleared first, so that an earlier showcase does
  // not carry over.
  isShowPop = false;
  if (arg.Is<std::string>()) {
    if (arg.Get<std::string>() != kFromLoginPopups) return;
    isShowPop = true;
    Show(Find("timeText"), false);
    Show(Find("timeText2"), false);
    battlePassData = CurrentPass(*Injected<ScrapsBattlePassDataModule>());
    if (!battlePassData) return;
    SetData(true);
    // Must follow SetData, which writes the store price into the same text.
    SetContent(Find<Text>("buyButton/priceText"), "OK");
    return;
  }
  battlePassData = arg.As<ScrapsBattlePassData>();
  // A missing payload and one of another kind both arrive here as null; the log tells them apart.
  if (!battlePassData) {
    Log::Error("{0}.onOpen() 参数错误 {1}", getName(), arg.HasValue() ? "of another kind" : "none");
    return;
  }
  SetData(false);
  openTime = TimeUtil::GetServerSeconds();
}

// Fills one of two layouts, the plain one or the one with the row's own background and reward
// slots. Needs battlePassData set; a missing shop row leaves the view unfilled.
void ScrapsBattlePassPayRewardView::SetData(bool enterGame) {
  const auto row = UnlockRow(*battlePassData);
  if (!row) {
    Log::Error("{0}.SetData() purchaseId = {1} is null", getName(),
               battlePassData->GetPurchaseId());
    return;
  }
  // The login showcase is plain even if the row names a background. With plain set, the path
  // becomes "Prefab/UI/NewPresentView/NewPresent032".
  const bool plain = enterGame || row->GiftBg.empty();
  const std::string background = plain ? kDefaultBackground : row->GiftBg;
  const Handle<Node> bg = LoadAndBindChild(NewPresentItemPath + background, Find("bgParent"));
  SetContent(Find<Text>("buyButton/priceText"), Game::Sdk()->GetSkuPrice(row->ID));
  SetContent(Find<Text>("disText"), fmt::format("{0}%", row->Discount));
  if (const auto title = bg ? bg->FindDeep<Text>("tileText") : nullptr)
    SetTips(title, battlePassData->configData_name());
  // Both descriptions get the text; the Show calls below decide which one is seen.
  SetTips(Find<Text>("descText"), battlePassData->configData_desc());
  SetTips(Find<Text>("descText2"), battlePassData->configData_desc());
  Show(Find("timeParent"), plain);
  Show(Find("descText"), plain);
  Show(Find("timeParent2"), !plain);
  Show(Find("descText2"), !plain);
  Show(Find("Content"), !plain);
  if (!plain) PassTrack::FillRewardSlots(Find("Content"), CovertToMultAssets(row->reward));
  const auto activity =
      Injected<ScrapsBattlePassDataModule>()->GetBPActivityInfo(kCopyBp, battlePassData->groupId);
  if (activity)
    AddTimerComponent(Find(plain ? "timeText" : "timeText2"), activity->ActivityData().timerID);
}

void ScrapsBattlePassPayRewardView::Buy() {
  // In the showcase the button returns before Purchase, so nothing is bought there.
  if (isShowPop) {
    CloseView();
    Injected<IEnterGamePopupImpl>()->PopupNext();
    return;
  }
  Game::Sdk()->ViewButtonClick(
      kPayView, "PayUnlockBtn_购买按钮",
      std::to_string(battlePassData ? battlePassData->GetPurchaseId() : 0));
  // No result is awaited here; the track view redraws when the payment success event arrives.
  if (battlePassData) battlePassData->Purchase();
}

void ScrapsBattlePassPayRewardView::onClose() {
  BasePopup::onClose();
  // Only a showcase moves the login's popups on; closing after a visit from the track leaves them
  // alone. The flag is cleared before the call, so a reopening started by it cannot have its own
  // flag wiped.
  if (isShowPop) {
    isShowPop = false;
    Injected<IEnterGamePopupImpl>()->PopupNext();
  }
}

}  // namespace thornvale
