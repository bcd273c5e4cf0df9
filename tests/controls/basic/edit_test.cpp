/*
 * Simulated mouse input and typed text drive a VEdit in both kinds of test window, and the tests
 * check the system edit window it opens, the notifications it sends and the pixels it draws. A
 * press opens the edit window, characters are then typed straight into its handle, and a press
 * elsewhere or a call of GetTitle ends the editing. Reading window.notifications() also empties
 * the record, so an expectation covers just what happened since the last read.
 */
#include <vok/basic/edit.h>

#include "support/control_test.h"

namespace Vok::test {
namespace {

using testing::Contains;

constexpr UINT kId = 7;
constexpr CRect kRect(10, 10, 210, 40);
constexpr CPoint kInside(12, 25);
constexpr CPoint kElsewhere(400, 300);
const Notified kBegin(kId, NOTIFY_EDIT_BEGIN), kChanged(kId, NOTIFY_EDIT_CHANGED),
    kEnd(kId, NOTIFY_EDIT_END), kPress(kId, NOTIFY_PRESS);

class EditTest : public BothKindsTest {
 protected:
  // Drops the notifications of the opening click, so that a test sees only what follows it.
  HWND Open() {
    mouse.Click(kInside);
    window.notifications();
    return edit->GetEditHwnd();
  }

