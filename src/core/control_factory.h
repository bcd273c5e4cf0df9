// Making controls by class name. Each family lists its own classes; src/factory joins the lists.
#pragma once

#include <vok/control.h>

#include <string_view>
#include <type_traits>

namespace Vok {

/// Who asks for a control. Windows and panels know slightly different sets of names.
enum Factory { kWindowFactory = 1, kPanelFactory = 2, kBothFactories = 3 };

struct ControlArguments {
  VObject* parent;
  UINT id;
  CRect rect;
  LPCWSTR title;
  int visible;
  int enabled;
};

/// Returns the new control, or null for a name that `factory` does not know.
VControl* MakeControl(Factory factory, LPCWSTR class_name, const ControlArguments& arguments);

/// Gives a new control, which may be null, its manager and its place in one of the lists.
VControl* Adopt(VControl* control, PaintManager* manager, UINT list, detail::Children& children);

struct ControlClass {
  std::wstring_view name;
  Factory factories;
  VControl* (*make)(const ControlArguments&);
};

/// Whether a factory hands on the caller's `enabled`.
enum Enabling { kEnabledAsAsked, kAlwaysEnabled };

/// A line of a family's table. The constructor's own signature decides which arguments it gets.
template <class Control, Enabling kEnabling = kEnabledAsAsked>
constexpr ControlClass Row(std::wstring_view name, Factory factories = kBothFactories) {
  return {name, factories, [](const ControlArguments& a) -> VControl* {
            [[maybe_unused]] const int enabled = kEnabling == kAlwaysEnabled ? 1 : a.enabled;
            if constexpr (requires { Control(a.parent, a.id, a.rect, a.title, 1, 1); }) {
              return new Control(a.parent, a.id, a.rect, a.title, a.visible, enabled);
            } else if constexpr (requires { Control(a.parent, a.id, a.rect, a.title, 1); }) {
              return new Control(a.parent, a.id, a.rect, a.title, a.visible);
            } else if constexpr (requires { Control(a.parent, a.id, a.rect, 1, 1); }) {
              return new Control(a.parent, a.id, a.rect, a.visible, enabled);
            } else {
              return new Control(a.parent, a.id, a.rect, a.visible);
            }
          }};
}

}  // namespace Vok
