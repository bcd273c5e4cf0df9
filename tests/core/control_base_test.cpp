/*
 * Pins how controls and the PaintManager behave towards a host program: repaint requests, input
 * dispatch, the child tree, focus, the order of virtuals, the control factory, window messages and
 * the balloon. A fixture builds a window with one OpenProbe, whose recorded calls and exposed
 * members show what reached it. Tests usually act through public calls, then compare the window's
 * recorded repaints or notifications. Reading repaints() or calls() also empties the record, so
 * each expectation covers only what happened since the last read.
 */
#include <vok/basic/area.h>
#include <vok/keys/keyboard_ctrl.h>
#include <vok/panel.h>
#include <vok/text/rich_fields.h>

#include <cstring>

#include "support/control_test.h"
#include "support/probe.h"

namespace Vok::test {
namespace {

// A host may take the one-argument form by its address.
const auto kSetVisible = static_cast<void (VControl::*)(int)>(&VControl::SetVisible);

/// A probe that lets a test see its cached surfaces and its own children.
struct OpenProbe : Probe {
  using Probe::animation_valid_;
  using Probe::children_;
  using Probe::HoverChild;
  using Probe::picture_;
  using Probe::Probe;

  static OpenProbe* AddTo(VControl& parent, UINT id, CRect rect, int visible = 1) {
    return test::AddTo<OpenProbe>(parent, id, rect, visible);
  }
  // The base handler still runs, so ticks keeps counting, but timer_answer lets a test choose what
  // OnTimer gets back from this control.
  int OnControlTimer() override {
    Probe::OnControlTimer();
    return timer_answer;
  }
  int timer_answer = 0;
};

class ControlBaseTest : public ControlTest {
 protected:
  /// What the window would repaint now, after a paint that left nothing to do.
  CRect Invalidated() {
    // GetUpdateRect leaves the update region as it is, so asking does not count as painting. The
    // rectangle is empty when nothing is pending.
    CRect rect;
    GetUpdateRect(window.hwnd(), &rect, FALSE);
    return rect;
  }
  // Painting comes first, so that repaints() then throws away whatever was recorded up to and
  // during the paint.
  void PaintAndForget() {
    window.Paint();
    window.repaints();
  }

