#pragma once

#include <string>
#include <vector>

#include "buildings/building_model.h"
#include "core/constants/c_const_enums.h"
#include "ui/base_item.h"

namespace engine {
class Particles;
class Renderer;
class Skeleton;
class Tween;
}  // namespace engine

namespace thornvale {

class BuildingElf;
class BuildingOnTap;
class BuildingbattleModel;
class EffectHandler;
class FarmBuildingRedTip;

// Makes a shown template a live building, from SetBuildingId until Dispose: it holds the model, the
// tap handlers and the red tip, attaches what its kind needs, and plays its animations. The bodies
// are in object/, a file for each section.
class BuildingEvent : public baseObject {
 public:
  void Fields(auto& visit) { visit("errorTip", _ErrorTip); }

  // With `isJump` it has just been put down. A `buildingId` that ends in FARM_STORE_SIMUL_SID and
  // has no record is a building still being placed.
  void SetBuildingId(int cid, const std::string& buildingId, Vec3i pos, bool isTurn, bool isJump);
  void SetTurn(bool flag);
  void SetAlpha(float alpha);
  virtual void Dispose();
  void handleEvent(const EventObject& event) override;

  Ref<BuildingModel> GetModel() const { return model; }
  // First lets a building that is being placed take the sid of the record on its cell.
  Ref<BuildingModel> GetAndUpdateModel();
  Ref<Ground_tile> GetTabGroundTitle() const;
  CConst::BuildingTapBehaviour GetBulidingBehavior() const;
  // The node that arrows and flags point at.
  Handle<Node> GetTip() const;
  // Above all that the building draws.
  int SortingOrder() const { return _sortingOrder; }
  void ShowErrorFlag();
  void CloseErrorFlag();
  // Its record was removed.
  void PostUnlockSuccess();
  // Has the world draw its cells again from the records, which may be the end of this object.
  void RedrawFootprint();

  // Taps.
  void BindTap();
  const std::vector<Handle<BuildingOnTap>>& alltap() const { return _taps; }
  // With `istip`, a toast says why it is locked.
  bool isTapLock(bool istip = false) const;
  void SetBuildingTapEnable(bool isenable, bool isSetAlpha = false);
  // The whole feedback of a tap.
  void OnClick(bool isCameraCallThis);
  // Only the figure's show.
  void OnClick();
  bool OnClickAnimal(const std::string& animalSpineAnimation,
                     const std::string& animalIdelAnimation);
  void ShowAxisAnim();
  void ShowSelectOutLine(bool isselect);
  void PlayClickAudio();

  // Red tips.
  void SetRedTipEvent();
  void SetOtherRedTipEvent();
  void ShowRepairRedTip();
  void SetFeedOrder();
  void DisplayRedTip(bool flag);
  void UnRegisterRedTip();

  // Poses. These give false or 0 when the template lacks the clip.
  bool AutoPlayIdle(const std::string& animalIdelAnimation);
  bool AutoPlayAnimatorIdle(const std::string& animalIdelAnimation);
  void PlaySpineAnim();
  void PlayAnimatorAnim();
  // Gives the clip's length.
  float PlaySpineByName(const std::string& spineanim, Callback<> callback = {},
                        bool isloop = false);
  int CollectSpineAniMaxNum();
  static int GetSpineIndex(int curBuildLev, int startSpineIndex, int spineMaxIndex);
  void PlayWork();
  void GiftBuildingPlaySpine(bool isidle);
  void OpenOrHidenRope(bool isActive);
  void HideBuildLevel();
  void OnRefreshMailBuildingSpineState();
  void OnRefreshChangeNameBuildText();
  // Breaks a long name into two lines.
  static std::string GetFormatText(const std::string& text);

  // The figure's skeleton; none for a building drawn as a picture.
  Handle<Skeleton> Figure() const;

  // Effects and bombs.
  void PlayDiamondEffect();
  void PlayResidentEffect(const std::string& resPath, float loopSecond);
  void HideOverEffect();
  // Plays the end of a repair. Gives the seconds to wait, where the template names them.
  float RepairOverAnimal(Callback<> callback);
  // Counts the bombs that have it in their blast.
  void ShowBombLight(bool isShow, bool force = false);
  bool IsBeBombBuilding() const { return _beBombLockCount > 0; }
  // Sets its bomb off, once the server has confirmed where it stands.
  void GeneralBuildingByServerCallBack();
  void BindBuildingBattleUnLock(bool initFlag = false);

  Ref<BuildingModel> model;
  std::string Sid;  // As given to SetBuildingId.
  int Cid = 0;
  int InstanceID = 0;
  int Level = 0;
  Vec3i cellPos{0};
  float originalScale = 1;
  Ref<Ground_tile> groundData;
  Handle<FarmBuildingRedTip> farmBuildingRedTip;
  // Left by a feature in a pose of its own, as a monster that falls: its dispose stands it idle.
  bool idlesWhenDisposed = false;

 private:
  void FindTopOfDrawing();
  void LoadModel(const std::string& buildingId, bool isTurn);
  bool ShowLevelBadge();
  void SetUpCottage();
  void SetUpRealBuilding();
  void SetBuildingEvent();
  void DestroyTapHandlers();
  void DisposeEvent();
  void DisposeBomb();
  void DisposeBuildBuildingElf();
  void KeepRedTip(Handle<FarmBuildingRedTip> tip);

  bool IsGiftCountingDown() const;
  void PlayEntry(bool isJump);
  void PlayDefaultLoop();
  void Squash();
  void OnCollectEvent(const EventObject& event);
  bool IsContainIds() const;

  Task<> StartEffects();
  // Sets `seconds` as it goes, so that a failure part-way leaves what was reached.
  void PlayRepairOver(const Callback<>& end, float& seconds);
  void HandleResidentEffect();
  void GeneralBuildingElf();
  void OpenOrHide3DCharacter();
  void OpenOrHideSpineAnimation();
  void TimeLineBuilding();
  void TimeLineBuilding_StartStoryDialog(int storydialog);
  void BusinessBuild(bool isbusinessBuild, bool isshow);
  void LightBlastArea();

  // Tells callbacks of an earlier set-up from those of this one.
  int _buildingLifecycleVersion = 0;
  bool _isSimulationBuilding = false;
  bool _isOtherCityBuilding = false;
  std::vector<Handle<BuildingOnTap>> _taps;
  Ref<Tween> _tween;  // The squash, while it plays.
  int collectspinmax = 0;
  int _beBombLockCount = 0;
  std::string _sortingLayer;
  int _sortingOrder = 0;
  Handle<Node> _ErrorTip;
  std::vector<Handle<Particles>> effectPartic;
  Routines _effectLoop;
  Ref<EffectHandler> _residentEffectHandler;
  std::vector<Ref<BuildingElf>> _allBuildingElf;
  Ref<BuildingbattleModel> _BuildingbattleModel;
};

}  // namespace thornvale
