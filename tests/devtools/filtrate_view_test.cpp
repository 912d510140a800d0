/*
 * Tests the filter rows of the mail form, both as plain parameter conversion and through the
 * buttons a user taps. The fixture opens the mail view and taps FiltrateBtn, so a test starts with
 * the filter part in use and adds its rows itself. Row tests read the rows back from the children
 * of root.
 */
#include "devtools/views/filtrate_view.h"

#include "devtools/views/gm_mail_view.h"
#include "engine/scene/node.h"
#include "engine/widgets/input_field.h"
#include "tests/support/ui_test.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

class FiltrateViewTest : public UiTest {
 protected:
  FiltrateViewTest() {
    view = OpenView<GMMailView>();
    Frames();
    Tap(view->Find("FiltrateBtn"));
  }

  // Collected afresh at each call, in child order, so an index from before an insertion or removal
  // may mean another row afterwards.
  std::vector<Handle<Node>> Rows() const {
    std::vector<Handle<Node>> rows;
    for (const Handle<Node>& child : view->Find("root")->Children()) {
      if (child->ActiveSelf() && child->name != "template") rows.push_back(child);
    }
    return rows;
  }
  void TapIn(const Handle<Node>& row, const char* button) { Tap(row->Find(button)); }

  Ref<GMMailView> view;
};

TEST(FiltrateParameters, NumbersKeepTheirValueAndListsKeepTheirNumbers) {
  protos::FiltrateItem item;
  item.filtrateType = static_cast<int>(GMMailFiltrateType::Character);
  // The piece that is no number is dropped and its neighbours stay, so 3|a|7 reads back as 3|7.
  SetFiltrateParameter(item, "3|a|7");
  EXPECT_EQ(item.playerCharacter, (std::vector<int32_t>{3, 7}));
  EXPECT_EQ(FiltrateParameter(item), "3|7");

  item.filtrateType = static_cast<int>(GMMailFiltrateType::Pay);
  SetFiltrateParameter(item, "40");
  // Text that does not parse leaves the earlier 40 in place.
  SetFiltrateParameter(item, "forty");
  EXPECT_EQ(item.playerPay, 40);
  EXPECT_EQ(FiltrateParameter(item), "40");
}

// A kind that no choice names has no parameter to show or set.
TEST(FiltrateParameters, AnUnknownKindHasNoParameter) {
  for (const int kind : {0, 6, -3}) {
    protos::FiltrateItem item;
    item.filtrateType = kind;
    SetFiltrateParameter(item, "3|7");
    EXPECT_EQ(FiltrateParameter(item), "") << kind;
  }
}

// Each row's buttons act on where the row now stands in the list.
TEST_F(FiltrateViewTest, ARowRemovesItselfWhereverInsertionsMovedIt) {
  for (int i = 0; i < 3; ++i) Tap(view->Find("FiltrateAdd"));
  ASSERT_EQ(Rows().size(), 3u);
  for (int i = 0; i < 3; ++i)
    Rows()[i]->Find<InputField>("paramFiled")->SetText(std::to_string(10 + i));
  // Held by handle, since the insertion below may shift its index.
  const Handle<Node> second = Rows()[1];

  TapIn(Rows()[0], "addBtn");
  ASSERT_EQ(Rows().size(), 4u);
  TapIn(second, "delBtn");
  Frames();

  std::vector<std::string> shown;
  for (const Handle<Node>& row : Rows())
    shown.emplace_back(row->Find<InputField>("paramFiled")->GetText());
  // The deleted row is the one that held 11. The row added through the first one's button shows 0
  // and comes last among the children.
  EXPECT_EQ(shown, (std::vector<std::string>{"10", "12", "0"}));
}

// A row of a hand-edited history line whose kind no choice names shows the level.
TEST_F(FiltrateViewTest, ARowOfAnUnknownKindShowsTheLevel) {
  Tap(view->Find("FiltrateAdd"));
  ASSERT_EQ(Rows().size(), 1u);
  const auto item = MakeRef<protos::FiltrateItem>();
  item->filtrateType = 9;
  item->playerLevel = 12;
  Rows()[0]->Get<FiltrateViewItem>()->Initialize(0, item, {}, {});
  Frames();
  // Initialize writes the fallback kind into the item itself, and playerLevel keeps its 12.
  EXPECT_EQ(item->filtrateType, static_cast<int>(GMMailFiltrateType::PlayerLevel));
  EXPECT_EQ(Rows()[0]->Find<InputField>("paramFiled")->GetText(), "12");
}

}  // namespace
}  // namespace thornvale
