#pragma once

#include <map>
#include <set>
#include <vector>

#include "account/tasks/account_task_data_module.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace thornvale {

// The header of one day of the board: the day's name, or the time left until it opens when it is
// the next one. Its day is set in the template.
class AccountTaskDayItem : public BaseItem {
 public:
  void Fields(auto& visit) {
    visit("day", day);
    visit("dayTex", dayTex);
  }
  void SetData(int wipDay, int layRefreshTimer);

  int day = 0;
  Handle<engine::Text> dayTex;
};

// One task cell of the board; the task it shows is set in the template.
class AccountTaskGridItem : public BaseItem {
 public:
  using Clicked = Callback<void(int id, Vec2 position)>;

  void Fields(auto& visit) {
    visit("id", id);
    visit("lockRoot", lockRoot);
    visit("unlockRoot", unlockRoot);
    visit("icon", icon);
    visit("finishIcon", finishIcon);
    visit("mainBtn", mainBtn);
    visit("receiveIcon", receiveIcon);
    visit("particle", particle);
  }
  int Id() const { return id; }
  void SetData(const Ref<IAccountGrid>& grid, Clicked callback);
  void SetData(const Ref<IAccountGrid>& grid);
  void Dispose();
  void OnMainBtnClicked();

 private:
  int id = 0;
  Handle<Node> lockRoot, unlockRoot, finishIcon, receiveIcon, particle;
  Handle<engine::Image> icon;
  Handle<engine::Button> mainBtn;
  Ref<IAccountGrid> _accountGrid;
  Clicked _onGridClickedCallBack;
};

// One milestone chest of the score bar. A cell without an icon shows the board's dog instead.
class AccountTaskGiftItem : public BaseItem {
 public:
  static constexpr char AnimalIdle[] = "daiji";
  static constexpr char AnimalBark[] = "jiao";
  static constexpr char AnimalIdle2[] = "xiaochuan";

  void Fields(auto& visit) {
    visit("icon", icon);
    visit("score", score);
    visit("finishedIcon", finishedIcon);
    visit("mainBtm", mainBtm);
    visit("rewardParticle", rewardParticle);
    visit("spine", spine);
  }
  void SetData(const Ref<IAccountGiftBox>& box, AccountTaskGridItem::Clicked callback);
  void SetData(const Ref<IAccountGiftBox>& box);
  void Dispose();
  void OnBtnClicked();
  void OnSpineClicked();
  bool IsSpineMode() const { return !icon; }
  void ChangeSpineFlow(bool isClickBehaviour);
  void ArrowGuide(int index);
  // For the template: the dog barks once at a tap on it.
  Task<> ClickedAnimation();

 private:
  Task<> AttachRewardTip();
  Task<> TapFlow();
  Task<> PointAtCell();
  Task<> IdleFlow();

  Handle<engine::Image> icon;
  Handle<engine::Text> score;
  Handle<Node> finishedIcon, rewardParticle, spine;
  Handle<engine::Button> mainBtm;
  Ref<IAccountGiftBox> _accountGiftBox;
  AccountTaskGridItem::Clicked _onClickedCallBack;
  bool _isClicking = false;
};

// A mark on the board beside one task: it works once that task is claimed. Its task is set in the
// template.
class AccountTaskSpineItem : public Component {
 public:
  static constexpr char SpineActive[] = "chuxian";
  static constexpr char SpineIdle[] = "daiji";
  static constexpr char SpineWork[] = "dong";

  void Fields(auto& visit) {
    visit("selectIndex", selectIndex);
    visit("spine", spine);
    visit("particle", particle);
  }
  void Initialize();
  void TryPlayAnimation(int index);
  void PlaySpine(const std::string& name, bool loop, Callback<> callBack = {});

 private:
  int selectIndex = 0;
  Handle<Node> spine, particle;
};

// The account task board: a strip of the days' tasks, and the score bar with its chests.
class AccountTaskView : public BaseDialog {
 public:
  void handleEvent(const EventObject& eventObject) override;

  void Initialize();
  void Close();
  void Refresh();
  void UpdateSolider(int score);
  int GetBeforeScore(int index) const { return _allScoreGiftScore.at(index); }
  static int GetMaxDays();
  int MaxScore();

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void OnGridClickedCallBack(int id, Vec2 position);
  void OnGiftClickedCallBack(int id, Vec2 position);
  Task<> ClaimGrid(int id, Vec2 position);
  Task<> ClaimBox(int id, Vec2 position);
  void OnLeftBtnClicked();
  void OnRightBtnClicked();
  void MoveStrip(float by);
  void EnableScroll();
  void OnGridClaimed(int gridId);
  void OnBoxClaimed(int boxId);

  Injected<IAccountTask> AccountTask;
  // The cells and chests whose claim waits for its answer.
  std::set<int> _gridsClaiming, _boxesClaiming;
  std::map<int, Handle<AccountTaskGridItem>> _allGridItems;
  std::map<int, Handle<AccountTaskDayItem>> _allDayItems;
  std::map<int, Handle<AccountTaskGiftItem>> _allGiftItems;
  std::vector<Handle<AccountTaskSpineItem>> _allSpineItems;
  std::vector<int> _allScoreGiftScore;
  Handle<Node> _spineRoot, _gridRoot, _dayRoot, _giftRoot;
  Handle<engine::Slider> _slider;
  Handle<engine::Text> curScoreText;
  int _maxScore = 0;
};

}  // namespace thornvale
