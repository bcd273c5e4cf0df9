#pragma once

#include <vok/geometry.h>
#include <vok/string.h>

namespace Vok {

/// The drawing toolkit. It keeps no state, so any thread may use it on a DC or Graphics of its own.
/// A COLORREF is 0x00BBGGRR; a colour called `argb` is 0xAARRGGBB, like a Gdiplus::Color.
class VOK_API VRender {
 public:
  // Loading. The caller owns the result, which is null on any failure.

  /// The icon that the shell shows for a file.
  static HICON LoadIconFromFile(CString path);
  /// Keeps no hold on the file, which must not be larger than 256 MiB.
  static Gdiplus::Image* LoadImageFromFile(CString path);
  /// A copy scaled to the given size, or of the image's own size when both are 0.
  static Gdiplus::Image* LoadImageFromFileEx(CString path, int width, int height);
  static Gdiplus::Image* LoadImageFromIDResource(UINT id, CString type, HINSTANCE module);

  /// Writes a BMP file in the display's colour depth, 24 bits at most. Returns 1, or 0 on any
  /// failure, which leaves an existing file as it was.
  static int SaveBitmapToFile(HBITMAP bitmap, CString path);

  // Bitmaps and DCs. The caller owns what is created.

  static HDC CreateCompatibleDC(HDC dc);
  static HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
  /// A DIB section with its bottom row first and the bytes blue, green, red, alpha in each pixel.
  static HBITMAP CreateARGB32Bitmap(HDC dc, int width, int height, BYTE** bits);
  /// Copies with SRCCOPY.
  static int BitBlt(HDC target, int x, int y, int width, int height, HDC source, int source_x,
                    int source_y);
  static int BitBlt(HDC target, int x, int y, int width, int height, HDC source, int source_x,
                    int source_y, DWORD operation);

  // Fills and shapes.

  /// Turns pure black into 0x000001 and keeps the alpha.
  static void CheckAlphaColor(DWORD& color);
  /// Leaves `color` as the background colour of the DC.
  static void FillSolidRect(HDC& dc, const RECT* rect, COLORREF color);
  static void FillSolidRect(HDC& dc, int x, int y, int width, int height, COLORREF color);
  /// Blends a colour over the rectangle.
  static void DrawColor(HDC dc, const RECT& rect, DWORD argb);
  /// The whole gradient has the mean of the two alphas. `steps` matters only on a system without
  /// GradientFill, where it sets the number of bands.
  static void DrawGradient(HDC dc, const RECT& rect, DWORD argb_from, DWORD argb_to, bool vertical,
                           int steps);
  /// Draws nothing.
  static void DrawRectangle(HDC& dc, const CRect& rect, int, int, int);
  /// The one-pixel border runs around (x + 1, y + 1, width - 1, height - 1).
  static void DrawRectange(Gdiplus::Graphics& graphics, Gdiplus::REAL x, Gdiplus::REAL y,
                           Gdiplus::REAL width, Gdiplus::REAL height, Gdiplus::Color border,
                           Gdiplus::Color fill);
  /// The radius goes no further than 131,072 px either way, beyond which GDI+ cannot draw an arc.
  static void DrawRoundRectange(Gdiplus::Graphics& graphics, Gdiplus::REAL x, Gdiplus::REAL y,
                                Gdiplus::REAL width, Gdiplus::REAL height, Gdiplus::REAL radius,
                                Gdiplus::Color fill);
  /// A `pen_width` of 0 leaves the border out. The radius is bounded as above.
  static void DrawRoundRectange(Gdiplus::Graphics& graphics, Gdiplus::REAL x, Gdiplus::REAL y,
                                Gdiplus::REAL width, Gdiplus::REAL height, Gdiplus::REAL radius,
                                Gdiplus::Color border, Gdiplus::REAL pen_width,
                                Gdiplus::Color fill);
  /// The corner radii are half the width and half the height, divided by `divisor`; when they
  /// differ by more than 10, the smaller serves for both. Neither goes past 131,072 px either way,
  /// beyond which GDI+ cannot draw an arc. The border is always drawn.
  static void DrawRoundRectange(Gdiplus::Graphics& graphics, Gdiplus::REAL x, Gdiplus::REAL y,
                                Gdiplus::REAL width, Gdiplus::REAL height, Gdiplus::REAL divisor,
                                Gdiplus::Color border, Gdiplus::REAL pen_width, bool filled,
                                Gdiplus::Color fill);

  // Nine-slice frames: the source's corners keep their size, its edges and middle are stretched.
  // A null image draws nothing.

  static void DrawImageFrame(Gdiplus::Graphics& graphics, Gdiplus::Image* image,
                             const CRect& target, int source_x, int source_y, int source_width,
                             int source_height, int corner);
  static void DrawImageFrameMID(Gdiplus::Graphics& graphics, Gdiplus::Image* image,
                                const CRect& target, int source_x, int source_y, int source_width,
                                int source_height, int left, int top, int right, int bottom);

  // Fades. `first` and `last` are percentages of transparency at the two ends. The alpha changes
  // by the same whole number on each line, so the far end may fall a little short of `last`. The
  // result is the alpha of the last row or column, or 255 for an empty rectangle.

  static int DrawVerticalTransition(HDC& target, HDC& source, const CRect& target_rect,
                                    const CRect& source_rect, int first, int last);
  static int DrawHorizontalTransition(HDC& target, HDC& source, const CRect& target_rect,
                                      const CRect& source_rect, int first, int last);
  /// Fades out the bottom-right corner along a quarter circle. Only the size of `rect` counts, as
  /// if it lay at the origin of both DCs, and the colour is not used.
  static void DrawRightBottomTransition(HDC& target, HDC& source, CRect rect, int radius, COLORREF);

  // Text.

  /// Leaves the DC in transparent background mode.
  static void DrawTextW(HDC dc, CRect& rect, LPCWSTR text, COLORREF color, HFONT font, UINT format);
  /// The width of the glyphs' outlines, and the padded height of one line.
  static Gdiplus::Size GetTextBounds(const Gdiplus::Font& font, const CString& text);
  static Gdiplus::Size GetTextBounds(const Gdiplus::Font& font, const Gdiplus::StringFormat& format,
                                     const CString& text);
  /// The padded size of the text when wrapped at `width`.
  static Gdiplus::Size GetTextBounds(const Gdiplus::Font& font, const Gdiplus::StringFormat& format,
                                     int width, const CString& text);

  // Alignment. `horizontal` is DT_CENTER or DT_RIGHT and `vertical` DT_VCENTER or DT_BOTTOM; any
  // other value means left or top.

  /// The offset of an item within a box.
  static CPoint GetOriginPoint(int width, int height, int item_width, int item_height,
                               UINT horizontal, UINT vertical);
  /// The position of an item within `rect`, moved 2 pixels down.
  static CPoint GetOriginPoint(CRect rect, int item_width, int item_height, UINT horizontal,
                               UINT vertical);
};

}  // namespace Vok
