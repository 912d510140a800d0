#pragma once

#include <map>

#include "guide/arrow_helper.h"
#include "ui/layer_bases.h"
#include "util/assets_entry.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
class Tween;
}  // namespace engine

namespace thornvale {

class DirectionGiftIcon;
struct CurrencyArrival;

// The kinds of buff that the column under the head counts down, with the values of their discounts.
enum class ViewExpendDiscountType {
  Di = 2,
  OrderBuff = 301,
  FactoryBuff = 102,
  FarmBuff = 101,
  RankScoreBuff = 201,
  ActivityLevelRankScoreBuff = 202,
  AdventureEnhancementBuff = 400,
  LevelEntranceBuff = 401,
  DayRewardBuff = 402,
  RewardBoxBuff = 403,
  LevelStageRewardBuff = 404,
  PhotoAlbumCardSetBuff = 405
};

class CurrencyBlank;
class MainAdButton;
class IUserDataModule;
class UserData;

// The top bar of the islands: level and experience, satisfaction, people, prosperity, coins,
// diamonds and energy. It shows values of its own, so that a gain waits on screen until its drop
// has flown in, and a cost can be shown before the server has taken it.
class hud_main : public BaseHudCurrency, public IHandleView {
 public:
  // What the bar showed when it last closed, for its next opening.
  struct StoryData : RefCounted {
    int Level = 0;
    int Exp = 0;
    int Coin = 0;
    int Di = 0;
    int Vi = 0;
    int SatisfactionLevel = 0;
    int SatisfactionValue = 0;
    int ProsperityValue = 0;
    // Set by a feature that knows the flying drops are counted in the values already.
    bool IsClearCache = false;
  };

  static constexpr char REWARD_EFFECT[] = "ui_huode";
  static constexpr float RefreshInternal = 0.5f;

  // Holds `amount` back until RefreshHudCurrencies brings the returned id.
  static int AddCacheDropCurrencies(CurrencyType type, int amount);
  static void RmCacheDropCurrencies(int dropId);
  // Shows a cost as spent before its request is answered.
  static void InsertBeforehandCurrency(CurrencyType type, int amount);
  static void ClearBeforehandCurrency(CurrencyType type);
  // Takes a decrease of the server against the cost shown early; gives the part still to show.
  static int ConsumeCacheBeforehandCurrency(CurrencyType type, int amount);
  // Of the node with that binder id, where it stands while the HUD shows; zero when closed.
  static Vec3 GetTargetPosition(int binderId);

  // Views that cover the energy panel hide it while they are open.
  void setEnActive(bool active);
  void setBtnShow();
  void CallUIFadeHide();
  // Of the energy icon; zero for any other currency.
  Vec3 GetTargetPos(CurrencyType type) const;
  Ref<MainAdButton> adButton() const { return _adButton; }
  bool Handle_To_Node(const std::vector<std::string>& nodeNames,
                      const ArrowSetting& setting) override;

  int Level() const { return _levelValue; }
  int Exp() const { return _expValue; }
  int Co() const { return _coValue; }
  int Di() const { return _diValue; }
  int En() const { return _enValue; }
  int CoMaxValue() const;
  int ViMaxValue() const;
  int MaxVigor() const;

  // Opens the energy purchase, and the energy supply of the operating center.
  void OpenViTips();
  void openViSupply();
  void OnClickProsperity();

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void OnRegEvent() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void onClose() override;
  void handleEvent(const EventObject& event) override;

 private:
  using PendingDrops = std::map<int, std::pair<CurrencyType, int>>;
  static PendingDrops& S_CACHE_DROP_CURRENCIES();
  static std::map<CurrencyType, int>& S_CacheBeforehandCurrencies();
  static int& SERIAL_ID();

  // Building and opening.
  void FindWidgets();
  void WireButtons();
  void CheckEntranceGifts();
  void ShowFresh();
  void ShowSnapshot(const StoryData& snapshot);
  void InitCounters();
  void RegisterSnapshot();
  void OpenCameraEffect();

  // The shown values.
  void SetLevel(int value);
  void SetCo(int value);
  void SetDi(int value);
  void SetEn(int value);
  void SetSatisfactionValue(int value);
  void SetSatisfactionLevelValue(int value);
  void SetProsperNum(int value);
  void ReportGain(int targetId, int gain) const;
  void ApplyPendingDrops();
  void BindHudEvents();
  void OnAccountChanged(const EventObject& event);
  void OnCurrencyChanges(const EventObject& event);
  void OnDropLanded(const EventObject& event);
  int LandedGain(const CurrencyArrival& arrival);
  void OnCurrenciesNoAnim(const EventObject& event);
  void OnCurrencyTotals(const EventObject& event);
  void OnBeforehand(const EventObject& event);
  void AddToShown(CurrencyType type, int amount);
  // The coins', diamonds' or energy's counter; none for the others.
  Handle<CurrencyBlank> CounterOf(CurrencyType type) const;
  // A counter that jumps to a balance: its shown value comes within the gains still flying to it
  // of the balance, and is the figure to show.
  int TakeBalance(CurrencyType type, int balance);
  // What the drops still on their way to the bar bring of the currency.
  static int Flying(CurrencyType type);
  void CheckDirectionGift();
  void ScheduleResync();
  void Resync();

