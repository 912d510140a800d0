// Every view that the level-30 island opens by itself, each timed from the call that opens it to
// its first frame, at its first opening and at its second.

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <span>
#include <string_view>
#include <vector>

#include "bench/budget.h"
#include "bench/level_thirty.h"
#include "buildings/building_data_module.h"
#include "core/class_registry.h"
#include "farm/crops/plant_data_module.h"
#include "ui/base_ui_view.h"
#include "ui/common/tip.h"
#include "ui/ui_service.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
using thornvale::UIManager;

constexpr size_t kSlowestShown = 10;
constexpr int kWheat = 1001;

// Views that show what they are handed, opened as their callers open them.
struct Handed {
  const char* key;
  void (*open)();
};
const Handed kOpenedWithWhatTheyShow[] = {
    {"ConfirmBuy", [] { thornvale::Tip::ConfirmBuy(thornvale::CurrencyType::Di, "5", false, {}); }},
    {"ItemTip", [] { thornvale::Tip::ItemTip(kWheat, {}); }},
    {"PopupTipPriceCurrency",
     [] { thornvale::Tip::PPriceCurrency(thornvale::CurrencyType::Co, 20); }},
    {"ShowBuffView",
     [] {
       thornvale::OpenView("ShowBuffView", thornvale::BuildingDataModule()->GetBuildingByCid(
                                               thornvale::kCropPlotCid, true));
     }},
    {"SkipFunTip", [] { thornvale::Tip::SkipFunTip(kWheat, {}, {}); }},
};

// Other views that show what their caller hands them: an item, a price, a reward, a building, a
// plot, a skin, a hero or a question. Opened with nothing, they have nothing to show.
constexpr const char* kShowWhatTheyAreHanded[] = {
    "AchievementTipView",
    "AccountTaskGridTip",
    "ActivityGiftBagBeanView",
    "AirportMutualBubbleView",
    "AirportMutualRewardView",
    "BattlePassPayRewardView",
    "BuildingBookView",
    "BuildingCardSlotView",
    "BuildingUnlockView",
    "BuildUpTip",
    "BuyElvesBuildingView",
    "BuyMulitySkinView",
    "BuyNumCommonView",
    "BuySkinView",
    "BuyWarriorInTeamView",
    "CommonWatchADPop",
    "dialog_edit_oneBuidling",
    "dialog_farm_grow",
    "ElfFeedView",
    "ExpendDiscountView",
    "FarmUnLockView",
    "FeedCowView",
    "FlyRewardView",
    "GetCustomOrBuildingView",
    "HeroFlyRewardView",
    "MainPurchConfirmView",
    "MainTaskWindowView",
    "NewParnerView",
    "PlantView2",
    "PopupRewardView",
    "PopupTipPriceAssets",
    "RankingActivityBuffTips",
    "RankingActivityDescTips",
    "RankingActivityRewardTips",
    "RepairBuildingView",
    "RoleListView_AddExpView",
    "SatisfactionUpView",
    "ScreenMaskView",
    "ScrapsBattlePassPayRewardView",
    "ShopMallBuyView",
    "ShopMallGetView",
    "ShowRankRewardView",
    "SkinListView",
    "SkinMulityPopUp",
    "SkinPopUp",
    "TipsPopupAccountTaskSpineView",
    "TipsPopupAccountTaskView",
    "TipsPopupIconView",
    "TipsPopupSys",
    "TipsSkillPopupIconView",
    "UnlockingConditionsView",
    "WareHouseUPLevel",
};

// Views of activities that do not run at the instant the island is given, the one at which the
// most of them run.
constexpr const char* kOfActivitiesNotRunning[] = {
    "ActivityDailyTaskView",
    "BattlePassView",
    "ChristmasRewardView",
    "ChristmasView",
    "DartActivityView",
    "FaneActivityView",
    "FestivalActivityGiftView",
    "FestivalActivityView",
    "GridGiftView",
    "HolidayView",
    "LotteryTicketView",
    "MainPurchView",
    "RankingActivityView",
    "RebateView",
    "ScrapsBattlePassView",
    "SixGridLimitActivityView",
    "TemplateActivitySelectItemView",
    "TemplateActivityView",
    "TurnTableView42",
};

// Views that belong inside a mode, an instance or another player's island, or that follow a step
// of one: the island alone has no mine grid, chapter, catch, visit or finished run for them.
constexpr const char* kInsideSomethingElse[] = {
    "EraUpgrade2",  // After an era upgrade, which has raised the cottage before it opens.
    "ExploreAdsEventView",
    "ExploreAreaView",
    "ExploreEventView",
    "ExploreFightingEventView",
    "ExploreFightingView",
    "ExploreInteractiveEventView",
    "ExploreMainView",
    "ExploreOtherAreaSlotMachineView",
    "ExplorePlotEventView",
    "ExploreRareEventView",
    "ExploreRewardEventView",
    "ExploreSlotMachineTipView",
    "FishingRankView",
    "FishingResultOneView",
    "InstanceFinishRewardTips",
    "OtherFarmBlackReport",
    "OtherFarmBuildingMainView",
    "OtherFarmConfirm",
    "OtherFarmGetRedLucky",
    "OtherFarmInputView",
    "OtherFarmRedLuckyMoney",
    "OtherFarmReport",
    "RequirementEventView",
    "RoleMineRecoverPickaxView",
    "RoleMineView",
    "ScrapsView",
    "TimeLimitDuplicateAwardView",
    "TimeLimitDuplicateDelayView",
};

