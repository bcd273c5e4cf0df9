#pragma once

#include <vok/string.h>

namespace Vok {

class VWindow;

/// The process-wide settings, start-up and message loop. Use it on the UI thread only.
///
/// A host calls SetInstance, InitGdiplus and any setters, creates its windows, runs MessageLoop
/// and, when the last window object is gone, calls UnInitGdiplus. A setting applies to what is
/// created after it changes.
class VOK_API Manager {
 public:
  Manager() = delete;

  /// Names the module that holds the host's icons and resource images.
  static void SetInstance(HINSTANCE instance);
  static HINSTANCE GetInstance();

  /// Starts GDI+, COM and OLE. Must come before the first window object is constructed.
  static void InitGdiplus();
  static void UnInitGdiplus();

  /// Runs until WM_QUIT or an error. Drops every message while Alt and F4 are both held.
  static void MessageLoop();
  /// For hosts with a loop of their own: returns 1 when MessageLoop would drop the message.
  static int PreTranslateMessage(MSG* message);

  /// `size` is in pixels.
  static void SetFont(CString face, int size);
  static void SetFontName(CString face);
  static CString GetFontName();
  static int GetFontWidth();

  /// The name goes into that of the image editor's work folder.
  static void SetDeviceName(CString name);
  static CString GetDeviceName();

  static void SetNormalColor(Gdiplus::Color color);
  static void SetHoverColor(Gdiplus::Color color);
  static void SetDownColor(Gdiplus::Color color);
  static Gdiplus::Color GetNormalColor();
  static Gdiplus::Color GetHoverColor();
  static Gdiplus::Color GetDownColor();
  static Gdiplus::Color GetSelectColor();

  /// The last part of the skin path, with a trailing backslash.
  static CString GetTheme();

  /// A registry of the host's windows. It neither owns nor uses them.
  static void AddWnd(VWindow* window);
  static void DeleteWnd(VWindow* window);

  static HINSTANCE m_hInstance;
  static Gdiplus::GdiplusStartupInput m_gdiplusStartupInput;
  static ULONG_PTR m_gdiplusToken;
  static CString m_fontname;
  static int m_fontwidth;
  static CString m_dev_name;
  static Gdiplus::Color m_normal_color;
  static Gdiplus::Color m_hover_color;
  static Gdiplus::Color m_down_color;
  static Gdiplus::Color m_select_color;
};

/// The folder of the host's executable, with a trailing backslash.
VOK_API CString GetExeFolder();
/// Writes the same into a buffer of MAX_PATH characters and returns the buffer, which may be null.
VOK_API LPWSTR GetExeFolder(LPWSTR buffer);

/// The one folder that holds skin images, "skins\theme1\" in the executable's folder.
VOK_API CString GetSkinPath();

/// Accepts a trace line and writes nothing.
VOK_API void V_Trace(LPCWSTR format, ...);

}  // namespace Vok
