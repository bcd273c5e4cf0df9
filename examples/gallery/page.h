// A page of the gallery. To add one, add a source file to pages/; pages/basics.cpp is a model.
#pragma once

#include <vok/vok.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "camera.h"
#include "skin/glyphs.h"
#include "theme.h"
#include "widgets.h"

namespace gallery {

/// Pages number their controls from kFirstId, below which lie the ids of a panel's scroll bars.
constexpr UINT kFirstId = 100;
constexpr UINT kNoId = 0;

/// Made when the user turns to it. When they leave, its controls go first and then the page.
/// Everything is called on the UI thread, and what it throws is reported as a failure.
class Page {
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

  Vok::VDialog& window() const { return *window_; }

  /// Creates a control by class name, with the theme's text colour.
  template <class T>
  T* Create(const wchar_t* class_name, UINT id, Vok::CRect rect, const wchar_t* title = L"") {
    return Themed<T>(window_->CreateControl(class_name, id, rect, title, TRUE, TRUE), class_name);
  }

  /// The same for the classes that only a panel can create. The control gets a panel to itself.
  template <class T>
  T* CreateInPanel(const wchar_t* class_name, UINT id, Vok::CRect rect,
                   const wchar_t* title = L"") {
    auto* panel = Add<Vok::VPanel>(kNoId, rect, TRUE);
    return Themed<T>(panel->CreateControl(class_name, id, rect, title, TRUE, TRUE), class_name);
  }

  /// Constructs a control from the arguments that follow its parent, and adds it to the window.
  template <class T, class... Arguments>
  T* Add(Arguments&&... arguments) {
    T* control = new T(window_, std::forward<Arguments>(arguments)...);
    window_->GetControls()->push_back(control);  // Which owns it from here on.
    control->SetManager(window_->GetPaintManager());
    return control;
  }

  /// Returns the room for the card's content.
  Vok::CRect AddCard(Vok::CRect rect, const wchar_t* heading);
  Label* AddLabel(Vok::CRect rect, const wchar_t* text);
  /// Small, muted text.
  Label* AddCaption(Vok::CRect rect, const wchar_t* text);
  /// A caption centred below `control`, and no wider.
  Label* AddCaptionBelow(Vok::CRect control, const wchar_t* text);
  /// "btn_accent.png" marks the main action, and "btn_flat.png" has no face until it is hovered.
  Vok::VButton* AddButton(UINT id, Vok::CRect rect, const wchar_t* title,
                          const wchar_t* strip = L"btn_push.png");

 private:
  template <class T>
  static T* Themed(Vok::VControl* control, const std::wstring& class_name) {
    auto* typed = dynamic_cast<T*>(control);
    if (!typed) {
      throw std::runtime_error("cannot create " +
                               std::string(class_name.begin(), class_name.end()));
    }
    if (auto* text = dynamic_cast<Vok::VControlFont*>(control)) {
      text->SetTextColor(kText);
    }
    return typed;
  }

  Vok::VDialog* window_ = nullptr;
};

/// Throws unless a call such as SetImage succeeded.
void Require(bool succeeded, const char* what);

struct PageInfo {
  /// The place in the navigation: 100 and up for basic controls, 200 for text and lists, 300 for
  /// keys, 400 for devices, 500 for windows.
  int order;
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
