#include <vok/menu.h>

#include <algorithm>

#include "core/text_style.h"

namespace Vok {
namespace {

constexpr COLORREF kBackColor = 0xFBFBFB;
constexpr COLORREF kBorderColor = 0x969696;
constexpr int kSideMargin = 5;
constexpr int kTextSlack = 4;
constexpr int kSeparatorPitch = 4;
constexpr int kIconFrames = 4;
/// A control of any class with this id is laid out as a separator.
constexpr UINT kSeparatorId = static_cast<UINT>(-1);

int Margin(int setting) {
  return setting != 0 ? setting : 2;
}

}  // namespace

MenuWnd::MenuWnd(VObject* parent) : MenuWindow(parent), face_(L"AlibabaPuHuiTi-Regular") {
  manager_.SetBackColor(kBackColor, kBorderColor);
}

int MenuWnd::Create(HWND owner, CPoint point, UINT message) {
  return Open(owner, CRect(point, CSize(width_, width_)), message);
}

int MenuWnd::Create(HWND owner, CPoint point, UINT message, UINT back_resource_id, int back_border,
                    int width, enumBackMode mode) {
  width_ = width;
  LoadBKImage(back_resource_id, L"PNG");
  SetBackMode(mode, back_border);
  return Create(owner, point, message);
}

int MenuWnd::Create(HWND owner, CPoint point, UINT message, CString back_file, int back_border,
                    int width, enumBackMode mode) {
  width_ = width;
  LoadBKImage(back_file);
  SetBackMode(mode, back_border);
  return Create(owner, point, message);
}

int MenuWnd::AddMenu(CString text, UINT id, int icon_resource_id, int, int) {
  MenuItem* item = AppendTextItem(text, id);
  if (icon_resource_id != -1) {
    item->SetImage(static_cast<UINT>(icon_resource_id), L"PNG", kIconFrames);
  }
  SetMenuPoint();
  return -1;
}

int MenuWnd::AddMenu(CString text, UINT id, CString icon_file, int, int) {
  MenuItem* item = AppendTextItem(text, id);
  if (!icon_file.IsEmpty()) {
    item->SetImage(icon_file, kIconFrames);
  }
  SetMenuPoint();
  return -1;
}

int MenuWnd::AddSeparator(UINT id, CString icon_file) {
  MenuItem* item = AppendItem(L"", id);
  item->SetSeparator(1);
  if (!icon_file.IsEmpty()) {
    item->SetImage(icon_file, 1);
  }
  SetMenuPoint();
  return -1;
}

MenuItem* MenuWnd::AppendItem(const CString& text, UINT id) {
  return static_cast<MenuItem*>(CreateControl(L"MenuItem", id, CRect(), text, 1, 1));
}

MenuItem* MenuWnd::AppendTextItem(const CString& text, UINT id) {
  MenuItem* item = AppendItem(text, id);
  item->SetFont(face_, font_size_, font_style_);
  manager_.LoadFontsFolder();  // Items usually come before the window that would load it.
  width_ = std::max<int>(width_, detail::TextStyle(*item).Measure(text).cx + indent_ + kTextSlack);
  return item;
}

void MenuWnd::SetItemTitle(CString key, CString title) {
  changes_.push_back({.key = key, .title = title});
}

void MenuWnd::SetItemVisible(CString key, int visible) {
  changes_.push_back({.key = key, .visible = visible});
}

void MenuWnd::SetItemEnable(CString key, int enable) {
  changes_.push_back({.key = key, .enable = enable});
}

void MenuWnd::SetItemCheck(CString key, int check) {
  changes_.push_back({.key = key, .check = check});
}

void MenuWnd::InitUI(CRect) {
  ApplyChanges();
  SetMenuPoint();
}

MenuItem* MenuWnd::FindItem(const CString& title) {
  for (VControl* control : *manager_.GetControls()) {
    auto* item = dynamic_cast<MenuItem*>(control);
    if (item && item->GetTitle() == title) {
      return item;
    }
  }
  return nullptr;
}

void MenuWnd::ApplyChanges() {
  // Keys are looked up before anything is renamed, so that an item answers to the title it came
  // with as well as to one that an earlier change gave it.
  std::vector<MenuItem*> items;
  for (const ItemChange& change : changes_) {
    items.push_back(FindItem(change.key));
  }
  for (size_t i = 0; i < items.size(); ++i) {
    const ItemChange& change = changes_[i];
    MenuItem* item = items[i] ? items[i] : FindItem(change.key);
    if (!item) {
      continue;
    }
    if (!change.title.IsEmpty()) {
      item->SetTitle(change.title);
    }
    if (change.visible == 0) {
      item->SetVisible(0);  // A record only ever hides an item.
    }
    if (change.enable) {
      item->SetControlEnabled(*change.enable);
    }
    if (change.check && *change.check != -1) {
      item->SetCheck(*change.check);
    }
  }
}

int MenuWnd::PlaceRow(VControl& control, int y) const {
  auto* item = dynamic_cast<MenuItem*>(&control);
  if (!item) {
    if (control.GetControlID() != kSeparatorId) {
      return 0;
    }
    control.SetRect(CRect(indent_ + 4, y + 1, width_ - 2 * kSideMargin, y + 2));
    return kSeparatorPitch;
  }
  item->SetFrameWidth(0);
  if (!item->IsVisible()) {
    item->SetRect(CRect());
    return 0;
  }
  if (item->IsSeparator()) {
    item->SetRect(CRect(indent_ + 1, y + 1, width_ - kSideMargin, y + 2));
    return kSeparatorPitch;
  }
  item->text_indent_ = indent_;
  item->SetRect(CRect(kSideMargin, y, width_ - kSideMargin, y + item_height_));
  return item_height_;
}

void MenuWnd::SetMenuPoint() {
  if (manager_.GetControls()->empty()) {
    return;
  }
  int y = Margin(top_margin_);
  for (VControl* control : detail::ControlWalk(*manager_.GetControls())) {
    y += PlaceRow(*control, y);
  }
  const detail::LifeWatch alive = Watch();
  SetWindowPos(nullptr, 0, 0, width_, y + Margin(bottom_margin_), SWP_NOMOVE);
  if (alive) {
    InvalidateClient();
  }
}

LRESULT MenuWnd::SendMessageToParent(UINT, UINT code, WPARAM wparam, LPARAM lparam) {
  return PostToOwner(code, wparam, lparam);
}

}  // namespace Vok
