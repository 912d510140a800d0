/*
 * Shows one flying comment with its counts of likes and dislikes, and sends the player's votes.
 * Calculate lays the item out for a bean and picks its background by the number of likes; it runs
 * again after each counted vote, because the counts, the width and the style may all change. Votes
 * are added to the shared bean when the server answers, not at the click, except for a comment
 * with id 0.
 */
#include "social/visit/views/other_farm_bullet_screen.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/base/parse.h"
#include "net/net_manager.h"
#include "protos/visit.h"
#include "tables/Common.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr float kTextHeight = 48;
// Keeps room for a count even when its digits are narrower.
constexpr float kLeastCountWidth = 20;
constexpr float kBubblePadding = 300;
constexpr float kBubbleShift = 100;
constexpr int kLike = 1;
constexpr int kDislike = 2;
constexpr Color kLikedColor = Color::FromHex(0x93f30a);
constexpr Color kDislikedColor = Color::FromHex(0xfe694c);
constexpr Color kCountOutline = Color::FromHex(0x995149);

// A count that the player has voted for stands out in its colour, edged in black.
void ShowCount(Handle<Text> label, bool chosen, Color chosenColor) {
  label->color = chosen ? chosenColor : kWhite;
  label->outlineColor = chosen ? kBlack : kCountOutline;
}

// Sizes the label to its text and returns the width used, which Calculate adds up.
float Fit(Handle<Text> label, const std::string& text, float leastWidth = 0) {
  const float width = std::max(label->Measure(text).x, leastWidth);
  label->GetNode()->SetSize({width, kTextHeight});
  label->SetText(text);
  return width;
}

}  // namespace

void OtherFarmBulletScreen::Awake() {
  BaseItem::Awake();
  _content = Find<Text>("Content");
  _upContent = Find<Text>("UpContent");
  _downContent = Find<Text>("DownContent");
  _upani = Find<Image>("UpAni");
  _downani = Find<Image>("DownAni");
  OnClick("UpBtn", {this, &OtherFarmBulletScreen::upClickHandle});
  OnClick("DownBtn", {this, &OtherFarmBulletScreen::downClickHandle});
  OnClick("ToggleBtn", {this, &OtherFarmBulletScreen::upClickHandle});
}

// The first style is the fallback. Each matching row whose number is reached replaces the choice,
// so the last such row wins and the table's order matters: with rows at 10 and then 50, 60 likes
// take the second.
std::string OtherFarmBulletScreen::StyleFor(int likes) {
  std::string style = configName.front();
  for (const auto& row : Common_items::All()) {
    if (std::ranges::find(configName, row->key) == configName.end()) continue;
    if (likes >= ParseInt(row->value)) style = row->key;
  }
  return style;
}

float OtherFarmBulletScreen::Calculate(const Ref<protos::BulletScreenBean>& bean) {
  _bean = bean;
  currentBgName = StyleFor(bean->good);
  const float width = Fit(_content, bean->content) +
                      Fit(_upContent, std::to_string(bean->good), kLeastCountWidth) +
                      Fit(_downContent, std::to_string(bean->bad), kLeastCountWidth);
  ShowCounts();
  _allVector2 = {width, 3 * kTextHeight};
  // A content of 400 and two counts of 20 give a width of 440 and a background of 740, placed at
  // 270. Half the width minus the shift keeps the left edge of a centred image at -100 for every
  // length.
  const float background = std::floor(width) + kBubblePadding;
  for (const char* style : configName) {
    const Handle<Node> image = Find(style);
    if (!image) continue;
    image->SetSize({background, static_cast<float>(_bulletScreenHeight)});
    image->SetLocalPosition(Vec3(background * 0.5f - kBubbleShift, 0, 0));
    // Every style has its own image under the item, and only the chosen one is left visible.
    image->SetActive(style == currentBgName);
  }
  return static_cast<float>(delayTime);
}

void OtherFarmBulletScreen::ShowCounts() {
  ShowCount(_upContent, _bean->isGood, kLikedColor);
  ShowCount(_downContent, _bean->isBad, kDislikedColor);
}

void OtherFarmBulletScreen::upClickHandle() {
  if (!_bean) return;
  // With id 0 there is no comment to name in a request, so the like is counted here alone and can
  // be repeated.
  if (_bean->cid == 0) {
    ++_bean->good;
    Calculate(_bean);
    return Burst(_upani);
  }
  if (_bean->isGood) return Tip::T(Game::Localize("VISIT_COMMENT_ALREADY_GOOD"));
  protos::ChooseGoodOrBad_C request;
  request.cid = _bean->cid;
  request.type = kLike;
  const Ref<protos::BulletScreenBean> bean = _bean;
  NetManager::Post(request, {this, [this, bean](const Ref<protos::ChooseGoodOrBad_S>&) {
                               ++bean->good;
                               bean->isGood = true;
                               EventSystem::Instance().Dispatch(LocalMessageType::RefreshLike);
                               // By the time of the answer the item may show another comment. The
                               // vote is still counted on its own bean, but the layout and the
                               // burst are skipped.
                               if (_bean != bean) return;
                               Calculate(bean);
                               Burst(_upani);
                             }});
}

void OtherFarmBulletScreen::downClickHandle() {
  if (!_bean) return;
  if (_bean->isBad) return Tip::T(Game::Localize("VISIT_COMMENT_ALREADY_BAD"));
  protos::ChooseGoodOrBad_C request;
  request.cid = _bean->cid;
  request.type = kDislike;
  const Ref<protos::BulletScreenBean> bean = _bean;
  NetManager::Post(request, {this, [this, bean](const Ref<protos::ChooseGoodOrBad_S>&) {
                               ++bean->bad;
                               bean->isBad = true;
                               if (_bean != bean) return;
                               Calculate(bean);
                               Burst(_downani);
                             }});
}

void OtherFarmBulletScreen::Burst(Handle<Image> image) {
  if (!image) return;
  // The last burst left the image at double size and transparent, so both are reset before it
  // grows for 0.5 seconds and then fades for 0.2.
  image->color = kWhite;
  image->GetNode()->SetLocalScale(Vec3(1));
  TweenSequence(image->GetNode())
      ->Append(TweenScale(image->GetNode(), 2.0f, 0.5f))
      ->Append(TweenColor(image, kWhite.WithAlpha(0), 0.2f));
}

}  // namespace thornvale
