#pragma once

#include <vector>

#include "protos/fwd.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace engine {
class Tween;
}

namespace thornvale {

struct PhotoCard_Config;

// The album's countdown while it runs; a closed album says so instead.
void ShowAlbumCountdown(Handle<Node> label);

// One theme of the album's list: its cover, how much of it is held, and its reward.
class JouneryVolumnEnItem : public BaseItem {
 public:
  // Without a theme the slot stands empty.
  void SetData(int dataIndex, const Ref<protos::PhotoCardThemeBean>& theme);

 private:
  void OnClick();

  Ref<protos::PhotoCardThemeBean> _theme;
};

// A row of three themes.
class JouneryVolumnEnCell : public BaseItem {
 public:
  static constexpr int kPerRow = 3;

  void SetData(const std::vector<Ref<protos::PhotoCardThemeBean>>& data, int startingIndex);
};

// The list of themes, three to a row.
class JouneryVolumnEnScroll : public BaseItem {
 public:
  static constexpr float kRowHeight = 350;

  void StartShow(int groupid);
  void Reload();
  int GetNumberOfCells() const;
  float GetCellViewSize(int) const { return kRowHeight; }
  void GetCellView(Handle<Node> cell, int row);

 private:
  std::vector<Ref<protos::PhotoCardThemeBean>> _items;
  int _numberOfCellsPerRow = JouneryVolumnEnCell::kPerRow;
};

// The album's front page: its name and count, the themes, the final reward, the album switcher and
// the way to the card-pack shop.
class JouneryPhotosMainView : public BasePopup {
 public:
  void OnVolumnClose();

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void ShowBeforeTheState();
  void ShowTitle(const Ref<PhotoCard_Config>& config);
  void ShowStateRow(bool shown);
  void RefreshView();
  void jumpNumber(int now, int old, int max);
  void ShowCount(int now, int max);
  void RefreshShop();
  void ShowAlbums();
  void OnShop();
  void OnDetailClosed();
  void OnPacksOpened();
  void OnTap();

  Handle<Node> _scroll;
  Ref<engine::Tween> _counter;
  bool _pulsing = false;
};

}  // namespace thornvale
