/*
 * Tests three lists in which one item is chosen: tabs, key tiles and layers. Each is filled
 * through its own add method and painted, since clicks only find items that have been drawn.
 * Selection is then changed by click, value or id and checked through getters, notifications and
 * the marking colours.
 */
#include <vok/keys/choice_lists.h>

#include "support/control_test.h"

namespace Vok::test {
namespace {

constexpr UINT kId = 7;
constexpr CRect kRect(10, 20, 210, 320);
constexpr Gdiplus::ARGB kFace = 0xFFE8E8E8, kOutline = 0xFF646464, kHot = 0xFFDC4F2E;

class ChoiceListTest : public ControlTest {
 protected:
  KeyValueList* AddValues(std::initializer_list<const wchar_t*> names) {
    auto* list = window.Add<KeyValueList>(kId, kRect);
    int value = 100;
    for (const wchar_t* name : names) {
      list->AddKeyInfo(value++, name, L"missing.png");
    }
    window.Paint();
    return list;
  }
};

TEST_F(ChoiceListTest, TabIsSelectedByAClickOnceItHasBeenDrawn) {
  auto* tabs = window.Add<KeyTypeTab>(kId, kRect);
  for (int index = 0; index < 3; ++index) {
    EXPECT_EQ(tabs->AddKeyType(L"Tab", 50), index);
  }
  // Nothing has been painted yet, so the click finds no tab and tab 0 stays selected.
  mouse.Click({20, 110});
  EXPECT_EQ(window.Pixel({20, 38}), kFace);

  mouse.Click({21, 110});
  EXPECT_EQ(tabs->GetSelectItem(), 2);
  EXPECT_EQ(window.Pixel({20, 38}), TestWindow::kBack);
  window.repaints();
  // A click on the selected tab repaints nothing but is still reported, which makes the second of
  // the two notifications expected below.
  mouse.Click({22, 110});
  EXPECT_THAT(window.repaints(), IsEmpty());
  mouse.Click({22, 200});
  tabs->SetEnabled(0);
  mouse.Click({20, 38});
  EXPECT_EQ(window.notifications(), std::vector(2, Notified(kId, NOTIFY_CLICK, 2)));

  EXPECT_EQ(window.Pixel({20, 110}), kFace);
  // An index without a tab clears the selection, whereas an unknown value or id in the other two
  // lists leaves it alone.
  tabs->SetSelectKeyType(9);
  EXPECT_EQ(window.Capture().Count(kRect, kFace), 0);
}

TEST_F(ChoiceListTest, ResetTileEndsItsRowOnTopOfAnyOtherBreak) {
  const struct {
    std::initializer_list<const wchar_t*> names;
    CPoint last;
  } cases[] = {{{L"A", L"reset", L"B"}, {130, 0}},
               {{L"A", L"B", L"C", L"D"}, {0, 65}},
               {{L"A", L"Reset", L"B"}, {0, 65}},
               {{L"A", L"B", L"Reset", L"C"}, {0, 130}}};
  for (const auto& [names, last] : cases) {
    KeyValueList* list = AddValues(names);
    mouse.Click(kRect.TopLeft() + last);
    EXPECT_THAT(window.notifications(), ElementsAre(Notified(kId, NOTIFY_CLICK, names.size() - 1)));
    // The next case adds its list at the same place, so this one has to go first.
    window.manager().RemoveControl(list);
  }
}

TEST_F(ChoiceListTest, ValueIsSelectedByValueOrByTheStartOfADrag) {
  KeyValueList* list = AddValues({L"A", L"B"});
  CString name = L"untouched";
  EXPECT_EQ(list->GetSelectKeyValue(name), 0xFFFFFFFFul);
  EXPECT_EQ(list->GetDropBitmap(), nullptr);
  list->SetSelectKeyValue(101);
  list->SetSelectKeyValue(999);
  EXPECT_EQ(list->GetSelectKeyValue(name), 101ul);
  EXPECT_EQ(name, L"B");

  list->SetSelectKeyValue(-1);
  int value = 0;
  list->GetCurValue(value, name);
  EXPECT_EQ(value, 0);
  mouse.Move({20, 30});
  // The mouse only hovers over the first tile; asking for the drag picture selects it. The caller
  // owns the bitmap.
  const detail::UniqueBitmap picture(list->GetDropBitmap());
  EXPECT_EQ(Screenshot(picture.get()).size(), CSize(64, 64));
  EXPECT_EQ(Screenshot(picture.get()).At({58, 6}), kHot);
  list->GetCurValue(value, name);
  EXPECT_EQ(value, 100);

  list->ClearAllItems();
  EXPECT_EQ(list->GetSelectKeyValue(name), 0xFFFFFFFFul);
  // The first position was selected before the clearing, and the new item there counts as
  // selected.
  list->AddKeyInfo(5, L"C", L"");
  EXPECT_EQ(list->GetSelectKeyValue(name), 5ul);
}

TEST_F(ChoiceListTest, ClickTakesTheMarkOffTheTileThatWasSelected) {
  AddValues({L"A", L"B"})->SetSelectKeyValue(100);
  mouse.Move({90, 30});
  EXPECT_EQ(window.Pixel({11, 50}), kHot);
  mouse.Click({90, 30});
  EXPECT_EQ(window.Pixel({11, 50}), kOutline);
}

TEST_F(ChoiceListTest, LayerIsMarkedAndReportedWithItsId) {
  auto* layers = window.Add<KeyLayerCtrl>(kId, kRect);
  EXPECT_EQ(layers->GetSelectKeyLayerID(), -1);
  for (const int id : {10, 20, 30}) {
    layers->AddKeyLayer(L"Layer", id);
  }
  layers->SetTextColor(kHot);
  layers->SetSelectKeyLayer(20);
  layers->SetSelectKeyLayer(25);
  EXPECT_EQ(layers->GetSelectKeyLayerID(), 20);
  const Screenshot before = window.Capture();
  // Layer 20 is the second row, from 48 to 76. Its mark is 5 x 18 = 90 pixels, and the next line
  // finds no other.
  EXPECT_EQ(before.Count({10, 53, 15, 71}, kHot), 90);
  EXPECT_EQ(before.Count({10, 20, 20, 320}, kHot), 90);
  layers->SetItemText(2, L"Gaming");
  EXPECT_GE(window.Capture().Difference(before).top, 76);

  // The host empties the list while the click is being reported; the index and id must still
  // arrive intact.
  window.on_notification = [&](const Notified&) { layers->ClearAllItems(); };
  mouse.Click({50, 90});
  EXPECT_THAT(window.notifications(), ElementsAre(Notified(kId, NOTIFY_CLICK, 2, 30)));
  EXPECT_EQ(layers->GetSelectKeyLayerID(), -1);
}

}  // namespace
}  // namespace Vok::test
