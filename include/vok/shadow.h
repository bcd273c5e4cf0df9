#pragma once

#include <vok/detail/handles.h>
#include <vok/detail/lifetime.h>
#include <vok/geometry.h>
#include <vok/string.h>

#include <map>

namespace Vok {

class PaintManager;

namespace detail {

/// What a computed shadow looks like.
struct ShadowStyle {
  int size = 0;
  int sharpness = 5;
  BYTE darkness = 150;
  POINT offset{5, 5};
  DWORD color = 0;
};

}  // namespace detail

/// A drop shadow: a layered, click-through window that follows its owner around.
///
/// The picture is either a nine-slice image or computed from the owner's window region. A computed
/// shadow needs a size other than 0 and an owner that has a region. The shadow and its owner may be
/// destroyed in either order. UI thread only.
class VOK_API VShadow {
 public:
  VShadow();
  virtual ~VShadow();
  VShadow(const VShadow&) = delete;
  VShadow& operator=(const VShadow&) = delete;

  /// Registers the window class. Returns 0 if that was done before and `reinit` is not set.
  static int Initialize(HINSTANCE module, bool reinit = false);

  /// Attaches the shadow to the manager's window.
  void Create(PaintManager* manager);
  /// Starts following `owner`, in place of any earlier owner. Needs ShowShadow(TRUE) first.
  void Attach(HWND owner);

  /// Permits Create and Update. Clearing the flag does not hide the shadow; DisableShadow does.
  void ShowShadow(int show) { show_ = show; }
  int IsShowShadow() const { return show_; }
  /// Hides the shadow and stops following the owner, or takes both up again.
  void DisableShadow(int disable);
  int IsDisableShadow() const { return disabled_; }

  // Each setter redraws a visible shadow and returns 1, or returns 0 for a value out of range.

  /// How far the shadow reaches beyond the owner on every side, from -35 to 35.
  int SetSize(int size);
  /// The width of the blurred edge, up to 35.
  int SetSharpness(UINT sharpness);
  /// The alpha of the shadow's body, up to 255.
  int SetDarkness(UINT darkness);
  /// The offset from the owner, each from -35 to 35.
  int SetPosition(int x, int y);
  /// 0x00RRGGBB, which is not the order of a COLORREF.
  int SetColor(DWORD color);
  /// The four margins of the image, which is also how far it reaches beyond the owner.
  int SetShadowCorner(RECT corner);
  /// Switches to an image from the skin folder. One that fails to load leaves nothing to see.
  int SetImage(LPCWSTR file);
  /// Switches to a "PNG" resource of the host. Returns 0 even when it loads.
  int SetImage(UINT resource_id);

  /// Gives `other` the settings of this shadow.
  int CopyShadow(VShadow* other);

  /// Redraws and places the shadow, if it is visible.
  void Update(HWND owner);
  /// Draws the computed shadow into `bits`: cleared, premultiplied pixels, bottom row first, twice
  /// the shadow's size wider and higher than `owner_rect`.
  void MakeShadow(UINT* bits, HWND owner, RECT* owner_rect);
  /// Scales the three low bytes of `color` by `alpha`.
  static DWORD PreMultiply(DWORD color, BYTE alpha);

  /// The shadow of every owner that has one.
  static std::map<HWND, VShadow*>& GetShadowMap();
  /// The window procedure that an owner is given.
  static LRESULT CALLBACK ParentProc(HWND owner, UINT message, WPARAM wparam, LPARAM lparam);

  static bool s_bHasInit;

 private:
  void Detach();
  void OnOwnerMessage(UINT message, WPARAM wparam, LPARAM lparam);
  void OnOwnerSize(WPARAM kind, CSize size);
  void MatchOwnerState();
  void SetVisible(bool visible);
  void ShowAndUpdate();
  void FollowOwner();
  int Changed();
  void LoadPicture();
  CRect PlaceAround(const RECT& owner_rect) const;

  HWND owner_ = nullptr;
  HWND window_ = nullptr;
  int show_ = 0;
  int disabled_ = 0;
  bool visible_ = false;
  bool owner_visible_ = false;
  bool update_pending_ = false;
  CSize last_owner_size_;

  detail::ShadowStyle style_;
  bool image_mode_ = false;
  CString image_file_;
  UINT image_resource_ = 0;
  detail::UniqueImage image_;
  RECT corner_{};

  detail::Lifetime lifetime_;
};

}  // namespace Vok