  PaintManager& manager = window.manager();
  OpenProbe* probe = window.Add<OpenProbe>(10, {10, 10, 50, 50});
};

TEST_F(ControlBaseTest, SettersAskForARepaintOnlyForAChangeThatCanBeSeen) {
  PaintAndForget();
  probe->SetRect(100, 100, 40, 40);
  EXPECT_THAT(window.repaints(), ElementsAre(Repainted{10, 1}));
  // SetRect takes a position and a size, so the new rectangle ends at 100 + 40 = 140. Old and new
  // places are both invalid, and their bounding box runs from (10, 10) to (140, 140).
  EXPECT_EQ(Invalidated(), CRect(10, 10, 140, 140));
  EXPECT_EQ(probe->GetRect(), CRect(100, 100, 140, 140));
  PaintAndForget();

  // The probe is visible already, so this changes nothing and no repaint is asked for.
  probe->SetVisible(1);
  EXPECT_THAT(window.repaints(), IsEmpty());
  (probe->*kSetVisible)(0);
  EXPECT_THAT(window.repaints(), ElementsAre(Repainted{10, 1}));
  // The control is hidden here, so its state changes without a repaint.
  probe->SetEnabled(0);
  EXPECT_THAT(window.repaints(), IsEmpty());
  EXPECT_FALSE(probe->IsEnabled());
  // A second argument of 0 applies the change silently, even though the control becomes visible.
  probe->SetVisible(1, 0);
  EXPECT_THAT(window.repaints(), IsEmpty());
  EXPECT_TRUE(probe->IsVisible());
  probe->SetEnabled(1);
  // Only the first of the two calls changes the state, which is why one repaint is expected.
  probe->SetEnabled(1);
  EXPECT_THAT(window.repaints(), ElementsAre(Repainted{10, 1}));
}

TEST_F(ControlBaseTest, RepaintRequestsTakeEraseAndForceInTheirOwnOrder) {
  auto* control = window.Add<OpenProbe>(20, {60, 10, 90, 40});
  PaintAndForget();
  // The form with a rectangle takes force before erase, while the form without one takes erase
  // before force. The 1 here is therefore force, and the recorded erase flag is 0.
  control->UpdateControl(CRect(60, 10, 70, 20), 1, 0);
  control->UpdateControl(0, 0);
  EXPECT_THAT(window.repaints(), ElementsAre(Repainted{20, 0}, Repainted{20, 0}));
  // The first argument says whether the cached animation is stale: 1 clears animation_valid_ and 0
  // sets it. Both calls record a repaint without erase.
  control->UpdateAControl(1, 0);
  EXPECT_EQ(control->animation_valid_, 0);
  control->UpdateAControl(0, 0);
  EXPECT_EQ(control->animation_valid_, 1);
  EXPECT_THAT(window.repaints(), ElementsAre(Repainted{20, 0}, Repainted{20, 0}));
  EXPECT_TRUE(control->GetUpdate());

  control->SetVisible(0, 0);
  // Without force, a hidden control ignores the request altogether, so animation_valid_ keeps its
  // 1 as well.
  control->UpdateControl(1, 0);
  control->UpdateAControl(1, 0);
  EXPECT_THAT(window.repaints(), IsEmpty());
  EXPECT_EQ(control->animation_valid_, 1);
  control->UpdateControl(1, 1);
  // Force is 0 in this order, so the hidden control records nothing. The two expected entries come
  // from the forced calls before and after it.
  control->UpdateControl(CRect(60, 10, 70, 20), 0, 1);
  control->UpdateAControl(1, 1);
  EXPECT_THAT(window.repaints(), ElementsAre(Repainted{20, 1}, Repainted{20, 0}));
  EXPECT_EQ(control->animation_valid_, 0);
}

TEST_F(ControlBaseTest, CachedPictureKeepsItsBitmapUntilTheSizeChanges) {
  auto* control = window.Add<OpenProbe>(20, {60, 10, 90, 40});
  // Reads whichever bitmap is selected into the cached surface at the time of the call, so it has
  // to be called again after each paint.
  const auto bitmap = [&] { return GetCurrentObject(control->picture_.dc(), OBJ_BITMAP); };
  window.Paint();
  const HGDIOBJ first = bitmap();
  // A new colour redraws into the same bitmap; the pixel check shows that the contents did change.
  control->SetColor(0xFF00FF00);
  window.Paint();
  EXPECT_EQ(bitmap(), first);
  EXPECT_EQ(window.Pixel({70, 20}), 0xFF00FF00);
  // The size goes from 30 by 30 to 50 by 50, which the old bitmap cannot hold, so the next paint
  // selects another one.
  control->SetRect(60, 10, 50, 50);
  window.Paint();
  EXPECT_NE(bitmap(), first);
  EXPECT_EQ(control->picture_.size(), CSize(50, 50));
}

TEST_F(ControlBaseTest, InvalidateRectCoversTheControlOrAWholeLayeredWindow) {
  TestWindow layered(kLayered);
  for (TestWindow* host : {&window, &layered}) {
    auto* control = host->Add<OpenProbe>(20, {60, 10, 90, 40});
    host->Paint();
    const CRect narrow(60, 10, 65, 15);
    // The 5 by 5 rectangle passed in does not narrow anything. An ordinary window invalidates the
    // control's full rectangle and a layered one its full client area.
    control->InvalidateRect(&narrow, 0);
    CRect invalid;
    GetUpdateRect(host->hwnd(), &invalid, FALSE);
    CRect client;
    GetClientRect(host->hwnd(), &client);
    EXPECT_EQ(invalid, host == &layered ? client : control->GetRect());
  }
}

TEST_F(ControlBaseTest, TextSettersRepaintAsTheirKindAsks) {
  probe->SetTitle(L"Same");
  window.repaints();
  // Titles are not compared with the current one, so setting the same text asks for a repaint
  // again.
  probe->SetTitle(L"Same");
  EXPECT_THAT(window.repaints(), ElementsAre(Repainted{10, 1}));
  // None of these five calls asks for a repaint, not even those for font and text colour. A caller
  // that needs the new look at once has to request it.
  probe->SetAlignment(DT_LEFT);
  probe->SetVAlignment(DT_VCENTER);
  probe->SetAlignment(DT_LEFT, DT_VCENTER);
  probe->SetFont(L"Other", 30, Gdiplus::FontStyleBold);
  probe->SetTextColor(0xFF102030);
  EXPECT_THAT(window.repaints(), IsEmpty());
  probe->SetVAlignment(DT_BOTTOM);
  // DT_LEFT is 0, so starting from 9 proves that GetAlignment really writes both values.
  UINT horizontal = 9, vertical = 9;
  probe->GetAlignment(horizontal, vertical);
  EXPECT_EQ(horizontal, UINT{DT_LEFT});
  EXPECT_EQ(vertical, UINT{DT_BOTTOM});
  EXPECT_THAT(window.repaints(), ElementsAre(Repainted{10, 1}));
}

TEST_F(ControlBaseTest, MissingImageKeepsThePreviousOne) {
  // The file holds two frames side by side, 12 by 4 in total, and GetImageSize reports a single
  // frame of 6 by 4.
  WriteSkinStrip(L"base_strip.png", {6, 4}, {0xFF102030, 0xFF405060});
  EXPECT_EQ(probe->SetImage(L"base_strip.png", 2), 1);
  EXPECT_THAT(window.repaints(), ElementsAre(Repainted{10, 1}));
  // A failed load answers 0, keeps the old image and asks for no repaint, so the control goes on
  // drawing what it had.
  EXPECT_EQ(probe->SetImage(L"no_such_strip.png", 1), 0);
  EXPECT_THAT(window.repaints(), IsEmpty());
  EXPECT_EQ(probe->GetImageSize(), CSize(6, 4));
  // Resources come from the host's module: the scroll-bar strip of the library is not one of them.
  EXPECT_EQ(probe->SetImage(102, L"PNG", 1), 0);
  EXPECT_EQ(probe->GetImageSize(), CSize(6, 4));
  EXPECT_EQ(probe->SetImage(9001, L"PNG", 2), 1);
  EXPECT_THAT(window.repaints(), ElementsAre(Repainted{10, 1}));
  EXPECT_EQ(probe->GetImageSize(), CSize(1, 1));

  // Without a parent both lookups fail quietly: 0 for an image file that does exist, and null for
  // the font family.
  Probe orphan(nullptr, 20, {});
  EXPECT_EQ(orphan.SetImage(L"base_strip.png", 2), 0);
  EXPECT_EQ(orphan.GetFontFamily(L"Tahoma"), nullptr);
}

TEST_F(ControlBaseTest, GdiFontAddsBoldToTheStockWeightAndTakesItalicAndUnderline) {
  // Bold adds to the stock font's weight instead of replacing it: a stock weight of 400 would give
  // 1100, not 700.
  LOGFONTW stock{};
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(stock), &stock);
  struct Expected {
    int style;
    LONG weight;
    BYTE italic;
    BYTE underline;
  };
  const Expected cases[] = {
      {Gdiplus::FontStyleBold, stock.lfWeight + 700, 0, 0},
      {Gdiplus::FontStyleItalic | Gdiplus::FontStyleUnderline, stock.lfWeight, 1, 1},
      {Gdiplus::FontStyleStrikeout, stock.lfWeight, 0, 0},
  };
  for (const auto& [style, weight, italic, underline] : cases) {
    probe->SetFontStyle(static_cast<Gdiplus::FontStyle>(style));
    // The GDI font is cached, so without this call each round would read the font built for the
    // style before it.
    probe->ClearGDIFont();
    LOGFONTW font{};
    GetObjectW(probe->GetGDIFont(), sizeof(font), &font);
    EXPECT_EQ(font.lfWeight, weight) << style;
    EXPECT_EQ(font.lfItalic, italic) << style;
    EXPECT_EQ(font.lfUnderline, underline) << style;
    // Strikeout is not carried over to the GDI font, so this stays 0 even in the round that sets
    // it.
    EXPECT_EQ(font.lfStrikeOut, 0) << style;
    EXPECT_EQ(font.lfCharSet, DEFAULT_CHARSET) << style;
  }
}

TEST_F(ControlBaseTest, HiddenOrDeafControlTakesNoEvent) {
  using Dispatch = int (VControl::*)(UINT, CPoint);
  const Dispatch mouse_events[] = {
      &VControl::OnMouseMove,     &VControl::OnLButtonDown, &VControl::OnLButtonUp,
      &VControl::OnLButtonDblClk, &VControl::OnRButtonDown, &VControl::OnRButtonUp,
      &VControl::OnRButtonDblClk,
  };
  // The first round hides a control that responds, the second shows one that does not. Each
  // condition is thus proved to block events without help from the other.
  for (const bool hidden : {true, false}) {
    probe->SetVisible(!hidden);
    probe->SetRresponse(hidden);
    for (const Dispatch dispatch : mouse_events) {
      // The point lies inside the probe's rectangle, so position cannot be the reason for the
      // refusal.
      EXPECT_EQ((probe->*dispatch)(MK_LBUTTON, {20, 20}), 0);
    }
    EXPECT_EQ(probe->OnScroll(1, 1, {20, 20}), 0);
    EXPECT_EQ(probe->OnKeyDown('A', 1, 0), 0);
    EXPECT_THAT(probe->calls(), IsEmpty());
  }
  // Even the refused button presses must not have moved the focus to the probe.
  EXPECT_EQ(manager.GetFocusControl(), nullptr);
}

TEST_F(ControlBaseTest, KeyDispatchTakesTheHotkeyAndReportsEveryKeyWhenAsked) {
  struct Hotkeyed : VControl {
    Hotkeyed(VObject* parent, UINT id, CRect rect, int visible)
        : VControl(parent, id, rect, visible, 1, 1) {
      hotkey_ = 'S';
      hotkey_modifiers_ = VK_CONTROL;
      notify_keys_ = 1;
    }
    void DrawControl(HDC&, CRect) override {}
  };
  auto* control = window.Add<Hotkeyed>(20, {});
  // The answer is 1 only when key and modifiers both match. With notify_keys_ set, the parent is
  // told of each key press either way, including the one taken as the hotkey.
  EXPECT_EQ(control->OnKeyDown('S', 1, VK_CONTROL), 1);
  EXPECT_EQ(control->OnKeyDown('S', 1, 0), 0);
  EXPECT_EQ(control->OnKeyDown('Q', 1, VK_CONTROL), 0);
  EXPECT_THAT(window.notifications(), ElementsAre(Notified(20, NOTIFY_KEYDOWN, 'S', VK_CONTROL),
                                                  Notified(20, NOTIFY_KEYDOWN, 'S', 0),
                                                  Notified(20, NOTIFY_KEYDOWN, 'Q', VK_CONTROL)));
  // Releasing the hotkey is not taken; only pressing it is.
  EXPECT_EQ(control->OnKeyUp('S', 1, VK_CONTROL), 0);
}

/// Hosts give a control a hotkey by deriving from it.
template <class Control>
VControl* AddWithHotkey(TestWindow& window, UINT key, UINT modifiers) {
  struct Hotkeyed : Control {
    using Control::Control;
    void SetHotkey(UINT key, UINT modifiers) {
      // The base class depends on the template argument, so its members are found only through
      // this->.
      this->hotkey_ = key;
      this->hotkey_modifiers_ = modifiers;
    }
  };
  auto* control = window.Add<Hotkeyed>(20, {10, 10, 300, 100});
  control->SetHotkey(key, modifiers);
  return control;
}

TEST_F(ControlBaseTest, PanelsThatTakeKeysTakeTheirHotkey) {
  // The five controls share one id and rectangle. That does no harm, because each is called
  // through its own pointer and never looked up.
  const struct {
    const char* name;
    VControl* control;
  } cases[] = {
      {"KeyboardCtrl", AddWithHotkey<KeyboardCtrl>(window, 'H', VK_CONTROL)},
      {"VRichEdit", AddWithHotkey<VRichEdit>(window, 'H', VK_CONTROL)},
      {"VEditEx", AddWithHotkey<VEditEx>(window, 'H', VK_CONTROL)},
      {"CLogonEdit", AddWithHotkey<CLogonEdit>(window, 'H', VK_CONTROL)},
      {"CSpinButton", AddWithHotkey<CSpinButton>(window, 'H', VK_CONTROL)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.control->OnKeyDown('H', 1, VK_CONTROL), 1);
    EXPECT_EQ(c.control->OnKeyDown('H', 1, 0), 0);
    EXPECT_EQ(c.control->OnKeyDown('J', 1, VK_CONTROL), 0);
  }
}

TEST_F(ControlBaseTest, RemovingTheFocusControlLeavesTheWindowWithoutOne) {
  Probe* nested = Probe::AddTo(*probe, 20, {20, 20, 30, 30});
  window.SetFocusControl(nested);
  nested->calls();
  // The manager has to drop its focus pointer here, or it would go on pointing at a control that
  // is no longer in the tree.
  probe->RemoveControl(nested);
  EXPECT_EQ(manager.GetFocusControl(), nullptr);
  EXPECT_EQ(probe->GetControl(20), nullptr);

  window.SetFocusControl(probe);
  EXPECT_THAT(probe->calls(), ElementsAre("focus"));
  // The same rule holds for a control at the top level, removed through the manager instead of its
  // parent.
  manager.RemoveControl(probe);
  EXPECT_EQ(manager.GetFocusControl(), nullptr);
  EXPECT_EQ(window.GetControl(10), nullptr);
}

TEST_F(ControlBaseTest, NestedWheelStopsAtTheHoverChildWhileTicksReachEveryChild) {
  OpenProbe* hover = OpenProbe::AddTo(*probe, 20, {15, 15, 30, 30});
  // This child lies apart from the first: (20, 20) is only in hover, and (40, 40) only in later.
  OpenProbe* later = OpenProbe::AddTo(*probe, 21, {35, 35, 45, 45});
  OpenProbe* hidden = OpenProbe::AddTo(*probe, 22, {}, 0);
  OpenProbe* idle = OpenProbe::AddTo(*probe, 23, {});
  EXPECT_EQ(probe->OnMouseMove(0, {20, 20}), 1);
  EXPECT_EQ(probe->HoverChild(), hover);

  hover->answer = 0;
  // The hover child gets the wheel first and its answer is final: its 0 is returned and the
  // probe's own handler is not called.
  EXPECT_EQ(probe->OnScroll(1, 1, {20, 20}), 0);
  EXPECT_THAT(hover->calls(), ElementsAre("wheel down"));
  EXPECT_THAT(probe->calls(), IsEmpty());
  probe->answer = 0;
  // At (40, 40) the point is outside the hover child, so the probe's own handler runs too. It
  // answers 0, so the 1 comes from later.
  EXPECT_EQ(probe->OnScroll(1, 0, {40, 40}), 1);
  EXPECT_THAT(probe->calls(), ElementsAre("wheel up"));
  EXPECT_THAT(later->calls(), ElementsAre("wheel up"));

  // Leaving the hover child still counts as taken, once.
  EXPECT_EQ(probe->OnMouseMove(0, {300, 300}), 1);
  EXPECT_EQ(probe->HoverChild(), nullptr);
  EXPECT_EQ(probe->OnMouseMove(0, {301, 300}), 0);

  for (OpenProbe* child : {hover, later, hidden}) {
    child->SetRunTimer(1);
  }
  hover->timer_answer = 1;
  // An answer of 1 does not end the round as it does for the wheel, so later still ticks. The
  // hidden child is passed over despite its timer, and idle because its timer was never started.
  EXPECT_EQ(probe->OnTimer(), 1);
  EXPECT_EQ(probe->ticks, 1);
  EXPECT_EQ(hover->ticks, 1);
  EXPECT_EQ(later->ticks, 1);
  EXPECT_EQ(hidden->ticks, 0);
  EXPECT_EQ(idle->ticks, 0);
}

TEST_F(ControlBaseTest, SearchIsDepthFirstAndRemovalSeesOnlyTheControlList) {
  Probe* first = Probe::AddTo(*probe, 20, {});
  Probe* deep = Probe::AddTo(*first, 30, {});
  // The id 30 now exists twice. The search goes down through first before it reaches this sibling,
  // so it finds deep.
  Probe::AddTo(*probe, 30, {});
  auto* area = new Probe(probe, 40, {});
  // Areas sit in a list of their own. GetControl searches that list and the children of its
  // entries, which is how id 41 is found.
  probe->children_.areas.Append(area);
  Probe::AddTo(*area, 41, {});
  EXPECT_EQ(probe->GetControl(30), deep);
  EXPECT_EQ(probe->GetControl(40), area);
  EXPECT_NE(probe->GetControl(41), nullptr);
  // RemoveControl looks only at direct entries of the control list. A grandchild and an area both
  // give 0 and stay where they are.
  EXPECT_EQ(probe->RemoveControl(deep), 0);
  EXPECT_EQ(probe->RemoveControl(area), 0);
  EXPECT_EQ(probe->GetControl(30), deep);
  EXPECT_EQ(probe->GetControl(40), area);
}

TEST_F(ControlBaseTest, ParentsDecideVisibility) {
  auto* panel = window.Add<VPanel>(11, {100, 100, 200, 200});
  Probe* nested = Probe::AddTo(*panel, 20, {110, 110, 120, 120});
  Probe orphan(nullptr, 21, {});
  EXPECT_TRUE(probe->IsParentVisible());
  EXPECT_TRUE(nested->IsParentVisible());
  EXPECT_FALSE(orphan.IsParentVisible());
  // The question is about what lies above a control, not the control itself: the hidden panel
  // still answers true because its window is visible, while its child answers false.
  panel->SetVisible(0);
  EXPECT_FALSE(nested->IsParentVisible());
  EXPECT_TRUE(panel->IsParentVisible());
}

/// The vtable index of a virtual: its member pointer holds one more than the byte offset.
template <class Member>
int SlotOf(Member member) {
  // This relies on member pointers of two words, the first describing the function and the second
  // adjusting the object pointer. On an ABI with another layout it stops the build instead of
  // giving wrong numbers.
  static_assert(sizeof(Member) == 2 * sizeof(std::ptrdiff_t));
  std::ptrdiff_t words[2];
  std::memcpy(words, &member, sizeof(words));
  constexpr auto kEntry = static_cast<std::ptrdiff_t>(sizeof(void*));
  // With 8-byte entries, the third entry has offset 16 and is stored as 17: 17 % 8 is 1 and 17 / 8
  // is 2. The address of a non-virtual function is expected to be aligned, so it gives -1.
  return words[0] % kEntry == 1 ? static_cast<int>(words[0] / kEntry) : -1;
}

/// Hosts built against an earlier vok.dll call these virtuals by their place.
struct SlotOrder : VControlFont {
  static std::vector<int> Slots() {
    // The order of this list is the contract. A virtual added or moved among these shifts the ones
    // after it, and an already built host would then call the wrong function. Overloaded names
    // need a cast to pick one.
    return {
        SlotOf(&VObject::IsClass),
        SlotOf(&VObject::GetClassNameW),
        SlotOf(&VObject::GetObjectClass),
        SlotOf(&VObject::BaseObjectClassName),
        SlotOf(&VObject::OnBaseMessage),
        SlotOf(&VObject::OnControlUpdate),
        SlotOf(&SlotOrder::InitControl),
        SlotOf(&SlotOrder::IsDragDrop),
        SlotOf(&SlotOrder::PtInRect),
        SlotOf(&SlotOrder::DrawControl),
        SlotOf(&SlotOrder::DrawSubControls),
        SlotOf(&SlotOrder::IsDraw),
        SlotOf(&SlotOrder::SetUpdate),
        SlotOf(&SlotOrder::SetControlFocus),
        SlotOf(&SlotOrder::InitUI),
        SlotOf(&SlotOrder::OnMousePointChange),
        SlotOf(&SlotOrder::OnCheckMouseResponse),
        SlotOf(&SlotOrder::OnWindowMessage),
        SlotOf(&SlotOrder::OnMessage),
        SlotOf(&SlotOrder::SetControlRect),
        SlotOf(&SlotOrder::SetControlVisible),
        SlotOf(&SlotOrder::SetControlWndVisible),
        SlotOf(&SlotOrder::SetControlEnabled),
        SlotOf(&SlotOrder::OnControlTimer),
        SlotOf(&SlotOrder::GetControlDropBitmap),
        SlotOf(&SlotOrder::OnControlMouseMove),
        SlotOf(&SlotOrder::OnControlSetCursor),
        SlotOf(&SlotOrder::OnControlLButtonDown),
        SlotOf(&SlotOrder::OnControlLButtonUp),
        SlotOf(&SlotOrder::OnControlLButtonDblClk),
        SlotOf(&SlotOrder::OnControlScroll),
        SlotOf(&SlotOrder::OnControlRButtonDown),
        SlotOf(&SlotOrder::OnControlRButtonUp),
        SlotOf(&SlotOrder::OnControlRButtonDblClk),
        SlotOf(&SlotOrder::OnControlKeyDown),
        SlotOf(&SlotOrder::OnPositionChange),
        SlotOf(&SlotOrder::InvalidateRect),
        SlotOf(&SlotOrder::SetTextFont),
        SlotOf(&SlotOrder::SetTextColor),
        SlotOf(static_cast<int (VControlFont::*)(UINT, CString, int)>(&SlotOrder::SetImage)),
        SlotOf(static_cast<int (VControlFont::*)(LPCWSTR, int)>(&SlotOrder::SetImage)),
        SlotOf(&SlotOrder::SetControlTitle),
        SlotOf(&SlotOrder::GetControlTitle),
    };
  }
};

TEST(ControlLayoutTest, VirtualsFollowTheDestructorInTheirFixedOrder) {
  // The destructor takes the first two entries: one destroys, the other also frees.
  const std::vector<int> slots = SlotOrder::Slots();
  for (int index = 0; index < static_cast<int>(slots.size()); ++index) {
    // The first listed virtual belongs in entry 2, after the two destructor entries, the next in
    // entry 3, and so on.
    EXPECT_EQ(slots[index], index + 2) << "virtual number " << index + 1;
  }
}

TEST_F(ControlBaseTest, ClassNamesCompareExactly) {
  EXPECT_STREQ(probe->GetClassNameW(), L"VControl");
  EXPECT_TRUE(probe->IsClass(L"VControl"));
  // The comparison is case-sensitive, and a null name answers false instead of being read.
  EXPECT_FALSE(probe->IsClass(L"vcontrol"));
  EXPECT_FALSE(probe->IsClass(nullptr));
  VObject nameless;
  EXPECT_FALSE(nameless.IsClass(L""));
  EXPECT_STREQ(static_cast<VObject&>(window).GetClassNameW(), L"VDialog");
}

TEST_F(ControlBaseTest, FactoryListsAndNames) {
  const CRect rect(0, 0, 10, 10);
  VControl* area = manager.CreateControl(kAreaList, &window, L"CArea", 30, rect, L"", 1, 0);
  VControl* control = manager.CreateControl(kControlList, &window, L"CArea", 31, rect, L"", 1, 0);
  // A list number that is neither of the two known kinds creates the control without storing it.
  // It still gets the window's manager, but the caller owns it and must delete it.
  VControl* loose = manager.CreateControl(2, &window, L"CArea", 32, rect, L"", 1, 0);
  ASSERT_NE(loose, nullptr);
  EXPECT_EQ(window.GetControl(30), area);
  EXPECT_EQ(manager.GetControls()->back(), control);
  EXPECT_EQ(window.GetControl(32), nullptr);
  EXPECT_EQ(loose->GetManager(), &manager);
  EXPECT_TRUE(loose->IsEnabled());
  delete loose;
  // The cast gives the null the same type as the other entries, since a braced list in a loop
  // needs one common type.
  for (const LPCWSTR name : {L"carea", L"", static_cast<LPCWSTR>(nullptr)}) {
    EXPECT_EQ(manager.CreateControl(kControlList, &window, name, 33, rect, L"", 1, 1), nullptr);
  }
  // The two are the fixture's probe and control 31. The area is not counted, and the failed
  // requests added nothing.
  EXPECT_EQ(manager.GetControls()->size(), 2u);

  // Controls are searched before areas, and removing looks among the controls only.
  VControl* twin = manager.CreateControl(kControlList, &window, L"CArea", 30, rect, L"", 1, 1);
  EXPECT_EQ(manager.GetControl(30), twin);
  // Removing the area has no effect, so once its twin is gone the same id leads to the area again.
  manager.RemoveControl(area);
  manager.RemoveControl(twin);
  EXPECT_EQ(manager.GetControl(30), area);
}

TEST_F(ControlBaseTest, ManagerAnswersSizeLimitsAndReflectsChildMessages) {
  MINMAXINFO limits{};
  limits.ptMaxTrackSize = limits.ptMaxSize = {900, 800};
  // A limit of 0 leaves that dimension as Windows supplied it: only the minimum width changes
  // here, and later only the maximum height.
  manager.SetWindowMixSize(120, 0);
  EXPECT_EQ(manager.OnWindowMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits)), 1);
  EXPECT_EQ(limits.ptMinTrackSize.x, 120);
  EXPECT_EQ(limits.ptMinTrackSize.y, 0);
  EXPECT_EQ(limits.ptMaxTrackSize.x, 900);
  EXPECT_EQ(limits.ptMaxSize.y, 800);
  manager.SetWindowMaxSize(0, 300);
  manager.OnWindowMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
  EXPECT_EQ(limits.ptMaxTrackSize.x, 900);
  EXPECT_EQ(limits.ptMaxTrackSize.y, 300);
  EXPECT_EQ(limits.ptMaxSize.y, 300);

  struct Seen {
    UINT message;
    WPARAM wparam;
    LPARAM lparam;
  };
  // The window procedure is a plain callback without captures, so the record has to be static. It
  // is cleared at the end so that a repeated run starts empty.
  static std::vector<Seen> seen;
  struct Child {
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
      // Ordinary messages, such as those sent during creation, must go to DefWindowProcW, or
      // CreateWindowExW could fail. Only reflected messages are recorded and answered.
      if (message >= 0x2000) {
        seen.push_back({message, wparam, lparam});
        return 77;
      }
      return DefWindowProcW(window, message, wparam, lparam);
    }
  };
  WNDCLASSW child_class{};
  child_class.lpfnWndProc = Child::Proc;
  child_class.lpszClassName = L"VokReflectionChild";
  RegisterClassW(&child_class);
  const HWND child = CreateWindowExW(0, L"VokReflectionChild", L"", WS_CHILD, 0, 0, 10, 10,
                                     window.hwnd(), nullptr, nullptr, nullptr);
  const auto lparam = reinterpret_cast<LPARAM>(child);
  // The manager sends the message back to the child named in lparam, raised by 0x2000: WM_COMMAND
  // is 0x0111, so the child sees 0x2111. The child's answer becomes the result.
  EXPECT_EQ(manager.OnWindowMessage(WM_COMMAND, 0x03000005, lparam), 77);
  EXPECT_EQ(manager.OnWindowMessage(WM_CTLCOLOREDIT, 0x1234, lparam), 77);
  // With no child window in lparam there is nobody to reflect to, so the answer is 0 and nothing
  // is recorded.
  EXPECT_EQ(manager.OnWindowMessage(WM_COMMAND, 0x03000005, 0), 0);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].message, 0x2111u);
  EXPECT_EQ(seen[0].wparam, WPARAM{0x03000005});
  EXPECT_EQ(seen[0].lparam, lparam);
  EXPECT_EQ(seen[1].message, UINT{WM_CTLCOLOREDIT + 0x2000});
  // The window goes first, because a class cannot be unregistered while a window of it still
  // exists.
  DestroyWindow(child);
  UnregisterClassW(L"VokReflectionChild", nullptr);
  seen.clear();
}

