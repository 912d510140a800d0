#pragma once

#include "core/prelude.h"
#include "ui/base_item.h"

namespace thornvale {

class PlayerData;

// A hero card in the layout of a card slot's cell, as the card reveal of hero packs shows it.
class HeroCardSlotItem : public BaseItem {
 public:
  // Changes nothing but the stored ids for a card without a CharacterStatic_Data row.
  void SetData(int cardId, int index);
  int sid() const { return _sid; }
  int cardId() const { return _cardId; }
  int index() const { return _index; }
  // Points the guide's arrow at the search button.
  void OnBtnClicked();
  // Goes to where the card is obtained.
  void OnBtnSearch();
  void Refresh(int cardId);
  void RegisterCallBack(Callback<void(int)> action) { _clickCallBack = std::move(action); }
  void Dispose();

 private:
  int _sid = 0;
  int _cardId = 0;
  int _index = 0;
  Ref<PlayerData> _playerData;  // Nothing binds one: the card shows a hero that may not be owned.
  Callback<void(int)> _clickCallBack;
};

}  // namespace thornvale
