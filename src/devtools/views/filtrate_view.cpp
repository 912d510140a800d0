/*
 * Edits a mail's receiver filters in place, as rows kept in step with the caller's list.
 * FiltrateView holds a pointer to that list and one row component per entry; a row shares its
 * filter by reference, so changes of kind or parameter reach the list at once. Insertions and
 * removals go through the view, which changes both sequences at the same position and renumbers
 * the rows. Dispose drops the rows and the pointer but leaves the filters themselves, and must
 * come before another Initialize on the same panel.
 */
#include "devtools/views/filtrate_view.h"

#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/input_field.h"
#include "util/widget_extensions.h"

namespace thornvale {
namespace {

using enum GMMailFiltrateType;

// The place in this list is the kind minus one, so the order must follow GMMailFiltrateType: Pay
// is 3 and stands at index 2.
const std::vector<std::string> sLanguage{"等级", "未拥有英雄", "支付金额", "完成任务", "解锁区域"};

GMMailFiltrateType KindOf(const protos::FiltrateItem& item) {
  return static_cast<GMMailFiltrateType>(item.filtrateType);
}

// Points into the item itself, so writes through the result change the filter; null means the kind
// holds a single number or is unknown.
std::vector<int32_t>* ListOf(protos::FiltrateItem& item) {
  switch (KindOf(item)) {
    case Character:
      return &item.playerCharacter;
    case MainTask:
      return &item.playerMainTask;
    case UnlockRegion:
      return &item.playerUnlockRegion;
    default:
      return nullptr;
  }
}

void Bind(Handle<Node> node, const char* path, Callback<> action) {
  SetOnClick(node->FindDeep<Button>(path), std::move(action));
}

}  // namespace

std::string FiltrateParameter(const protos::FiltrateItem& item) {
  if (KindOf(item) == PlayerLevel) return std::to_string(item.playerLevel);
  if (KindOf(item) == Pay) return std::to_string(item.playerPay);
  // The cast lets this const reader share ListOf; the list is read here and not changed, and 3 and
  // 7 become "3|7".
  const std::vector<int32_t>* list = ListOf(const_cast<protos::FiltrateItem&>(item));
  if (!list) return {};
  std::string text;
  for (const int32_t value : *list) {
    if (!text.empty()) text += '|';
    text += std::to_string(value);
  }
  return text;
}

// A number that cannot be read keeps the value; a list keeps the pieces that can.
void SetFiltrateParameter(protos::FiltrateItem& item, std::string_view text) {
  if (KindOf(item) == PlayerLevel || KindOf(item) == Pay) {
    if (const std::optional<int> value = TryParseInt(text))
      (KindOf(item) == Pay ? item.playerPay : item.playerLevel) = *value;
    return;
  }
  std::vector<int32_t>* list = ListOf(item);
  if (!list) return;
  // Cleared first because the text replaces the whole list: "3|x|7" leaves 3 and 7.
  list->clear();
  for (const std::string& piece : Split(text, '|')) {
    if (const std::optional<int> value = TryParseInt(piece)) list->push_back(*value);
  }
}

void FiltrateViewItem::Initialize(int index, Ref<protos::FiltrateItem> filtrateItem,
                                  RowCallback addCallBack, RowCallback delCallBack) {
  _index = index;
  _filtrateItem = std::move(filtrateItem);
  _addCallBack = std::move(addCallBack);
  _delCallback = std::move(delCallBack);
  // A kind that no choice names, as a hand-edited history line may hold, reads as the level.
  if (_filtrateItem->filtrateType < 1 || _filtrateItem->filtrateType > std::ssize(sLanguage))
    _filtrateItem->filtrateType = static_cast<int>(PlayerLevel);
  const Handle<Dropdown> kinds = GetNode()->FindDeep<Dropdown>("mainDropDown");
  kinds->SetOptions(sLanguage);
  kinds->SetValueSilently(_filtrateItem->filtrateType - 1);
  kinds->onValueChanged.Set({this, &FiltrateViewItem::ChooseKind});
  const Handle<InputField> parameter = GetNode()->FindDeep<InputField>("paramFiled");
  parameter->SetTextSilently(FiltrateParameter(*_filtrateItem));
  parameter->onValueChanged.Set(
      {this, [this](const std::string& text) { SetFiltrateParameter(*_filtrateItem, text); }});
  // The index is read when the button is pressed, not when it is bound, so Renumber is enough to
  // keep both buttons right.
  Bind(GetNode(), "addBtn", {this, [this] { _addCallBack(_index); }});
  Bind(GetNode(), "delBtn", {this, [this] { _delCallback(_index); }});
}

void FiltrateViewItem::ChooseKind(int index) { _filtrateItem->filtrateType = index + 1; }

// The parameter callback dereferences the filter, so the callbacks go before the reference is
// dropped.
void FiltrateViewItem::Dispose() {
  GetNode()->FindDeep<Dropdown>("mainDropDown")->onValueChanged.Clear();
  GetNode()->FindDeep<InputField>("paramFiled")->onValueChanged.Clear();
  _filtrateItem = nullptr;
}

void FiltrateView::Initialize(std::vector<Ref<protos::FiltrateItem>>* filtrateItems) {
  _filtrateItems = filtrateItems;
  for (const Ref<protos::FiltrateItem>& filter : *_filtrateItems)
    AddRow(std::ssize(_allItems), filter);
  Bind(GetNode(), "FiltrateAdd", {this, [this] {
                                    _filtrateItems->push_back(MakeRef<protos::FiltrateItem>());
                                    AddRow(std::ssize(_allItems), _filtrateItems->back());
                                  }});
  // With no rows this passes -1, which RemoveAt ignores.
  Bind(GetNode(), "FiltrateDel", {this, [this] { RemoveAt(std::ssize(_allItems) - 1); }});
  Bind(GetNode(), "FiltrateClose", {this, &FiltrateView::Close});
}

// The row's object always goes last under the root; its place in the list is `at`.
void FiltrateView::AddRow(int at, const Ref<protos::FiltrateItem>& filter) {
  const Handle<Node> row =
      Instantiate(GetNode()->FindDeep<Node>("template"), GetNode()->FindDeep<Node>("root"));
  row->SetActive(true);
  const Handle<FiltrateViewItem> item = row->GetOrAdd<FiltrateViewItem>();
  item->Initialize(
      at, filter, [this](int index) { InsertAfter(index); },
      [this](int index) { RemoveAt(index); });
  _allItems.insert(_allItems.begin() + at, item);
  Renumber();
}

void FiltrateView::InsertAfter(int index) {
  if (index < 0 || index >= std::ssize(_allItems)) return;
  const auto filter = MakeRef<protos::FiltrateItem>();
  // Inserting after row 1 of three puts the filter at 2 in both sequences and moves the old row 2
  // to 3.
  _filtrateItems->insert(_filtrateItems->begin() + index + 1, filter);
  AddRow(index + 1, filter);
}

void FiltrateView::RemoveAt(int index) {
  if (index < 0 || index >= std::ssize(_allItems)) return;
  // Copied out before the erase, since the row is still needed to clear its callbacks and destroy
  // its node.
  const Handle<FiltrateViewItem> row = _allItems[index];
  _allItems.erase(_allItems.begin() + index);
  _filtrateItems->erase(_filtrateItems->begin() + index);
  row->Dispose();
  row->GetNode()->Destroy();
  Renumber();
}

void FiltrateView::Renumber() {
  for (int i = 0; i < std::ssize(_allItems); ++i) _allItems[i]->SetIndex(i);
}

void FiltrateView::Dispose() {
  for (const Handle<FiltrateViewItem>& row : _allItems) {
    row->Dispose();
    row->GetNode()->Destroy();
  }
  _allItems.clear();
  _filtrateItems = nullptr;
  // The add button writes through the pointer just cleared, so its action must go too.
  for (const char* button : {"FiltrateAdd", "FiltrateDel", "FiltrateClose"})
    SetOnClick(GetNode()->FindDeep<Button>(button), {});
}

void FiltrateView::Close() {
  Dispose();
  GetNode()->SetActive(false);
}

}  // namespace thornvale
