#pragma once

#include <functional>
#include <vector>

#include "core/prelude.h"
#include "engine/scene/component.h"
#include "protos/mail.h"

namespace thornvale {

enum class GMMailFiltrateType {
  PlayerLevel = 1,
  Character = 2,
  Pay = 3,
  MainTask = 4,
  UnlockRegion = 5
};

// A filter's parameter as its field shows it, and the parameter read back from that text.
std::string FiltrateParameter(const protos::FiltrateItem& item);
void SetFiltrateParameter(protos::FiltrateItem& item, std::string_view text);

// One filter of the mail's receivers: its kind and its parameter.
class FiltrateViewItem : public engine::Component {
 public:
  using RowCallback = std::function<void(int)>;

  void Initialize(int index, Ref<protos::FiltrateItem> filtrateItem, RowCallback addCallBack,
                  RowCallback delCallBack);
  void Dispose();
  void SetIndex(int index) { _index = index; }

 private:
  void ChooseKind(int index);

  int _index = 0;
  Ref<protos::FiltrateItem> _filtrateItem;
  RowCallback _addCallBack;
  RowCallback _delCallback;
};

// The panel that edits the composer's filter list, one row each.
class FiltrateView : public engine::Component {
 public:
  void Initialize(std::vector<Ref<protos::FiltrateItem>>* filtrateItems);
  void Dispose();

 private:
  void AddRow(int at, const Ref<protos::FiltrateItem>& filter);
  void InsertAfter(int index);
  void RemoveAt(int index);
  void Renumber();
  void Close();

  std::vector<Handle<FiltrateViewItem>> _allItems;
  std::vector<Ref<protos::FiltrateItem>>* _filtrateItems = nullptr;
};

}  // namespace thornvale
