#pragma once

#include <vok/air_bladder.h>
#include <vok/back_mode.h>
#include <vok/control.h>
#include <vok/detail/image_strip.h>
#include <vok/detail/lock.h>
#include <vok/drag_drop.h>
#include <vok/shadow.h>
#include <vok/timer.h>

#include <atomic>
#include <memory>
#include <vector>

namespace Vok {

namespace detail {
class TextStyle;
}
class VRichEdit;

namespace detail {
class Background;
class ControlTimers;
class FontCache;
class ImageCache;
class Toast;
class Tooltip;
}  // namespace detail

/// The window timers that a PaintManager keeps for itself. Control timers take other ids below
/// 240, so a host is safe with any id from 240 up but the caret's.
inline constexpr UINT TIMER_MESSAGE_HOLD = 66;
inline constexpr UINT TIMER_MESSAGE_FADE = 88;
inline constexpr UINT TIMER_PROGRESS = 99;
inline constexpr UINT TIMER_CARET_BLINK = 6553;

/// How serious a toast message is. All levels look alike.
enum MsgLevel : int { MSG_LEVEL_INFO = 0, MSG_LEVEL_WARNING = 1, MSG_LEVEL_ERROR = 2 };

/// An entry of a window's image cache. The PaintManager owns it and its image.
struct ImgResInfo {
  Gdiplus::Image* image = nullptr;
  int frame_width = 0;
  int height = 0;
  int frame_count = 0;  ///< As given by the first request.
  CString name;         ///< Empty for a resource.
  UINT resource_id = 0;
  detail::ImageStrip strip;  ///< The same image; a copy keeps it alive past the cache.
};

/// The host of one window's controls: it owns them, paints them into one off-screen bitmap, routes
/// the window's input to them and runs their timers. Manager::InitGdiplus must have been called.
///
/// It belongs to the window's thread; only repaint requests and the tick's operations may come
/// from others. It may be destroyed from inside any notification of one of its controls.
class VOK_API PaintManager : public VTimer, public CIDropTarget {
 public:
  PaintManager();
  ~PaintManager() override;

  // Binding.

  /// Binds to `window`, makes it a drop target and loads the fonts folder.
  void Init(HWND window, VWindow* owner);
  /// Stops all timers and frees every control, image and font.
  void DestroyData();
  void OnDestroyMessage(HWND window);
  void PostNcDestroy() { DestroyData(); }
  /// Offers the message to the controls, then handles it. Zero means "pass it on".
  LRESULT OnWindowMessage(UINT message, WPARAM wparam, LPARAM lparam);
  /// Moves the focus on Tab and Shift+Tab, and shows mouse messages to the tooltip.
  int PreTranslateMessage(MSG* message);
  detail::LifeWatch Watch() const { return lifetime_.Watch(); }

  // Controls.

  /// Makes a control by class name and appends it to kAreaList or kControlList. Returns null for a
  /// name that windows do not know. Some classes have no use for `title` or `enabled`.
  VControl* CreateControl(UINT list, VObject* parent, LPCWSTR class_name, UINT id, CRect rect,
                          LPCWSTR title, int visible, int enabled);
  VControl* CreateControl(VObject* parent, LPCWSTR class_name, UINT id, CRect rect, LPCWSTR title,
                          int visible, int enabled);
  VControl* CreateArea(VObject* parent, LPCWSTR class_name, UINT id, CRect rect, LPCWSTR title,
                       int visible, int enabled);
  VControl* GetControl(UINT id) const { return children_.Find(id); }
  /// The top-level controls. A control appended here belongs to the window; see
  /// VControl::GetControls.
  std::vector<VControl*>* GetControls() { return &children_.controls.vector(); }
  /// Deletes a top-level control (areas are not searched).
  void RemoveControl(VControl* control);
  void ClearAreaControls() { children_.areas.Clear(); }
  void ClearControls() { children_.controls.Clear(); }
  void ClearAllControls();

  // The window. Without a live one these do nothing and return 0 or null.