  VEdit* edit = window.Add<VEdit>(kId, kRect, L"Name", 1, 1);
};

INSTANTIATE_TEST_SUITE_P(, EditTest, kBothWindowKinds, WindowKindName);

TEST_P(EditTest, PressOpensASystemEditOverTheTextWithTheCaretAtTheEnd) {
  edit->SetFontWidth(12);
  edit->SetTitle(L"abc");
  mouse.Press(kInside);
  EXPECT_THAT(window.notifications(), ElementsAre(kBegin, kPress));
  const HWND child = edit->GetEditHwnd();
  ASSERT_TRUE(edit->IsEditFocused());

  wchar_t name[32];
  GetClassNameW(child, name, 32);
  EXPECT_STREQ(name, L"ZKEditWindow");
  // The mask leaves just the two bits that differ: a layered host gets a popup, the other kind a
  // child.
  EXPECT_EQ(GetWindowLongW(child, GWL_STYLE) & (WS_CHILD | WS_POPUP),
            GetParam() == kLayered ? WS_POPUP : WS_CHILD);
  CRect rect;
  GetWindowRect(child, rect);
  // GetWindowRect answers in screen coordinates for popup and child alike, so one conversion
  // serves both kinds.
  window.ScreenToClient(rect);
  EXPECT_EQ(rect, CRect(16, 16, 204, 34));

  TypeText(child, L"d\u00e9");
  // The characters land behind "abc", which proves where the caret stood. GetTitleEx can be read
  // in the middle of the editing, whereas GetTitle would end it.
  EXPECT_EQ(edit->GetTitleEx(), L"abcd\u00e9");
  EXPECT_THAT(window.notifications(), ElementsAre(kChanged, kChanged));
  // A title set by the program reaches the open edit window but is not reported as a change.
  edit->SetTitle(L"other");
  EXPECT_EQ(edit->GetEditText(), L"other");
  EXPECT_THAT(window.notifications(), IsEmpty());
}

TEST_P(EditTest, EditWindowTakesTheAlignmentAndTheOptionsOfItsField) {
  // Limits the comparison to the styles that the options decide. ES_LEFT is zero, so the
  // left-aligned case expects no alignment bit.
  constexpr DWORD kEditStyles =
      ES_CENTER | ES_RIGHT | ES_MULTILINE | ES_PASSWORD | ES_AUTOVSCROLL | ES_AUTOHSCROLL;
  const struct {
    UINT alignment;
    int multi_line;
    int password;
    DWORD style;
  } kCases[] = {
      {DT_LEFT, 0, 0, ES_AUTOHSCROLL},
      {DT_CENTER, 0, 1, ES_CENTER | ES_AUTOHSCROLL | ES_PASSWORD},
      {DT_RIGHT, 1, 0, ES_RIGHT | ES_MULTILINE | ES_AUTOVSCROLL},
  };
  CRect place(10, 60, 210, 90);
  for (const auto& [alignment, multi_line, password, style] : kCases) {
    auto* field = window.Add<VEdit>(kId + 1, place, L"", 1, 1);
    field->SetAlignment(alignment);
    field->EnableMultLine(multi_line);
    field->EnablePassWord(password);
    mouse.Click(place.CenterPoint());
    const HWND child = field->GetEditHwnd();
    ASSERT_TRUE(child);
    EXPECT_EQ(GetWindowLongW(child, GWL_STYLE) & kEditStyles, style) << alignment;
    // The result packs the left and the right margin into one value, so zero means that neither is
    // set.
    EXPECT_EQ(SendMessageW(child, EM_GETMARGINS, 0, 0), 0);
    place.OffsetRect(0, 40);
  }
}

// The band is centred on row 25 of the field. Font size 10 gives rows 18 to 32, while size 16
// gives 17 to 33 on a single line and 15 to 35, five pixels in from both edges, with several
// lines.
TEST_P(EditTest, TextBandFollowsTheFontSizeUnlessTheFieldHasSeveralLines) {
  const struct {
    int font_size;
    int multi_line;
    CRect text;
  } kCases[] = {
      {10, 0, {16, 18, 204, 32}},
      {12, 0, {16, 16, 204, 34}},
      {16, 0, {16, 17, 204, 33}},
      {16, 1, {16, 15, 204, 35}},
  };
  for (const auto& [font_size, multi_line, text] : kCases) {
    edit->SetFontWidth(font_size);
    edit->EnableMultLine(multi_line);
    EXPECT_EQ(edit->GetTextRect(), text) << font_size;
  }
}

TEST_P(EditTest, EditThatCannotOpenIsNotAnnounced) {
  // Built directly instead of through window.Add. SetControlFocus still returns nonzero, yet no
  // edit window opens, so no NOTIFY_EDIT_BEGIN may be sent.
  VEdit without_manager(&window, kId, kRect, L"", 1, 1);
  EXPECT_TRUE(without_manager.SetControlFocus(1));
  EXPECT_FALSE(without_manager.IsFocused());
  EXPECT_EQ(without_manager.GetEditHwnd(), nullptr);
  EXPECT_THAT(window.notifications(), IsEmpty());
}

TEST_P(EditTest, PressElsewhereOrReadingTheTitleEndsTheEditing) {
  const HWND child = Open();
  TypeText(child, L"x");
  mouse.Click(kElsewhere);
  // One end of the editing is reported twice, and the exact list pins that.
  EXPECT_THAT(window.notifications(), ElementsAre(kChanged, kEnd, kEnd));
  EXPECT_EQ(edit->GetEditHwnd(), nullptr);

  // The same handle returns although GetEditHwnd was null in between: the end of the editing hides
  // the window and keeps it for the next time.
  EXPECT_EQ(Open(), child);
  EXPECT_EQ(edit->GetTitle(), L"x");
  EXPECT_FALSE(IsWindowVisible(child));
  EXPECT_THAT(window.notifications(), Contains(kEnd));
}

TEST_P(EditTest, OptionsRestrictWhatIsTyped) {
  edit->SetReadOnly(1);
  mouse.Press(kInside);
  // A read-only field reports the press but no beginning of an edit.
  EXPECT_THAT(window.notifications(), ElementsAre(kPress));
  mouse.Release(kInside);

  edit->SetReadOnly(0);
  edit->SetNumberOnly(1);
  edit->SetLimitText(3);
  edit->EnablePassWord(1);
  edit->SetPassWordChar(L'#');
  const HWND child = Open();
  EXPECT_EQ(SendMessageW(child, EM_GETPASSWORDCHAR, 0, 0), L'#');
  // With character messages off the "9" is lost; had it got in, the text below would be "912".
  edit->EnableCharMessage(0);
  TypeText(child, L"9");
  edit->EnableCharMessage(1);
  // The letter is refused by the number option, and "4" and "5" exceed the limit of three
  // characters, which leaves "123".
  TypeText(child, L"1a2345");
  EXPECT_EQ(edit->GetTitleEx(), L"123");
}

TEST_P(EditTest, OpenWindowFollowsTheColoursAndTheFont) {
  const HWND child = Open();
  const detail::Surface surface({1, 1});
  // Two colours in turn show that the brush follows a change made while the edit window is open.
  for (const COLORREF color : {0x123456, 0x654321}) {
    edit->SetEditBKColor(color);
    const LRESULT brush = window.SendMessageW(
        WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(surface.dc()), reinterpret_cast<LPARAM>(child));
    LOGBRUSH description{};
    GetObjectW(reinterpret_cast<HBRUSH>(brush), sizeof description, &description);
    EXPECT_EQ(description.lbColor, color);
  }
  EXPECT_EQ(GetTextColor(surface.dc()), 0x050505u);

  edit->SetEditFont(L"Tahoma", 20, 1, 0, 0);
  EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(child, WM_GETFONT, 0, 0)), edit->GetDefaultFont());
}

