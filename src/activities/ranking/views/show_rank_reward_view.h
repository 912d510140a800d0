#pragma once

#include <vector>

#include "protos/fwd.h"
#include "ui/layer_bases.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace thornvale {

class IShowRankRewardDataModule;
class ShowRankRewardItem;

// What a page that takes over the rank reward popup asks of it.
class IRewardView {
 public:
  virtual ~IRewardView() = default;
  virtual Ref<protos::ActivityReward> activityReward() const = 0;
  // The page is done: the next reward shows.
  virtual void OnCompleted() = 0;
};

// A page that may show a reward in the popup's place.
class IRewardSubview {
 public:
  virtual ~IRewardSubview() = default;
  // True when it takes the popup's reward and shows it.
  virtual bool Open(IRewardView& view) = 0;
  virtual void Close() = 0;
};

// The reward of an ended ranking: its place and rewards, claimed with one tap, after which the
// next waiting reward shows.
class ShowRankRewardView : public BaseDialog, public IRewardView {
 public:
  static constexpr char _itemPath[] = "Prefab/UI/ShowRankRewardView/ShowRankRewardItem";

  Ref<protos::ActivityReward> activityReward() const override { return _data; }
  void OnCompleted() override;

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void Show(Ref<protos::ActivityReward> reward);
  void Fill();
  void Collect();
  void PlayTweens();

  Injected<IShowRankRewardDataModule> _dataModule;
  Ref<protos::ActivityReward> _data;
  std::vector<Handle<ShowRankRewardItem>> _showRankRewardItemLst;
  Handle<Node> _itemRoot, _gameObject, _people;
  Handle<engine::Text> _titleTxt, _rankTxt, DescTxt;
  Handle<engine::Button> collectButton;
  std::vector<IRewardSubview*> _subviews;
  std::vector<Handle<Component>> _subviewComponents;
  int _subviewIndex = 0;
  bool _isClicked = false;
};

// Three illustrated steps that explain a kind of ranking.
class ActRankInstructionView : public BasePopup {
 protected:
  void InitUI() override {}
  void onOpen(const Payload& arg) override;
};

}  // namespace thornvale