  VWindow* GetVDialog() const { return owner_.get(); }
  HWND GetPaintWnd() const;
  HDC GetPaintDC() const;
  LRESULT SendMessageW(UINT message, WPARAM wparam = 0, LPARAM lparam = 0);
  LRESULT PostMessageW(UINT message, WPARAM wparam = 0, LPARAM lparam = 0);
  HWND SetCapture();
  int ReleaseCapture();
  int IsCaptured() const;
  void GetClientRect(CRect& rect) const;
  void GetWindowRect(CRect& rect) const;
  void GetClientSize(int& width, int& height) const;

  // Settings.

  /// Limits for resizing the window; 0 means none.
  void SetWindowMaxSize(int width, int height) { max_size_ = CSize(width, height); }
  void GetWindowManSize(int& width, int& height) const;
  void SetWindowMixSize(int width, int height) { min_size_ = CSize(width, height); }
  void GetWindowMinSize(int& width, int& height) const;
  /// Whether a press that no control takes moves the window, as it does by default.
  void EnableWndDrag(int enable) { window_drag_ = enable; }
  /// The library's "PNG" resources for new scroll bars; 0 takes the skin folder's file. Init
  /// sets both.
  void SetScrollResID(UINT vertical, UINT horizontal);
  UINT GetScrollVID() const { return vertical_scroll_image_; }
  UINT GetScrollHID() const { return horizontal_scroll_image_; }
  void SetCaptionRect(CRect rect) { caption_rect_ = rect; }
  void GetCaptionRect(CRect& rect) const { rect = caption_rect_; }
  /// The colour of a disabled rich edit's text.
  void SetDefaultEnabledColor(COLORREF color) { default_enabled_color_ = color; }
  COLORREF GetDefaultEnabledColor() const { return default_enabled_color_; }

  // Painting. The setters take effect with the next paint and do not ask for one.

  /// A layered window has per-pixel alpha. GDI's pure black is transparent in it.
  void SetLayeredWindow(int layered);
  int IsLayered() const { return layered_; }
  void SetBackMode(enumBackMode mode, int border);
  /// The background of a window without an image.
  void SetBackColor(COLORREF back, COLORREF border);
  /// From the skin folder or the host's resources. A failure leaves the window without an image.
  int LoadBKImage(CString file);
  int LoadBKImage(UINT resource_id, CString resource_type);
  /// A top-level control's repaint request.
  LRESULT OnControlUpdate(CRect rect, int erase, VControl* control);
  /// A layered window is always invalidated whole.
  void InvalidateRect(CRect rect, int erase);
  void Invalidate();
  int OnPaint();

  // Input.

  int OnMouseMove(UINT flags, CPoint point);
  int OnMouseLeave(WPARAM wparam, LPARAM lparam);
  int OnLButtonDown(UINT flags, CPoint point);
  int OnLButtonUp(UINT flags, CPoint point);
  int OnLButtonDblClk(UINT flags, CPoint point);
  int OnRButtonDown(UINT flags, CPoint point);
  int OnRButtonUp(UINT flags, CPoint point);
  int OnRButtonDblClk(UINT flags, CPoint point);
  int OnMouseWheel(UINT keys, short delta, CPoint screen_point);
  /// Keys go to the control under the pointer first, then to each control in turn.
  int OnKeyDown(UINT key, LPARAM lparam);
  int OnKeyUp(UINT key, LPARAM lparam);
  int OnNcActivate(int active);

  void SetFocusControl(VControl* control);
  VControl* GetFocusControl() const { return focus_.get(); }
  VControl* GetHoverControl() const { return hover_.get(); }
  /// The Tab order runs over the top-level controls only: from a nested control these give null.
  VControl* GetNextFocusableControl() const { return FindTabStop(true); }
  VControl* GetPrevFocusableControl() const { return FindTabStop(false); }

  // Window timers, which call the control's OnTimer on the window's thread.

  using VTimer::KillTimer;
  using VTimer::SetTimer;
  /// Returns 0 when the control already runs a timer with that key, or none can be had.
  int SetTimer(VControl* control, UINT key, UINT period_ms);
  /// Stops the timer; a later SetTimer with the same key reuses its id.
  int KillTimer(VControl* control, UINT key);
  void KillTimer(VControl* control);
  void ClearTimers();
  void OnTimer(UINT id);

  // The multimedia tick, which calls its clients' OnTimer on the timer thread.