// Views of the way in, which the island has left behind, or that show what the server announces.
constexpr const char* kBeforeTheIsland[] = {
    "AgreementView",
    "LoginView",
    "MaintainView",
    "NoticeScrollTip",
};

// A class that nothing opens: the guide's hand draws itself in the world instead.
constexpr const char* kNeverOpened[] = {"WorkNodeView_HandGuide2"};

// The registered views, less those listed above, in the order in which they were registered.
std::vector<std::string> ViewsTheIslandOpens() {
  std::set<std::string_view> left;
  for (const std::span<const char* const> list :
       {std::span<const char* const>(kShowWhatTheyAreHanded),
        std::span<const char* const>(kOfActivitiesNotRunning),
        std::span<const char* const>(kInsideSomethingElse),
        std::span<const char* const>(kBeforeTheIsland), std::span<const char* const>(kNeverOpened)})
    left.insert(list.begin(), list.end());
  std::vector<std::string> keys =
      thornvale::ClassRegistry::Instance().Names(typeid(thornvale::BaseUIView));
  for (const std::string_view key : left) {
    if (std::ranges::find(keys, key) == keys.end())
      throw std::logic_error(fmt::format("{} is left out, but there is no such view", key));
  }
  std::erase_if(keys, [&](const std::string& key) { return left.contains(key); });
  return keys;
}

// Closes the view and whatever it opened over itself.
void Close(LevelThirtyIsland& island, const std::string& key) {
  UIManager::Instance()->CloseView(key);
  UIManager::Instance()->CloseAllViewIgnoreHudAndLevelUpPanel();
  island.player.Wait(1);
  if (UIManager::Instance()->IsOpened(key)) {
    throw std::runtime_error(fmt::format("{} did not close", key));
  }
}

// The time from the call that opens the view to its first frame on the screen. A view that closes
// itself at once, or says that something is wrong, fails the case.
Milliseconds OpenAndShow(LevelThirtyIsland& island, const std::string& key) {
  const size_t errors = island.player.Errors().size();
  const Clock::time_point start = Clock::now();
  const auto handed = std::ranges::find(kOpenedWithWhatTheyShow, key, &Handed::key);
  if (handed != std::end(kOpenedWithWhatTheyShow)) {
    handed->open();
  } else {
    thornvale::OpenView(key);
  }
  island.player.Step();
  const Milliseconds time = Clock::now() - start;
  island.player.Wait(1);
  if (island.player.Errors().size() > errors) {
    throw std::runtime_error(fmt::format("{} said: {}", key, island.player.Errors()[errors]));
  }
  if (!UIManager::Instance()->IsOpened(key)) {
    throw std::runtime_error(fmt::format("{} did not open", key));
  }
  return time;
}

struct Opening {
  std::string key;
  Milliseconds time;
};

// "Key 12.3 ms, ..." for the slowest of them.
std::string Slowest(std::vector<Opening> openings) {
  std::ranges::sort(openings, std::greater{}, &Opening::time);
  std::string named;
  for (const Opening& opening : std::span(openings).first(std::min(kSlowestShown, openings.size())))
    named +=
        fmt::format("{}{} {:.2f}", named.empty() ? "" : ", ", opening.key, opening.time.count());
  return named;
}

// Each view's quickest opening over the islands measured so far. A view is judged by the opening
// that the rest of the machine disturbed least, as each case is by its best repetition: on a busy
// machine the slowest of some 300 openings on one island is mostly that of a view that was put
// aside for a moment, whichever it was.
std::vector<Opening> BestSoFar(std::map<std::string, Milliseconds>& best,
                               const std::vector<Opening>& openings) {
  std::vector<Opening> kept;
  for (const auto& [key, time] : openings) {
    Milliseconds& quickest = best.try_emplace(key, time).first->second;
    quickest = std::min(quickest, time);
    kept.push_back({key, quickest});
  }
  return kept;
}

// The slowest of the views, each opened `times` times on one island, at its last opening and at
// its best over the repetitions; the label names the slowest ten.
void TimeTheSlowestView(benchmark::State& state, int times) {
  static std::map<int, std::map<std::string, Milliseconds>> bests;
  for (auto _ : state) {
    LevelThirtyIsland island;
    std::vector<Opening> openings;
    try {
      for (const std::string& key : ViewsTheIslandOpens()) {
        for (int time = 1; time <= times; ++time) {
          const Milliseconds taken = OpenAndShow(island, key);
          if (time == times) openings.push_back({key, taken});
          Close(island, key);
        }
      }
    } catch (const std::exception& error) {
      state.SkipWithError(error.what());
      break;
    }
    if (openings.empty()) {
      state.SkipWithError("no view opened");
      break;
    }
    openings = BestSoFar(bests[times], openings);
    state.SetLabel(fmt::format("{} views, slowest {}", openings.size(), Slowest(openings)));
    state.SetIterationTime(
        std::chrono::duration<double>(std::ranges::max(openings, {}, &Opening::time).time).count());
  }
}

void OpenAViewForTheFirstTime(benchmark::State& state) { TimeTheSlowestView(state, 1); }
BENCHMARK(OpenAViewForTheFirstTime)->UseManualTime()->Iterations(1)->Repetitions(3);
[[maybe_unused]] const bool firstViewsHaveBudget = AddBudget("OpenAViewForTheFirstTime", 30ms);

void OpenAViewAgain(benchmark::State& state) { TimeTheSlowestView(state, 2); }
BENCHMARK(OpenAViewAgain)->UseManualTime()->Iterations(1)->Repetitions(3);
[[maybe_unused]] const bool viewsHaveBudget = AddBudget("OpenAViewAgain", 5ms);

}  // namespace
}  // namespace bench
