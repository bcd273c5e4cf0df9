// A row or a card of the device lists draws only where its redraw reaches, at any size and in any
// look, so that a partial render shows what a fresh one would.
#include <vok/basic/area.h>
#include <vok/device/device.h>
#include <vok/device/profile_list.h>
#include <vok/device/record_list.h>
#include <vok/manager.h>

#include <functional>
#include <span>

#include "support/control_test.h"
#include "support/leak_checked_test.h"
#include "support/reach_audit.h"

namespace Vok::test {
namespace {

constexpr CPoint kCorner(20, 30);
constexpr CPoint kAway(620, 460);

const CString kLong = L"A name whose text runs on far beyond the edge of any row it is given";
const CString kCjk = L"\u4E2D\u6587\u914D\u7F6E\u6587\u4EF6 \u957F\u540D\u79F0";
// A host's text may hold line breaks, which break lines also where text does not wrap.
const CString kLines = L"Three\nlines\nof text";
const CString kTexts[] = {kLong, kCjk, kLines};

std::string SizeName(CSize size) {
  return std::to_string(size.cx) + " x " + std::to_string(size.cy);
}

/// A list over a coloured area that covers a part of it, so that what lies beneath is not plain.
class DeviceListsReachTest : public ReachTest {
 protected:
  DeviceListsReachTest() {
    window.Add<CArea>(1, {0, 0, 200, 300})->SetTransparent(0, 0, RGB(40, 160, 90));
    // Larger than the boxes they are drawn in.
    WriteSkinStrip(L"reach_profile_icon.png", {40, 40}, {0xFF2060A0});
    WriteSkinStrip(L"reach_pencil.png", {40, 40}, {0xFF20A060, 0xFFA02060});
    WriteSkinStrip(L"reach_device.png", {600, 400}, {0xFF3050C0});
    WriteSkinStrip(L"reach_device_lit.png", {400, 600}, {0xFFC05030});
  }

