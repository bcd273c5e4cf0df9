#pragma once

#include <vok/base.h>
#include <vok/geometry.h>

namespace Vok {

class VControl;

/// What a control tells its parent. Each control's header says what goes in wParam and lParam.
enum NOTIFY_CODE : UINT {
  NOTIFY_PRESS = 1,
  NOTIFY_CLICK = 2,  ///< Released inside, activated by a key or a timer, or a value committed.
  NOTIFY_DBLCLK = 3,
  NOTIFY_RCLICK = 5,
  NOTIFY_KEY_CHECK = 7,     ///< A check changed by key, or a menu's check item was pressed.
  NOTIFY_POS_CHANGING = 8,  ///< A scroll bar or slider is moving.
  NOTIFY_SUB_ITEM = 9,      ///< An icon, tab or button within the control was used.
  NOTIFY_KEYDOWN = 14,
  NOTIFY_ROW_ICON = 18,
  NOTIFY_LIST_PICK = 19,  ///< Not a code: the lParam of a combo list's NOTIFY_CLICK.
  NOTIFY_POPUP_CLOSED = 22,
  NOTIFY_SELECT_CANCEL = 24,
  NOTIFY_EDIT_CHANGED = 26,
  NOTIFY_COLOR_CHANGED = 27,
  NOTIFY_VALUE_CHANGED = 28,
  NOTIFY_EDIT_END = 29,
  NOTIFY_EDIT_BEGIN = 30,
  NOTIFY_EDIT_ICON = 31,
  NOTIFY_IMAGE_SAVED = 32,
  NOTIFY_ROW_ICON2 = 35,
};

/// Anything that can be a control's parent: another control, or a window that hosts controls.
class VOK_API VObject {
 public:
  virtual ~VObject();

  /// Compares exactly; an object without a class name matches nothing.
  virtual int IsClass(LPCWSTR name);
  virtual LPCWSTR GetClassNameW() const;
  virtual LPCWSTR GetObjectClass();
  virtual LPCWSTR BaseObjectClassName();

  /// A child's notification. A pointer in `lparam` is valid only during the call.
  virtual LRESULT OnBaseMessage(UINT id, UINT code, WPARAM wparam, LPARAM lparam);
  /// A child's request to repaint `rect`. With `erase` its cached picture is out of date; without,
  /// the picture only has to be copied again. May arrive on the timer thread.
  virtual LRESULT OnControlUpdate(CRect rect, int erase, VControl* control);
};

}  // namespace Vok
