#pragma once

#include <vok/popup_wnd.h>
#include <vok/text/combo_list.h>

namespace Vok {

/// A combo box's drop-down: a layered popup around a CComboBoxList. For as long as its owner is
/// there, it calls the owner's OnMessage with the id 0 for a pick (NOTIFY_CLICK, row,
/// NOTIFY_LIST_PICK) and when its window is destroyed (NOTIFY_POPUP_CLOSED).
class CComboBoxWnd : public VPopupWnd {
 public:
  explicit CComboBoxWnd(VControl* owner);
  ~CComboBoxWnd() override { DestroyWindow(); }

  VObject* GetParent() override { return owner_.get(); }
  void InitUI(CRect client) override;
  LRESULT OnMessage(UINT id, UINT code, WPARAM wparam, LPARAM lparam) override;

  /// Null before the window has been created.
  CComboBoxList* list() const { return list_.get(); }

 protected:
  int OnDestroy() override;

 private:
  detail::WeakPtr<VControl> owner_;
  detail::WeakPtr<CComboBoxList> list_;
};

}  // namespace Vok
