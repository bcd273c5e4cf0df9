#include <vok/manager.h>

#include <gtest/gtest.h>

#include "support/printers.h"

namespace Vok::test {
namespace {

TEST(ManagerTest, SettingsStartAtTheirDefaultsAndAreTheExportedMembers) {
  EXPECT_EQ(Manager::GetFontName(), L"AlibabaPuHuiTi-ExtraBold");
  EXPECT_EQ(Manager::GetFontWidth(), 14);
  EXPECT_EQ(Manager::GetDeviceName(), L"Device Driver");
  EXPECT_EQ(Manager::GetNormalColor().GetValue(), 0xFF232323);
  EXPECT_EQ(Manager::GetSelectColor().GetValue(), 0xFF3F4440);

  const CString face = Manager::m_fontname;
  const Gdiplus::Color hover = Manager::m_hover_color;
  // A host may keep the setters as pointers to functions of the documented types.
  void (*const set_font)(CString, int) = &Manager::SetFont;
  void (*const set_device_name)(CString) = &Manager::SetDeviceName;
  set_font(L"Tahoma", 18);
  set_device_name(L"Pad");
  Manager::SetHoverColor(0xFF010203);
  EXPECT_EQ(std::exchange(Manager::m_fontname, face), L"Tahoma");
  EXPECT_EQ(std::exchange(Manager::m_fontwidth, 14), 18);
  EXPECT_EQ(std::exchange(Manager::m_hover_color, hover).GetValue(), 0xFF010203);
  EXPECT_EQ(std::exchange(Manager::m_dev_name, L"Device Driver"), L"Pad");
  EXPECT_EQ(Manager::GetFontName(), face);
  EXPECT_EQ(Manager::GetDownColor().GetValue(), 0xFF3F4440);
}

TEST(ManagerTest, FoldersLieBesideTheExecutable) {
  wchar_t buffer[MAX_PATH];
  GetModuleFileNameW(nullptr, buffer, MAX_PATH);
  const CString program = buffer;
  const CString folder = program.Left(program.ReverseFind(L'\\') + 1);

  EXPECT_EQ(GetExeFolder(), folder);
  EXPECT_EQ(GetSkinPath(), folder + L"skins\\theme1\\");
  EXPECT_EQ(GetExeFolder(buffer), buffer);
  EXPECT_EQ(buffer, folder);
  EXPECT_EQ(GetExeFolder(nullptr), nullptr);
}

// Posts a message to a window, runs the loop and returns whether the message arrived.
bool LoopDelivers() {
  const HWND window = CreateWindowW(L"Static", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, 0, 0, 0);
  PostMessageW(window, WM_CLOSE, 0, 0);
  PostQuitMessage(0);
  Manager::MessageLoop();
  const bool closed = !IsWindow(window);
  DestroyWindow(window);
  return closed;
}

TEST(ManagerTest, LoopDropsMessagesOnlyWhileAltAndF4AreHeld) {
  const auto release = [](BYTE key) {
    keybd_event(key, 0, KEYEVENTF_KEYUP, 0);
    GetAsyncKeyState(key);  // Clears "pressed since the last call".
  };
  // Wine resets the modifiers when it handles a focus change that an earlier test left pending.
  EXPECT_TRUE(LoopDelivers());
  keybd_event(VK_MENU, 0, 0, 0);
  keybd_event(VK_F4, 0, 0, 0);
  EXPECT_EQ(Manager::PreTranslateMessage(nullptr), 1);
  EXPECT_FALSE(LoopDelivers());
  release(VK_MENU);
  EXPECT_EQ(Manager::PreTranslateMessage(nullptr), 0);
  EXPECT_TRUE(LoopDelivers());
  release(VK_F4);
}

// The entry of vok.dll's import table through which it calls `function`.
void** ImportOf(void* function) {
  auto* base = reinterpret_cast<BYTE*>(GetModuleHandleW(L"vok.dll"));
  const auto* headers = reinterpret_cast<IMAGE_NT_HEADERS*>(
      base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
  const auto& table = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IAT];
  const std::span entries(reinterpret_cast<void**>(base + table.VirtualAddress),
                          table.Size / sizeof(void*));
  const auto found = std::ranges::find(entries, function);
  return found == entries.end() ? nullptr : &*found;
}

int get_message_calls = 0;

BOOL WINAPI FailOnceThenQuit(MSG* message, HWND, UINT, UINT) {
  *message = {};
  return ++get_message_calls == 1 ? -1 : 0;
}

// Nothing that a caller can do makes this call of GetMessageW fail, so the test redirects it.
TEST(ManagerTest, LoopEndsWhenGetMessageFails) {
  void* real = reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32"), "GetMessageW"));
  void** import = ImportOf(real);
  ASSERT_NE(import, nullptr);
  DWORD protection = 0;
  ASSERT_TRUE(VirtualProtect(import, sizeof *import, PAGE_READWRITE, &protection));
  get_message_calls = 0;
  *import = reinterpret_cast<void*>(FailOnceThenQuit);
  Manager::MessageLoop();
  *import = real;
  VirtualProtect(import, sizeof *import, protection, &protection);
  EXPECT_EQ(get_message_calls, 1);
}

}  // namespace
}  // namespace Vok::test
