// KeyboardCtrl: the key table.
#include <vok/keys/keyboard_ctrl.h>
#include <vok/keys/keyboard_tips.h>
#include <vok/manager.h>
#include <vok/render.h>

#include <algorithm>
#include <optional>

namespace Vok {

using detail::Guard;
using detail::kNoItem;

KeyboardCtrl::KeyboardCtrl(VObject* parent, UINT id, CRect rect, int visible)
    : KeyLayoutPanel(parent, id, rect, visible) {}

KeyboardCtrl::~KeyboardCtrl() {
  // The tip's window is destroyed while the object that wraps it still exists; tips_ frees that
  // object afterwards.
  if (tips_) {
    tips_->DestroyWindow();
  }
}

void KeyboardCtrl::FreeKey::operator()(KEY_INFO* key) const {
  // Locals are destroyed in reverse order, so the icon is freed first and the record that pointed
  // to it second.
  const std::unique_ptr<KEY_INFO> record(key);
  const detail::UniqueImage icon(key->icon);
}

KEY_INFO* KeyboardCtrl::KeyAt(int index) const {
  // An index outside the table gives null, so hover_ and selected_ can be passed in even when they
  // hold kNoItem. The table keeps ownership of the key returned.
  return index >= 0 && index < std::ssize(keys_) ? keys_[index].get() : nullptr;
}

KEY_INFO* KeyboardCtrl::FindKey(int code) const {
  // When several keys share a code, the first in the table wins, as it does in EditKey.
  const auto found = std::ranges::find(keys_, code, &KEY_INFO::key_code);
  return found == keys_.end() ? nullptr : found->get();
}

KEY_INFO* KeyboardCtrl::FirstChecked() const {
  const auto found = std::ranges::find_if(keys_, &KEY_INFO::checked);
  return found == keys_.end() ? nullptr : found->get();
}

void KeyboardCtrl::EditAll(Locking locking, const Edit& edit) {
  // The optional guard holds the lock until the function returns, or stays empty for kUnlocked.
  // The edit runs inside the loop over keys_, so it must not add or remove keys.
  std::optional<Guard> guard;
  if (locking == kLocked) {
    guard.emplace(lock_);
  }
  for (const auto& key : keys_) {
    edit(*key);
  }
}

bool KeyboardCtrl::EditKey(Locking locking, int code, const Edit& edit) {
  bool found = false;
  // The pass visits the whole table, and the flag limits the edit to the first key with the code.
  EditAll(locking, [&](KEY_INFO& key) {
    if (!found && key.key_code == code) {
      found = true;
      edit(key);
    }
  });
  return found;
}

bool KeyboardCtrl::EditChecked(Locking locking, const Edit& edit) {
  bool found = false;
  EditAll(locking, [&](KEY_INFO& key) {
    if (key.checked) {
      found = true;
      edit(key);
    }
  });
  return found;
}

int KeyboardCtrl::AddKeyItem(CString name, CString name2, int code, CRect rect, CString icon_file,
                             DWORD color) {
  // The owner with FreeKey is in place before the icon loads, so an exception on the way frees
  // both the key and its icon.
  std::unique_ptr<KEY_INFO, FreeKey> key(new KEY_INFO);
  // The index equals the key's position in keys_. KeyAt, hover_ and selected_ rely on positions,
  // so keys are appended and not inserted.
  key->index = static_cast<int>(keys_.size());
  key->key_code = code;
  key->name = std::move(name);
  key->name2 = std::move(name2);
  key->rect = rect;
  key->light_color = color;
  if (!icon_file.IsEmpty()) {
    key->icon = VRender::LoadImageFromFile(GetSkinPath() + icon_file);
  }
  if (key->icon) {
    key->icon_width = static_cast<int>(key->icon->GetWidth());
    key->icon_height = static_cast<int>(key->icon->GetHeight());
  }
  return keys_.emplace_back(std::move(key))->index;
}

void KeyboardCtrl::ClearItem() {
  const Guard guard(lock_);
  keys_.clear();
  // Both are positions in the old table and would otherwise point at unrelated keys once new ones
  // are added.
  hover_ = selected_ = kNoItem;
  ForgetItems();  // New keys may get icons where the old ones had theirs.
}

std::vector<KEY_INFO*> KeyboardCtrl::GetKeyItems() const {
  // The pointers are borrowed. They stay good while further keys are added, since each key has its
  // own allocation, but ClearItem leaves them dangling.
  std::vector<KEY_INFO*> keys;
  keys.reserve(keys_.size());
  for (const auto& key : keys_) {
    keys.push_back(key.get());
  }
  return keys;
}

int KeyboardCtrl::GetCheckItemCount() const {
  const Guard guard(lock_);
  return static_cast<int>(std::ranges::count_if(keys_, &KEY_INFO::checked));
}

int KeyboardCtrl::GetSelectKey() {
  // A checked key replaces the remembered code; with none checked, the last one is used, which a
  // right click also sets. Codes outside 1 to 255 give -1, so a right click between keys, which
  // stores 0, ends as -1.
  if (const KEY_INFO* key = FirstChecked()) {
    remembered_code_ = key->key_code;
  }
  return remembered_code_ >= 1 && remembered_code_ <= 255 ? remembered_code_ : -1;
}

void KeyboardCtrl::SetKeyCheck(int code, int checked) {
  EditKey(kLocked, code, [&](KEY_INFO& key) { key.checked = checked; });
}

void KeyboardCtrl::ResetAllItemCheck() {
  EditAll(kLocked, [](KEY_INFO& key) { key.checked = 0; });
  selected_ = kNoItem;
  Repaint();
}

void KeyboardCtrl::ResetAllItemCheck(int checked) {
  EditAll(kLocked, [&](KEY_INFO& key) { key.checked = checked; });
  selected_ = kNoItem;
  // This overload also drops the picks of the advanced mode, which the one without an argument
  // keeps.
  picks_.Clear();
  Repaint();
}

void KeyboardCtrl::InvertSelectItem() {
  EditAll(kLocked, [](KEY_INFO& key) { key.checked = !key.checked; });
  selected_ = kNoItem;
  Repaint();
}

void KeyboardCtrl::SetKeyColor(int code, DWORD color) {
  EditKey(kUnlocked, code, [&](KEY_INFO& key) { key.light_color = color; });
}

void KeyboardCtrl::ResetAllItemsColor(DWORD color) {
  EditAll(kLocked, [&](KEY_INFO& key) { key.light_color = color; });
  Repaint();
}

void KeyboardCtrl::SetLightModeColor(int which, DWORD color) {
  // Other values of which are ignored.
  if (which == 0) {
    ResetAllItemsColor(color);
  }
}

void KeyboardCtrl::SetAllSelectColor(DWORD color) {
  EditAll(kLocked, [&](KEY_INFO& key) {
    // The selected key is coloured even if it is not checked. With no selection KeyAt gives null,
    // which equals no key's address.
    if (key.checked || &key == KeyAt(selected_)) {
      key.light_color = color;
    }
  });
  // The colour is kept for later, because PressSelected gives it to unlit keys as they are clicked
  // in frame selection.
  select_color_ = color;
  Repaint();
}

void KeyboardCtrl::SetKeyDesc(int code, CString text) {
  EditKey(kLocked, code, [&](KEY_INFO& key) { key.name = key.name2 = text; });
}

void KeyboardCtrl::SetKeyItemInfo(int code, CString name, int func_type, CString tip1) {
  EditKey(kLocked, code, [&](KEY_INFO& key) {
    key.name = name;
    key.func_type = func_type;
    key.tip1 = tip1;
  });
}

void KeyboardCtrl::SetTipKey(int code, CString tip1, CString tip2) {
  EditKey(kLocked, code, [&](KEY_INFO& key) {
    key.tip1 = tip1;
    key.tip2 = tip2;
  });
}

void KeyboardCtrl::ResetTipKey() {
  EditAll(kLocked, [](KEY_INFO& key) { key.tip1 = key.tip2 = CString(); });
}

void KeyboardCtrl::SetCurrentKeyValue(int value) {
  current_value_ = value;
  // Only -1 touches the selection; another value is stored without moving it.
  if (value == -1) {
    selected_ = kNoItem;
    Repaint();
  }
}

int KeyboardCtrl::GetCurrentKeyValue() const {
  // In the advanced mode the answer comes from the picks, and current_value_ is not consulted.
  return mode_ == KB_MODE_ADVKEY ? picks_.Packed() : current_value_;
}

}  // namespace Vok
