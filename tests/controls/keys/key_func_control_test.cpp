/*
 * Checks the two on-screen keyboards, first as bare lists of placed keys and then as controls in a
 * test window. The control tests get a filled picker at (10, 20) from AddPicker(), act on it with
 * the mouse, and read its current key back as one line of text with Current(). Pictures are judged
 * by counting pixels of known colours or by comparison with a fresh render. Points and rectangles
 * there count from the window, so a cell at (38, 40) of the picker is at (48, 60).
 */
#include <vok/keys/key_func_control.h>
#include <vok/manager.h>

#include <set>

#include "controls/keys/picker_layout.h"
#include "support/control_test.h"
#include "support/real_drag.h"

namespace Vok::test {
namespace {

constexpr UINT kId = 7;
// All bits set, which is the cell number reported for a click that hit no cell.
constexpr WPARAM kNoCell = static_cast<WPARAM>(-1);
constexpr Gdiplus::ARGB kFace = 0xFFE8E8E8, kOutline = 0xFF646464, kHot = 0xFFDC4F2E;

// Keeps the order in which LayOutPicker() hands out the keys, so that an index means the same key
// in both sizes.
std::vector<detail::PlacedKey> KeysOf(const detail::PickerGeometry& geometry) {
  std::vector<detail::PlacedKey> keys;
  LayOutPicker(geometry, [&](const detail::PlacedKey& key) { keys.push_back(key); });
  return keys;
}

TEST(PickerLayoutTest, BothSizesHoldTheSameKeysInAlignedBlocks) {
  const auto full = KeysOf(detail::kFullPicker), compact = KeysOf(detail::kCompactPicker);
  ASSERT_EQ(full.size(), 131u);
  // A code alone is not unique: 0x1E occurs plain and again with modifier 0xE1, so a key is known
  // by the pair.
  std::set<std::pair<int, int>> identities;
  for (size_t i = 0; i < full.size(); ++i) {
    EXPECT_TRUE(identities.insert({full[i].code, full[i].modifier}).second) << i;
    // Works both ways: the legends must differ between the sizes for these two codes and must be
    // equal for every other key.
    EXPECT_EQ(CString(full[i].legend) != compact[i].legend,
              full[i].code == 0x49 || full[i].code == 0x65);
    // Looking only at earlier keys covers each pair once. Cells that merely share an edge pass,
    // since their intersection is empty.
    for (size_t other = 0; other < i; ++other) {
      EXPECT_TRUE((full[i].rect & full[other].rect).IsRectEmpty()) << i;
      EXPECT_TRUE((compact[i].rect & compact[other].rect).IsRectEmpty()) << i;
    }
  }
  for (int code = 0x03; code <= 0x65; ++code) {
    EXPECT_TRUE(identities.contains({code, 0})) << code;
  }
  // Each listed key ends its block in some row, so one right edge for all of them means that the
  // block is flush, whatever the widths of the keys before.
  const struct {
    std::vector<int> last_keys;
    int full_right, compact_right;
  } blocks[] = {{{12, 30, 51, 72, 89, 104}, 799, 569},
                {{15, 33, 54, 107}, 968, 688},
                {{75, 109}, 1137, 807},
                {{37, 58, 94}, 1190, 845}};
  for (const auto& block : blocks) {
    for (const int index : block.last_keys) {
      EXPECT_EQ(full[index].rect.right, block.full_right) << index;
      EXPECT_EQ(compact[index].rect.right, block.compact_right) << index;
    }
  }
  EXPECT_EQ(full[58].rect, CRect(1140, 113, 1190, 216));
  EXPECT_EQ(compact[99].rect, CRect(184, 192, 339, 227));
  EXPECT_EQ(full[130].rect, CRect(1060, 332, 1110, 382));
}

class KeyboardPickerTest : public ControlTest {
 protected:
  template <class Picker>
  Picker* AddPicker(int height) {
    auto* picker = window.Add<Picker>(kId, {10, 20, 610, 20 + height});
    picker->InitItemInfo();
    window.Paint();
    // The result is dropped on purpose: reading the log empties it, so a test counts only the
    // repaints that it causes itself.
    window.repaints();
    return picker;
  }

