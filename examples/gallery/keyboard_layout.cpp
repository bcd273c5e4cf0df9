/*
 * Turns a table of key rows into rectangles for a keyboard control, and looks keys up by code or
 * by keyboard message. FullKeyboard walks each row from left to right in quarters of a letter key
 * and scales the result by the pitch. FullKeyboardSize has to follow the same margins and gaps,
 * because SetUpKeyboard sizes the control by the one and fills it by the other.
 */
#include "keyboard_layout.h"

#include <algorithm>

#include "theme.h"

namespace gallery {
namespace {

using Vok::CRect;
using Vok::CSize;

/// Widths are in quarters of a letter key.
struct Cap {
  const wchar_t* name;
  int code;
  UINT scan_code;
  int width = 4;
  int space_before = 0;
  int rows = 1;
};

// clang-format off
const std::vector<Cap> kRows[] = {
    {{L"Esc", 0x29, 0x01}, {L"F1", 0x3A, 0x3B, 4, 4}, {L"F2", 0x3B, 0x3C}, {L"F3", 0x3C, 0x3D},
     {L"F4", 0x3D, 0x3E}, {L"F5", 0x3E, 0x3F, 4, 2}, {L"F6", 0x3F, 0x40}, {L"F7", 0x40, 0x41},
     {L"F8", 0x41, 0x42}, {L"F9", 0x42, 0x43, 4, 2}, {L"F10", 0x43, 0x44}, {L"F11", 0x44, 0x57},
     {L"F12", 0x45, 0x58}, {L"Prt", 0x46, 0x137}, {L"Scr", 0x47, 0x46},
     {L"Brk", 0x48, 0x45}},
    {{L"`", 0x35, 0x29}, {L"1", 0x1E, 0x02}, {L"2", 0x1F, 0x03}, {L"3", 0x20, 0x04},
     {L"4", 0x21, 0x05}, {L"5", 0x22, 0x06}, {L"6", 0x23, 0x07}, {L"7", 0x24, 0x08},
     {L"8", 0x25, 0x09}, {L"9", 0x26, 0x0A}, {L"0", 0x27, 0x0B}, {L"-", 0x2D, 0x0C},
     {L"=", 0x2E, 0x0D}, {L"Backspace", 0x2A, 0x0E, 8}, {L"Ins", 0x49, 0x152},
     {L"Home", 0x4A, 0x147}, {L"PgUp", 0x4B, 0x149}, {L"Num", 0x53, 0x145}, {L"/", 0x54, 0x135},
     {L"*", 0x55, 0x37}, {L"-", 0x56, 0x4A}},
    {{L"Tab", 0x2B, 0x0F, 6}, {L"Q", 0x14, 0x10}, {L"W", 0x1A, 0x11}, {L"E", 0x08, 0x12},
     {L"R", 0x15, 0x13}, {L"T", 0x17, 0x14}, {L"Y", 0x1C, 0x15}, {L"U", 0x18, 0x16},
     {L"I", 0x0C, 0x17}, {L"O", 0x12, 0x18}, {L"P", 0x13, 0x19}, {L"[", 0x2F, 0x1A},
     {L"]", 0x30, 0x1B}, {L"\\", 0x31, 0x2B, 6}, {L"Del", 0x4C, 0x153}, {L"End", 0x4D, 0x14F},
     {L"PgDn", 0x4E, 0x151}, {L"7", 0x5F, 0x47}, {L"8", 0x60, 0x48}, {L"9", 0x61, 0x49},
     {L"+", 0x57, 0x4E, 4, 0, 2}},
    {{L"Caps", 0x39, 0x3A, 7}, {L"A", 0x04, 0x1E}, {L"S", 0x16, 0x1F}, {L"D", 0x07, 0x20},
     {L"F", 0x09, 0x21}, {L"G", 0x0A, 0x22}, {L"H", 0x0B, 0x23}, {L"J", 0x0D, 0x24},
     {L"K", 0x0E, 0x25}, {L"L", 0x0F, 0x26}, {L";", 0x33, 0x27}, {L"'", 0x34, 0x28},
     {L"Enter", 0x28, 0x1C, 9}, {L"4", 0x5C, 0x4B, 4, 12}, {L"5", 0x5D, 0x4C}, {L"6", 0x5E, 0x4D}},
    {{L"Shift", 0xE1, 0x2A, 9}, {L"Z", 0x1D, 0x2C}, {L"X", 0x1B, 0x2D}, {L"C", 0x06, 0x2E},
     {L"V", 0x19, 0x2F}, {L"B", 0x05, 0x30}, {L"N", 0x11, 0x31}, {L"M", 0x10, 0x32},
     {L",", 0x36, 0x33}, {L".", 0x37, 0x34}, {L"/", 0x38, 0x35}, {L"Shift", 0xE5, 0x36, 11},
     {L"\u2191", 0x52, 0x148, 4, 4}, {L"1", 0x59, 0x4F, 4, 4}, {L"2", 0x5A, 0x50},
     {L"3", 0x5B, 0x51}, {L"Enter", 0x58, 0x11C, 4, 0, 2}},
    {{L"Ctrl", 0xE0, 0x1D, 5}, {L"Win", 0xE3, 0x15B, 5}, {L"Alt", 0xE2, 0x38, 5},
     {L"Space", 0x2C, 0x39, 25}, {L"Alt", 0xE6, 0x138, 5}, {L"Win", 0xE7, 0x15C, 5},
     {L"Menu", 0x65, 0x15D, 5}, {L"Ctrl", 0xE4, 0x11D, 5}, {L"\u2190", 0x50, 0x14B},
     {L"\u2193", 0x51, 0x150}, {L"\u2192", 0x4F, 0x14D}, {L"0", 0x62, 0x52, 8}, {L".", 0x63, 0x53}},
};
// clang-format on

// Where the three blocks of keys start and end, in quarters.
constexpr int kNavigationBlock = 60;
// FullKeyboard tells a key's block from its column alone, so the widths and spaces of a row must
// add up to this start: Backspace ends at 60, then Ins, Home and PgUp bring Num to 72.
constexpr int kNumberBlock = 72;
constexpr int kAllBlocks = 88;

constexpr int kKeyGap = 2;
constexpr int kBlockGap = 6;
constexpr int kMargin = 9;

}  // namespace

std::vector<LayoutKey> FullKeyboard(CSize pitch) {
  std::vector<LayoutKey> keys;
  for (int row = 0; row < std::ssize(kRows); ++row) {
    const int top = kMargin + row * pitch.cy + (row > 0 ? kBlockGap : 0);
    int column = 0;
    for (const Cap& cap : kRows[row]) {
      column += cap.space_before;
      const int block = (column >= kNavigationBlock) + (column >= kNumberBlock);
      // Both edges use the key's own block, so the gap between blocks falls after its right edge.
      // At a pitch of 46, Backspace spans quarters 52 to 60, pixels 607 to 697, and Ins, one block
      // on, starts at 705. Multiplying before dividing by 4 keeps rounding from adding up along
      // the row.
      const auto x = [&](int at) { return kMargin + block * kBlockGap + at * pitch.cx / 4; };
      const CRect rect(x(column), top, x(column + cap.width) - kKeyGap,
                       top + cap.rows * pitch.cy - kKeyGap);
      keys.push_back({cap.name, cap.code, cap.scan_code, rect});
      column += cap.width;
    }
  }
  return keys;
}

CSize FullKeyboardSize(CSize pitch) {
  // The pitches already include a gap after the last key, which is taken off so that the right and
  // bottom margins match the others. The default pitch gives 1012 + 12 + 16 = 1040 by 312 + 6 + 16
  // = 334.
  constexpr int kAround = 2 * kMargin - kKeyGap;
  return CSize(kAllBlocks * pitch.cx / 4 + 2 * kBlockGap + kAround,
               static_cast<int>(std::size(kRows)) * pitch.cy + kBlockGap + kAround);
}

void SetUpKeyboard(Vok::KeyboardCtrl& keyboard, CSize pitch) {
  const CSize size = FullKeyboardSize(pitch);
  keyboard.SetWidthAndHeight(size.cx, size.cy);
  keyboard.SetKeyboardImage(L"img_keyboard_case.png");
  keyboard.SetKeyState1Image(L"img_keyboard_badges.png");
  for (const LayoutKey& key : FullKeyboard(pitch)) {
    keyboard.AddKeyItem(key.name, key.name, key.code, key.rect, L"", Rgb(kText));
  }
}

CRect WindowRectOf(const Vok::KeyboardCtrl& keyboard, int code) {
  const auto keys = keyboard.GetKeyItems();
  const auto key = std::ranges::find(keys, code, &Vok::KEY_INFO::key_code);
  // Key rectangles are relative to the control, so its corner is added. An unknown code gives an
  // empty rectangle.
  return key == keys.end() ? CRect() : (*key)->rect + keyboard.GetRect().TopLeft();
}

const LayoutKey* KeyOfMessage(LPARAM lparam) {
  // Built once, so the pointers handed out stay valid. The rectangles are those of the default
  // pitch.
  static const std::vector<LayoutKey> keys = FullKeyboard();
  // The mask drops the repeat and release flags, so that press and release find the same key:
  // 0x0148 and 0xC148 both become 0x148, the up arrow, while 0x48 is the 8 of the number block.
  const UINT scan_code = HIWORD(lparam) & (KF_EXTENDED | 0xFF);
  const auto key = std::ranges::find(keys, scan_code, &LayoutKey::scan_code);
  return key == keys.end() ? nullptr : &*key;
}

}  // namespace gallery
