/*
 * Celebrates a rise in satisfaction, either a further star within a big level or the step into a
 * new one. onOpen unpacks the payload and chooses: a further star is drawn at once, while
 * ShowNewBigLevel first shows the finished level and then switches badges in a timed sequence.
 * Both paths end in ShowStars, which lights the stars and starts FlashStar for the newest; that in
 * turn sets _isTapCloseView when it is done.
 */
#include "account/profile/views/satisfaction_up_view.h"

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/render/particles.h"
#include "services/localization/localization_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/AccountLevelUp.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

using Experience = std::tuple<int, int, int>;

constexpr float kFlightSeconds = 0.6f;
constexpr float kBeforeSwitch = 1;
// This time, kGlowAfter and kStarsAfter count from the badge switch, not from each other, so
// ShowNewBigLevel waits for the differences: 0.4, then 0.25, then 0.35. They have to stay in
// rising order.
constexpr float kBurstAfter = 0.4f;
constexpr float kShakeSeconds = 0.3f;
constexpr Vec3 kShake{25, 25, 0};
constexpr int kShakeRate = 30;
constexpr float kGlowAfter = 0.65f;
constexpr float kStarsAfter = 1;
constexpr float kFlashSeconds = 0.2f;
// Counted from the start of the flash: FlashStar waits 0.2 and then the remaining 0.8.
constexpr float kTapClosesAfter = 1;
constexpr float kArcRadius = 186;
constexpr char kBurst[] = "myd_shunshi";
constexpr char kGlow[] = "myd_chixu";
constexpr char kStarFlash[] = "myd_xxsj";

std::string Raw(std::string_view key) { return Game::LocalizationService()->GetRawString(key); }

}  // namespace

void SatisfactionUpView::InitUI() {
  OnClick("TempButton", {this, [this] { CloseView(); }});
}

void SatisfactionUpView::onOpen(const Payload& arg) {
  // The payload must be exactly three ints: old experience, new experience and level.
  if (!arg.Is<Experience>()) throw std::invalid_argument("_object is invalid.");
  std::tie(_oldExp, _newExp, _level) = arg.Get<Experience>();
  // Hides what an earlier showing may have left active.
  for (const char* effect : {kBurst, kGlow, kStarFlash}) Find(effect)->SetActive(false);
  const SatisfactionStar star = Injected<IUserDataModule>()->GetSatisfactionStar(0);
  const auto cur = AccountLevelUp_Satisfaction::Get(_level);
  // The limit is the number of nodes under StarRoot, so that ShowStars has a slot for every star.
  if (star.count > std::ssize(Find("StarRoot")->Children()))
    throw std::out_of_range("Star is greater than 4");
  _isTapCloseView = false;
  // The first star of a level above 1 means a new big level. Level 3 with star 1 first shows level
  // 2 completed, level 3 with star 2 just adds a star, and level 1 has no earlier row to show.
  if (_level > 1 && star.position == 1) {
    StartRoutine(ShowNewBigLevel(AccountLevelUp_Satisfaction::Get(_level - 1), cur, star));
    return;
  }
  Find<Text>("Title")->SetText(Raw(cur->Title));
  Play(kGlow);
  // Both badges get the same icon because the big level stays the same.
  LoadSprite(Find<Image>("BigLevel_beforeicon"), cur->levelIcon);
  LoadSprite(Find<Image>("BigLevel_aftericon"), cur->levelIcon);
  ShowStars(*cur, star, true);
}

void SatisfactionUpView::onClose() {
  BasePopup::onClose();
  _isTapCloseView = false;
}

