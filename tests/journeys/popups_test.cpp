/*
 * Opens toasts, questions, price windows, tips and pickers on a running island, and checks what
 * they show and which callbacks they run. Callbacks made by Note and NoteAnswer append to one
 * string, heard, so a single comparison covers which actions ran, how often and in what order.
 * Look lets a popup settle and takes its picture before the test reads or taps it. The last
 * journey is built on the plain Journey instead, since it has to arrange the farm before the
 * island is entered.
 */
#include "core/game.h"
#include "engine/base/date_time.h"
#include "player/item_data.h"
#include "protos/all.h"
#include "sandbox/rules/building_records.h"
#include "services/resources/resource_service_extension.h"
#include "tests/support/journey.h"
#include "ui/common/confirm/buy_common_mng.h"
#include "ui/common/confirm/buy_common_view.h"
#include "ui/common/confirm/icon_popups.h"
#include "ui/common/confirm/switch_num_view.h"
#include "ui/common/tip.h"
#include "ui/common/tips/press_tip_views.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/common/tips/tip_pop_up.h"
#include "ui/common/tips/toast_tip.h"
#include "ui/ui_service.h"
#include "util/ui_util.h"

namespace thornvale {
namespace {

constexpr int kWheat = 1001;
constexpr int kPlank = 1503;
constexpr int kSupplyBox = 1901;
constexpr double kDay = 24 * 60 * 60;
constexpr ScreenPoint kAside = {200, 300};

// SetUp enters the island, so a test here starts with the player logged in and cannot arrange
// anything for that first login.
class PopupJourney : public Journey {
 protected:
  void SetUp() override { player.EnterIsland(); }

  Callback<> Note(std::string what) {
    // The text is copied into the callback, as it may run long after Note has returned; heard is
    // reached through the fixture.
    return {kNoOwner, [this, what] { heard += what; }};
  }
  Callback<void(bool)> NoteAnswer() {
    return {kNoOwner, [this](bool agreed) { heard += agreed ? "yes " : "no "; }};
  }
  // Something on the interface to hang a tip on.
  Handle<Node> Slot(Vec2 position = {}) {
    // The node is a piece of the tips' own prefab, hung on the popup layer at the given place so
    // that it can be tapped like any other.
    const auto slot = UIUtil::InstantiateByPath("Prefab/UI/_Common/Tips/TipPopupView_Item2",
                                                Game::UI()->PopupNode());
    slot->SetLocalPosition(Vec3(position, 0));
    return slot;
  }
  // A popup has finished opening after a second; a tip goes again in about one.
  void Look(const std::string& name, double seconds = 0.6) {
    // The default is short enough to catch a tip before it goes; the tests of full popups pass 1.
    player.Wait(seconds);
    player.Shot(name);
  }

