#pragma once

#include <string>
#include <vector>

#include "engine/widgets/book.h"
#include "protos/fwd.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace engine {
class Tween;
}

namespace thornvale {

// One photo on a page of the album, or shown large in the overview.
class JouneryPageItem : public BaseItem {
 public:
  static constexpr char grayStarColor[] = "#786959";
  static constexpr char grayIconColor[] = "#786959";

  void SetData(const Ref<protos::PhotoCardBean>& card, bool isOverViewState);
  void PlayShiny();

 protected:
  void OnDisable() override;

 private:
  void setStar(int count, bool enabled);
  void setColorGray();
  void OnTap();

  Ref<protos::PhotoCardBean> _bean;
};

// A page of the book: its photo slots, filled in order.
class JouneryPage : public BaseItem {
 public:
  void SetData(const std::vector<Ref<protos::PhotoCardBean>>& cards);
  void PlayShiny();

 private:
  std::vector<Ref<protos::PhotoCardBean>> _cards;
};

// The album as a book, a spread a theme, with the theme's reward and the way to more photos. It
// hands out the theme rewards that the last state announced, spread by spread.
class JouneryPhotosDetailView : public BasePopup {
 public:
  static constexpr int kLeftPageCards = 4;

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void refreshCards(int themeId);
  void refreshAllPageCards(int themeId);
  void refreshReward(int themeId);
  void checkButtonState();
  void setBtnState(bool show);
  void Flip(engine::FlipDirection direction, bool can);
  void doRewardSequence();
  void doFlowCard();
  void OnGotoHandle();
  void OnCloseHandle();
  std::vector<Handle<JouneryPage>> Pages() const;

  Handle<engine::Book> _book;
  float _flipspeed = 0.8f;
  Ref<engine::Tween> _sequence;
};

}  // namespace thornvale