TEST_F(ControlBaseTest, PaintNeedsSomethingToUpdateAndAWindowThatIsNotMinimised) {
  window.Paint();
  const int renders = probe->renders;
  EXPECT_EQ(manager.OnPaint(), 0);
  window.ShowWindow(SW_MINIMIZE);
  // Force makes sure that an update is pending, so the missing render below can only be due to the
  // minimised window.
  probe->UpdateControl(1, 1);
  EXPECT_EQ(manager.OnPaint(), 1);
  EXPECT_EQ(probe->renders, renders);
  window.ShowWindow(SW_RESTORE);
  window.Paint();
  EXPECT_EQ(probe->renders, renders + 1);
}

TEST_F(ControlBaseTest, BalloonIsHiddenOnlyWithTheKeyThatShowedIt) {
  // No message has been set yet, so there is no balloon to show and the call answers 0.
  EXPECT_EQ(manager.ShowAirBladder(SW_SHOW, 7), 0);
  manager.SetAirBladderMsg(L"Saved", {200, 200}, AIRBLADDER_TYPE_STICKY, AIRBLADDER_MODE_BELOW);
  const HWND balloon = FindWindowW(nullptr, L"AirBladder Window");
  ASSERT_NE(balloon, nullptr);
  EXPECT_EQ(GetWindow(balloon, GW_OWNER), window.hwnd());
  manager.ShowAirBladder(SW_SHOWNOACTIVATE, 7);
  EXPECT_TRUE(IsWindowVisible(balloon));
  EXPECT_EQ(manager.ShowAirBladder(SW_HIDE, 5), 0);
  EXPECT_TRUE(IsWindowVisible(balloon));
  manager.ShowAirBladder(SW_HIDE, 7);
  EXPECT_FALSE(IsWindowVisible(balloon));
  // Zero is a key like the others: a balloon shown with 0 is hidden with 0.
  manager.ShowAirBladder(SW_SHOWNOACTIVATE, 0);
  manager.ShowAirBladder(SW_HIDE, 0);
  EXPECT_FALSE(IsWindowVisible(balloon));
}

}  // namespace
}  // namespace Vok::test