  // The notes end in a space in most tests, which keeps one answer apart from the next in the
  // compared string.
  std::string heard;
};

// Three toasts stand at once: A, B and C, as the second A is dropped. D gets its place when an
// earlier one goes, which has happened by 3.9 seconds, the 0.6 of Look and the 3.3 below.
TEST_F(PopupJourney, ARepeatedToastIsDroppedAndAFourthWaitsItsTurn) {
  for (const char* text : {"Toast A", "Toast B", "Toast A", "Toast C", "Toast D"}) Tip::T(text);
  Look("toasts");
  EXPECT_EQ(Game::UI()->ToastNode()->ChildCount(), 3);
  EXPECT_TRUE(player.SeesText("Toast C"));
  EXPECT_FALSE(player.SeesText("Toast D"));

  player.Wait(3.3);
  EXPECT_TRUE(player.SeesText("Toast D"));
  EXPECT_FALSE(player.SeesText("Toast A"));
}

// From the first frame it is drawn in, each toast's text lies on its own plate, and toasts shown
// together do not cover one another; a pooled toast fits its plate to its new, longer text.
TEST_F(PopupJourney, AToastsTextStandsOnItsPlateFromItsFirstFrame) {
  const auto checkToasts = [](const char* when) {
    std::vector<Rect> plates;
    for (const Handle<Node>& toast : Game::UI()->ToastNode()->Children()) {
      // Toasts that are not in use may still hang on the node, and they have no place on the
      // screen to check.
      if (!toast->ActiveInTree() || !toast->Get<ToastTip>()) continue;
      const Rect plate = ScreenRect(toast->Find("Plate"));
      const Rect text = ScreenRect(toast->Find("Plate/Text"));
      EXPECT_GT(text.width, 0) << when;
      // The part shared by plate and text equals the text just when the text lies wholly on the
      // plate. The check of the width before it keeps an empty text from passing.
      EXPECT_EQ(plate.Intersection(text), text) << when;
      // Comparing each plate with those before it covers every pair once.
      for (const Rect& other : plates) EXPECT_FALSE(other.Overlaps(plate)) << when;
      plates.push_back(plate);
    }
    // Without this count the loop would pass with no toast on the screen at all.
    EXPECT_EQ(plates.size(), 2u) << when;
  };
  Tip::T("Short");
  Tip::T("A second toast");
  // One frame and no more: a plate that found its size a frame late would be caught here, while a
  // longer wait would hide it.
  player.Step();
  checkToasts("first use");
  // Five seconds let the first pair go, so that the longer texts land on toasts that were laid out
  // for shorter ones.
  player.Wait(5);
  Tip::T("Short, and now a good deal longer than before");
  Tip::T("A second toast, longer as well");
  player.Step();
  checkToasts("pooled");
}

TEST_F(PopupJourney, ConfirmationsRunTheChosenActionOnly) {
  Tip::P2("Sell all your wheat?", Note("sold "), Note("kept "));
  // This question comes while another is open and is dropped, so its note must never be heard.
  Tip::P2("Asked while the first is open", Note("wrong "));
  Look("a question", 1);
  player.Tap("PopupTipTwoBtn/CancelBtn");
  Tip::Popup_P2("Really?", Note("sold "), Note("kept "));
  Look("really", 1);
  player.Tap("PopupTipTwoBtn2/ConfirmBtn");
  Tip::P3("The line is slow. Try again?", Note("again "), Note("wrong "), "btn_ok", "16", "ui_tips",
          Tip3FunToggleType::NetTimeOutToggle);
  Look("a slow line", 1);
  player.Tap("Popup_tip_twoBtnOneX/Toggle");
  // Closing by the cross runs neither action of the question, even with the toggle ticked: no word
  // from it appears in the string below.
  player.Tap("Popup_tip_twoBtnOneX/CloseBtn");
  Tip::P1Mask("This one insists.", Note("read"), "btn_ok", "ui_tips", false);
  Look("an insisting note", 1);
  // A tap beside the note must not close it, since the button has to be there for the next tap.
  player.Tap(kAside);
  player.Tap("PopupTipOneBtn/ConfirmBtn");

  EXPECT_EQ(heard, "kept sold read");
  EXPECT_FALSE(player.Sees("PopupTipOneBtn"));
}

TEST_F(PopupJourney, APriceThatCannotBePaidCannotBeConfirmed) {
  Tip::PPriceCurrency(CurrencyType::Di, 0, NoteAnswer());
  Look("a free price", 1);
  EXPECT_EQ(player.Reads("PopupTipPriceCurrency/CurrencyCount"), Game::Localize("10029"));
  EXPECT_FALSE(player.Sees("PopupTipPriceCurrency/CurrencyIcon")) << "no diamond beside \"Free\"";
  player.Tap("PopupTipPriceCurrency/ConfirmBtn");
  // The player holds 50 diamonds, so 50 is the highest price that can be confirmed and 51 the
  // first that cannot.
  Tip::PPriceCurrency(CurrencyType::Di, 50, NoteAnswer());
  Look("a price", 1);
  EXPECT_TRUE(player.Sees("PopupTipPriceCurrency/CurrencyIcon"));
  player.Tap("PopupTipPriceCurrency/ConfirmBtn");
  Tip::PPriceCurrency(CurrencyType::Di, 51, NoteAnswer());
  player.Tap("PopupTipPriceCurrency/ConfirmBtn");
  Tip::PPriceCurrency(CurrencyType::Co, 9999, NoteAnswer());
  player.Tap("PopupTipPriceCurrency/ConfirmBtn");
  // Two prices beyond reach have been confirmed by now, but just one no is heard. The window still
  // open gives the other when it is cancelled below.
  EXPECT_EQ(heard, "yes yes no ");
  player.Tap("PopupTipPriceCurrency/CancelBtn");

  Tip::ConfirmBuy(CurrencyType::Co, "9999", true, {kNoOwner, [this] { heard += "bought "; }});
  player.Tap("ConfirmBuy/currencyGreenBtn");
  EXPECT_TRUE(player.SeesText(Game::Localize("title_lackresources")));
  // The purchase beyond the coins held shows the notice of lacking resources and never runs its
  // callback.
  EXPECT_EQ(heard, "yes yes no no ");
}

// The back key answers either price question as its cancel does, where a question shut with no
// answer left its asker waiting.
TEST_F(PopupJourney, TheBackKeyTurnsDownAPrice) {
  Tip::PPriceCurrency(CurrencyType::Di, 5, NoteAnswer());
  player.WaitFor("PopupTipPriceCurrency/CancelBtn");
  player.Back();
  player.WaitUntilGone("PopupTipPriceCurrency");
  Tip::PPriceAssets(AssetsEntry::OfCurrency(CurrencyType::Di, 5), NoteAnswer());
  player.WaitFor("PopupTipPriceAssets/CancelBtn");
  player.Back();
  player.WaitUntilGone("PopupTipPriceAssets");
  // One no for each question: a key press that answered twice, or not at all, would change the
  // string.
  EXPECT_EQ(heard, "no no ");
}

TEST_F(PopupJourney, NotAgainTodayHoldsForThatDayAlone) {
  const auto offer = [this] {
    Tip::CommonItemTip({MakeRef<ItemData>(kWheat, 25)}, Note("bought "), {}, true, 80);
  };
  offer();
  Look("an offer", 1);
  EXPECT_EQ(player.Reads("BuyCommonItemView/currencyNumText"), "20");
  player.Tap("BuyCommonItemView/Toggle");
  player.Tap("BuyCommonItemView/Buy");
  // With the toggle ticked this offer opens no window and runs its action at once, which gives the
  // second note without a tap.
  offer();
  EXPECT_EQ(heard, "bought bought ");

  const DateTime today = DateTime::Now();
  // The count starts at the length of the shortest month and goes on to the next date with the
  // same day number. From 15 March, 28 days reach 12 April and 31 reach 15 April. A mark kept as
  // the day number alone would still hold there.
  int days = 28;
  while (today.AddDays(days).Day() != today.Day()) ++days;
  player.Restart(days * kDay);
  offer();
  EXPECT_TRUE(player.Sees("BuyCommonItemView"));
  // The offer now waits for an answer again, so nothing new has been heard.
  EXPECT_EQ(heard, "bought bought ");
}

// The key names the kind that ran short, and the value holds the shortages of energy and of coins
// counted so far. Two rounds reach 2|2 and the third energy shortage makes 3|2; the coins after it
// would make 3|3, and from there on nothing is sent.
TEST_F(PopupJourney, ShortagesAreReportedUntilBothKindsHaveComeThrice) {
  for (int i = 0; i < 4; ++i) {
    Tip::CommonStrengthTip(5);
    Tip::CommonGoldTip(5);
    player.WaitUntilQuiet();
    // The first shortage of energy opens the shop on its energy offer.
    EXPECT_TRUE(i > 0 || player.Sees("ShopMallView"));
  }
  std::string records;
  for (const auto& sent : server.All<protos::SaveRecordData_C>()) {
    records += sent->recordData->dataKey + "=" + sent->recordData->dataValue + " ";
  }
  EXPECT_EQ(records, "VI=1|0 CO=1|1 VI=2|1 CO=2|2 VI=3|2 ");
}

TEST_F(PopupJourney, TheNumberPickerStepsRepeatsAndClosesWhenLeftAlone) {
  const auto pick = [this] {
    const auto picker = OpenView<SwitchNumView>();
    // The callback notes the count alone, so heard tells which number was chosen.
    picker->SetCellBtnCallBack(
        {kNoOwner, [this](int, int count) { heard += Format("{0}", count); }});
    picker->UpdateData({}, MakeRef<ItemData>(kWheat, 7), CurrencyType::Co);
  };
  pick();
  EXPECT_EQ(player.Reads("SwitchNumView/numText"), "3");
  // Holding the button repeats the step, and six seconds are more than the four steps from 3 to 7
  // need. The number must stop at the 7 it was given.
  player.LongPress("SwitchNumView/addButton", 6);
  EXPECT_EQ(player.Reads("SwitchNumView/numText"), "7");
  player.Tap("SwitchNumView/reduceButton");
  // One step down leaves 6, at 2 coins apiece.
  EXPECT_EQ(player.Reads("SwitchNumView/goldNumText"), "12");
  player.Tap("SwitchNumView/cellButton");
  EXPECT_EQ(heard, "6");

  pick();
  // Left alone, the picker closes within 31 seconds and must not take that for a choice, so heard
  // keeps its single 6.
  player.WaitUntilGone("SwitchNumView", 31);
  EXPECT_EQ(heard, "6");
}

TEST_F(PopupJourney, HoverTipsOpenByTouchOneAtATimeAndStayOnTheScreen) {
  const Handle<Node> wheat = Slot();
  // The box stands far to the left, where a tip centred over it would run off the screen.
  const Handle<Node> box = Slot({-850, 300});
  TipControlExtension::TipSkipItems(wheat, TipDirection::Up, AssetsEntry::OfItem(kWheat, 1));
  TipControlExtension::TipBox(box, TipDirection::Up, AssetsEntry::OfItem(kSupplyBox, 1));

  player.Tap(wheat);
  Look("item tip");
  EXPECT_EQ(player.Reads("Bg/Title"), Game::Localize("item_wheat"));

  player.Press(box);
  // Two seconds are longer than a tapped tip lasts, so the finger on the node is what keeps this
  // one open.
  player.Wait(2);
  player.Shot("box tip");
  EXPECT_EQ(player.Count("Bg/ItemContent/*"), 4);
  // The left edge of the contents must not lie beyond that of the canvas, which holds if the tip
  // was pushed back in.
  EXPECT_GE(player.Find("Bg/ItemContent")->WorldRect().x, Game::UI()->Canvas()->WorldRect().x);
  player.Lift();
  player.Step();
  EXPECT_FALSE(player.Sees("Bg/Title"));

  // After a tap with no hold the tip goes by itself in about a second.
  player.Tap(wheat);
  player.Wait(1.1);
  EXPECT_FALSE(player.Sees("Bg/Title"));

  // This replaces the item tip set on the same node. The text is split at its bars, and the last
  // part, 75, is the value after the upgrade.
  TipControlExtension::TipUpgrade(wheat, TipDirection::Right, "Warehouse", "📦|Room|50|75");
  player.Tap(wheat);
  Look("upgrade tip");
  EXPECT_EQ(player.Reads("Bg4/ToText"), "75");
}

TEST_F(PopupJourney, APressTipShowsWhileItsNodeIsHeld) {
  const Handle<Node> box = Slot();
  TipExtesion::setTipData(box, "TipsPopupSys",
                          TipsPopupSys::Param{{{RewardDataType::Item, kPlank, 2},
                                               {RewardDataType::Currency, 1, 50},
                                               {RewardDataType::Item, kWheat, 9}}});
  player.Press(box);
  // The tip has to be there while the node is still pressed, and gone within a second of the lift.
  Look("press tip");
  EXPECT_EQ(player.Find("TipsPopupSys/Bg")->Size().x, 528);
  player.Lift();
  player.WaitUntilGone("TipsPopupSys", 1);
}

TEST_F(PopupJourney, TheOtherPopupsOpenWithWhatTheyAreGiven) {
  // The view and the text are looked for separately, and the view is closed before the next one
  // opens, so that a text left from an earlier popup cannot stand in for a missing one.
  const auto shows = [this](const std::string& view, const std::string& text) {
    Look(view, 1);
    EXPECT_TRUE(player.Sees(view) && player.SeesText(text)) << view;
    Game::UI()->CloseView(view);
  };
  const Ref<Sprite> coop = ResourceServiceExtension::LoadSprite("Atlas/BuildingIcon/coop");
  Tip::P1Icon("A gift for you.", kPlank);
  shows("PopupTipOneBtnWithIcon", "A gift for you.");
  Tip::Notice("The island closes at noon.", {}, "Fine", "Notice");
  shows("Popup_tip_notice", "Fine");
  Tip::P4("Crops never wither.");
  shows("popup_tip4", "Crops never wither.");
  OpenView("PopupUpdateTip");
  shows("PopupUpdateTip", "Update");
  Tip::PItemBox(kSupplyBox);
  shows("PopupTipPriceAssets", Game::Localize("item_supply_box"));
  Tip::ItemTip(kWheat, {});
  shows("ItemTip", "Wheat");
  Tip::SkipFunTip(kWheat, {}, Note("went"));
  shows("SkipFunTip", "Go");
  // Given its own texts, ItemTip opens PopUpCommonView, unlike the call with an id above, which
  // opens the view named ItemTip.
  Tip::ItemTip("Wheat", "Hens love it.", "Plant", kWheat, {}, {});
  shows("PopUpCommonView", "Plant");
  Tip::CommonRealDiamondTip(30);
  shows("CurrencyCommonView", "You need 30 diamonds for that.");
  BuyCommonMng::ShowBuyCommonUI({"Speed up", "Finish the harvest right now?", "4", "⏩", kWheat});
  shows("BuyCommonView", "Speed up");
  BuyCommonMng::ShowBuyNumCommonUI({AssetsType::Item, kPlank});
  shows("BuyNumCommonView", "x1");
  OpenView("LevelShowView");
  shows("LevelShowView", "Harvest crops");
  OpenView("TipsPopupIconView", Vec3());
  shows("TipsPopupIconView", "LV.2");
  OpenView("TipsPopupAccountTaskView",
           TipsPopupAccountTaskView::Param{{AssetsEntry::OfItem(kPlank, 3)}});
  shows("TipsPopupAccountTaskView", "x3");
  OpenView("TipsPopupAccountTaskSpineView", TipsPopupAccountTaskSpineView::Param{"Soon!"});
  shows("TipsPopupAccountTaskSpineView", "Soon!");
  OpenView<BuyCommon2BtnView>()->SetData({"Buy more", "", "⛏", "5", "10", "Kit/Art/gem", "No"});
  shows("BuyCommon2BtnView", "No");

  // These are made anew each time.
  for (int opening = 0; opening < 2; ++opening) {
    const auto one = OpenView<PopUpCommonView_1Icon1Text>();
    one->SetTitle("Coop");
    one->SetDesc("Home of the hens.");
    one->SetIcon(coop);
    shows("PopUpCommonView_1Icon1Text", "Coop");
  }
  const auto two = OpenView<PopUpCommonView_2Icon1Text>();
  // The title may be a key: item_wheat is shown as Wheat, while a plain text such as Coop above is
  // shown as it is.
  two->SetTitle("item_wheat");
  two->SetDesc("item_wheat_desc");
  two->SetIconLeftRight(coop, coop);
  shows("PopUpCommonView_2Icon1Text", "Wheat");
  const auto toast = OpenView<PopToast_1Icon1Text>();
  toast->SetTitle("Coop");
  toast->SetDesc("Home of the hens.");
  toast->SetIcon(coop);
  shows("PopToast_1Icon1Text", "Coop");

  Tip::CommonMaskTip({2, 1, 0});
  player.Wait(0.2);
  Look("mask");
  // The mask goes first and its effect may last several seconds more, so the two are waited for
  // apart.
  player.WaitUntilGone("CommonMaskTip", 1);
  player.WaitUntilGone("CommonMaskEffTip", 8);
}

using WarehouseGuideJourney = Journey;

// Each call of full shows the first step not yet marked as done: the upgrade, the warehouse, then
// the orders. The test marks a step with SetWareHouseOverGuide after closing its view, and without
// that mark the next call would not move on.
TEST_F(WarehouseGuideJourney, AFullWarehouseShowsEachWayToMakeRoomOnceAndThenSaysSo) {
  constexpr int kWarehouse = 801101;
  server.Arrange([](sandbox::Player& farmer) {
    if (sandbox::BuildingsOfKind(farmer, kWarehouse).empty()) {
      sandbox::AddBuilding(farmer, kWarehouse, 40, 130);
    }
  });
  player.EnterIsland();
  std::string heard;
  const auto full = [&] {
    // The callback refers to the local string, which outlives every call made in this test.
    Tip::CommonWareHouseFullTip({kNoOwner, [&heard] { heard += "guided "; }});
    player.Wait(1.2);
  };
  using enum WarehouseOverGuideType;

  full();
  player.Shot("upgrade");
  EXPECT_TRUE(player.Sees("BuildUp"));
  Game::UI()->CloseView("BuildUp");
  Tip::SetWareHouseOverGuide(WarehouseOver_UpFree);
  EXPECT_TRUE(player.SeesText(Game::Localize("bangcang_piaozi_01")));

  full();
  EXPECT_TRUE(player.Sees("WareHouseView"));
  Game::UI()->CloseView("WareHouseView");
  Tip::SetWareHouseOverGuide(WarehouseOver_CellItem);

  // The baker's order can be filled.
  full();
  EXPECT_TRUE(player.Sees("OrderView"));
  Game::UI()->CloseView("OrderView");
  Tip::SetWareHouseOverGuide(WarehouseOver_Order);
  EXPECT_TRUE(player.SeesText(Game::Localize("bangcang_piaozi_02")));

  // The steps are remembered; after them it says so, and the camera takes the player to a
  // building whose next level can be paid now and opens its upgrade.
  player.Restart();
  player.WaitUntilQuiet();
  // All three marks were set before the restart, so this call passes the steps by just when they
  // were kept.
  full();
  player.Shot("full");
  EXPECT_TRUE(player.SeesText(Game::Localize("tip_warehouseIsFull")));
  EXPECT_FALSE(player.Sees("WareHouseView") || player.Sees("OrderView"));
  player.WaitFor("BuildUp");
  // Three notes for four calls: the last one, with no step left to show, does not run the
  // callback.
  EXPECT_EQ(heard, "guided guided guided ");
}

}  // namespace
}  // namespace thornvale
