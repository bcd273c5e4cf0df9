// The pickers that bring their own keys: two keyboards and three groups.
#include "page.h"

namespace gallery {
namespace {

using Vok::CPoint;
using Vok::CRect;

// A USB HID usage: the letters run on from A at 0x04, and W is 22 letters further, 0x04 + 22 =
// 0x1A.
constexpr int kUsageOfW = 0x1A;

/// The full-size keyboard is wider than a page, so it gets a window of its own.
class KeyboardPopup : public Vok::VPopupWnd {
 public:
  // The picker's 1192 by 392 pixels with a gap on each side, except that the bottom margin is 8
  // pixels narrower. InitUI repeats the two numbers, so they have to change together.
  static constexpr SIZE kSize = {1192 + 2 * kGap, 392 + 2 * kGap - 8};

  explicit KeyboardPopup(std::function<void(const Vok::KeyFuncControl&)> picked)
      : picked_(std::move(picked)) {}
  // Destroyed here, while the members of this class still exist, as the window may send messages
  // on its way out.
  ~KeyboardPopup() override { DestroyWindow(); }

  void InitUI(CRect client) override {
    manager_.SetBackColor(Rgb(kChrome), Rgb(kOutline));
    picker_ = Builder(*this).CreateInPanel<Vok::KeyFuncControl>(L"KeyFuncControl", kFirstId,
                                                                At(client, kGap, kGap, 1192, 392));
    picker_->SetTextColor(kInk);
    picker_->SetFontWidth(13);
    // The picker creates its keys here, so marking W has to come after it.
    picker_->InitItemInfo();
    picker_->SetItemCheckByItemData(kUsageOfW, 0, 0);
  }

  LRESULT OnMessage(UINT id, UINT code, WPARAM, LPARAM) override {
    if (id == kFirstId && code == Vok::NOTIFY_CLICK) {
      // The callback reads the choice out of the picker, so it runs before the window closes.
      picked_(*picker_);
      CloseWindow();
    }
    return 0;
  }

 private:
  std::function<void(const Vok::KeyFuncControl&)> picked_;
  Vok::KeyFuncControl* picker_ = nullptr;
};

class KeyPickersPage : public Page {
 public:
  void OnNotify(UINT id, UINT code, WPARAM, LPARAM) override {
    if (id == kKeyboardId && code == Vok::NOTIFY_PRESS) {
      TakeKey(*keyboard_);
    } else if (id == kGroupsId && code == Vok::NOTIFY_CLICK) {
      // A group's entry has a code and a name but no modifier, so 0 is shown for that.
      int key = 0;
      Vok::CString name;
      groups_->GetCurValue(key, name);
      ShowKey(name, key, 0);
    } else if (id == kPopupId && code == Vok::NOTIFY_CLICK) {
      OpenPopup();
    }
  }

  // The order of the clicks matters: folding a group moves whatever lies below it, so each later
  // offset counts on the clicks before it.
  void Pose(Camera& camera) override {
    camera.Click(Within(groups_, 300, 15));
    camera.Click(Within(groups_, 300, 95));
    camera.Click(Within(groups_, 275, 145));
    Require(name_->GetTitle() == L"Play/Pause", "picking a special function");
    camera.Click(Within(keyboard_, 110, 95));
    camera.Hover(Within(keyboard_, 540, 135));
  }

  void ShootMore(Camera& camera) override {
    camera.Click(Within(groups_, 300, 55));
    camera.Wheel(Within(groups_, 300, 55), -1);
    camera.Shoot(L"extended");
    camera.Click(Middle(kPopupId));
    // The picker starts one gap inside the window, so this is the point (400, 300) of the picker
    // itself, where the space bar lies.
    const CPoint space = kPopupCorner + CPoint(kGap + 400, kGap + 300);
    camera.Hover(space);
    camera.Shoot(L"full");
    camera.Click(space);
    // The label belongs to the page, so this also checks the way back from the window through its
    // callback.
    Require(name_->GetTitle() == L"Space", "picking from the full-size keyboard");
  }

 private:
  enum : UINT { kKeyboardId = kFirstId, kGroupsId, kPopupId };
  static constexpr int kKeyboardCardWidth = 847 + 2 * kGap;
  static constexpr int kKeyboardCardHeight = 326;
  // Centres the window across the gallery's: half of the width that is left over goes to each
  // side.
  static constexpr CPoint kPopupCorner{(kWindowWidth - KeyboardPopup::kSize.cx) / 2, kPageTop - 4};