  /// Only the timer started last counts as the tick.
  void SetVTimer(UINT period_ms);
  void KillVTimer(UINT id) { VTimer::KillTimer(id); }
  void KillVTimer() { VTimer::KillTimer(); }
  /// A control that is added twice is called twice.
  int AddVTimer(VControl* control);
  /// Once this returns, the tick does not call the control again, unless it was added more often.
  /// Called from outside the tick, it waits for a turn of the tick under way, and answers the
  /// messages sent to this thread meanwhile.
  int DeleteZKTimer(VControl* control);
  using VTimer::OnVTimer;
  void OnVTimer(UINT id) override;

  // The caret of a rich edit in a layered window, where the system's own would not show.

  int CreateCaret(HBITMAP bitmap, int width, int height);
  int ShowCaret(int show);
  /// Also moves the system's caret, for the input method. Returns 0 when there is none.
  int SetCaretPos(VRichEdit* owner, int x, int y);
  /// Null once that control has been removed.
  VRichEdit* GetCurrentCaretObject() const;
  /// Stops the blinking instead when the owner or the window has lost the focus.
  void DrawCaret(HDC dc, const CRect& paint);

  // Toast, tooltip and balloon.

  /// Shows `text` in a grey box for two seconds, then fades it out.
  void SetMessage(CString text, CRect rect, MsgLevel level);
  /// Shows `text` over a line that runs to `percent`, and fades at 100. An empty rectangle stands
  /// for a strip along the bottom of the window.
  void SetProgress(int percent, CString text, CRect rect);

  /// The tooltip covers the whole client area, whatever `rect` is.
  void SetTooltip(LPCWSTR text, CRect rect);
  void ClearTooltip();
  HWND GetToolTipWnd() const;
  void SetTooltipCtrlID(int id) { tooltip_owner_ = id; }
  int GetTooltipCtrlID() const { return tooltip_owner_; }

  /// Makes the balloon on first use. `point` is on the screen.
  int SetAirBladderMsg(LPCWSTR text, POINT point, AIRBLADDER_TYPE type, AIRBLADDER_MODE mode);
  /// `show` is a ShowWindow command. A non-zero `key` is remembered when showing, and must be that
  /// same key when hiding.
  int ShowAirBladder(int show, int key);

  // The image and font caches, which last until DestroyData.

  /// Null when the image cannot be loaded. The first request fixes the frame count.
  ImgResInfo* AddImgResInfo(LPCWSTR file, int frames);
  ImgResInfo* AddImgResInfo(UINT resource_id, CString resource_type, int frames, int from_host);
  void ClearImgResInfo();
  /// Init does this; call it earlier to measure text before there is a window.
  void LoadFontsFolder();
  /// Caches the first family of a font file, or of a "ttf" resource of the library, under `name`.
  Gdiplus::FontFamily* AddTempFont(LPCWSTR name, LPCWSTR path);
  Gdiplus::FontFamily* AddTempFont(LPCWSTR name, UINT resource_id);
  void AddGDITempFont(UINT resource_id);
  /// The family of Manager's face, whatever the argument: a cached one, else an installed one, else
  /// null. Controls then draw with the system's sans-serif family.
  Gdiplus::FontFamily* FindTempFont(LPCWSTR);
  void ClearTempFont();

  // Drag and drop.

  int InitDragDrop();
  /// Hands the dropped picture to the window as STM_SETIMAGE. Data that makes no picture is
  /// refused, and so is a CF_BITMAP whose handle is no bitmap, which the window would own.
  bool OnDrop(FORMATETC* format, STGMEDIUM& medium, DWORD* effect) override;
  void OnDragOver(POINTL screen_point) override;
  /// A picture of `part` of the control, given relative to its corner. The caller owns it.
  HBITMAP GetDropBitmap(VControl* control, const CRect& part, COLORREF);

  // The drop shadow; see VShadow.

  void CreateShadow(int show, bool reinit);
  int SetSize(int size) { return shadow_.SetSize(size); }
  int SetSharpness(UINT sharpness) { return shadow_.SetSharpness(sharpness); }
  int SetDarkness(UINT darkness) { return shadow_.SetDarkness(darkness); }
  int SetPosition(int x, int y) { return shadow_.SetPosition(x, y); }
  int SetShadowColor(DWORD color) { return shadow_.SetColor(color); }
  void SetShadowImage(LPCWSTR file, CRect corners);
  void SetShadowImage(UINT resource_id, CRect corners);
  void SetShadowShow(int show) { shadow_.ShowShadow(show); }
  void DisableShadow(int disable) { shadow_.DisableShadow(disable); }

