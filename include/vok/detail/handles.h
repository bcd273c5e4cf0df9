// Scoped owners for GDI handles and COM pointers.
#pragma once

#include <vok/base.h>

#include <memory>
#include <type_traits>

namespace Vok::detail {

struct DeleteGdiObject {
  void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
struct DeleteMemoryDC {
  void operator()(HDC dc) const { DeleteDC(dc); }
};
struct ReleaseInterface {
  void operator()(IUnknown* object) const { object->Release(); }
};

template <class Handle, class Deleter = DeleteGdiObject>
using UniqueHandle = std::unique_ptr<std::remove_pointer_t<Handle>, Deleter>;

using UniqueBitmap = UniqueHandle<HBITMAP>;
using UniqueBrush = UniqueHandle<HBRUSH>;
using UniqueFont = UniqueHandle<HFONT>;
using UniqueRegion = UniqueHandle<HRGN>;
using UniqueDC = UniqueHandle<HDC, DeleteMemoryDC>;
using UniqueImage = std::unique_ptr<Gdiplus::Image>;

/// Owns one reference to a COM object.
template <class Interface>
using ComPtr = std::unique_ptr<Interface, ReleaseInterface>;

/// The device context of a window, or of the screen, for a scope.
class WindowDC {
 public:
  explicit WindowDC(HWND window = nullptr) : window_(window), dc_(GetDC(window)) {}
  ~WindowDC() { ReleaseDC(window_, dc_); }
  WindowDC(const WindowDC&) = delete;
  WindowDC& operator=(const WindowDC&) = delete;

  HDC get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

/// Selects an object into a device context for a scope.
class [[nodiscard]] Selection {
 public:
  Selection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  ~Selection() { SelectObject(dc_, previous_); }
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

/// Puts back the clip, origin and selections of a device context at the end of a scope.
class [[nodiscard]] SavedDC {
 public:
  explicit SavedDC(HDC dc) : dc_(dc), state_(SaveDC(dc)) {}
  ~SavedDC() { RestoreDC(dc_, state_); }
  SavedDC(const SavedDC&) = delete;
  SavedDC& operator=(const SavedDC&) = delete;

 private:
  HDC dc_;
  int state_;
};

/// BeginPaint and EndPaint around a scope.
class [[nodiscard]] PaintScope {
 public:
  explicit PaintScope(HWND window) : window_(window) { BeginPaint(window, &paint_); }
  ~PaintScope() { EndPaint(window_, &paint_); }
  PaintScope(const PaintScope&) = delete;
  PaintScope& operator=(const PaintScope&) = delete;

  HDC dc() const { return paint_.hdc; }
  const RECT& rect() const { return paint_.rcPaint; }

 private:
  HWND window_;
  PAINTSTRUCT paint_{};
};

}  // namespace Vok::detail
