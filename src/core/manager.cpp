/*
 * Keeps settings shared by the whole process, such as the font, the device name and the state
 * colors, in static members, and brackets the use of GDI+, OLE and the control tree between
 * InitGdiplus and UnInitGdiplus. Setters only store their value: nothing here redraws what is
 * already on screen, and nothing here takes a lock. The path helpers at the end join the program's
 * folder and the theme to find the skins.
 */
#include <vok/manager.h>

#include <ole2.h>
#include <shlwapi.h>

#include <set>

#include "core/control_tree.h"

namespace Vok {
namespace {

constexpr Gdiplus::ARGB kIdleColor = 0xFF232323;
constexpr Gdiplus::ARGB kActiveColor = 0xFF3F4440;

// Holds plain pointers without owning them; a window added twice is one entry.
std::set<VWindow*> registered_windows;

}  // namespace

HINSTANCE Manager::m_hInstance = nullptr;
Gdiplus::GdiplusStartupInput Manager::m_gdiplusStartupInput;
ULONG_PTR Manager::m_gdiplusToken = 0;
CString Manager::m_fontname = L"AlibabaPuHuiTi-ExtraBold";
int Manager::m_fontwidth = 14;
CString Manager::m_dev_name = L"Device Driver";
Gdiplus::Color Manager::m_normal_color = kIdleColor;
Gdiplus::Color Manager::m_hover_color = kActiveColor;
Gdiplus::Color Manager::m_down_color = kActiveColor;
Gdiplus::Color Manager::m_select_color = kActiveColor;

void Manager::SetInstance(HINSTANCE instance) {
  m_hInstance = instance;
}

HINSTANCE Manager::GetInstance() {
  return m_hInstance;
}

// Also empties the window set, so a window added before this call is forgotten.
void Manager::InitGdiplus() {
  Gdiplus::GdiplusStartup(&m_gdiplusToken, &m_gdiplusStartupInput, nullptr);
  CoInitialize(nullptr);
  OleInitialize(nullptr);
  detail::ControlTree::Start();
  registered_windows.clear();
}

void Manager::UnInitGdiplus() {
  // The tree stops while GDI+ is still running, the reverse of the order in which they start.
  detail::ControlTree::Stop();
  Gdiplus::GdiplusShutdown(m_gdiplusToken);
  CoUninitialize();
  OleUninitialize();
  registered_windows.clear();
}

void Manager::MessageLoop() {
  MSG message;
  // Ends on WM_QUIT, where GetMessageW gives 0, and on an error, where it gives -1.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (!PreTranslateMessage(&message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
}

// Asks for the state of the keys and ignores the message; MessageLoop drops the message it holds
// when this is not 0.
int Manager::PreTranslateMessage(MSG*) {
  return GetAsyncKeyState(VK_MENU) && GetAsyncKeyState(VK_F4);
}

void Manager::SetFont(CString face, int size) {
  m_fontname = face;
  m_fontwidth = size;
}

void Manager::SetFontName(CString face) {
  m_fontname = face;
}

CString Manager::GetFontName() {
  return m_fontname;
}

int Manager::GetFontWidth() {
  return m_fontwidth;
}

void Manager::SetDeviceName(CString name) {
  m_dev_name = name;
}

CString Manager::GetDeviceName() {
  return m_dev_name;
}

void Manager::SetNormalColor(Gdiplus::Color color) {
  m_normal_color = color;
}

void Manager::SetHoverColor(Gdiplus::Color color) {
  m_hover_color = color;
}

void Manager::SetDownColor(Gdiplus::Color color) {
  m_down_color = color;
}

Gdiplus::Color Manager::GetNormalColor() {
  return m_normal_color;
}

Gdiplus::Color Manager::GetHoverColor() {
  return m_hover_color;
}

Gdiplus::Color Manager::GetDownColor() {
  return m_down_color;
}

Gdiplus::Color Manager::GetSelectColor() {
  return m_select_color;
}

CString Manager::GetTheme() {
  return L"theme1\\";
}

void Manager::AddWnd(VWindow* window) {
  registered_windows.insert(window);
}

void Manager::DeleteWnd(VWindow* window) {
  registered_windows.erase(window);
}

CString GetExeFolder() {
  wchar_t buffer[MAX_PATH];
  return GetExeFolder(buffer);
}

// `buffer` must be null or have room for MAX_PATH characters. For C:\App\tool.exe it ends up
// holding C:\App\.
LPWSTR GetExeFolder(LPWSTR buffer) {
  if (buffer) {
    buffer[0] = L'\0';
    GetModuleFileNameW(nullptr, buffer, MAX_PATH);
    PathRemoveFileSpecW(buffer);
    PathAddBackslashW(buffer);
  }
  return buffer;
}

CString GetSkinPath() {
  return GetExeFolder() + L"skins\\" + Manager::GetTheme();
}

void V_Trace(LPCWSTR, ...) {}

}  // namespace Vok
