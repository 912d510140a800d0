#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "activities/ranking/champion.h"
#include "protos/fwd.h"
#include "services/activities/activity_type.h"
#include "tables/fwd.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace engine {
class Image;
class RecyclingList;
class Slider;
class Text;
class Toggle;
class Tween;
}  // namespace engine

namespace thornvale {

class ChampionEnScroll;
class ChampionRankItem;
class IChampionImp;
class ILimitTimeActivityImp;
class ViewBinderActivityRankProgress;
class ViewBinderChampionView;
class ViewBinderActProduce;
class ViewBinderPlantHarvest;

// What sets a ranking popup of the champion family apart from the champion view, which shows the
// type that it is opened with.
struct ChampionPopupKind {
  // Unknow: the type given at the opening.
  ActivityType type = ActivityType::Unknow;
  std::optional<ActivityRankType> instruction;
  // Whether the pages read and store the recorded ranks that the ranking center compares with.
  bool recordsRanks = false;
  // Whether the skin row of the activity dresses the popup; otherwise its own "ExpSlider" is the
  // score steps' bar.
  bool skinned = true;
  // Whether the group page's own row is hidden until the group arrives, or keeps its last contents.
  bool hidesGroupRow = true;
  // Whether an opening tells the entrances to show the player's rank again.
  bool announcesRank = true;
  // Whether an opening asks for the total list too, or only once its page is switched on.
  bool asksTotalAtOpening = true;
  // The view of the instruction pages, in place of the ranking instructions of `instruction`.
  const char* instructionView = nullptr;
};

// One champion ranking: the player's group with its reward tiers and score steps, and the total
// list of all players with the player's own row pinned.
class ChampionView : public BasePopup {
 public:
  static constexpr char kKey[] = "ChampionView";

  ChampionView() = default;

  void UpdateView(ActivityType activityType);
  // How far a score has come along five steps of a fifth each.
  static float SliderValue(int value, const std::map<int, Ref<Champion_TimeLimit>>& steps);

 protected:
  explicit ChampionView(ChampionPopupKind kind) : _kind(kind) {}

  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void OnRegEvent() override;
  void onClose() override;
  // Where the skin row's cup, title and progress bar go.
  virtual Handle<engine::Image> CupImage();
  virtual Handle<Node> TitleRoot();
  virtual Handle<Node> ProgressRoot();

 private:
  bool IsFamily() const { return _kind.type != ActivityType::Unknow; }
  void UpdateTitle();
  void UpdateSkin();
  void ReleaseTitleSkin();
  void LoadTitleBack(const std::string& titleBG);
  void ReleaseProgressSkin();
  void LoadProgressBack(const std::string& progressSkin);
  Handle<Slider> ExpSlider();
  void onCloseBtnClicked();
  void onGoClick();
  void onBtnAtlasClick();
  void ReadRecordedRanks();
  void SaveRecordedRanks();
  void OnInit();
  void RefreshGroupUI();
  void RefreshRankUI();
  void ShowMineReward(const Ref<protos::PersonBean>& bean);
  void ShowSlider(float value);
  void OnClickIntroduction();
  void skipButtonHandler();
  void OnGroupTogChangeClick(bool isOn);
  void OnRankTogChange(bool isOn);
  // The group page again without the toggle's sound.
  void OnGroupTogChange(bool isOn);

  Injected<IChampionImp> _championImp;
  Injected<ILimitTimeActivityImp> limitTimeActivityImp;
  Ref<ViewBinderChampionView> _binder;
  Ref<ViewBinderActivityRankProgress> binderProgress;
  // The skins of the last skinned opening, which stay until the next one replaces them.
  Handle<Node> _titleSkin, _progressSkin;
  Handle<Slider> _expSlider;
  ChampionPopupKind _kind;
  Handle<engine::Toggle> _groupTog, _rankTog;
  Handle<Node> _allTimerTxt, _netLoading, _Show, _TotalShow;
  Ref<RecordRank> _recordRank;
  Handle<ChampionEnScroll> _championScroll, _championScroll1;
  Handle<ChampionRankItem> _mineRank, _mineRank1;
  std::vector<Handle<Node>> _rewardObj;
  std::map<int, Ref<Champion_TimeLimit>> _curAllRewardDic;
  ActivityType _curActivityType = ActivityType::Unknow;
  Ref<engine::Tween> _sliderTween;
};

// The harvest day's ranking, opened from its HUD icon once the player has points: the champion
// family's pages for that one type, with its points atlas.
class ActPlantHarvest : public ChampionView {
 public:
  static constexpr char kKey[] = "ActPlantHarvest";
  ActPlantHarvest()
      : ChampionView({.type = ActivityType::HarvestDay,
                      .instruction = ActivityRankType::ActPlant,
                      .recordsRanks = true}) {}

