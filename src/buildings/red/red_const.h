/*
 * Gives names to the nodes of the red-dot tree, so that code which registers, sets or watches a
 * number can agree on the same text. A path lists its ancestors from the root, parted by dots:
 * "Main.Hud_main.Farmstore.People" lies under the farm store, which lies under the HUD. The
 * constants are independent literals, so renaming a parent means editing each path beneath it.
 * They are plain pointers: compare them as strings, since == on two of them compares addresses.
 */
#pragma once

// The paths of the red-dot tree.
namespace thornvale::RedConst {

// Root and farm.
inline constexpr const char* main = "Main";
inline constexpr const char* farm = "Main.Farm";
// Case counts in a path, and this one starts its last part in lower case, unlike most of its
// neighbours.
inline constexpr const char* farm_wareHouse = "Main.Farm.wareHouse";
inline constexpr const char* farm_plant = "Main.Farm.Plant";
// The constant's name and its path differ here, so search for both when tracing its use.
inline constexpr const char* farm_Uplev_Spine = "Main.Farm.PlantUPLev";
inline constexpr const char* farm_cow = "Main.Farm.Cow";
inline constexpr const char* farm_baseBuilding = "Main.Farm.BaseBuilding";
inline constexpr const char* farm_peopleHouse = "Main.Farm.PeopleHouse";
// A separate node from the order entry of the HUD, "Main.Hud_main.Order"; the two share only the
// root.
inline constexpr const char* farm_Order = "Main.Farm.Order";
inline constexpr const char* farm_Elves_Begging = "Main.Farm.ElvesBegging";
inline constexpr const char* farm_Ship_Order = "Main.Farm.ShipOrder";
// Also part of the key that NewGoodsTipKey builds for storage. Changing this text would orphan the
// stored keys, and tips that were already seen would show again.
inline constexpr const char* farm_Tip_Lock = "Main.Farm.TipLock";
inline constexpr const char* farm_MergeGame = "Main.Farm.MergeGame";
// The spelling of the path is part of the key, so it must stay the same wherever the text is
// written out.
inline constexpr const char* farm_ballonduplicate = "Main.Farm.BallonDuplicate";
inline constexpr const char* farm_activitycenter = "Main.Farm.ActivityCenter";
inline constexpr const char* farm_turnTable = "Main.Farm.TurnTable";
// A sibling of the node above, not a child, although its text begins with the whole of that path.
// A test for descendants must include the dot, or it would take this one in.
inline constexpr const char* farm_turnTable42 = "Main.Farm.TurnTable42";
inline constexpr const char* farm_market = "Main.Farm.Market";
inline constexpr const char* farm_elvesmutual = "Main.Farm.ElvesMutual";
inline constexpr const char* farm_AirportMutual = "Main.Farm.AirportMutual";
// The last part repeats the prefix "farm_", and the node is a sibling of AirportMutual, not a
// child of it.
inline constexpr const char* farm_AirportMutualReward = "Main.Farm.farm_AirportMutualReward";
inline constexpr const char* farm_AirportMutualRemainNum = "Main.Farm.farm_AirportMutualRemainNum";
// Belongs to the farm branch, though the constant's name does not say so; the same holds for
// several of those that follow.
inline constexpr const char* instanceid_Delete_Time = "Main.Farm.DeleteTime";
inline constexpr const char* transmit_scene = "Main.Farm.TransmitScene";
inline constexpr const char* farm_holidayBuilding = "Main.Farm.holidayBuilding";
inline constexpr const char* battleTurntable_building = "Main.Farm.battleTurntable";
// Not the achievement node of the account view, which lies in the HUD branch.
inline constexpr const char* MAIN_ACHIEVEMENTBTN = "Main.Farm.Achievement";

// Other building bubbles.
inline constexpr const char* elves_building = "Main.elves.buildings";
// The middle part, "Main.christmas", has no constant of its own in this header. The same is true
// of the other paths that end in "buildings".
inline constexpr const char* christmas_building = "Main.christmas.buildings";
inline constexpr const char* valentine_building = "Main.valentine.buildings";
inline constexpr const char* magicPot_building = "Main.magicPot.buildings";
// Here the building part comes second and the feature last, the reverse of its neighbours.
inline constexpr const char* gatherer_camp = "Main.Building.GathererCamp";
inline constexpr const char* treasuregift_building = "Main.treasure.buildings";
// The double l stands in both the name and the path.
inline constexpr const char* maill_building = "Main.maill.buildings";
inline constexpr const char* luckyOar_building = "Main.luckyOar.buildings";
inline constexpr const char* npc_tip = "Main.npc.tip";
// The underscore makes this a direct child of the root. It is not under "Main.elves", where the
// buildings path lies.
inline constexpr const char* elves_feed = "Main.elves_feed";

// HUD.
inline constexpr const char* main_ui = "Main.Hud_main";
// From here to the end of the group the paths share the prefix "Main.Hud_main", so each is a
// descendant of the node above.
inline constexpr const char* main_ui_elf = "Main.Hud_main.Elf";
inline constexpr const char* main_ui_luck = "Main.Hud_main.Luck";
inline constexpr const char* main_ui_hallows = "Main.Hud_main.Hallows";
inline constexpr const char* main_ui_photoAlbum = "Main.Hud_main.PhotoAlbum";
inline constexpr const char* main_ui_task = "Main.Hud_main.Task";
inline constexpr const char* main_ui_shopmall = "Main.Hud_main.Shopmall";
// Parent of the paths below that continue it, one for each section.
inline constexpr const char* main_ui_farmstore = "Main.Hud_main.Farmstore";
inline constexpr const char* main_ui_farmstore_people = "Main.Hud_main.Farmstore.People";
inline constexpr const char* main_ui_farmstore_build = "Main.Hud_main.Farmstore.Build";
inline constexpr const char* main_ui_farmstore_dress = "Main.Hud_main.Farmstore.Dress";
inline constexpr const char* main_ui_farmstore_special = "Main.Hud_main.Farmstore.Special";
// A sibling of Special, not a page within it.
inline constexpr const char* main_ui_farmstore_special2 = "Main.Hud_main.Farmstore.Special2";
inline constexpr const char* main_ui_farmstore_rollback = "Main.Hud_main.Farmstore.Rollback";
inline constexpr const char* main_ui_farmstore_prosperity = "Main.Hud_main.Farmstore.Prosperity";
inline constexpr const char* main_ui_edit = "Main.Hud_main.Edit";
inline constexpr const char* main_ui_edit_page = "Main.Hud_main.Edit.Page";
// Distinct from "Main.Common.Leveup", so a number set on one is not set on the other.
inline constexpr const char* main_ui_leveup = "Main.Hud_main.Leveup";
inline constexpr const char* MAIN_UI_ORDER = "Main.Hud_main.Order";
inline constexpr const char* main_ui_shiporder = "Main.Hud_main.ShipOrder";
// The part "AccountInfoView" has no constant here, so the parent can be named only by writing out
// its text.
inline constexpr const char* main_ui_AccountInfoView_Achievement =
    "Main.Hud_main.AccountInfoView.Achievement";
inline constexpr const char* main_ui_wareHouse = "Main.Hud_main.wareHouse";
// A sibling of wareHouse: there is no dot before "up".
inline constexpr const char* main_ui_wareHouseup = "Main.Hud_main.wareHouseup";
// Lies directly under the HUD and not under its Task node.
inline constexpr const char* task_daily = "Main.Hud_main.task_daily";
inline constexpr const char* Main_Ui_FreeGift_Main = "Main.Hud_main.FreeGift";
inline constexpr const char* Main_Ui_OperatingCenter_Main = "Main.Hud_main.OperatingCenter";
inline constexpr const char* main_ui_valentines = "Main.Hud_main.Valentines";
inline constexpr const char* main_ui_easter = "Main.Hud_main.Easter";
inline constexpr const char* main_ui_DuplicateActivityTask = "Main.Hud_main.DuplicateActivityTask";
// The ending "rednum" is in the constant's name only; the path stops at the feature.
inline constexpr const char* Main_ui_SpiritTemple_rednum = "Main.Hud_main.SpiritTemple";

// Shared view badges.
inline constexpr const char* common_ui_leveup = "Main.Common.Leveup";
// The shared parent "Main.Common" is not declared as a constant.
inline constexpr const char* Common_Level_Fund = "Main.Common.LevelFund";
inline constexpr const char* CommonProsperityFund = "Main.Common.ProsperityFund";
inline constexpr const char* Main_ui_Shipvip = "Main.Common.ShipVip";
inline constexpr const char* Main_ui_SubscriptionMonthCard = "Main.Common.SubscriptionMonthCard";

// Activity and offer centres.
inline constexpr const char* Main_Ui_OperatingGift_Center = "Main.OperatingGift.Center";
// In this group the feature is the second part and "Center" mostly the last, so the features are
// separate branches beneath the root.
inline constexpr const char* Main_Ui_Rebate_Center = "Main.Rebate.Center";
inline constexpr const char* Main_Ui_Sign_Center = "Main.Sign.Center";
// A branch of its own, not a part of "Main.Sign".
inline constexpr const char* Main_Ui_SignTyro_Center = "Main.SignTyro.Center";
inline constexpr const char* Main_Ui_ActivityDaily_Center = "Main.ActivityDaily.Center";
inline constexpr const char* Main_Ui_LuckyWheel_Center = "Main.LuckyWheel.Center";
inline constexpr const char* Main_Ui_AdSign_Center = "Main.AdSign.Center";
inline constexpr const char* Main_Ui_TaskSignCollection_Center = "Main.TaskSignCollection.Center";
inline constexpr const char* Main_Ui_BattlePass_Center = "Main.BattlePass.Center";
inline constexpr const char* Main_Ui_TurnTable_Center = "Main.TurnTable.Center";
// Neither under "Main.TurnTable" nor the same node as the building's "Main.Farm.TurnTable42".
inline constexpr const char* Main_Ui_TurnTable42_Center = "Main.TurnTable42.Center";
inline constexpr const char* Main_Ui_LotteryTicket_Center = "Main.LotteryTicket.Center";
inline constexpr const char* Main_Ui_DezaActivity_Center = "Main.DezaActivity.Center";
// This path and the two after it end in "RedNum" instead of "Center".
inline constexpr const char* order_monthcard_rednum = "Main.OrderView.RedNum";
inline constexpr const char* Main_ui_monthcard_rednum = "Main.MonthCard.RedNum";
inline constexpr const char* Main_ui_goldmonthcard_rednum = "Main.GoldMonthCard.RedNum";
// From here on the names end in "rednum" but the paths in "Center", so the ending cannot be
// derived from the name.
inline constexpr const char* Main_ui_WareHouseFreeDom_rednum = "Main.WareHouseFreeDom.Center";
inline constexpr const char* Main_ui_ThreeGrid_rednum = "Main.ThreeGrid.Center";
inline constexpr const char* Main_ui_SixGrid_rednum = "Main.SixGrid.Center";
inline constexpr const char* Main_ui_BlindBox_rednum = "Main.BlindBox.Center";
inline constexpr const char* Main_ui_ActivityGift_rednum = "Main.ActivityGift.Center";
inline constexpr const char* Main_ui_IntegralActivity_rednum = "Main.IntegralActivity.Center";

}  // namespace thornvale::RedConst