 protected:
  int OnCreate(CREATESTRUCTW*) { return 1; }
  int OnSize(UINT, int, int) { return 1; }
  int OnMouseHover(WPARAM, LPARAM) { return 1; }
  int OnNcHitTest(CPoint) { return 1; }
  int OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*) { return 1; }
  int OnWindowPosChanging(WINDOWPOS*) { return 1; }
  int OnNcPaint() { return 1; }
  int OnDestroy() { return 1; }
  int OnGetMinMaxInfo(MINMAXINFO* limits);
  /// Has the frame recalculated, then sends WM_MOVE and WM_SIZE.
  int OnWindowPosChanged(WINDOWPOS* position);

  void DrawBackImage(Gdiplus::Graphics& graphics, CRect client);
  void DrawControl(HDC& dc, CRect paint);

 private:
  friend class detail::TextStyle;
  friend class VControl;
  friend class detail::ControlTree;
  using MouseHandler = int (VControl::*)(UINT, CPoint);

  /// Marks stale the controls drawn after `control` that meet `rect`. Returns their union with
  /// `rect`.
  CRect MarkAbove(const VControl* control, const CRect& rect) const;

  void ForgetRetiredControls();
  bool Compose(const CRect& client, const CRect& update);
  void MarkAllStale();
  void LightCaret(bool lit);

  bool Press(UINT flags, CPoint point, bool left);
  int ReleaseButton(UINT flags, CPoint point, MouseHandler dispatch);
  int FinishClick(UINT flags, CPoint point, MouseHandler dispatch);
  void GiveUpCapture();
  void DropHover(MouseHandler farewell);
  VControl* FindTabStop(bool forward) const;
  void ArmDrag(VControl& source);
  bool StartDrag(CPoint point);

  // First, so that it ends last: the controls' destructors still find their manager.
  detail::Lifetime lifetime_;
  detail::WeakPtr<VWindow> owner_;
  std::atomic<HWND> window_ = nullptr;
  std::unique_ptr<detail::WindowDC> window_dc_;
  std::atomic<int> layered_ = 0;

  CRect caption_rect_;
  CSize max_size_;
  CSize min_size_;
  int window_drag_ = 1;
  UINT vertical_scroll_image_ = 0;
  UINT horizontal_scroll_image_ = 0;
  COLORREF default_enabled_color_ = 0x808080;

  std::unique_ptr<detail::Background> background_;
  detail::Surface canvas_;
  std::unique_ptr<detail::ImageCache> images_;
  std::unique_ptr<detail::FontCache> fonts_;

  detail::Children children_;
  detail::WeakPtr<VControl> hover_;
  detail::WeakPtr<VControl> focus_;
  detail::WeakPtr<VControl> losing_focus_;  // Already told so by a SetFocusControl under way.
  bool tracking_ = false;
  bool left_pressed_ = false;
  bool captured_ = false;
  bool drag_armed_ = false;
  CPoint last_drag_point_;
  detail::UniqueBitmap drag_picture_;

  std::unique_ptr<detail::ControlTimers> timers_;
  struct TickWalk {
    DWORD thread;
    unsigned long long number;
  };
  std::atomic<UINT> tick_id_ = 0;
  detail::Lock tick_lock_;  // Guards the vectors and the count only; clients are called without it.
  std::vector<detail::WeakPtr<VControl>> tick_clients_;
  std::vector<TickWalk> tick_walks_;  // Those under way.
  unsigned long long tick_walks_begun_ = 0;

  detail::WeakPtr<VControl> caret_owner_;
  CRect caret_rect_;
  bool caret_shown_ = false;
  bool caret_lit_ = false;  // The half of the blink in which it is drawn.

  std::unique_ptr<detail::Toast> toast_;
  std::unique_ptr<detail::Tooltip> tooltip_;
  int tooltip_owner_ = 0;
  std::unique_ptr<VAirBladder> balloon_;
  int balloon_key_ = 0;
  VShadow shadow_;
};

}  // namespace Vok
