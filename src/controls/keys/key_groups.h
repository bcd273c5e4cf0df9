// The keys of the grouped picker. Hosts match legends and icon names as they are spelled here.
#pragma once

#include <span>

namespace Vok::detail {

// One key of the picker. Its pointers refer to string literals, which last as long as the program,
// so an entry can be copied freely and owns nothing.
struct GroupedKey {
  const wchar_t* legend;
  // Character and extended keys carry USB HID keyboard usage numbers, such as 0x04 for A and 0xE0
  // for the left Ctrl. Special keys use 500 to 517, above that range, and Fn uses 175. No code
  // occurs twice across the three tables, so a code alone identifies a key.
  int code;
  // Entries that give just a legend and a code take this default literal, so the pointer is never
  // null in these tables.
  const wchar_t* icon = L"";
};

// clang-format off
constexpr GroupedKey kCharacterKeys[] = {
    {L"A", 0x04}, {L"B", 0x05}, {L"C", 0x06}, {L"D", 0x07}, {L"E", 0x08}, {L"F", 0x09},
    {L"G", 0x0A}, {L"H", 0x0B}, {L"I", 0x0C}, {L"J", 0x0D}, {L"K", 0x0E}, {L"L", 0x0F},
    {L"M", 0x10}, {L"N", 0x11}, {L"O", 0x12}, {L"P", 0x13}, {L"Q", 0x14}, {L"R", 0x15},
    {L"S", 0x16}, {L"T", 0x17}, {L"U", 0x18}, {L"V", 0x19}, {L"W", 0x1A}, {L"X", 0x1B},
    {L"Y", 0x1C}, {L"Z", 0x1D},
    {L"1", 0x1E}, {L"2", 0x1F}, {L"3", 0x20}, {L"4", 0x21}, {L"5", 0x22},
    {L"6", 0x23}, {L"7", 0x24}, {L"8", 0x25}, {L"9", 0x26}, {L"0", 0x27},
    {L"~", 0x35}, {L"-", 0x2D}, {L"=", 0x2E}, {L"[", 0x2F}, {L"]", 0x30}, {L"\\", 0x31},
    {L";", 0x33}, {L"'", 0x34}, {L",<", 0x36}, {L".>", 0x37}, {L"/?", 0x38},
};
// The arrow legends are written as code points, in the order up, left, down, right, so that the
// encoding of the source cannot change them.
constexpr GroupedKey kExtendedKeys[] = {
    {L"Esc", 0x29}, {L"Tab", 0x2B}, {L"Caps", 0x39}, {L"Backsapce", 0x2A}, {L"Enter", 0x28},
    {L"Space", 0x2C},
    {L"L-Ctrl", 0xE0}, {L"R-Ctrl", 0xE4}, {L"L-Shift", 0xE1}, {L"R-Shift", 0xE5},
    {L"L-Alt", 0xE2}, {L"R-Alt", 0xE6}, {L"L-Win", 0xE3}, {L"R-Win", 0xE7}, {L"Menu", 0x65},
    {L"\u2191", 0x52}, {L"\u2190", 0x50}, {L"\u2193", 0x51}, {L"\u2192", 0x4F},
    {L"PrtSc", 0x46}, {L"ScrL", 0x47}, {L"Pause", 0x48}, {L"Home", 0x4A}, {L"End", 0x4D},
    {L"Ins", 0x49}, {L"Del", 0x4C}, {L"PgUp", 0x4B}, {L"PgDn", 0x4E},
    {L"F1", 0x3A}, {L"F2", 0x3B}, {L"F3", 0x3C}, {L"F4", 0x3D}, {L"F5", 0x3E}, {L"F6", 0x3F},
    {L"F7", 0x40}, {L"F8", 0x41}, {L"F9", 0x42}, {L"F10", 0x43}, {L"F11", 0x44}, {L"F12", 0x45},
    {L"NumLock", 0x53}, {L"Num 1", 0x59}, {L"Num 2", 0x5A}, {L"Num 3", 0x5B}, {L"Num 4", 0x5C},
    {L"Num 5", 0x5D}, {L"Num 6", 0x5E}, {L"Num 7", 0x5F}, {L"Num 8", 0x60}, {L"Num 9", 0x61},
    {L"Num 0", 0x62}, {L"Num .", 0x63}, {L"Num +", 0x57}, {L"Num -", 0x56}, {L"Num *", 0x55},
    {L"Num /", 0x54}, {L"Num Enter", 0x58},
};
// clang-format on
constexpr GroupedKey kSpecialKeys[] = {
    {L"My Computer", 500, L"icon//icon_pc.png"},
    {L"Calculator ", 501, L"icon//icon_cal.png"},
    {L"Email", 502, L"icon//icon_email.png"},
    {L"Multimedia", 503, L"icon//icon_multimedia.png"},
    {L"Play/Pause", 504, L"icon//icon_playpause.png"},
    {L"Stop", 505, L"icon//icon_stop.png"},
    {L"Previous", 506, L"icon//icon_pre.png"},
    {L"Next", 507, L"icon//icon_next.png"},
    {L"Volume +", 508, L"icon//icon_vol_up.png"},
    {L"Volume -", 509, L"icon//icon_vol_down.png"},
    {L"Volume Mute", 510, L"icon//icon_vol_mute.png"},
    {L"Web", 511, L"icon//icon_home.png"},
    {L"Web Refresh", 512, L"icon//icon_web_refresh.png"},
    {L"Web Stop", 513, L"icon//icon_web_stop.png"},
    {L"Web Backward", 514, L"icon//icon_web_backward.png"},
    {L"Web Foreward", 515, L"icon//icon_web_foreward.png"},
    {L"Web Favorites", 516, L"icon//icon_favorites.png"},
    {L"Web Search", 517, L"icon//icon_web_search.png"},
    {L"Fn", 175},
};

// A title with the keys below it. The group views its key table and does not copy it, so the table
// must outlive the group, as the constexpr arrays above do.
struct KeyGroup {
  const wchar_t* title;
  // Taken from the whole array, so its size follows the table when a key is added or removed.
  std::span<const GroupedKey> keys;
};

constexpr KeyGroup kKeyGroups[] = {
    {L"#\u57FA\u672C\u5B57\u7B26", kCharacterKeys},  // Basic characters.
    {L"#\u6269\u5C55\u5B57\u7B26", kExtendedKeys},   // Extended characters.
    {L"#\u7279\u6B8A\u5B57\u7B26", kSpecialKeys},    // Special characters.
};
// Position of kSpecialKeys in kKeyGroups, counted from 0. Nothing ties the two together at compile
// time, so putting a group before the special one means changing this number too.
constexpr int kSpecialGroup = 2;

}  // namespace Vok::detail
