#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "core/container.h"
#include "protos/fwd.h"
#include "social/visit/other_farm_input.h"
#include "social/visit/views/particle_target_move.h"
#include "ui/layer_bases.h"

namespace engine {
class Tween;
}  // namespace engine

namespace thornvale {

class IOtherBuildFarmDataModule;
class IGuideService;
class UserVisitDataModuleImpl;

// The HUD of a visit: the owner with their likes and red packets, the welcome text, a stream of
// comments flying across, and the ways to comment, to another island and home.
class OtherFarmBuildingMainView : public BaseHud {
 public:
  static constexpr float MOVEEND = -4000;
  // The back key leaves the visit for home, as the home button does.
  void OnEscape() override { OnGoBackBtnClicked(); }
  static constexpr float MOVEDURATION = 50;
  static constexpr float SCREENOFFSETPOS = 500;

  Task<bool> ConfirmContent(OtherFarmInput input);

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  bool IsOwnIsland() const;
  void ShowOwner();
  void FlyInLikes();
  void ShowWelcome();
  void ShowTops();
  void ShowLikeState();
  void ShowCommentsClosed();
  void StartGuideOrStream();
  void ShowGuideBullet();
  void StopStream();
  Task<> RunStream();
  Task<> FetchBullets();
  bool IsFlyingOrQueued(const protos::BulletScreenBean& bean) const;
  void ShowEmptyBoard(bool empty);
  Handle<Node> LaunchBullet(const Ref<protos::BulletScreenBean>& bean, int counter);

  void OnLikeBtnClicked();
  void OnLikeReply(const EventObject& event);
  void OnGoBackBtnClicked();
  void OnAd1Click();
  void OnAd2Click();
  void OnAd3Click();
  void OnFeedClick();
  void OnGotoIsland(const EventObject& event);
  void OnVisitGuideFinish();

  Injected<IOtherBuildFarmDataModule> OtherBuildFarmDataModule;
  Injected<UserVisitDataModuleImpl> _userVisitData;
  Injected<IGuideService> GuideService;

  Handle<Image> _iconImg, _headFrame, _show, _hide, _money;
  Handle<Text> _nameTex, _levelTex, _likeCount, _welcomeTxt, _emptyText, _moneyText;
  Handle<Button> _likeBtn, _ad3Button;
  Handle<Node> _likeImageRoot, _bulletGroup, _emptyPlate, _disImage, _rankGroup;

  std::deque<Ref<protos::BulletScreenBean>> _tempBeans;
  std::vector<Handle<Node>> _screens;
  std::vector<Handle<Node>> _tops;
  CompletionSource<> _cancelToken;
  Ref<Tween> _shake;
  std::optional<ParticleTargetMove> _targetMode;
  Handle<engine::Particles> _particleMain;
};

}  // namespace thornvale