 protected:
  void InitUI() override;
  Handle<engine::Image> CupImage() override;
  Handle<Node> TitleRoot() override;
  Handle<Node> ProgressRoot() override;

 private:
  Ref<ViewBinderPlantHarvest> _plantBinder;
};

// The produce day's ranking: the harvest day's popup for the goods of the factories.
class ActProduce : public ChampionView {
 public:
  static constexpr char kKey[] = "ActProduce";
  ActProduce()
      : ChampionView({.type = ActivityType::ProduceDay,
                      .instruction = ActivityRankType::ActProduce,
                      .recordsRanks = true,
                      .hidesGroupRow = false}) {}

 protected:
  void InitUI() override;
  Handle<engine::Image> CupImage() override;
  Handle<Node> TitleRoot() override;
  Handle<Node> ProgressRoot() override;

 private:
  Ref<ViewBinderActProduce> _produceBinder;
};

// The visiting week's ranking of likes, with its bar in its own layout.
class ActHomeLike : public ChampionView {
 public:
  static constexpr char kKey[] = "ActHomeLike";
  ActHomeLike()
      : ChampionView({.type = ActivityType::HomeLike,
                      .instruction = ActivityRankType::ActHomeLike,
                      .recordsRanks = true,
                      .skinned = false,
                      .announcesRank = false}) {}
};

// The produce day's group and all players in the plain dress of the prosperity pages, whose
// instructions are pages of their own. It asks for all players only when that page is shown.
class ProsperityRank : public ChampionView {
 public:
  static constexpr char kKey[] = "ProsperityRank";
  ProsperityRank()
      : ChampionView({.type = ActivityType::ProduceDay,
                      .recordsRanks = true,
                      .skinned = false,
                      .hidesGroupRow = false,
                      .announcesRank = false,
                      .asksTotalAtOpening = false,
                      .instructionView = "ActProduceInstruction"}) {}
};

// Feeds one list of the champion view, and pins the own row of the total list to the edge that
// it left by.
class ChampionEnScroll : public BaseItem {
 public:
  Handle<Node> MainRank, Top, CheckPos;

  void Fields(auto& visit) {
    visit("MainRank", MainRank);
    visit("Top", Top);
    visit("CheckPos", CheckPos);
  }

  void StartShow(bool isGroup);
  void SetDownPos();
  void SetUpPos();

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void GetCellView(Handle<Node> cell, int dataIndex);
  void MeasurePins();

  Injected<IChampionImp> championImp;
  Handle<engine::RecyclingList> scroller;
  Vec3 minY{0};
  bool _pinsMeasured = false;
  bool _isGroup = false;
  int _selfIndex = -1;
  bool _isChange = false;
};

// A row of a champion list: rank, head, name, level, points and, in a group, the tier's rewards.
class ChampionRankItem : public BaseItem {
 public:
  Handle<Node> JumpBtn;
  void Fields(auto& visit) { visit("JumpBtn", JumpBtn); }

  void SetData(const Ref<protos::PersonBean>& bean, const std::string& rewards, bool isScroll);
  void SetData(const Ref<protos::RankingBean>& bean, bool isScroll);
  void changeBg(int rank);
  void SetTipReward(const std::string& rewards);
  void DisEnableEffect();
  void SetMaskHeight(float height) { _maskHeight = height; }
  // Visits the island of the total list's row shown, unless its owner takes no visitors.
  Task<> jumpClick();

 protected:
  void Update() override;

 private:
  void Init();
  template <class Bean>
  void ShowEntry(const Bean& bean, bool isScroll);

  Handle<engine::Text> _rankTxt, _sourceTxt, _levelTxt, _nameTxt;
  Handle<engine::Image> _handImg, _headFrame;
  std::vector<Handle<Node>> _bgs, _rewardObj;
  Handle<Node> _effectRoot, _tipGo;
  Ref<protos::RankingBean> _bean;
  Routines _routines;
  int64_t _myUid = 0;
  bool _isMine = false;
  float _maskHeight = 0;
  int _rankIndex = 0;
  bool _isScroll = false;
  bool _bound = false;
};

}  // namespace thornvale