TEST_P(EditTest, FaceShowsTipTextOrMaskWhereverTheFieldIsMoved) {
  const auto look_of = [&](LPCWSTR title) {
    edit->SetTitle(title);
    return window.Capture();
  };
  EXPECT_GT(look_of(L"").Count(kRect, 0xFF808080), 0);
  // A lone ampersand must leave ink, so it is drawn as text and not swallowed as a mnemonic
  // prefix.
  EXPECT_GT(look_of(L"&").Count(kRect, 0xFF050505), 0);
  const Screenshot stars = look_of(L"*****");
  edit->EnablePassWord(1);
  edit->SetPassWordChar(L'*');
  // Five masked letters must look exactly like five typed asterisks.
  EXPECT_TRUE(look_of(L"hello").Difference(stars).IsRectEmpty());

  const CRect moved = kRect + CPoint(200, 100);
  edit->SetRect(moved);
  EXPECT_EQ(window.Capture().CountOtherThan(moved, TestWindow::kBack),
            stars.CountOtherThan(kRect, TestWindow::kBack));
}

TEST_P(EditTest, IconEndsTheEditingAndHasItsOwnNotifications) {
  constexpr CPoint kIcon(195, 25);
  WriteSkinStrip(L"edit_icon.png", {16, 16}, {0xFF110000, 0xFF220000, 0xFF330000});
  EXPECT_EQ(edit->SetIconImage(L"missing.png", 3), 0);
  EXPECT_EQ(edit->SetIconImage(L"edit_icon.png", 3), 1);
  // Without an icon the text ends at 204; the icon's 16 pixels and a gap of 6 take it back to 182.
  EXPECT_EQ(edit->GetTextRect().right, 182);
  Open();
  mouse.Press(kIcon);
  EXPECT_EQ(window.Pixel(kIcon), 0xFF330000);
  mouse.Release(kIcon);
  EXPECT_EQ(window.Pixel(kIcon), 0xFF220000);
  // The press on the icon ends the editing first, and no NOTIFY_PRESS is sent for it.
  EXPECT_THAT(window.notifications(), ElementsAre(kEnd, kEnd, Notified(kId, NOTIFY_SUB_ITEM),
                                                  Notified(kId, NOTIFY_EDIT_ICON)));
}

TEST_P(EditTest, HostMayRemoveTheFieldInAnyNotification) {
  for (const UINT code : {NOTIFY_EDIT_BEGIN, NOTIFY_EDIT_CHANGED, NOTIFY_EDIT_END}) {
    HWND child = nullptr;
    window.on_notification = [&](const Notified& notified) {
      if (notified.code == NOTIFY_EDIT_BEGIN) {
        // The handle is taken at the beginning because the field may be gone by the next line.
        child = edit->GetEditHwnd();
      }
      if (notified.code == code) {
        window.manager().RemoveControl(edit);
      }
    };
    mouse.Click(kInside);
    TypeText(child, L"ab");
    mouse.Click(kElsewhere);
    PumpMessages();
    EXPECT_NE(child, nullptr);
    EXPECT_FALSE(IsWindow(child)) << code;
    // The handler refers to the child of this round, so it must not outlive the round.
    window.on_notification = nullptr;
    edit = window.Add<VEdit>(kId, kRect);
  }
}

TEST_P(EditTest, HostMayDropTheEditWindowOrDestroyItsOwnWhileTextIsTyped) {
  const HWND first = Open();
  window.on_notification = [&](const Notified&) { edit->SetEditWindow(nullptr); };
  TypeText(first, L"ab");
  EXPECT_FALSE(IsWindow(first));
  window.on_notification = nullptr;

  const HWND second = Open();
  // The handler dropped the window during the first character, so "b" had nowhere to go and the
  // title kept "a".
  EXPECT_EQ(edit->GetEditText(), L"a");
  window.on_notification = [&](const Notified& notified) {
    if (notified == kChanged) {
      window.DestroyWindow();
    }
  };
  TypeText(second, L"cd");
  PumpMessages();
  EXPECT_NE(second, nullptr);
  EXPECT_FALSE(IsWindow(second));
}

}  // namespace
}  // namespace Vok::test
