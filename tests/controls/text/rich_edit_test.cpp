#include <vok/text/rich_edit.h>
#include <vok/text/tab_ctrl.h>

#include "controls/text/text_host.h"
#include "support/control_test.h"

namespace Vok::test {
namespace {

constexpr UINT kId = 7;
constexpr CRect kRect(10, 10, 310, 140);
constexpr CRect kTextArea(15, 15, 305, 135);
constexpr CPoint kInside(250, 100);
constexpr CPoint kOutside(500, 400);
constexpr Gdiplus::ARGB kNormal = 0xFFF0F0F0, kHover = 0xFFE0E0F0, kFocused = 0xFFD0F0D0,
                        kDisabled = 0xFFB0B0B0, kRed = 0xFFFF0000;

class OpenRichEdit : public VRichEdit {
 public:
  using VRichEdit::VRichEdit;

  ITextHost& text_host() const { return *host(); }
  CRect text_area() const { return host()->client(); }

  void OnTxNotify(DWORD code, void* data) override {
    VRichEdit::OnTxNotify(code, data);
    if (code == EN_CHANGE && on_change) {
      on_change();
    }
  }
  LRESULT TxSendMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) override {
    last_message = message;
    const LRESULT status = VRichEdit::TxSendMessage(message, wparam, lparam, result);
    if (break_streams && (message == EM_STREAMIN || message == EM_STREAMOUT)) {
      reinterpret_cast<EDITSTREAM*>(lparam)->dwError = ERROR_DISK_FULL;
    }
    return status;
  }

  std::function<void()> on_change;
  UINT last_message = 0;
  bool break_streams = false;
};

class RichEditTest : public BothKindsTest {
 protected:
  RichEditTest() {
    WriteSkinStrip(L"rich_frame.png", {16, 16}, {kNormal, kHover, kFocused, kDisabled});
    edit->SetImage(L"rich_frame.png", 4);
    SetFocus(window.hwnd());
    window.Paint();
    window.repaints();
  }

  void Type(const CString& text) { TypeText(window.hwnd(), text); }
  void Command(WPARAM command) { SendMessageW(window.hwnd(), WM_COMMAND, command, 0); }
  void FillWithLines(int count) {
    edit->SetLimitText(0);
    for (int line = 0; line < count; ++line) {
      edit->AppendText(CString::Formatted(L"line %d\n", line));
    }
    edit->HomeUp();
  }
  bool CaretIsShown() {
    if (GetParam() == kPlain) {
      GUITHREADINFO info{};
      info.cbSize = sizeof(info);
      return GetGUIThreadInfo(GetCurrentThreadId(), &info) && (info.flags & GUI_CARETBLINKING);
    }
    const Screenshot before = window.Capture();
    window.manager().OnTimer(TIMER_CARET_BLINK);
    return !window.Capture().Difference(before).IsRectEmpty();
  }

