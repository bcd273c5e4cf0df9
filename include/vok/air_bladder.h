#pragma once

#include <vok/detail/private_font.h>
#include <vok/detail/self_painted_window.h>

#include <memory>

namespace Vok {

namespace detail {
class TextStyle;
}

/// Whether a balloon hides by itself. Every value but AIRBLADDER_TYPE_STICKY does, after 5 seconds.
enum AIRBLADDER_TYPE : int {
  AIRBLADDER_TYPE_DEFAULT = 1,
  AIRBLADDER_TYPE_STICKY = 4,
  AIRBLADDER_TYPE_BUTTON = 5,  ///< What the library's buttons ask for.
};

/// Where a balloon sits in relation to its point.
enum AIRBLADDER_MODE : int {
  AIRBLADDER_MODE_NONE = 0,  ///< Nowhere: the balloon shrinks to nothing.
  AIRBLADDER_MODE_BELOW_RIGHT = 1,
  AIRBLADDER_MODE_LEFT = 2,
  AIRBLADDER_MODE_BELOW = 3,  ///< Starting 25 pixels to the left.
  AIRBLADDER_MODE_ABOVE = 4,  ///< Centred.
  /// Survives the loss of the focus. Leaves room for two lines fewer than the text has, so the text
  /// should end in two line feeds.
  AIRBLADDER_MODE_RIGHT = 5,
};

/// The balloon tip: white text on a stretched background, beside a point on the screen. It hides
/// when it loses the focus or after five seconds; showing it is up to its owner.
class VOK_API VAirBladder : public detail::SelfPaintedWindow {
 public:
  int OnInitDialog() override;

  /// Fits the window around `text` at the screen point and restarts the five seconds. Repeating the
  /// current message does neither. Returns 1, or 0 for a null text.
  int SetAirBladderMsg(LPCWSTR text, POINT point, AIRBLADDER_TYPE type, AIRBLADDER_MODE mode);

  // The arrow images are kept, but the balloon is drawn without an arrow.
  int LoadArrowLImage(CString file) { return LoadInto(left_arrow_, file); }
  int LoadArrowLImage(UINT id, CString type) { return LoadInto(left_arrow_, id, type); }
  int LoadArrowRImage(CString file) { return LoadInto(right_arrow_, file); }
  int LoadArrowRImage(UINT id, CString type) { return LoadInto(right_arrow_, id, type); }
  int LoadArrowTImage(CString file) { return LoadInto(top_arrow_, file); }
  int LoadArrowTImage(UINT id, CString type) { return LoadInto(top_arrow_, id, type); }

 protected:
  int OnKillFocus(VWindow* next) override;
  int OnPaint() override;

  /// Loads the library's embedded font. Without one the system's sans-serif family is used.
  void LoadTempFont();
  void AutoFit();

 private:
  detail::TextStyle Style() const;
  void DrawMessage(Gdiplus::Graphics& graphics, const CRect& client) const;

  CString text_;
  CPoint point_;
  AIRBLADDER_TYPE type_ = AIRBLADDER_TYPE_DEFAULT;
  AIRBLADDER_MODE mode_ = AIRBLADDER_MODE_BELOW;
  std::unique_ptr<detail::PrivateFont> font_;
  bool centered_ = false;
  detail::ImageStrip top_arrow_;
  detail::ImageStrip left_arrow_;
  detail::ImageStrip right_arrow_;
  int line_count_ = 1;
};

}  // namespace Vok
