#pragma once

#include <vok/paint_manager.h>
#include <vok/window.h>

namespace Vok::detail {

struct MessageSwitch;

/// A window that hosts controls: the parent of its top-level controls, with a PaintManager of its
/// own. It adds no virtuals, since dialogs and popups declare their hooks in different orders.
class VOK_API HostWindow : public VWindow, public VObject {
 public:
  ~HostWindow() override;

  LRESULT OnControlUpdate(CRect rect, int erase, VControl* control) override;

  PaintManager* GetPaintManager() { return &manager_; }

  /// See PaintManager for these.
  VControl* CreateArea(LPCWSTR class_name, UINT id, CRect rect, LPCWSTR title = L"",
                       int visible = 1, int enabled = 1);
  VControl* CreateControl(LPCWSTR class_name, UINT id, CRect rect, LPCWSTR title = L"",
                          int visible = 1, int enabled = 1);
  VControl* GetControl(UINT id) const { return manager_.GetControl(id); }
  int LoadBKImage(CString file) { return manager_.LoadBKImage(file); }
  int LoadBKImage(UINT resource_id, CString resource_type);
  void SetBackMode(enumBackMode mode, int border) { manager_.SetBackMode(mode, border); }
  void SetScrollResID(UINT vertical, UINT horizontal);
  void SetLayeredWindow(int layered) { manager_.SetLayeredWindow(layered); }

  /// Makes the window translucent if alpha_ is below 255, or else cuts out color_key_.
  void SetupBackTranslucent();

 protected:
  enum : COLORREF { kNoColorKey = 0xFFFFFF };

  explicit HostWindow(COLORREF color_key) : color_key_(color_key) {}

  /// The rest of a message's way after the hooks: the manager, then the default procedure.
  LRESULT PassOn(UINT message, WPARAM wparam, LPARAM lparam);

  PaintManager manager_;
  COLORREF color_key_;
  int alpha_ = 255;
};

}  // namespace Vok::detail