  static CString Current(const detail::KeyboardPicker& picker) {
    // `extra` starts at -1, so the 0 in an expected text must have come from the picker.
    int unused = 0, code = 0, modifier = 0, extra = -1;
    CString legend, text = L"none";
    if (picker.GetCurItemData(unused, code, modifier, extra, legend)) {
      text.Format(L"%s %x %x %d", legend.GetString(), code, modifier, extra);
    }
    return text;
  }
};

TEST_F(KeyboardPickerTest, ClicksReportTheCellAndOnlyTheCompactPickerReportsPresses) {
  auto* full = AddPicker<KeyFuncControl>(400);
  mouse.Click({140, 380});
  EXPECT_EQ(Current(*full), L"! 1e e1 0");
  mouse.Click({80, 40});
  EXPECT_EQ(Current(*full), L"none");
  EXPECT_THAT(window.notifications(),
              ElementsAre(Notified(kId, NOTIFY_CLICK, 112), Notified(kId, NOTIFY_CLICK, kNoCell)));
  window.manager().RemoveControl(full);

  auto* compact = AddPicker<KeyFuncControl2>(400);
  mouse.Click({60, 70});
  EXPECT_EQ(Current(*compact), L"!1 1e 0 0");
  compact->SetEnabled(0);
  mouse.Click({20, 30});
  EXPECT_THAT(window.notifications(),
              ElementsAre(Notified(kId, NOTIFY_PRESS, 17), Notified(kId, NOTIFY_CLICK, 17)));
}

TEST_F(KeyboardPickerTest, HoveredAndCheckedCellsAreHotAndShowTheSecondKeycapFrame) {
  constexpr Gdiplus::ARGB kCap = 0xFF102030, kHotCap = 0xFF405060;
  WriteSkinStrip(L"character\\key_0x1e.png", {10, 10}, {kCap, kHotCap});
  auto* picker = AddPicker<KeyFuncControl2>(400);
  // Both cells are 35 pixels square. The keycap of 10 is centred with (35 - 10) / 2 = 12 pixels to
  // its left and above it, which puts it at (60, 72).
  constexpr CRect kDigit(48, 60, 83, 95), kShifted(86, 252, 121, 287);
  EXPECT_EQ(window.Capture().Count({60, 72, 70, 82}, kCap), 100);
  EXPECT_EQ(window.Pixel({49, 80}), kOutline);
  // The shifted key has the same code but does not take the keycap picture. Its legend is looked
  // for 4 pixels inside the cell, clear of the outline.
  EXPECT_EQ(window.Capture().Count(kShifted, kCap), 0);
  EXPECT_GT(window.Capture().CountOtherThan({90, 256, 117, 283}, kFace), 0);

  mouse.Move({50, 70});
  mouse.Move({70, 80});
  EXPECT_THAT(window.repaints(), ElementsAre(Repainted{kId, 1}));
  EXPECT_EQ(window.Capture().Count(kDigit, kHotCap), 100);
  EXPECT_EQ(window.Pixel({80, 63}), kHot);
  // Just off the cell, whose last column is 82, so that hovering no longer colours it in the
  // counts below.
  mouse.Move({84, 80});

  picker->SetItemCheckByItemData(0x1E, 0xE1, 0);
  EXPECT_GT(window.Capture().Count(kShifted, kHot), 0);
  EXPECT_EQ(window.Capture().Count(kDigit, kHot), 0);
  picker->SetItemCheckByItemData(0, 0, 0);
  EXPECT_EQ(window.Capture().Count(picker->GetRect(), kHot), 0);
}

TEST_F(KeyboardPickerTest, ScrollingMovesThePictureTheHitsAndTheDragPicture) {
  auto* picker = AddPicker<KeyFuncControl>(200);
  EXPECT_EQ(picker->GetScrollVertical()->GetScrollMaxRange(), 392);
  mouse.Wheel({20, 30}, 1);
  mouse.Click({20, 32});  // The number row, 48 pixels higher.
  EXPECT_EQ(Current(*picker), L"~` 35 0 0");
  EXPECT_EQ(window.Pixel({20, 33}), kHot);
  const detail::UniqueBitmap bitmap(picker->GetDropBitmap());
  const Screenshot picture(bitmap.get());
  EXPECT_EQ(picture.size(), CSize(53, 53));
  EXPECT_EQ(picture.At({20, 2}), kHot);
  EXPECT_EQ(picture.At({20, 51}), kHot);

  // Now 440 high, more than the range of 392, so the scroll bar goes and the picture returns to
  // the top.
  picker->SetRect({10, 20, 610, 460});
  EXPECT_FALSE(picker->GetScrollVertical()->IsVisible());
  EXPECT_EQ(picker->OnScroll(1, 1, {20, 30}), 0);
  EXPECT_EQ(window.Pixel({20, 21}), kOutline);
  EXPECT_EQ(window.Pixel({20, 450}), TestWindow::kBack);
}

TEST_F(KeyboardPickerTest, PictureAfterAnyChangeIsWhatDrawingAllKeysGives) {
  // Half transparent, so that a keycap blended twice over the same pixels would differ from one
  // drawn once.
  WriteSkinStrip(L"character\\key_0x1a.png", {70, 70},
                 {0x80FF0000, 0x800000FF});  // Beyond its cell.
  auto* picker = AddPicker<KeyFuncControl>(200);
  const std::function<void()> changes[] = {
      [&] {
        mouse.Move({170, 150});
      },
      [&] { picker->SetItemCheckByItemData(0x08, 0, 0); },
      [&] {
        mouse.Move({20, 210});
      },
      [&] {
        mouse.Wheel({20, 210}, 1);
      },
      [&] {
        picker->SetTextColor(kHot), mouse.Move({20, 40});
      },
      [&] {
        picker->SetFontWidth(20), mouse.Move({80, 40});
      },
      [&] { window.manager().SetBackColor(0x203040, 0x203040), window.manager().Invalidate(); }};
  for (const auto& change : changes) {
    const Screenshot before = window.Capture();
    change();
    const Screenshot after = window.Capture();
    EXPECT_FALSE(after.Difference(before).IsRectEmpty()) << &change - changes;
    // Sets up the cells again before the reference is drawn, so hover, check and scroll position
    // must survive InitItemInfo() for the pictures to match.
    picker->InitItemInfo();
    EXPECT_EQ(after.Difference(window.CaptureFresh()), CRect()) << &change - changes;
  }
  picker->ClearItems();
  EXPECT_EQ(window.CaptureFresh().Count(picker->GetRect(), kFace), 0);
  // Keycaps are found by key code, so a file left behind would show up in the pickers of later
  // tests.
  DeleteFileW(GetSkinPath() + L"character\\key_0x1a.png");
}

TEST_F(KeyboardPickerTest, IndexesNameNothingWhileThePickerIsEmpty) {
  auto* picker = AddPicker<KeyFuncControl2>(400);
  mouse.Click({20, 30});
  picker->ClearItems();
  EXPECT_EQ(Current(*picker), L"none");
  EXPECT_EQ(picker->GetDropBitmap(), nullptr);
  picker->InitItemInfo();
  // The current cell number outlives the keys and names Esc again once they are back.
  EXPECT_EQ(Current(*picker), L"Esc 29 0 0");

  window.notifications();
  // Clears the picker from within the press, so the click that follows finds cell 0 gone and
  // reports no cell.
  window.on_notification = [&](const Notified&) { picker->ClearItems(); };
  mouse.Click({20, 30});
  EXPECT_THAT(window.notifications(),
              ElementsAre(Notified(kId, NOTIFY_PRESS, 0), Notified(kId, NOTIFY_CLICK, kNoCell)));
}

TEST_F(KeyboardPickerTest, OwnImageIsLoadedPastTheWindowsCache) {
  WriteSkinStrip(L"picker_own.png", {4, 4}, {kHot});
  auto* picker = AddPicker<KeyFuncControl2>(100);
  EXPECT_EQ(picker->SetImage(L"missing.png", 1), 0);
  EXPECT_EQ(picker->SetImage(L"picker_own.png", 0), 1);
  // The same name with a new size: only a load that reads the file again can answer 6 x 6.
  WritePng(GetSkinPath() + L"picker_own.png", {6, 6}, [](int, int) { return kHot; });
  EXPECT_EQ(picker->SetImage(L"picker_own.png", 1), 1);
  EXPECT_EQ(picker->GetImageSize(), CSize(6, 6));
}

TEST_F(KeyboardPickerTest, DraggedKeyIsStillCurrentAfterTheDrop) {
  auto* picker = AddPicker<KeyFuncControl2>(300);
  CString dropped;
  // Reads the key while the drop is being handled. The drag ends at y = 400, below the picker's
  // bottom edge at 320, so the key cannot come from the mouse position.
  window.on_message = [&](UINT message, WPARAM, LPARAM) {
    if (message == WM_CONTROLDROP) {
      dropped = Current(*picker);
    }
  };
  ASSERT_TRUE(RealDrag(window, {80, 115}, {300, 400}));
  EXPECT_EQ(dropped, L"Q 14 0 0");
}

}  // namespace
}  // namespace Vok::test
