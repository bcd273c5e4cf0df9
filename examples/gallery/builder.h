// Adds controls in the gallery's look to a window or a panel.
#pragma once

#include <vok/vok.h>

#include <filesystem>
#include <string>
#include <utility>

#include "theme.h"
#include "widgets.h"

namespace gallery {

/// Controls are numbered from kFirstId, below which lie the ids of a panel's scroll bars.
constexpr UINT kFirstId = 100;
constexpr UINT kNoId = 0;

/// Throws unless a call succeeded.
void Require(bool succeeded, const std::string& what);

/// Gives a control its picture, or throws.
template <class T>
T* Skinned(T* control, const wchar_t* file, int frames = kStateCount) {
  Require(control->SetImage(file, frames), "loading " + std::filesystem::path(file).string());
  return control;
}

/// The window or panel owns whatever is added. Later controls lie in front of earlier ones.
class Builder {
 public:
  explicit Builder(Vok::detail::HostWindow& window) : window_(&window) {}
  explicit Builder(Vok::VPanel& panel) : panel_(&panel) {}

  /// Creates a control by class name, with the theme's text colour.
  template <class T>
  T* Create(const wchar_t* class_name, UINT id, Vok::CRect rect, const wchar_t* title = L"") {
    auto* control = dynamic_cast<T*>(CreateByName(class_name, id, rect, title));
    Require(control != nullptr, "creating " + std::filesystem::path(class_name).string());
    return control;
  }

  /// The same for the classes that only a panel can create. The control gets a panel to itself.
  template <class T>
  T* CreateInPanel(const wchar_t* class_name, UINT id, Vok::CRect rect,
                   const wchar_t* title = L"") {
    return Builder(*Add<Vok::VPanel>(kNoId, rect, TRUE)).Create<T>(class_name, id, rect, title);
  }

  /// Constructs a control from the arguments that follow its parent.
  template <class T, class... Arguments>
  T* Add(Arguments&&... arguments) {
    T* control = new T(Parent(), std::forward<Arguments>(arguments)...);
    Adopt(control);
    return control;
  }

  /// A picture of the skin, stretched around its corners.
  Card* AddPlate(Vok::CRect rect, const wchar_t* file) { return Skinned(Add<Card>(rect), file, 1); }
  /// Returns the room for the card's content. The note stands opposite the heading.
  Vok::CRect AddCard(Vok::CRect rect, const wchar_t* heading, const wchar_t* note = nullptr);
  /// A light ground, for the controls whose own colours are made for one.
  Card* AddPaper(Vok::CRect rect);
  /// Marks the place where a window will open.
  void AddStage(Vok::CRect rect, const wchar_t* caption);

  Label* AddLabel(Vok::CRect rect, const wchar_t* text);
  /// Small, muted text.
  Label* AddCaption(Vok::CRect rect, const wchar_t* text);
  /// A caption centred below `control`, and no wider.
  Label* AddCaptionBelow(Vok::CRect control, const wchar_t* text);
  /// Captions a row of a form that fills `area`, and returns the room beside the caption.
  Vok::CRect AddFormRow(Vok::CRect area, int row, const wchar_t* caption);
  /// A large number above a caption, at the top of `area`.
  Label* AddFigure(Vok::CRect area, const wchar_t* caption);

  /// "btn_accent.png" marks the main action, and "btn_flat.png" has no face until it is hovered.
  Vok::VButton* AddButton(UINT id, Vok::CRect rect, const wchar_t* title,
                          const wchar_t* strip = L"btn_push.png");
  Vok::CSwitchButton* AddSwitch(UINT id, Vok::CRect rect);
  Vok::CColorButton* AddSwatch(UINT id, Vok::CRect rect, Gdiplus::ARGB color);
  /// The kSwatches from `first_id` on, `pitch` apart, on a light ground 36 pixels high at the
  /// corner of `area`. Their outlines are made for a light ground; on a dark one the checked swatch
  /// would look the faintest.
  void AddSwatchRow(UINT first_id, Vok::CRect area, int pitch, int checked);

 protected:
  /// For a derived class that learns of its window later.
  Builder() = default;

  Vok::detail::HostWindow* window_ = nullptr;

 private:
  Vok::VObject* Parent() const;
  Vok::VControl* CreateByName(const wchar_t* class_name, UINT id, Vok::CRect rect,
                              const wchar_t* title);
  void Adopt(Vok::VControl* control);

  Vok::VPanel* panel_ = nullptr;
};

}  // namespace gallery
