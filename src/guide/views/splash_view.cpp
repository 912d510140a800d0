/*
 * Fades out the opening logo and its background and lets the caller wait for the end.
 */
#include "guide/views/splash_view.h"

#include "engine/anim/tween.h"
#include "engine/widgets/image.h"

namespace thornvale {

Task<> SplashView::PlayVideo() {
  for (const Handle<Image>& image : {iconImg, bgImg}) image->color.a = 1;
  const Ref<Sequence> fade = TweenSequence(this);
  fade->Append(TweenFade(iconImg, 0, 0.3f)->SetEase(Ease::Linear));
  // Placed at 0.2 s, this overlaps the logo's last 0.1 s and ends at 0.4 s.
  fade->Insert(0.2, TweenFade(bgImg, 0, 0.2f)->SetEase(Ease::Linear));
  fade->AppendInterval(0.2);
  co_await fade->Finished();
}

}  // namespace thornvale
