#pragma once

#include <string>

#include "ui/base_item.h"
#include "util/assets_entry.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace thornvale {

// One reward, benefit or marker of a reward list.
class ShowRankRewardItem : public BaseItem {
 public:
  void SetData(AssetsType type, int id, int count);
  void SetData(AssetsType type, int id, const std::string& text);
  void SetBenefit(const std::string& icon, const std::string& desc);
  // By the gain kinds of a building level: a new thing, a doubled value, or an added one.
  void SetSign(int signType, const std::string& value);

 private:
  void Bind();
  bool LoadIcon(AssetsType type, int id);

  Handle<engine::Image> _icon;
  Handle<engine::Text> _rankTxt, mAddValue;
  Handle<Node> mSign, mNew, mAddIcon, mDoublie;
  bool _bound = false;
};

}  // namespace thornvale
