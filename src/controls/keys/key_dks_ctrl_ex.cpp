/*
 * Shows key bindings as boxes in one or more columns, each with its keys, a type icon, values or a
 * caption, and an edit icon at the right. BindingList keeps the entries and handles the pointer;
 * the methods here supply the arrangement, the code to report on release and the drawing. The type
 * of an entry selects a row of kTypeLooks and the icon frame alike. on_icon_ tells whether the
 * pointer is on the edit icon of the hovered entry, and feeds both the digest and the highlight.
 */
#include <vok/keys/key_dks_list.h>
#include <vok/keys/key_info.h>
#include <vok/manager.h>

#include <algorithm>

#include "controls/keys/editor_parts.h"
#include "controls/keys/key_colors.h"
#include "core/drawing.h"
#include "core/ink.h"

namespace Vok {
namespace {

using editor::Box;

constexpr CRect kEntry(0, 0, 390, 50);
constexpr CSize kPitch(400, 60);
constexpr int kLeastColumnRoom = 300;
constexpr int kIconSlack = 5;

// Within an entry.
constexpr CRect kFirstKey = RectAt(10, 3, 45, 45);
constexpr int kKeyPitch = 60;
// Has no width, because the icon brings its own; the band gives the left edge and the height to
// centre on.
constexpr CRect kTypeIconAfterOneKey(65, 5, 65, 53);
constexpr CRect kFirstValue = RectAt(120, 5, 40, 40);
constexpr int kValuePitch = 50;
constexpr CPoint kCaptionCorner(150, 10);
constexpr int kCaptionHeight = 35;
constexpr CRect kEditCell = RectAt(340, 0, 50, 50);
constexpr CRect kEditHighlight = Inset(kEditCell, 5);

constexpr Box kBox{key_color::kFace, 0xFFA0A0A0};
constexpr Box kHotBox{kBox.fill, editor::kHotOutline};
constexpr Box kValueBox{.fill = kBox.fill, .outline = kBox.outline, .radius = 5};

// One row for each advanced key type, in the order of the types and of the frames in the icon
// file. A new type needs a row here and a frame there. A caption_width of 0 means no caption.
constexpr struct {
  int keys;
  int values;
  int caption_width;
} kTypeLooks[] = {{1, 4, 0}, {1, 2, 0}, {1, 1, 0}, {2, 0, 0}, {2, 0, 180}, {2, 0, 150}};

void DrawContent(detail::Ink& ink, const DKS_LIST_ITEM_EX& entry, CPoint corner,
                 const detail::ImageStrip& icons, const detail::TextStyle& text) {
  // Valid as an index only for advanced key types, so the caller has to check IsAdvancedKeyType
  // first.
  const int frame = entry.type - kFirstAdvancedKeyType;
  const auto& look = kTypeLooks[frame];
  for (int key = 0; key < look.keys; ++key) {
    kBox.Draw(ink, Moved(kFirstKey + corner, key * kKeyPitch, 0), text, entry.key_names[key]);
  }
  // Each key after the first moves the icon by 60: it starts at x = 65 after one key and at 125
  // after two.
  const CRect band = Moved(kTypeIconAfterOneKey + corner, (look.keys - 1) * kKeyPitch, 0);
  ink.Frame(icons, frame, AtLeftMiddle(icons.frame_size(), band));
  for (int value = 0; value < look.values; ++value) {
    kValueBox.Draw(ink, Moved(kFirstValue + corner, value * kValuePitch, 0), text,
                   entry.texts[value]);
  }
  if (look.caption_width > 0) {
    ink.Text(text, entry.caption,
             CRect(kCaptionCorner, CSize(look.caption_width, kCaptionHeight)) + corner);
  }
}

}  // namespace

KeyDKSCtrlEx::KeyDKSCtrlEx(VObject* parent, UINT id, CRect rect, int visible, int)
    : BindingList(parent, id, rect, visible) {}

void KeyDKSCtrlEx::SetIconFile(CString file) {
  icons_ = detail::ImageStrip::FromSkin(file, static_cast<int>(std::size(kTypeLooks)));
  ForgetItems();  // The new picture may lie where the old one did.
}

// The one key name fills both places, so a type that draws two keys shows it twice.
void KeyDKSCtrlEx::AddItem(CString text0, int type, CString text2, CString text3, CString text4,
                           CString text5, int value) {
  Append({{{text2, text3, text4, text5}, value}, {text0, text0}, type});
}

// Unlike AddItem, ignores the call if an entry with this `key` is already there; the old entry
// keeps its contents.
void KeyDKSCtrlEx::AddItem1(CString text0, CString text1, int type, int key, CString caption,
                            int value) {
  if (entries_.Find(&DKS_LIST_ITEM_EX::key, key) == detail::kNoItem) {
    Append({{{}, value}, {text0, text1}, type, caption, key});
  }
}

void KeyDKSCtrlEx::SetSelectValue(int value) {
  entries_.SelectFirst<int>(&DKS_LIST_ITEM_EX::value, value);
  Repaint();
}

// The bar's strip stays free also while it is hidden, so the columns do not depend on it.
CRect KeyDKSCtrlEx::DrawingArea() const {
  CRect area = GetRect();
  area.right -= bar_thickness_;
  return area;
}

KeyDKSCtrlEx::Grid KeyDKSCtrlEx::Arrangement() const {
  const int width = std::max(DrawingArea().Width(), kLeastColumnRoom);
  // A further column appears as soon as 300 of its width fits: 699 gives (699 - 300) / 400 + 1 = 1
  // column, 700 gives 2. The lower bound on the width keeps the count from falling below 1.
  return {kEntry, kPitch, (width - kLeastColumnRoom) / static_cast<int>(kPitch.cx) + 1};
}

CRect KeyDKSCtrlEx::IconRect(const CRect& entry) const {
  return ActionRect(kEditCell + entry.TopLeft());
}

UINT KeyDKSCtrlEx::ReleaseCode(const CRect& rect, CPoint point) const {
  // The release accepts 5 more on each side than the area that on_icon_ goes by in
  // OnControlMouseMove.
  return Inset(IconRect(rect), -kIconSlack).PtInRect(point) ? NOTIFY_ROW_ICON : NOTIFY_CLICK;
}

int KeyDKSCtrlEx::OnControlMouseMove(UINT flags, CPoint point) {
  const int stayed = BindingList::OnControlMouseMove(flags, point);
  // The icon is tested only while the pointer stays in one entry, as HoveredRect then belongs to
  // the entry under it. On a change of entry the flag is dropped, so that the next entry does not
  // start out highlighted.
  if (stayed) {
    SetAndRepaint(on_icon_, IconRect(HoveredRect()).PtInRect(ToLocal(point)));
  } else if (enabled_) {
    on_icon_ = false;
  }
  return stayed;
}

// Adds the icon highlight to the digest of the entry; otherwise moving on or off the icon would
// not count as a change of its look.
void KeyDKSCtrlEx::DescribeEntry(int index, detail::Digest& look) const {
  look.Add(on_icon_ && index == entries_.hover());
}

void KeyDKSCtrlEx::DrawControl(HDC& dc, CRect) {
  const detail::TextStyle text = editor::BoxText(*this, Gdiplus::TextRenderingHintClearTypeGridFit);
  const Gdiplus::ARGB down_color = Manager::GetDownColor().GetValue();
  // The colour comes from Manager and can change without any entry changing, so it belongs to the
  // settings.
  detail::Digest settings(down_color);
  text.Describe(settings);
  PaintEntries(dc, DrawingArea(), settings,
               [&](detail::Ink& ink, const DKS_LIST_ITEM_EX& entry, int index, CRect rect) {
                 (entries_.IsHot(index) ? kHotBox : kBox).Draw(ink, rect);
                 if (IsAdvancedKeyType(entry.type)) {
                   DrawContent(ink, entry, rect.TopLeft(), icons_, text);
                 }
                 if (on_icon_ && index == entries_.hover()) {
                   const Box highlight{Box::kUnfilled, down_color};
                   highlight.Draw(ink, kEditHighlight + rect.TopLeft());
                 }
                 ink.StretchFrame(actions_, editor::kSecondAction, IconRect(rect));
               });
}

}  // namespace Vok