  OpenRichEdit* edit = window.Add<OpenRichEdit>(kId, kRect);
};

INSTANTIATE_TEST_SUITE_P(, RichEditTest, kBothWindowKinds, WindowKindName);

TEST_P(RichEditTest, TypesSelectsAndUndoesOnlyWhileFocused) {
  Type(L"lost");
  mouse.Click(kInside);
  Type(L"Grüße 键盘");
  EXPECT_EQ(edit->GetTitle(), L"Grüße 键盘");
  EXPECT_TRUE(edit->GetModify());
  EXPECT_THAT(window.notifications(),
              ElementsAre(Notified(kId, NOTIFY_PRESS), Notified(kId, NOTIFY_CLICK)));

  mouse.Drag(edit->PosFromChar(0) + CSize(1, 5), edit->PosFromChar(5) + CSize(1, 5));
  EXPECT_EQ(edit->GetSelText(), L"Grüße");
  EXPECT_EQ(GetCapture(), nullptr);
  PressKey(window.hwnd(), VK_DELETE);
  EXPECT_EQ(edit->GetTitle(), L" 键盘");
  EXPECT_TRUE(edit->Undo());
  EXPECT_EQ(edit->GetTitle(), L"Grüße 键盘");
  EXPECT_TRUE(edit->Redo());

  mouse.Click(kOutside);
  Type(L"lost");
  EXPECT_EQ(edit->GetTitle(), L" 键盘");
}

TEST_P(RichEditTest, FaceFollowsTheStateAndTextIsDrawnOverIt) {
  EXPECT_EQ(window.Capture().CountOtherThan(kRect, kNormal), 0);
  mouse.Move(kInside);
  EXPECT_EQ(window.Pixel(kInside), kHover);
  mouse.Press(kInside);
  EXPECT_EQ(window.Pixel(kInside), kFocused);
  mouse.Release(kInside);
  mouse.Click(kOutside);

  edit->SetTitle(L"HHHH");
  edit->SetModify(0);
  edit->SetFont(L"Tahoma", 40, 1, 0, 0);
  edit->SetTextColor(kRed);
  EXPECT_FALSE(edit->GetModify());
  EXPECT_EQ(edit->GetTextColor(), RGB(255, 0, 0));
  EXPECT_GT(window.Capture().Count(kTextArea, kRed), 500);
  EXPECT_EQ(window.Pixel(kInside), kNormal);
  edit->SetTextColor(0xFF000000);
  EXPECT_GT(window.Capture().Count(kTextArea, 0xFF010000), 500);

  edit->SetEnabled(0);
  mouse.Click(kInside);
  Type(L"lost");
  EXPECT_EQ(edit->GetTitle(), L"HHHH");
  EXPECT_EQ(window.Pixel(kInside), kDisabled);
  EXPECT_GT(window.Capture().Count(kTextArea, 0xFF808080), 500);
}

TEST_P(RichEditTest, TipShowsOnlyWhileEmptyAndCostsOneRenderEachWay) {
  edit->SetTipInfo(L"Say something here");
  constexpr CRect kTipEnd(60, 15, 200, 40);
  EXPECT_GT(window.CaptureFresh().CountOtherThan(kTipEnd, kNormal), 50);
  mouse.Click(kInside);
  window.repaints();
  Type(L"ab");
  EXPECT_EQ(window.Capture().CountOtherThan(kTipEnd, kHover), 0);
  PressKey(window.hwnd(), VK_BACK);
  PressKey(window.hwnd(), VK_BACK);
  EXPECT_GT(window.Capture().CountOtherThan(kTipEnd, kHover), 50);
  EXPECT_EQ(window.repaints(), std::vector(2, Repainted{kId, 1}));
}

TEST_P(RichEditTest, PasswordNeverShowsItsText) {
  const auto look = [&](LPCWSTR text) {
    edit->SetTitle(text);
    return window.Capture();
  };
  const Screenshot stars = look(L"****");
  edit->SetPassword(1);
  for (const wchar_t mask : {edit->GetPassWordChar(), L'\0', L'*'}) {
    edit->SetPassWordChar(mask);
    EXPECT_EQ(look(L"WWWW").Difference(look(L"i1l.")), CRect());
    EXPECT_EQ(look(L"WWWW").Difference(stars).IsRectEmpty(), mask == L'*');
  }
  EXPECT_EQ(edit->GetTitle(), L"WWWW");
}

TEST_P(RichEditTest, LimitAndReadOnlyStopTyping) {
  mouse.Click(kInside);
  Type(CString(L'x', 260));
  EXPECT_EQ(edit->GetTextLength(), 256);
  edit->Clear();
  edit->SetLimitText(3);
  Type(L"abcde");
  EXPECT_EQ(edit->GetTitle(), L"abc");

  edit->SetLimitText(0);
  edit->SetReadOnly(1);
  window.notifications();
  mouse.Click(kInside);
  Type(L"d");
  EXPECT_EQ(edit->GetTitle(), L"abc");
  EXPECT_THAT(window.notifications(), IsEmpty());
  edit->SetTitle(L"xyz");
  edit->SetReadOnly(0);
  Type(L"d");
  EXPECT_EQ(edit->GetTitle(), L"xyzd");
}

TEST_P(RichEditTest, RangesAndLinesTakeAnyArguments) {
  edit->SetTitle(L"one\rthree");
  edit->InsertText(4, L"two\r\r");
  edit->AppendText(L"!");
  const std::tuple<LONG, LONG, CString> ranges[] = {
      {4, 7, L"two"},        {9, -1, L"three!"}, {9, LONG_MAX, L"three!"},
      {LONG_MIN, 3, L"one"}, {7, 4, L""},        {0, -2, L""},
      {99, -1, L""}};
  for (const auto& [start, end, text] : ranges) {
    EXPECT_EQ(edit->GetTextRange(start, end), text) << start << ".." << end;
  }
  const std::tuple<int, int, CString> lines[] = {
      {1, 2, L"tw"}, {3, INT_MAX, L"three!"}, {2, 9, L""}, {9, 9, L""}, {0, 0, L""}, {0, -5, L""}};
  for (const auto& [line, room, text] : lines) {
    EXPECT_EQ(edit->GetLine(line, room).TrimRight(L"\r"), text) << line << ", " << room;
  }
  EXPECT_EQ(edit->GetLineCount(), 4);
  EXPECT_EQ(edit->LineIndex(3), 9);
  EXPECT_EQ(edit->LineLength(9), 6);
  EXPECT_EQ(edit->LineFromChar(5), 1);
  EXPECT_EQ(edit->CharFromPos(edit->PosFromChar(10) + CSize(1, 3)), 10);
}

TEST_P(RichEditTest, ZoomAndParagraphFormatReachTheText) {
  edit->SetTitle(L"text");
  PARAFORMAT2 format{};
  format.dwMask = PFM_ALIGNMENT;
  format.wAlignment = PFA_RIGHT;
  EXPECT_TRUE(edit->SetParaFormat(format));
  EXPECT_GT(edit->PosFromChar(0).x, 250);

  int numerator = 0, denominator = 0;
  EXPECT_TRUE(edit->SetZoom(3, 2));
  EXPECT_FALSE(edit->SetZoom(65, 2));
  EXPECT_TRUE(edit->GetZoom(numerator, denominator));
  EXPECT_EQ(std::pair(numerator, denominator), std::pair(3, 2));
}

TEST_P(RichEditTest, FormattedTextSurvivesAFile) {
  const TempDir folder;
  const CString path = folder.File(L"笔记.rtf"), text = L"Größe 键盘 {Я}\\";
  edit->SetTitle(text);
  edit->SetSel(6, 8);
  CHARFORMAT2W format{};
  format.dwMask = CFM_BOLD | CFM_COLOR;
  format.dwEffects = CFE_BOLD;
  format.crTextColor = RGB(200, 0, 0);
  ASSERT_TRUE(edit->SetSelectionCharFormat(format));
  ASSERT_GT(edit->SaveRtf(path), 0u);

  auto* other = window.Add<VRichEdit>(8, {10, 200, 310, 300}, L"A tip that has to go away", 1, 1);
  other->SetImage(L"rich_frame.png", 4);
  window.Paint();
  ASSERT_GT(other->LoadRtf(path), 0u);
  EXPECT_EQ(other->GetTitle(), text);
  EXPECT_EQ(window.Capture().CountOtherThan({140, 200, 300, 230}, kNormal), 0);
  for (const auto& [start, marked] : {std::pair(0, false), std::pair(6, true)}) {
    other->SetSel(start, start + 2);
    other->GetSelectionCharFormat(format);
    EXPECT_EQ((format.dwEffects & CFE_BOLD) != 0, marked);
    EXPECT_EQ(format.crTextColor == RGB(200, 0, 0), marked);
  }
}

TEST_P(RichEditTest, FailedSaveKeepsTheFileAndFailedLoadSaysSo) {
  const TempDir folder;
  const CString path = folder.File(L"old.rtf");
  const std::string old = "{\\rtf1 old}";
  WriteBytes(path, old);
  edit->SetTitle(L"new");
  EXPECT_EQ(edit->LoadRtf(folder.File(L"missing.rtf")), 0u);
  EXPECT_EQ(edit->SaveRtf(folder.File(L"missing\\new.rtf")), 0u);
  EXPECT_EQ(edit->GetTitle(), L"new");

  VRichEdit without_services(nullptr, 1, kRect, L"", 1, 1);
  EXPECT_EQ(without_services.SaveRtf(path), 0u);
  edit->break_streams = true;
  EXPECT_EQ(edit->SaveRtf(path), 0u);
  EXPECT_EQ(edit->LoadRtf(path), 0u);
  EXPECT_EQ(ReadBytes(path), old);
  EXPECT_THAT(folder.List(), ElementsAre(CString(L"old.rtf")));
}

TEST_P(RichEditTest, LongTextGetsABarAndScrollsByWheelAndThumb) {
  VScroll* bar = edit->GetScrollVertical();
  EXPECT_FALSE(bar->IsVisible());
  EXPECT_EQ(edit->text_area(), kTextArea);
  FillWithLines(40);
  ASSERT_TRUE(bar->IsVisible());
  EXPECT_EQ(bar->GetRect(), CRect(300, 15, 305, 135));
  EXPECT_EQ(edit->text_area(), CRect(15, 15, 290, 135));

  const int top = edit->PosFromChar(0).y;
  mouse.Wheel(kInside, 2);
  EXPECT_LT(edit->PosFromChar(0).y, top - 10);
  EXPECT_EQ(bar->GetScrollCurrentPos(), top - edit->PosFromChar(0).y);
  mouse.Wheel(kInside, -2);
  EXPECT_EQ(edit->PosFromChar(0).y, top);

  mouse.Drag({302, 20}, {302, 300});
  EXPECT_LT(edit->PosFromChar(edit->LineIndex(39)).y, kTextArea.bottom);
  EXPECT_EQ(window.notifications().at(0).id, kVerticalScrollId);
  EXPECT_EQ(window.Capture().Difference(window.CaptureFresh()), CRect());

  edit->Clear();
  EXPECT_FALSE(bar->IsVisible());
  EXPECT_EQ(edit->text_area(), kTextArea);
}

TEST_P(RichEditTest, ContextMenuGreysWhatCannotBeDoneAndItsCommandsWork) {
  const auto enabled_commands = [&] {
    std::vector<UINT> commands;
    window.on_message = [&](UINT message, WPARAM wparam, LPARAM) {
      const auto menu = reinterpret_cast<HMENU>(wparam);
      for (int i = 0; message == WM_INITMENUPOPUP && i < GetMenuItemCount(menu); ++i) {
        if (!(GetMenuState(menu, i, MF_BYPOSITION) & (MF_GRAYED | MF_SEPARATOR))) {
          commands.push_back(GetMenuItemID(menu, i));
        }
      }
      if (message == WM_ENTERIDLE) {
        EndMenu();
      }
    };
    mouse.RightClick(kInside);
    window.on_message = nullptr;
    return commands;
  };
  EXPECT_THAT(enabled_commands(), ElementsAre(104, 106));
  Type(L"abc");
  Command(106);
  EXPECT_THAT(enabled_commands(), ElementsAre(101, 102, 103, 104, 105, 106));
  Command(102);
  Command(104);
  Command(104);
  EXPECT_EQ(edit->GetTextRange(0, 3), L"abc");
  edit->SetSel(0, 1);
  Command(105);
  EXPECT_EQ(edit->GetTitle(), L"");
  Command(101);
  edit->SetSelAll();
  edit->SetReadOnly(1);
  EXPECT_THAT(enabled_commands(), ElementsAre(101, 107, 103, 106));
}

TEST_P(RichEditTest, ConsumesRightReleasesWithoutLeavingTheMouseCaptured) {
  window.Add<VPanel>(8, {400, 300, 600, 450});
  mouse.RightPress(kOutside);
  ASSERT_EQ(GetCapture(), window.hwnd());
  EXPECT_EQ(edit->OnWindowMessage(WM_RBUTTONUP, 0, MAKELPARAM(kOutside.x, kOutside.y)), 1);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_P(RichEditTest, CaretFollowsTheFocus) {
  auto* other = window.Add<VRichEdit>(8, {10, 200, 310, 300});
  EXPECT_FALSE(CaretIsShown());
  mouse.Click(kInside);
  EXPECT_TRUE(CaretIsShown());
  mouse.Click({100, 250});
  Type(L"abc");
  edit->SetTitle(L"elsewhere");
  edit->SetControlFocus(0);
  EXPECT_EQ(other->GetTitle(), L"abc");
  EXPECT_TRUE(CaretIsShown());
  EXPECT_EQ(window.manager().GetCurrentCaretObject(), GetParam() == kLayered ? other : nullptr);

  SetFocus(nullptr);
  EXPECT_FALSE(CaretIsShown());
  SetFocus(window.hwnd());
  EXPECT_TRUE(CaretIsShown());
  other->SetVisible(0);
  EXPECT_FALSE(CaretIsShown());
}

TEST_P(RichEditTest, CaretGoesWithAHiddenPanel) {
  auto* panel = window.Add<VPanel>(8, {10, 200, 410, 400});
  panel->CreateControl(L"VRichEdit", 10, {20, 240, 400, 300}, L"", 1, 1);
  mouse.Click({100, 260});
  ASSERT_TRUE(CaretIsShown());
  panel->SetVisible(0);
  window.Paint();
  EXPECT_FALSE(CaretIsShown());
}

TEST_P(RichEditTest, DestroyedCaretOwnerIsNeverTouched) {
  mouse.Click(kInside);
  ASSERT_TRUE(CaretIsShown());
  window.manager().ClearControls();
  window.manager().Invalidate();
  EXPECT_EQ(window.manager().GetCurrentCaretObject(), nullptr);
  EXPECT_FALSE(CaretIsShown());
  EXPECT_EQ(window.Capture().CountOtherThan(kRect, TestWindow::kBack), 0);
}

TEST_P(RichEditTest, HostMayDestroyTheWindowFromAChangeOrAPress) {
  auto* pressed = window.Add<VRichEdit>(8, {10, 200, 310, 300});
  window.on_notification = [&](const Notified&) { window.manager().RemoveControl(pressed); };
  mouse.Click({100, 250});
  window.on_notification = nullptr;
  PumpMessages();
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_FALSE(CaretIsShown());

  mouse.Click(kInside);
  const detail::WeakPtr<VControl> watched = edit;
  edit->on_change = [&] { window.DestroyWindow(); };
  Type(L"x");
  PumpMessages();
  EXPECT_FALSE(watched);
}

TEST_P(RichEditTest, WorksOnATabPageOnlyWhileThatIsShown) {
  auto* tabs = window.Add<VTabCtrl>(8, {10, 200, 410, 400});
  auto* page = static_cast<VPanel*>(tabs->CreatePanel(L"VTabLayout", 9, {10, 230, 410, 400}));
  auto* nested = static_cast<VRichEdit*>(
      page->CreateControl(L"VRichEdit", 10, {20, 240, 400, 300}, L"", 1, 1));
  tabs->InsertItem(1, L"", L"", page);
  tabs->InsertItem(2, L"", L"", nullptr);
  tabs->SetSelectItem(0);
  mouse.Click({100, 260});
  Type(L"abc");
  EXPECT_TRUE(CaretIsShown());
  tabs->SetSelectItem(1);
  Type(L"lost");
  EXPECT_EQ(nested->GetTitle(), L"abc");
  EXPECT_FALSE(CaretIsShown());
}

TEST_P(RichEditTest, TextSurvivesRectanglesWithNoRoomForIt) {
  FillWithLines(20);
  mouse.Click(kInside);
  for (const CRect& rect : {CRect(), CRect(20, 20, 21, 21), CRect(90, 90, 20, 20),
                            CRect(20, 20, 36, 200), CRect(20, 20, 200, 31), kRect}) {
    edit->SetRect(rect);
    Type(L"x");
    edit->PageDown();
    PressKey(window.hwnd(), VK_NEXT);
    mouse.Wheel(rect.CenterPoint(), 1);
    window.Paint();
  }
  EXPECT_EQ(edit->GetLineCount(), 21);
  EXPECT_EQ(edit->GetTitle().Remove(L'x'), 6);
  EXPECT_EQ(edit->text_area(), CRect(15, 15, 290, 135));
}

TEST_P(RichEditTest, HostAnswersFromTheControlsSettings) {
  auto* styled = new OpenRichEdit(&window, 8, {10, 200, 310, 300}, L"", 1, 1);
  window.GetControls()->push_back(styled);
  styled->SetWinStyle(ES_AUTOHSCROLL | ES_CENTER | ES_PASSWORD);
  styled->SetFontStyle(Gdiplus::FontStyleBold);
  styled->SetTitle(L"early");
  styled->SetManager(&window.manager());
  EXPECT_EQ(styled->GetTitle(), L"early");

  ITextHost& host = styled->text_host();
  DWORD bits = 0;
  const CHARFORMATW* characters = nullptr;
  const PARAFORMAT* paragraph = nullptr;
  host.TxGetPropertyBits(~0u, &bits);
  host.TxGetCharFormat(&characters);
  host.TxGetParaFormat(&paragraph);
  EXPECT_EQ(bits, DWORD{TXTBIT_RICHTEXT | TXTBIT_USEPASSWORD | TXTBIT_HIDESELECTION});
  EXPECT_EQ(paragraph->dwMask, DWORD{PFM_ALL});
  EXPECT_EQ(paragraph->wAlignment, PFA_CENTER);
  EXPECT_EQ(characters->yHeight, 210);
  EXPECT_EQ(characters->dwEffects, DWORD{CFE_BOLD});
  styled->SetFont(L"Tahoma", 14, 0, 0, 1);
  EXPECT_EQ(characters->dwEffects, DWORD{CFE_ITALIC});

  REQRESIZE request{{}, {0, 0, 96, 48}};
  SIZEL extent{};
  host.TxNotify(EN_REQUESTRESIZE, &request);
  host.TxGetExtent(&extent);
  EXPECT_EQ(styled->text_area(), CRect(15, 205, 111, 253));
  EXPECT_EQ(CSize(extent), CSize(2540, 1270));

  EXPECT_TRUE(host.TxSetTimer(5, 100'000));
  window.FireControlTimers();
  EXPECT_EQ(std::exchange(styled->last_message, 0), UINT{WM_TIMER});
  host.TxKillTimer(5);
  window.FireControlTimers();
  EXPECT_EQ(styled->last_message, 0u);
}

}  // namespace
}  // namespace Vok::test