  template <class List, class... Arguments>
  List* Make(CSize size, Arguments... arguments) {
    return ReachTest::Make<List>(CRect(kCorner, size), arguments...);
  }
};

TEST_F(DeviceListsReachTest, ProfileRowsInAnyListRenderAllThatTheyDrew) {
  constexpr int kPitch = 36;
  const CSize sizes[] = {{220, 130}, {0, 130}, {1, 130}, {3, 130}, {8, 130}, {15, 130},
                         {40, 130},  {220, 0}, {220, 1}, {220, 3}, {220, 8}, {220, 15}};
  for (const CSize size : sizes) {
    ReportProgress();
    auto* list = Make<ProfileList>(size, 1, 1);
    list->SetImage(L"reach_pencil.png", 2);
    for (int row = 0; row < 3; ++row) {
      list->AddItem(kTexts[row], row, row == 1 ? L"" : L"reach_profile_icon.png");
    }
    list->SetScrollPos(0);
    const auto on = [&](int row, int x) { return kCorner + CPoint(x, row * kPitch + 16); };
    const int pencil = size.cx - 5 - 5 - 10;  // The middle of the edit icon, left of the bar.
    const Step steps[] = {
        {"hovering row 0", [&] { mouse.Move(on(0, size.cx / 4)); }},
        {"hovering its edit icon", [&] { mouse.Move(on(0, pencil)); }},
        {"hovering row 1", [&] { mouse.Move(on(1, size.cx / 4)); }},
        {"selecting row 1", [&] { list->SetSelectItem(1); }},
        {"hovering the edit icon of row 1", [&] { mouse.Move(on(1, pencil)); }},
        {"renaming row 1", [&] { list->SetItemText(1, kLong); }},
        {"editing row 1", [&] { list->ShowEdit(); }},
        {"selecting row 2 while editing", [&] { list->SetSelectItem(2); }},
        {"ending the edit", [&] { list->HideEdit(1); }},
        {"renaming row 0", [&] { list->SetItemText(0, kCjk); }},
        {"leaving", [&] { mouse.Move(kAway); }},
        {"selecting none", [&] { list->SetSelectItem(-1); }},
    };
    Run("list " + SizeName(size), steps);
  }
  EXPECT_GT(audit.audited(), 0);
}

TEST_F(DeviceListsReachTest, RecordRowsOfAnySizeRenderAllThatTheyDrew) {
  struct Case {
    int width;
    int row_height;
    int font = 14;
  };
  const Case cases[] = {{460, 41}, {460, 0}, {460, 1}, {460, 3}, {460, 8},      {460, 15},
                        {0, 41},   {1, 41},  {3, 41},  {8, 15},  {460, 15, 30}, {460, 41, 1}};
  for (const Case& c : cases) {
    ReportProgress();
    auto* list = Make<CRecordList>({c.width, 130}, 1);
    list->SetFontWidth(c.font);
    list->SetItemHeight(c.row_height);
    for (int row = 0; row < 3; ++row) {
      list->AddString(kTexts[row], 2 + row, 0, 10 + row);
    }
    list->GetScrollVertical()->SetScrollCurrentPos(0);
    const auto on = [&](int row, int x) {
      return kCorner + CPoint(x, row * c.row_height + c.row_height / 2);
    };
    const Step steps[] = {
        {"hovering row 0", [&] { mouse.Move(on(0, 20)); }},
        {"hovering row 1", [&] { mouse.Move(on(1, 20)); }},
        {"selecting row 0", [&] { list->SetCurSel(0); }},
        {"pressing the delay of row 1", [&] { mouse.Click(on(1, 350)); }},
        {"selecting row 2 while editing", [&] { list->SetCurSel(2); }},
        {"ending the edit", [&] { list->HideEdit(1); }},
        {"delaying the last", [&] { list->UpdateDelayTime(123456789); }},
        {"leaving", [&] { mouse.Move(kAway); }},
        {"selecting none", [&] { list->SetCurSel(-1); }},
    };
    Run("rows " + SizeName({c.width, c.row_height}) + ", font " + std::to_string(c.font), steps);
  }
  EXPECT_GT(audit.audited(), 0);
}

TEST_F(DeviceListsReachTest, DeviceCardsInAnyListRenderAllThatTheyDrew) {
  constexpr int kPitch = 220;
  // A name is drawn with GDI, which takes an ampersand as a mark for underlining what follows,
  // and puts the line below the name's box in a large font: below the pictures, too, when the list
  // is high.
  const CString prefixed[] = {L"A&B", L"&Wg", L"j&&&q"};
  const struct {
    CSize size;
    int font = 0;  ///< 0 keeps the class's own.
    const CString* names = kTexts;
  } cases[] = {{{520, 150}},
               {{0, 150}},
               {{1, 150}},
               {{3, 150}},
               {{8, 150}},
               {{15, 150}},
               {{520, 0}},
               {{520, 1}},
               {{520, 3}},
               {{520, 8}},
               {{520, 15}},
               {{520, 40}},
               {{15, 15}},
               {{520, 250}, 40, prefixed},
               {{520, 60}, 30, prefixed},
               {{520, 150}, 3, prefixed}};
  const CString normal = GetSkinPath() + L"reach_device.png";
  const CString lit = GetSkinPath() + L"reach_device_lit.png";
  for (const auto& [size, font, names] : cases) {
    ReportProgress();
    auto* list = Make<CDeviceList>(size, 1, 1);
    if (font > 0) {
      list->SetFontWidth(font);
    }
    for (int device = 0; device < 3; ++device) {
      list->AddDevice(names[device], 10 + device, normal, lit);
    }
    const auto on = [&](int card) { return kCorner + CPoint(card * kPitch + 100, size.cy / 3); };
    const Step steps[] = {
        {"showing all", [&] { list->SetAllDeviceState(1); }},
        {"hovering card 1", [&] { mouse.Move(on(1)); }},
        {"hovering card 0", [&] { mouse.Move(on(0)); }},
        {"choosing card 1", [&] { mouse.Click(on(1)); }},
        {"hiding device 11", [&] { list->SetDeviceState(11, 0); }},
        {"choosing device 12", [&] { list->SetSelectDevice(12); }},
        {"leaving", [&] { mouse.Move(kAway); }},
        {"trading device 10 for device 11",
         [&] {
           list->SetDeviceState(10, 0);
           list->SetDeviceState(11, 2);
         }},
        {"showing device 10", [&] { list->SetDeviceState(10, 2); }},
    };
    Run("list " + SizeName(size) + ", font " + std::to_string(font) + ", names like " +
            testing::PrintToString(names[0]),
        steps);
  }
  EXPECT_GT(audit.audited(), 0);
}

}  // namespace
}  // namespace Vok::test
