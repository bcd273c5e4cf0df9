#include "page.h"

#include <algorithm>

namespace gallery {
namespace {

std::vector<PageEntry>& Entries() {
  static std::vector<PageEntry> entries;
  return entries;
}

}  // namespace

Vok::CRect Page::AddCard(Vok::CRect rect, const wchar_t* heading) {
  Add<Card>(rect);
  AddLabel(At(rect, kGap, 10, rect.Width() - 2 * kGap, 24), heading)
      ->SetFontStyle(Gdiplus::FontStyleBold);
  return {rect.left + kGap, rect.top + kCardHeading, rect.right - kGap, rect.bottom - kGap};
}

Label* Page::AddLabel(Vok::CRect rect, const wchar_t* text) {
  return Add<Label>(rect, text, kBodyFont, kText);
}

Label* Page::AddCaption(Vok::CRect rect, const wchar_t* text) {
  return Add<Label>(rect, text, kCaptionFont, kTextMuted);
}

Label* Page::AddCaptionBelow(Vok::CRect control, const wchar_t* text) {
  Label* caption =
      AddCaption(At(control, 0, control.Height() + 4, control.Width(), kCaptionHeight), text);
  caption->SetAlignment(DT_CENTER);
  return caption;
}

Vok::VButton* Page::AddButton(UINT id, Vok::CRect rect, const wchar_t* title,
                              const wchar_t* strip) {
  auto* button = Create<Vok::VButton>(L"VButton", id, rect, title);
  Require(button->SetImage(strip, 4), "loading a button's strip");
  return button;
}

void Require(bool succeeded, const char* what) {
  if (!succeeded) {
    throw std::runtime_error(std::string(what) + " failed");
  }
}

Vok::CString PageEntry::IconFile(bool current) const {
  Vok::CString file;
  file.Format(L"pages\\%s%s.png", info.name, current ? L"_current" : L"");
  return file;
}

const std::vector<PageEntry>& Pages() {
  return Entries();
}

void RegisterPage(const PageEntry& entry) {
  const auto order = [](const PageEntry& page) { return page.info.order; };
  Entries().insert(std::ranges::upper_bound(Entries(), order(entry), {}, order), entry);
}

}  // namespace gallery
