/*
 * Gives names to the numbers in table rows and messages, each written out so that a new name
 * doesn't shift the others. The enums are numbered independently: the same word can have different
 * numbers in two of them, so a cast from one to another is no translation. Some have gaps or no
 * zero, and a cast from such a number gives a value that matches no name. BuildingIds has 802101
 * under two spellings, PaidWareHouse and PaidWarehouse, so one switch can't have a case for both.
 * The operator at the end compares an enum value with a plain int.
 */
#pragma once

#include <type_traits>

#include "engine/base/named_enum.h"

// Kinds and ids whose numbers the config tables and the server share.
namespace thornvale::CConst {

enum class TaskDailyType {
  Collection = 1,
  Production = 2,
  Feedingtask = 3,
  Plantingtasks = 4,
  ConsumePhysicalStrength = 5,
  onlineTime = 6,
  battleVictory = 7,
  HotAirBalloon = 8,
  MergeGame = 9,
  Tunnel = 10,
  // Apart from WatchAD, which is 21; a test for one doesn't cover the other.
  AD = 11,
  Seaside = 12,
  FeedingOrder = 13,
  Order = 14,
  largeShipOrder = 15,
  FindArea = 16,
  Repaire = 17,
  Find = 18,
  EnterInstance = 19,
  Get = 20,
  WatchAD = 21,
  FindResource = 22,
  UpdateBuilding = 23,
};

// The numbers 1 to 15 mean the same as in TaskDailyType, but from 16 on they part: 16 is
// ConsumeGoid here and FindArea there.
enum class QuenloOrderType {
  Collection = 1,
  Production = 2,
  Feedingtask = 3,
  Plantingtasks = 4,
  ConsumePhysicalStrength = 5,
  onlineTime = 6,
  battleVictory = 7,
  HotAirBalloon = 8,
  MergeGame = 9,
  Tunnel = 10,
  AD = 11,
  Seaside = 12,
  FeedingOrder = 13,
  Order = 14,
  largeShipOrder = 15,
  ConsumeGoid = 16,
  AcquireGold = 17,
  BattleOfDoor = 18,
  DenseFogTurntable = 19,
};

// There is no name for 1, so the values can't be walked by counting from 0 to 3.
enum class BanchType { All = 0, BanchAD = 2, Crab = 3 };

// The special buildings, which open something of their own. A feature may keep the ids of its
// own special buildings in its folder and hand them to the name plates.
ENGINE_ENUM(BuildingIds, Incubator = 43050046, Farm_Plant = 807101, Farm_HuaFeiChang = 43050012,
            Farm_GuoJiangWu = 809101, Farm_ShaLaWu = 803101, Farm_KuaiCanDian = 43050211,
            Farm_XiCanWu = 43050220, Farm_CaFeiWu = 814101, Farm_DanGaoDian = 815101,
            Farm_WuqiGongFang = 811101, Farm_GongYiZuoFang = 43060002,
            Farm_GongYiZuoFang2 = 43060005, Farm_MuGongWu = 804101, Farm_CaiFengDian = 808101,
            Farm_ShiqiGongFang = 805101, Farm_YueqiGongFang = 817101, Farm_JiajuGongfang = 43050216,
            Farm_ShenShengShuWu = 43050439, Farm_Ronglu = 43060008, Farm_COW = 821101,
            Farm_LingShiDian = 810101, Famr_ZhiTangFang = 43050205, Farm_FengNiaoDanWu = 818101,
            Farm_MailBuilding = 43050060, Farm = 43050004, Farm_YangJuan = 834101,
            Farm_NiuPeng = 52000133, Farm_NiuPengNew = 52018182, RuinFarmFire = 43050242,
            RuinFarm = 43050260, WAREHOUSE = 801101, PaidWareHouse = 802101, IQMail = 43050003,
            PhotoAlbum = 43050026, GrandpaCottage = 800101, Pier = 822101, PierBase = 822001,
            Grass = 43050141, TreeStump = 43050063, ExploreBuilding = 43050256, AIRPORT = 43080012,
            Null = 5013001, MergeGame = 43080017, Bridge = 5016003, LightHouse = 823101,
            BrokenLightHouse = 823001, ActivityCenter = 43050394, PaidWarehouseBase = 802001,
            PaidWarehouse = 802101, Market = 43061013, Dyehouse = 812101, ElvesBeggingPier = 824101,
            ElvesBeggingPierBase = 824001, SpecialMiWuHua = 985199000, Mail = 43050811,
            ChangeName = 828101, VacantDoor = 43050001, UnRepairBridge = 985016002,
            MagicPotBuilding = 51033165, GetHeroBuilding = 43105000, Farm_ViBuild = 46010021,
            GenieWish = 835101);

// Three modes are about one building: 2, 8 and 9. They are separate values, so a test for
// OneBuilding misses the other two.
enum class EditMode {
  Normal = 0,
  ReadyEdit = 1,
  ReadyEdit_OneBuilding = 2,
  ChooseBaseTile = 3,
  Ground = 4,
  Road = 5,
  RemoveRoad = 6,
  BatchBuilding = 7,
  BatchBuilding_OneBuilding = 8,
  OneBuilding = 9,
  BackBuilding = 10,
  EraserBuilding = 11,
};

// Starts at 1, so a value left at zero is none of the three, not even NoLock.
enum class LockType { NoLock = 1, CanUnLock = 2, Locked = 3 };

// None is 4 rather than 0: CropState{} is therefore not None and matches no name.
enum class CropState { Seedling = 1, Growth = 2, Ripe = 3, None = 4 };

enum class GroundType { Ground = 1, Road = 2, Building = 3 };

// The grounds are one higher than in TileMapType: GroundSand is 1 here and 0 there. Water is 5
// against 100, while Auto and BigRegionMask agree at 11 and 12. Going from one to the other takes
// a mapping by name.
enum class GroundType2CfgDataSort {
  GroundSand = 1,
  GroundStone = 2,
  GroundSnow = 3,
  GroundGrass = 4,
  Water = 5,
  Auto = 11,
  BigRegionMask = 12
};

enum class TileMapType {
  GroundSand = 0,
  GroundStone = 1,
  GroundSnow = 2,
  GroundGrass = 3,
  Auto = 11,
  BigRegionMask = 12,
  Water = 100,
  // Road has a different number in each enum that names it: 200 here, 2 in GroundType and 1 in
  // RoadType.
  Road = 200,
  Road22 = 201,
  SimGrid = 202,
  Building = 14000,
  Locked = 25000,
  Collider = 26000,
  LockPanelBorder = 30000,
};

enum class RoadType { Road = 1, Fence = 2 };

enum class ConfirmPopupType { ONE_BUTTON = 0, TOW_BUTTON = 1 };

enum class ChangeMode { Add = 0, Reduce = 1 };

enum class UIMutexType { None = 0, AAA = 1, BBB = 2 };

enum class GroundLockType {
  BossUnLock = 1,
  TaskUnLock = 2,
  BuyUnLock = 3,
  WhiteTile = 4,
  LevelUnLock = 5,
  IslandUnLock = 6,
  GridUnlock = 7,
  GuideUnlock = 8,
  // Set far apart from the run of 1 to 8, so the largest number is not the count of the kinds.
  ForeverLock = 999,
};

enum class RenderingMode { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };

enum class BossBattleDoubleReward { Normal = 1, Ad = 2, AdItem = 3 };

enum class BattleBossType { Normal = 0, Building = 1, Activity = 2 };

enum class BuildingRecoveryType { CAN_NOT = 0, CAN = 1 };

// The straight directions are 170 to 173 and the diagonal ones 174 to 177. haibaoDir lies outside
// that run, so a range test on 170 to 177 leaves it out.
enum class ElfDirection {
  UP = 170,
  Down = 171,
  Left = 172,
  Right = 173,
  UpLeft = 174,
  UpRight = 175,
  DownLeft = 176,
  DownRight = 177,
  haibaoDir = 275,
};

enum class BuildingType {
  PeopleHouse = 1,
  BuildType = 2,
  DressType = 3,
  SpecialType = 4,
  Special2Type = 5,
  // 6 has no name in this enum; GmBuildingType does name it.
  Prosperity = 7
};

// 5 is also Special2Type in BuildingType, so a bare 5 doesn't tell which enum it came from.
enum class GmBuildingType { Five = 5, Six = 6 };

enum class BuildingTag {
  Default = 0,
  Grass = 1,
  Stone = 2,
  Box = 3,
  Wood = 4,
  People = 5,
  SpecialOne = 6,
  FogFlower = 7,
  WareHouse = 8,
  // The numbers have gaps from here on: 9, 10 and 13 have no name, nor have 15 to 41. A loop over
  // the range meets tags that are not listed.
  FruitTree = 11,
  BoxLock = 12,
  ShanHu = 14,
  PhysicalBox = 42,
  PhysicalAd = 43,
  MeteoriteCrater = 44,
  // The gates are three tags, 47 to 49; code that means any gate has to test them all.
  ResrouceAreaGate_GoldProp = 47,
  ResrouceAreaGate_GoldKey = 48,
  ResrouceAreaGate = 49,
  TreasureBox = 53,
  ExclusivecollectiblesBuff = 57,
};

// Hero is 0, so a value left at zero reads as a hero and not as unset, unlike in the enums that
// begin with None or UnKnow.
enum class CharacterType { Hero = 0, Pet = 1, Npc = 2, FeedAnimal = 3 };

enum class FarmBehaviourType { None = 0, Talk = 1, AskForItemTask = 2, CreateBuildingBox = 3 };

enum class InstanceType { UnKnow = 0, MajorCity = 1, NormalInstance = 2, DuplicateInstance = 3 };

enum class AccountType { Normal = 0, Gm2 = 1, Gm4 = 2 };

enum class BuildingFactoryType { None = 0, Food = 1, Normal = 2, Resource = 3 };

// The tap behaviours of the ground table. A feature may keep the number of its own behaviour in its
// folder, where it adds what the tap does.
enum class BuildingTapBehaviour {
  Default = 0,
  Mail = 1,
  Farm = 2,
  Account = 3,
  WareHouse = 4,
  FarmCow = 5,
  Plant = 6,
  Incubator = 7,
  PhotoAlbum = 8,
  Order = 9,
  Explore = 10,
  Airport = 11,
  // 12 has no name here, nor have 20, 37 to 47 and 52 to 57. Such a number may belong to a
  // feature's own behaviour, so a switch over these needs a default.
  MergeGame = 13,
  ShipOrder = 14,
  Instance = 15,
  Guidepost = 16,
  OtherFarm = 17,
  Market = 18,
  ActivityCenter = 19,
  GiftBuilding = 21,
  ElvesBegging = 22,
  MonsterBuilding = 23,
  ChangeName = 24,
  TransmitScene = 25,
  ElvesBuilding = 26,
  RewardAreaGate = 27,
  HolidayBuilding = 28,
  ChristmasBuilding = 29,
  MagicPotBuilding = 30,
  BusinessShop = 31,
  GathererCamp = 32,
  TreasureGift = 33,
  ElfPalace = 34,
  ValentineBuilding = 35,
  ValentinereplaceBuilding = 36,
  LuckyOarBuilding = 48,
  FrogBuilding = 49,
  FrogBuildingNpc = 50,
  Adventure = 51,
  TapToTipWithouCellPos = 58,
};

enum class FestivalGroupIds { ValentinesDay1 = 250214, ValentinesDay2 = 250215 };

enum class RankingType {
  TimeLimitRank = 1,
  ButterFlyDuplicateRank = 2,
  ShipRank = 3,
  // Not next in the run, which stops at 3; an array indexed by this enum would need 20 entries.
  ProsperityRank = 19
};

enum class SkipFuncType {
  None = 0,
  CustomSkipPanel = 1,
  SkipBuilding = 2,
  SkipUI = 3,
  SkipOpenActivityUI = 4,
  SkipOnlyBuilding = 5,
  SkipOpenUI = 6,
  SkipBuildingByTag = 7,
  SkipOpenInstanceEntryView = 8,
};

enum class BuildingBoomType { UnKnow = 0, Square = 1, Rectangle = 2 };

// Neither 0 nor 6 has a name, so a missing value can't be taken for one of these kinds.
enum class SpecialType {
  Integral = 1,
  RebateVi = 2,
  RebateCo = 3,
  RebateDm = 4,
  RebateScore = 5,
  ActivityHideBtn = 7,
  ElfTemple = 8,
  BattlePass = 9
};

// Not to be mixed with GameServerStatus: 2 is maintenance here, but Stop there, where maintenance
// is 1.
enum class ServerErrorCode { ServerMaintain = 2, ServerNot = 4 };

enum class GameServerStatus { Running = 0, Maintain = 1, Stop = 2 };

enum class BuildingEffectController { Show = 0, HideAll = 1 };

enum class FarmBuffBindType { UnBind = 0, Building = 1, Character = 2 };

// Shares its numbers with BuildingBoomType only in part: 2 is Rectangle in both, but 1 is Circle
// here and Square there.
enum class FarmBuffRangeType { Screen = 0, Circle = 1, Rectangle = 2, DirRectangle = 3 };

// Zero is All and Nope is 1, so a scope left at zero stands for everything.
enum class FarmBuffScope { All = 0, Nope = 1, Building = 2, AutoIncrementVi = 3, OrderGetCo = 4 };

enum class FarmBuffType {
  UnKnow = 0,
  SpeedUp = 1,
  IncreaseGetCount = 2,
  ExtraDropPercentage = 3,
  OrderGetCoCount = 4,
  // A separate type from IncreaseGetCount, 2, so the number decides whether an amount is read as a
  // count or a percentage.
  IncreaseGetCountPercentage = 5
};

enum class BuffUniversalScopeType { All = 0, Cereal = 1, GardenStuff = 2 };

enum class RoleBigType { AttackRole = 0, FarmRole = 1 };

// The numbers don't rise in the order of the list, so versions can be tested for equality but not
// ranked by position.
enum class MapVersion { MyCity = 100000, BatterFlyDuplicate = 200001, StoryDuplicate = 101008 };

ENGINE_ENUM(NotificationType, Factory = 1, Feed = 2, Farmland = 3, Vi = 4, Pick = 5, PlayGame = 6,
            SignIn = 7, CargoShip = 8, ExitGame = 9, LimieActivity = 10, Food = 11, TurnTable = 12,
            CallBack = 13);

// Numbered apart from NotificationType. SignIn is 7 in both, but CallBack is 22 here and 13 there,
// and 8 is MergeGame here and CargoShip there.
ENGINE_ENUM(NotificationTemplate, FactoryMaxTime = 1, FactoryFirstTime = 2, FarmlandMaxTime = 3,
            FeedCowMaxTime = 4, FeedCowFirstTime = 5, CurrencyAutoIncrement = 6, SignIn = 7,
            MergeGame = 8, CargoShipExit = 9, CargoShipReady = 10, GoFishing = 11,
            ExitGameLessLevel4_1 = 12, ExitGameLessLevel4_2 = 13, ExitGameGreaterLevel4_1 = 14,
            ExitGameGreaterLevel4_2 = 15, ExitGameGreaterLevel4_3 = 16,
            ExitGameGreaterLevel4_4 = 17, LimitActivityEnd = 18, LimitActivityStart = 19,
            TurnTableCanPlay = 20, FoodFinish = 21, CallBack = 22);

enum class PhotoCard { JouneryCard = 1, HeroCard = 2 };

// Table cells and messages hold these as plain integers: `row->type == BuildingType::DressType`.
template <class Enum>
  requires std::is_enum_v<Enum>
constexpr bool operator==(Enum value, int number) {
  // With a row's type of 3, comparing with BuildingType::DressType gives true. C++20 also derives
  // the reversed form and != from this operator. Values of two different enums still don't
  // compare, which keeps their numberings from being mixed by accident.
  return static_cast<int>(value) == number;
}

}  // namespace thornvale::CConst
