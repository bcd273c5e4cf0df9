// A page of the gallery. To add one, add a source file to pages/; pages/basics.cpp is a model.
#pragma once

#include <vok/vok.h>

#include <memory>
#include <vector>

#include "builder.h"
#include "camera.h"
#include "skin/glyphs.h"

namespace gallery {

/// Made when the user turns to it. When they leave, its controls go first and then the page.
/// Everything is called on the UI thread, and what it throws is reported as a failure.
class Page : protected Builder {
 public:
  virtual ~Page() = default;

  void Open(Vok::VDialog& window) {
    window_ = &window;
    Build();
  }

  /// A notification from one of the page's controls.
  virtual void OnNotify(UINT /*id*/, UINT /*code*/, WPARAM, LPARAM) {}
  /// Sees every message of the window first: drags, keys, menu picks. True keeps it from the
  /// window.
  virtual bool OnWindowMessage(UINT /*message*/, WPARAM, LPARAM) { return false; }

  /// Sets the scene for the page's screenshot.
  virtual void Pose(Camera&) {}
  /// Takes any further screenshots, after that one.
  virtual void ShootMore(Camera&) {}

 protected:
  /// Creates the controls, from the back to the front.
  virtual void Build() = 0;

  Vok::VDialog& window() const { return static_cast<Vok::VDialog&>(*window_); }

  // Points to aim the camera at, on a control given by pointer or by id.
  static Vok::CPoint Middle(const Vok::VControl* control) {
    return control->GetRect().CenterPoint();
  }
  static Vok::CPoint Within(const Vok::VControl* control, int x, int y) {
    return control->GetRect().TopLeft() + Vok::CPoint(x, y);
  }
  Vok::CPoint Middle(UINT id) const { return Middle(window().GetControl(id)); }
  Vok::CPoint Within(UINT id, int x, int y) const { return Within(window().GetControl(id), x, y); }

  template <class PointOrRect>
  PointOrRect OnScreen(PointOrRect place) const {
    window().ClientToScreen(&place);
    return place;
  }
};

/// The groups of the navigation, from the top.
enum Section { kControlsSection, kTextSection, kKeysSection, kDevicesSection };

struct PageInfo {
  Section section;
  int order;            ///< Within the section.
  const wchar_t* name;  ///< On the command line and in the names of screenshots.
  const wchar_t* title;
  const wchar_t* description;
  Glyph glyph;
};

struct PageEntry {
  PageInfo info;
  std::unique_ptr<Page> (*make)();

  Vok::CString IconFile(bool current) const;
};

/// In the order of the navigation.
const std::vector<PageEntry>& Pages();
void RegisterPage(const PageEntry& entry);

/// Define one at namespace scope to list a page in the gallery.
template <class T>
struct ListedPage {
  explicit ListedPage(const PageInfo& info) {
    RegisterPage({info, []() -> std::unique_ptr<Page> { return std::make_unique<T>(); }});
  }
};

}  // namespace gallery