  // Level and experience.
  void ExpValueChanged(int value);
  int GetMaxExpSumValue(int level) const;
  int GetMaxExpSumValue() const;
  void RaiseLevelThroughTable(int& value);
  void PlayLevelBarGain(float fraction);
  void FlashExpBackground();
  void OnLevelUp();
  void ScheduleLevelFix();
  void FixLevel();
  void ShowExpPercent(float fraction);
  void OnLevelTap();
  void OnLevelDetailsTap();

  // Satisfaction, people, prosperity, head.
  int GetSatisfactionSumValue();
  void DoSatisfactionLevelUp(int& value);
  void RefreshSatisfactionStars();
  void RefreshPopulation();
  void UpdateProsperity(bool request);
  void RefreshHead(const UserData& user);
  void RefreshHeadRed();
  void OnHeadTap();
  bool StoryGateOpen() const;
  void storyvideo_partUiisHiden();

  // The other buttons.
  void OpenShop(int page);
  void RefreshIcon();
  void OnSignalChanged(const EventObject& event);
  void BumpBattleButton();
  void SlideBar(bool show);
  void FadeLeftColumn(bool show);
  void OnDownloadTap();
  void OnTestTap();
  void ShowAward(const std::vector<AssetsEntry>& rewards);

  // The left column of offers and buffs, of which the three first that ask to show are shown.

  struct LeftExtendOrder {
    int priority = 0;
    bool active = false;
    Handle<Node> go;
  };
  void SetActive(Handle<Node> go, bool show);
  bool ShownInTheColumn(Handle<Node> go) const;
  void NoteLeftTheColumn(Handle<Node> go);
  void InitLeftExtendOrders();
  void InitLeftExtend();
  void OnOpenLeftExtend();
  void OnCloseLeftExtend();
  void UpdateExpendDiscount();
  void UpdateGoldProps();
  void UpdateNewExpendDiscount();
  void OnClickExpendDiscount(int kind);
  void OnClickGoldProps();
  void UpdateNewPresent();
  void newPresentClick();
  void OnCoolDownHandler();
  void RefeshAdViewDisplay();

  // Energy (hud_energy.cpp).
  void FindEnergyWidgets();
  void WireEnergyButtons();
  void SetEnergyBars(int shown, int previous);
  void RefreshEnergyCounter(int energy);
  void SetRechargeTimeValue(int seconds);
  void OnVigorTimer(int timerId);
  void PlayEnIconAnimation(int amount);
  void CloseViTips();
  void commonBuyVi(int diamonds, int energy);
  void OnEnergyBackgroundTap();
  void RefreshViRedNode();
  void levelupCheck();
  void RegisterAdSignRedNode();
  void RefreshAdGiftData();
  void AddVimultipleOpenShow();
  void AddVimultipleShow();
  void OnMultipleTap();
  void RefreshMultiple();
  void AddVimultipleHandShow(bool showTip);
  void OnHandShowAsked();
  void ShowHandTipIfQuiet();

  // Widgets.
  Handle<CurrencyBlank> _diCtl, _coCtl, _enCtl, _satisfactionCtrl;
  Handle<Text> _satisfactionValueTex, _satisfactionLevelValueTex, _satisfactionNameText, _levelText,
      _exp, _populationText, _prosperityText;
  Handle<Slider> _satisfactionValueProgress, _expProgress;
  Handle<Node> _satisfactionStarRoot, _headRed, _wifiStatusTran, levelBtn, expBgImage,
      downloadBlock, _leftUp, _rightUp, _prosperityBlock, _prosperityHit, _battleBtn;
  Handle<Image> _satisfactionIcon, expImage, _headIcon, _headFrame, downloadImageCD;
  Handle<Text> downloadProcessNum;
  Handle<Button> _headBtn;
  Ref<MainAdButton> _adButton;
  std::vector<LeftExtendOrder> _leftExtendOrders;
  Handle<Node> expendDiscount;
  std::vector<Handle<Node>> ExpendDiscountIconList;
  int _timerExpendVi = 0;
  int _timerGoldProps = 0;
  std::vector<int> _timerExpendList;
  Handle<DirectionGiftIcon> _directionGiftIcon;
  Handle<Node> _newPresent, _newPresentText, _newPresentBtn;
  Handle<Image> _newPresentImg;
  int _coolDownTime = 0;

  // Energy widgets.
  Handle<Slider> _enSlider, _virtualEnSlider;
  Handle<Node> _enIcon, _enParticle, _enText, _viIcon, _viRechargeObject, _viTips, _viRed,
      _addVimultiple, _multipleTip, _hand;
  Handle<Text> _viRechargeTime, _rechargeTimeValueTex, _buyViText, _buyFullViText, _addmultipleText;

  // The shown values.
  int _expValue = 0, _coValue = 0, _diValue = 0, _enValue = 0, _levelValue = 0,
      _rechargeTimeValue = 0, _satisfactionLevelValue = 0, _satisfactionValue = 0,
      _prosperityValue = 0, _levelMaxValue = 0;
  float _refreshInternal = 0;

  // Energy state.
  int buyviNum = 0, viNumNeedDiamond = 0, buyfullviNum = 0, fullviNumNeedDiamond = 0;
  int s_cacheTimer = 0, s_cacheTimer2 = 0;
  // The back key's hold on the buying panel while it shows.
  int _viTipsBackKey = 0;
  bool storyDialogViewIsFinish = false, isPopupMultiple = false;
  Ref<Tween> vitipsTween, _handTween;
};

}  // namespace thornvale
