// The two key test views, fed by the real keyboard.
#include <set>
#include <string_view>

#include "keyboard_layout.h"
#include "page.h"

namespace gallery {
namespace {

using Vok::CRect;

class KeyTestPage : public Page {
 public:
  void OnNotify(UINT id, UINT code, WPARAM, LPARAM) override {
    if (id == kResetId && code == Vok::NOTIFY_CLICK) {
      board_->ResetKeyState();
      cells_->ClearList();
      tested_.clear();
      ShowCount();
    }
  }

  bool OnWindowMessage(UINT message, WPARAM, LPARAM lparam) override {
    if (message == WM_KILLFOCUS) {
      // Release erases the key from held_, which would invalidate an iterator to it, so each pass
      // starts from the beginning again.
      while (!held_.empty()) {
        Release(*held_.begin());  // Their WM_KEYUP will go to another window.
      }
    }
    // With Alt held down, and for F10, Windows sends the SYS variants instead.
    const bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    const bool up = message == WM_KEYUP || message == WM_SYSKEYUP;
    const LayoutKey* key = down || up ? KeyOfMessage(lparam) : nullptr;
    if (!key) {
      return false;
    }
    // Also on the way up, as Print Screen sends nothing else.
    if (held_.insert(key->code).second) {
      // Reached only when the insertion is new, so the repeated WM_KEYDOWN of a held key adds no
      // second cell.
      board_->SetKeyState(key->code, kHeld);
      cells_->AddKey(key->name, key->code);
    }
    if (up) {
      Release(key->code);
    }
    return true;
  }

  void Pose(Camera& camera) override {
    // Nine different keys, counting the space. The virtual-key codes of capital letters and the
    // space equal their character codes, so the cast is enough.
    for (const wchar_t key : std::wstring_view(L"QUICK FOX")) {
      camera.KeyDown(static_cast<BYTE>(key));
      camera.KeyUp(static_cast<BYTE>(key));
    }
    camera.KeyDown('W');
    camera.KeyDown('D');
    // W and D are still down, so they count as held and not yet as tested.
    Require(tested_.size() == 9 && held_.size() == 2, "pressing keys");
  }

  // Lets go of the two keys that Pose left down for its picture.
  void ShootMore(Camera& camera) override {
    camera.KeyUp('W');
    camera.KeyUp('D');
  }

 private:
  enum : UINT { kResetId = kFirstId };
  enum KeyState { kHeld = 1, kTested = 2 };
  static constexpr int kMenuKey = 0x65;

  void Build() override {
    // The size of the view and the places of the keys both come from this pitch; two different
    // values would put keys outside the view or leave it partly empty.
    constexpr Vok::CSize kPitch(41, 46);
    const Vok::CSize size = FullKeyboardSize(kPitch);
    const CRect top = AddCard(Columns(0, 12, 0, 400), L"KeyboardTestCtrl");
    board_ = Create<Vok::KeyboardTestCtrl>(L"KeyboardTestCtrl", kNoId, top);
    board_->SetTextColor(kInk);
    board_->SetWidthAndHeight(size.cx, size.cy);
    for (const LayoutKey& key : FullKeyboard(kPitch)) {
      board_->AddKeyItem(key.name, key.code, key.code == kMenuKey ? L"img_keyboard_menu.png" : L"",
                         key.rect);
    }

    constexpr int kTop = 400 + kGap;
    const CRect strip =
        AddCard(Columns(0, 8, kTop), L"CKeyTestCtrl", L"The keys that are being held");
    cells_ = CreateInPanel<Vok::CKeyTestCtrl>(L"CKeyTestCtrl", kNoId, strip);
    cells_->SetTextColor(kInk);
    cells_->AddVTimer();
    cells_->SetRunTimer(TRUE);

    const CRect result = AddCard(Columns(8, 4, kTop), L"Result");
    count_ = AddFigure(result, L"keys tested");
    AddButton(kResetId, At(result, 0, 132, result.Width(), kControlHeight), L"Start over");
    ShowCount();
  }

  // Takes the code by value, as the focus loop passes an element of held_ that the first line
  // erases. Testing a key again leaves the count alone, because tested_ is a set.
  void Release(int code) {
    held_.erase(code);
    tested_.insert(code);
    board_->SetKeyState(code, kTested);
    cells_->RemoveKey(code);
    ShowCount();
  }

  void ShowCount() {
    // The total is part of the text, so a layout with another number of keys needs another number
    // here.
    count_->SetTitle(Vok::CString::Formatted(L"%d / 104", static_cast<int>(tested_.size())));
  }

  Vok::KeyboardTestCtrl* board_ = nullptr;
  Vok::CKeyTestCtrl* cells_ = nullptr;
  Label* count_ = nullptr;
  // The keys that are down now. It filters out repeats and tells which keys to release when the
  // focus goes.
  std::set<int> held_;
  std::set<int> tested_;
};

const ListedPage<KeyTestPage> kPage({
    .section = kKeysSection,
    .order = 2,
    .name = L"key-test",
    .title = L"Key test",
    .description = L"Press keys on your keyboard: a key is red while it is held and green once it "
                   L"has been released.",
    .glyph = glyph::kTarget,
});

}  // namespace
}  // namespace gallery