  void Build() override {
    const CRect keys =
        AddCard(At(0, 0, kKeyboardCardWidth, kKeyboardCardHeight), L"KeyFuncControl2");
    keyboard_ =
        Create<Vok::KeyFuncControl2>(L"KeyFuncControl2", kKeyboardId, At(keys, 0, 0, 847, 277));
    keyboard_->SetTextColor(kInk);
    keyboard_->SetFontWidth(10);
    keyboard_->InitItemInfo();

    const int left = kKeyboardCardWidth + kGap;
    const CRect side = AddCard(At(left, 0, kPageWidth - left, kKeyboardCardHeight), L"Picked");
    name_ = AddLabel(At(side, 0, 0, side.Width(), 24), L"Nothing yet");
    name_->SetTextColor(kAccentBright);
    // Two lines high, because ShowKey puts the code and the modifier on separate lines.
    codes_ = AddCaption(At(side, 0, 26, side.Width(), 2 * kCaptionHeight), L"");
    AddCaption(At(side, 0, side.Height() - 56, side.Width(), kCaptionHeight), L"KeyFuncControl");
    AddButton(kPopupId, At(side, 0, side.Height() - kControlHeight, side.Width(), kControlHeight),
              L"Full size");

    const int top = kKeyboardCardHeight + kGap;
    const CRect place =
        AddCard(Columns(0, 12, top), L"KeyFuncCtrl", L"Click a group to fold or unfold it");
    groups_ =
        Create<Vok::KeyFuncCtrl>(L"KeyFuncCtrl", kGroupsId, At(place, 0, 0, place.Width(), 240));
    Skinned(groups_, L"btn_group_arrow.png", 3);
    groups_->InitItemInfo();
    // The groups are there only after InitItemInfo, which is why they get their headings here.
    groups_->SetItemText(0, L"Characters");
    groups_->SetItemText(1, L"Extended keys");
    groups_->SetItemText(2, L"Special functions");
    groups_->SetRect(groups_->GetRect());  // Which sets up the scroll bar.
  }

  // A template because the keyboard on the page and the one in the window are different classes
  // that both offer GetCurItemData. When that returns false, the last key stays on display.
  template <class Picker>
  void TakeKey(const Picker& picker) {
    int unused = 0, code = 0, modifier = 0, extra = 0;
    Vok::CString legend;
    if (picker.GetCurItemData(unused, code, modifier, extra, legend)) {
      ShowKey(legend, code, modifier);
    }
  }

  // All three pickers end up here. Marking the key on the page's keyboard lets a choice from the
  // groups or the window show there too. Code 26 is printed as 0x1A.
  void ShowKey(const Vok::CString& name, int code, int modifier) {
    name_->SetTitle(name);
    codes_->SetTitle(Vok::CString::Formatted(L"Code 0x%02X\nModifier 0x%02X", code, modifier));
    keyboard_->SetItemCheckByItemData(code, modifier, 0);
  }

  void OpenPopup() {
    // The callback holds a pointer to the page. That holds good because the page owns the window
    // and destroys it with itself. The assignment also destroys the window of an earlier opening.
    popup_ = std::make_unique<KeyboardPopup>([this](const auto& picker) { TakeKey(picker); });
    Require(popup_->Create(window().GetSafeHwnd(), L"Keys", WS_POPUP, 0,
                           {OnScreen(kPopupCorner), KeyboardPopup::kSize}),
            "creating the keyboard's window");
    popup_->ShowWindow(SW_SHOW);
  }

  Vok::KeyFuncControl2* keyboard_ = nullptr;
  Vok::KeyFuncCtrl* groups_ = nullptr;
  Label* name_ = nullptr;
  Label* codes_ = nullptr;
  // Closing the window leaves the object here until the next opening or the end of the page.
  std::unique_ptr<KeyboardPopup> popup_;
};

const ListedPage<KeyPickersPage> kPage({
    .section = kKeysSection,
    .order = 3,
    .name = L"pickers",
    .title = L"Key pickers",
    .description = L"Every assignable key, laid out as a keyboard or sorted into groups that fold.",
    .glyph = glyph::kKey,
});

}  // namespace
}  // namespace gallery
