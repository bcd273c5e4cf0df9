// The keys of the full-keyboard pickers, and where they lie at each of the two sizes.
#pragma once

#include <vok/geometry.h>

#include <array>
#include <span>

namespace Vok::detail {

constexpr int kLeftShift = 0xE1;
constexpr int kPickerRows = 7;

/// Where a key differs from a square cell next to its neighbour. 0 is no difference.
struct KeyPlace {
  int x = 0;
  int width = 0;
  int height = 0;
  const wchar_t* legend = nullptr;
};

struct PickerKey {
  const wchar_t* legend;
  int code;
  KeyPlace full{};
  KeyPlace compact{};
  int modifier = 0;
};

constexpr PickerKey Shifted(const wchar_t* legend, int code) {
  return {.legend = legend, .code = code, .modifier = kLeftShift};
}

// clang-format off
constexpr PickerKey kFunctionRow[] = {
    {L"Esc", 0x29},
    {L"F1", 0x3A, {.x = 106}, {.x = 76}}, {L"F2", 0x3B}, {L"F3", 0x3C}, {L"F4", 0x3D},
    {L"F5", 0x3E, {.x = 348}, {.x = 248}}, {L"F6", 0x3F}, {L"F7", 0x40}, {L"F8", 0x41},
    {L"F9", 0x42, {.x = 590}, {.x = 420}}, {L"F10", 0x43}, {L"F11", 0x44}, {L"F12", 0x45},
    {L"Print", 0x46, {.x = 812}, {.x = 577}}, {L"Scroll", 0x47}, {L"Pause", 0x48},
};
constexpr PickerKey kNumberRow[] = {
    {L"~`", 0x35}, {L"!1", 0x1E}, {L"@2", 0x1F}, {L"#3", 0x20}, {L"$4", 0x21}, {L"%5", 0x22},
    {L"^6", 0x23}, {L"&7", 0x24}, {L"*8", 0x25}, {L"(9", 0x26}, {L")0", 0x27}, {L"_-", 0x2D},
    {L"+=", 0x2E}, {L"K14", 0x89}, {L"Backspace", 0x2A, {.width = 57}, {.width = 37}},
    {L"Ins", 0x49, {.x = 812}, {.x = 577, .legend = L"Insert"}}, {L"Home", 0x4A}, {L"PgUp", 0x4B},
    {L"Num", 0x53, {.x = 981}, {.x = 696}}, {L"/", 0x54}, {L"*", 0x55}, {L"-", 0x56},
};
constexpr PickerKey kTabRow[] = {
    {L"Tab", 0x2B, {.width = 80}, {.width = 52}},
    {L"Q", 0x14}, {L"W", 0x1A}, {L"E", 0x08}, {L"R", 0x15}, {L"T", 0x17},
    {L"Y", 0x1C}, {L"U", 0x18}, {L"I", 0x0C}, {L"O", 0x12}, {L"P", 0x13},
    {L"{[", 0x2F, {}, {.width = 34}}, {L"}]", 0x30, {}, {.x = 473, .width = 34}},
    {L"|\\", 0x31, {.width = 80}, {.x = 511, .width = 58}},
    {L"Delete", 0x4C, {.x = 812}, {.x = 577}}, {L"End", 0x4D}, {L"PgDn", 0x4E},
    {L"7", 0x5F, {.x = 981}, {.x = 696}}, {L"8", 0x60}, {L"9", 0x61},
    {L"+", 0x57, {.height = 103}, {.height = 73}},
};
constexpr PickerKey kCapsRow[] = {
    {L"CapsLock", 0x39, {.width = 90}, {.width = 60}},
    {L"A", 0x04}, {L"S", 0x16}, {L"D", 0x07}, {L"F", 0x09}, {L"G", 0x0A}, {L"H", 0x0B},
    {L"J", 0x0D}, {L"K", 0x0E}, {L"L", 0x0F}, {L":;", 0x33}, {L"\"'", 0x34}, {L"K42", 0x32},
    {L"Enter", 0x28, {.width = 70}, {.width = 50}},
    {L"4", 0x5C, {.x = 981}, {.x = 696}}, {L"5", 0x5D}, {L"6", 0x5E},
};
constexpr PickerKey kShiftRow[] = {
    {L"Shift_L", 0xE1, {.width = 100}, {.width = 40}},
    {L"K45", 0x64}, {L"Z", 0x1D}, {L"X", 0x1B}, {L"C", 0x06}, {L"V", 0x19}, {L"B", 0x05},
    {L"N", 0x11}, {L"M", 0x10}, {L",<", 0x36}, {L".>", 0x37}, {L"/?", 0x38}, {L"K56", 0x87},
    {L"Shift_R", 0xE5, {.width = 60}, {.width = 70}},
    {L"\u2191", 0x52, {.x = 865}, {.x = 615}},
    {L"1", 0x59, {.x = 981}, {.x = 696}}, {L"2", 0x5A}, {L"3", 0x5B},
    {L"Enter", 0x58, {.height = 103}, {.height = 73}},
};
constexpr PickerKey kBottomRow[] = {
    {L"Ctrl_L", 0xE0, {.width = 60}, {.width = 43}}, {L"Win_L", 0xE3, {.width = 60}, {.width = 43}},
    {L"Alt_L", 0xE2, {.width = 60}, {.width = 43}}, {L"K150", 0x91, {.width = 60}, {.width = 43}},
    {L"Space", 0x2C, {.width = 232}, {.width = 155}}, {L"K151", 0x90, {.width = 60}, {.width = 43}},
    {L"Alt_R", 0xE6, {.width = 60}, {.width = 43}}, {L"Win_R", 0xE7, {.width = 60}, {.width = 43}},
    {L"App", 0x65, {.width = 60}, {.width = 43, .legend = L"Menu"}},
    {L"Ctrl_R", 0xE4, {.width = 60}, {.width = 43}},
    {L"\u2190", 0x50, {.x = 812}, {.x = 577}}, {L"\u2193", 0x51}, {L"\u2192", 0x4F},
    {L"0", 0x62, {.x = 981}, {.x = 696}}, {L".", 0x63, {.width = 103}, {.width = 73}},
};
constexpr PickerKey kSymbolRow[] = {
    {L"\u25BD", 0x03},
    Shifted(L"~", 0x35), Shifted(L"!", 0x1E), Shifted(L"@", 0x1F), Shifted(L"#", 0x20),
    Shifted(L"$", 0x21), Shifted(L"%", 0x22), Shifted(L"^", 0x23), Shifted(L"&", 0x24),
    Shifted(L"*", 0x25), Shifted(L"(", 0x26), Shifted(L")", 0x27), Shifted(L"_", 0x2D),
    Shifted(L"+", 0x2E), Shifted(L"{", 0x2F), Shifted(L"}", 0x30), Shifted(L"<", 0x36),
    Shifted(L">", 0x37), Shifted(L":", 0x33), Shifted(L"|", 0x31), Shifted(L"?", 0x38),
};
// clang-format on

constexpr std::span<const PickerKey> kPickerKeys[kPickerRows] = {
    kFunctionRow, kNumberRow, kTabRow, kCapsRow, kShiftRow, kBottomRow, kSymbolRow};

/// Everything in which the two pickers differ.
struct PickerGeometry {
  KeyPlace PickerKey::*place;
  int cell_size;
  std::array<int, kPickerRows> row_tops;
  int corner_mark;
  Gdiplus::SmoothingMode smoothing;
  bool notifies_press;
};

constexpr PickerGeometry kFullPicker = {.place = &PickerKey::full,
                                        .cell_size = 50,
                                        .row_tops = {0, 60, 113, 166, 219, 272, 332},
                                        .corner_mark = 15,
                                        .smoothing = Gdiplus::SmoothingModeHighQuality,
                                        .notifies_press = false};
constexpr PickerGeometry kCompactPicker = {.place = &PickerKey::compact,
                                           .cell_size = 35,
                                           .row_tops = {0, 40, 78, 116, 154, 192, 232},
                                           .corner_mark = 10,
                                           .smoothing = Gdiplus::SmoothingModeDefault,
                                           .notifies_press = true};

struct PlacedKey {
  const wchar_t* legend;
  int code;
  int modifier;
  CRect rect;
};

/// Calls `visit(PlacedKey)` for every key, row by row from the left.
template <class Visitor>
void LayOutPicker(const PickerGeometry& geometry, const Visitor& visit) {
  constexpr int kKeyGap = 3;
  const auto or_else = [](auto value, auto usual) { return value ? value : usual; };
  for (int row = 0; row < kPickerRows; ++row) {
    int x = 0;
    for (const PickerKey& key : kPickerKeys[row]) {
      const KeyPlace& place = key.*geometry.place;
      const CRect rect(CPoint(or_else(place.x, x), geometry.row_tops[row]),
                       CSize(or_else(place.width, geometry.cell_size),
                             or_else(place.height, geometry.cell_size)));
      visit(PlacedKey{or_else(place.legend, key.legend), key.code, key.modifier, rect});
      x = rect.right + kKeyGap;
    }
  }
}

}  // namespace Vok::detail