// The finished big level with all its stars; its badge flies and becomes the new one's.
Task<> SatisfactionUpView::ShowNewBigLevel(Ref<AccountLevelUp_Satisfaction> prev,
                                           Ref<AccountLevelUp_Satisfaction> cur,
                                           SatisfactionStar star) {
  const SatisfactionStar prevStar = Injected<IUserDataModule>()->GetSatisfactionStar(_level - 1);
  LoadSprite(Find<Image>("BigLevel_beforeicon"), prev->levelIcon);
  LoadSprite(Find<Image>("BigLevel_aftericon"), cur->levelIcon);
  Find("BigLevel_aftericon")->SetActive(false);
  Find<Text>("Title")->SetText(Raw(prev->Title));
  // Position equals count, so every star is lit, and nothing flashes yet.
  ShowStars(*prev, {prevStar.count, prevStar.count}, false);

  const Handle<Node> badge = Find("Middle");
  badge->SetPosition(Find("flyStartPoint")->Position());
  badge->SetLocalScale(0);
  TweenMove(badge, Find("flyEndPoint")->Position(), kFlightSeconds);
  TweenScale(badge, {1, 1, 1}, kFlightSeconds);
  // The tweens run alongside this wait: 0.6 for the flight and 1 more at rest, 1.6 in all.
  co_await DelayReal(kFlightSeconds + kBeforeSwitch);

  Find<Text>("Title")->SetText(Raw(cur->Title));
  Find("BigLevel_aftericon")->SetActive(true);
  // The old level's stars stay hidden during the burst until ShowStars turns the root on again.
  Find("StarRoot")->SetActive(false);
  if (const auto animator = badge->Get<Animator>()) animator->Play("myd_ani", 0);
  PlayUISound("1009");
  co_await DelayReal(kBurstAfter);
  Play(kBurst);
  TweenShakePosition(badge, kShake, kShakeSeconds, kShakeRate);
  co_await DelayReal(kGlowAfter - kBurstAfter);
  Play(kGlow);
  co_await DelayReal(kStarsAfter - kGlowAfter);
  ShowStars(*cur, star, true);
}

void SatisfactionUpView::ShowStars(const AccountLevelUp_Satisfaction& row, SatisfactionStar star,
                                   bool animate) {
  const Handle<Node> root = Find("StarRoot");
  root->SetActive(true);
  const auto slots = root->Children();
  for (int i = 1; i <= std::ssize(slots); ++i) {
    const Handle<Node> slot = slots[i - 1];
    // With a count of 3 and a position of 2, slots 1 to 3 are shown, 1 and 2 are lit, and a fourth
    // is hidden.
    slot->SetActive(i <= star.count);
    if (i > star.count || slot->ChildCount() == 0) continue;
    const Handle<Node> lit = slot->Children().front();
    LoadSprite(lit->Get<Image>(), row.starIcon);
    lit->SetActive(i <= star.position);
  }
  ArcArrangeChild(root, 0, 0, kArcRadius);
  // Position starts at 1 and 0 means no star is lit, hence the test before the index is formed.
  if (animate && star.position >= 1) StartRoutine(FlashStar(slots.at(star.position - 1)));
}

Task<> SatisfactionUpView::FlashStar(Handle<Node> slot) {
  const Handle<Node> lit = slot->Children().front();
  const Handle<Node> flash = Find("starAnimRoot");
  // Read after ArcArrangeChild has placed the slots, so that the flash lands on the star's final
  // spot.
  flash->SetPosition(lit->Position());
  Find(kStarFlash)->SetPosition(lit->Position());
  flash->SetActive(true);
  Find<Image>("starAnim")->sprite = lit->Get<Image>()->sprite;
  if (const auto animator = Find<Animator>("Middle")) animator->Play("myd_xx_ani", 0);
  // Only the image is switched off while its animated double plays in the same place; it returns
  // as the double goes.
  lit->Get<Image>()->SetEnabled(false);
  co_await DelayReal(kFlashSeconds);
  Play(kStarFlash);
  lit->Get<Image>()->SetEnabled(true);
  flash->SetActive(false);
  co_await DelayReal(kTapClosesAfter - kFlashSeconds);
  _isTapCloseView = true;
}

void SatisfactionUpView::Play(const char* effect) {
  const Handle<Node> node = Find(effect);
  node->SetActive(true);
  if (const auto particles = node->GetInChildren<Particles>()) particles->Play();
}

}  // namespace thornvale
