/*
 * Builds a table with one entry per control class, each holding functions that create a control,
 * fill it with content, change it at random and move or resize its items. Kind makes an entry from
 * a class and up to two small callbacks, and finds out at compile time which operations the class
 * has. AllControlKinds joins the four family lists. The controls refer to pictures that
 * WriteCatalogSkin writes, so it has to run before they can show them. The caller supplies the
 * dice and, for moves, a function that paints; nothing here checks the result.
 */
#include "factory/catalog.h"

#include <vok/vok.h>

#include <shlobj.h>

#include <algorithm>
#include <optional>

namespace Vok::test {
namespace {

constexpr wchar_t kStrip[] = L"catalog_strip.png";
constexpr wchar_t kPicture[] = L"catalog_picture.png";
constexpr wchar_t kText[] = L"Caps Lock \u00e4\u4e2d";
constexpr int kItems = 12;
// The keys that KeyboardCtrl gets are numbered from here, 4 to 15, which is why the setters below
// add an index to it.
constexpr int kFirstKey = 4;

CString PicturePath() {
  return GetSkinPath() + kPicture;
}

// Four keys to a row, at steps of 46 by 52 with a size of 44 by 50, leaving gaps of 2 pixels.
// Index 5 is in column 1 of row 1, at 46, 52 to 90, 102.
CRect KeyRect(int index) {
  return CRect(CPoint(index % 4 * 46, index / 4 * 52), CSize(44, 50));
}

// A face without italics of its own, two with them, and one that is not installed.
constexpr const wchar_t* kFaces[] = {L"Tahoma", L"Liberation Serif", L"DejaVu Serif",
                                     L"AlibabaPuHuiTi-ExtraBold"};

int SomeFontSize(Dice& dice) {
  constexpr int kSizes[] = {0, 1, 3, 9, 14, 16, 40, 58, 60};
  return kSizes[dice.Below(std::size(kSizes))];
}

Gdiplus::FontStyle SomeFontStyle(Dice& dice) {
  constexpr Gdiplus::FontStyle kStyles[] = {Gdiplus::FontStyleRegular, Gdiplus::FontStyleItalic,
                                            Gdiplus::FontStyleBoldItalic, Gdiplus::FontStyleBold};
  return kStyles[dice.Below(std::size(kStyles))];
}

/// A length of a layout, a cell or a row: mostly ordinary, and sometimes 0, 1 or 3 pixels, inverted
/// or larger than the control.
int SomeLength(Dice& dice) {
  constexpr int kOdd[] = {0, 1, 3, -3, -60, 400};
  return dice.OneIn(2) ? kOdd[dice.Below(std::size(kOdd))] : 8 + dice.Below(80);
}

/// Where an item at `from` goes in a control of the size `face`: a few pixels off, or to the far
/// side, and sometimes turned inside out, squeezed to 0, 1 or 3 pixels, or given another length.
CRect SomePlace(const CRect& from, CSize face, Dice& dice) {
  constexpr int kThin[] = {0, 1, 3};
  // The first way shifts by -4 to 4 pixels on each axis. The second turns the place about the
  // centre of the control and keeps its size: in a face of 200 by 100, an item at 10, 20 to 54, 70
  // goes to 146, 30 to 190, 80.
  CRect to = dice.OneIn(2)
                 ? from + CPoint(dice.Below(9) - 4, dice.Below(9) - 4)
                 : CRect(CPoint(face.cx - from.right, face.cy - from.bottom), from.Size());
  // clang-format off
  switch (dice.Below(8)) {
    case 0: std::swap(to.left, to.right); break;
    case 1: std::swap(to.top, to.bottom); break;
    case 2: to.right = to.left + kThin[dice.Below(3)]; break;
    case 3: to.bottom = to.top + kThin[dice.Below(3)]; break;
    case 4: to.right = to.left + SomeLength(dice); break;
    case 5: to.bottom = to.top + SomeLength(dice); break;
    default: break;
  }
  // clang-format on
  return to;
}

// Met by a class that gives out its keys and has a lock to hold meanwhile. MoveSomething offers
// the key moves only to such classes.
template <class T>
concept HandsOutKeys = requires(T& c) {
  c.GetKeyItems();
  c.EnterCriSec();
  c.LeaveCriSec();
};

/// Lets `act` read and write the keys in place, under the control's lock, as a host does.
template <HandsOutKeys T, class Act>
void WithKeys(T& c, Act act) {
  // The list holds pointers, so what act writes goes to the control's own keys. Callers that need
  // a paint do it between two calls of this function, never inside one, so the lock is free while
  // painting.
  c.EnterCriSec();
  act(c.GetKeyItems());
  c.LeaveCriSec();
}

/// What a key looked like before Mark changed it, in every mode.
struct Marked {
  // Not owned. It must still point to a live key when GoBack runs, so nothing between Mark and
  // GoBack may remove keys.
  KEY_INFO* key;
  int checked;
  DWORD light_color;

  void GoBack() const {
    key->checked = checked;
    key->light_color = light_color;
  }
};

Marked Mark(KEY_INFO& key) {
  // Saved before the change, and put back as saved: negating twice would turn a checked value of 2
  // into 1.
  const Marked before{&key, key.checked, key.light_color};
  key.checked = !key.checked;
  // Flips the lowest and third bytes, so the colour differs from before whatever it was: 0x112233
  // becomes 0xEE22CC.
  key.light_color ^= 0xFF00FF;
  return before;
}

template <HandsOutKeys T>
void MoveKey(T& c, Dice& dice) {
  const CSize face = c.GetRect().Size();
  WithKeys(c, [&](const std::vector<KEY_INFO*>& keys) {
    if (!keys.empty()) {
      KEY_INFO& key = *keys[dice.Below(static_cast<int>(keys.size()))];
      key.rect = SomePlace(key.rect, face, dice);
    }
  });
}

/// Marks a few keys and shows them, then takes them all back at once while one more key moves.
template <HandsOutKeys T>
void MoveAKeyAsOthersGoBack(T& c, Dice& dice, const std::function<void()>& paint) {
  const CSize face = c.GetRect().Size();
  std::vector<Marked> marked;
  size_t moving = 0;
  WithKeys(c, [&](const std::vector<KEY_INFO*>& keys) {
    const int count = static_cast<int>(keys.size());
    // One key has to move and another to be marked. Returning here leaves just the lambda; marked
    // stays empty, and the check after the lock is released ends the function.
    if (count < 2) {
      return;
    }
    moving = dice.Below(count);
    // One to six tries, not marks: a draw of the moving key or of one already marked is passed
    // over. Marking a key twice would save its changed look as the one to restore, and GoBack, run
    // in order, would leave it changed.
    for (int marks = 1 + dice.Below(6); marks > 0; --marks) {
      KEY_INFO* key = keys[dice.Below(count)];
      if (key != keys[moving] &&
          std::ranges::none_of(marked, [&](const Marked& m) { return m.key == key; })) {
        marked.push_back(Mark(*key));
      }
    }
  });
  if (marked.empty()) {
    return;
  }
  // Shows the marks, so that the next paint has to undo them and move a key together. The pointers
  // and the index from before are used again afterwards, so this paint must leave the list as it
  // is.
  paint();
  WithKeys(c, [&](const std::vector<KEY_INFO*>& keys) {
    std::ranges::for_each(marked, &Marked::GoBack);
    keys[moving]->rect = SomePlace(keys[moving]->rect, face, dice);
  });
}

/// Marks a key and shows it, then takes it back while another key moves past it, to the place
/// across it.
template <HandsOutKeys T>
void MoveAKeyPastOneGoingBack(T& c, Dice& dice, const std::function<void()>& paint) {
  std::optional<Marked> marked;
  size_t moving = 0;
  WithKeys(c, [&](const std::vector<KEY_INFO*>& keys) {
    const int count = static_cast<int>(keys.size());
    if (count > 1) {
      const int still = dice.Below(count);
      // Adds 1 to count - 1 to the still key's index, so the two never match. With four keys and
      // still = 3, the draws 0 to 2 give 0, 1 and 2.
      moving = (still + 1 + dice.Below(count - 1)) % count;
      marked = Mark(*keys[still]);
    }
  });
  if (!marked) {
    return;
  }
  paint();
  WithKeys(c, [&](const std::vector<KEY_INFO*>& keys) {
    marked->GoBack();
    CRect& rect = keys[moving]->rect;
    const CRect& still = marked->key->rect;
    // Mirrors the moving key about the centre of the still one and keeps its size. A key from 0 to
    // 44 and a still one from 46 to 90 give a shift of 46 + 90 - 0 - 44 = 92, so the key lands on
    // 92 to 136.
    rect += CPoint(still.left + still.right - rect.left - rect.right,
                   still.top + still.bottom - rect.top - rect.bottom);
  });
}

// Whichever of the ways to move or resize items this class has, alone, or in the same paint as
// other items go back to looks that they showed before.
template <class T>
void MoveSomething(T& c, Dice& dice, const std::function<void()>& paint) {
  // Holds one entry for each resizing call below that compiles for T. The lengths are drawn when
  // an entry runs, not when it is stored, so only the chosen call uses up draws.
  std::vector<std::function<void()>> resizes;
// The requires-expression names c, whose type depends on T, so a missing member or an unsuitable
// argument list drops the entry instead of stopping the build.
#define VOK_OFFER(call)                 \
  if constexpr (requires { c.call; }) { \
    resizes.push_back([&] { c.call; }); \
  }
  VOK_OFFER(SetWidthAndHeight(SomeLength(dice), SomeLength(dice)))
  VOK_OFFER(SetWitdhAndHeight(SomeLength(dice), SomeLength(dice)))
  VOK_OFFER(SetItemSplit(SomeLength(dice) / 8, SomeLength(dice) / 8))
  VOK_OFFER(SetAllItemHeight(SomeLength(dice)))
  VOK_OFFER(SetItemHeight(SomeLength(dice)))
#undef VOK_OFFER
  const auto resize = [&] {
    if (!resizes.empty()) {
      resizes[dice.Below(static_cast<int>(resizes.size()))]();
    }
  };
  // Always holds resize, so the draw at the end has at least one entry to pick, even for a class
  // that has no keys and no selection. If the class has no resizing call either, resize does
  // nothing.
  std::vector<std::function<void()>> moves = {resize};
  if constexpr (HandsOutKeys<T>) {
    moves.push_back([&] { MoveKey(c, dice); });
    moves.push_back([&] { MoveAKeyAsOthersGoBack(c, dice, paint); });
    moves.push_back([&] { MoveAKeyPastOneGoingBack(c, dice, paint); });
  }
  // Items marked and shown, then taken back as the others move.
  if constexpr (requires {
                  c.SetKeyState(0, 0);
                  c.ResetKeyState();
                }) {
    // One to six states, each 1 or 2, are painted first. The reset and the resize then follow with
    // no paint between them, so the next paint has to deal with both.
    moves.push_back([&] {
      for (int marks = 1 + dice.Below(6); marks > 0; --marks) {
        c.SetKeyState(dice.Index(), 1 + dice.Below(2));
      }
      paint();
      c.ResetKeyState();
      resize();
    });
  }
// Remembers the selection, shows another one and puts the first back with a resize, again leaving
// the last step unpainted. Both the setter and the getter must exist for the entry to be offered.
#define VOK_OFFER_GOING_BACK(select, selected) \
  if constexpr (requires {                     \
                  c.select(0);                 \
                  c.selected();                \
                }) {                           \
    moves.push_back([&] {                      \
      const int before = c.selected();         \
      c.select(dice.Index());                  \
      paint();                                 \
      c.select(before);                        \
      resize();                                \
    });                                        \
  }
  VOK_OFFER_GOING_BACK(SetCurSel, GetCurSel)
  VOK_OFFER_GOING_BACK(SetSelectItem, GetSelectItem)
#undef VOK_OFFER_GOING_BACK
  moves[dice.Below(static_cast<int>(moves.size()))]();
}

// Whichever of the operations that many classes have in common this one has.
template <class T>
void ChangeSomething(T& c, Dice& dice) {
  [[maybe_unused]] const int i = dice.Index();
  [[maybe_unused]] const int j = dice.Index();
  // Starts with an entry that does nothing, so the list is never empty and a class without a
  // matching call is simply left as it is.
  std::vector<std::function<void()>> changes = {[] {}};
#define VOK_OFFER(call)                 \
  if constexpr (requires { c.call; }) { \
    changes.push_back([&] { c.call; }); \
  }
  VOK_OFFER(ClearAllItem())
  VOK_OFFER(ClearAllItems())
  VOK_OFFER(ClearCurEdit())
  VOK_OFFER(ClearItem())
  VOK_OFFER(ClearItems())
  VOK_OFFER(ClearList())
  VOK_OFFER(DeleteAllItems())
  VOK_OFFER(DeleteItem(i))
  VOK_OFFER(EnableFrameSelect(j & 1))
  VOK_OFFER(HideEdit(1))
  VOK_OFFER(ModifyItemString(i, kText))
  VOK_OFFER(ResetKeyState())
  VOK_OFFER(SetCheck(i & 1))
  VOK_OFFER(SetCtrlType(i))
  VOK_OFFER(SetCurData(i))
  VOK_OFFER(SetCurSel(i))
  VOK_OFFER(SetCurValue(dice.Number()))
  VOK_OFFER(SetCurValue(kText, i, j))
  VOK_OFFER(SetDeviceState(i, j % 3))
  VOK_OFFER(SetItemCheckByItemData(kFirstKey + i, 0, 0))
  VOK_OFFER(SetItemDesc(500 + i, j & 1 ? kText : L"Fn"))
  VOK_OFFER(SetItemHeight(dice.Number()))
  VOK_OFFER(SetKeyActuation(kFirstKey + i, j * 3))
  VOK_OFFER(SetKeyboardCtrlMode(KB_MODE_NONE + (i & 7)))
  VOK_OFFER(SetKeyCalibration(kFirstKey + i, j * 3, j * 20, j * 30, j * 17))
  VOK_OFFER(SetKeyCheck(kFirstKey + i, j & 1))
  VOK_OFFER(SetKeyColor(kFirstKey + i, RGB(i * 16, j * 16, 99)))
  VOK_OFFER(SetKeyDesc(kFirstKey + i, j & 1 ? kText : L"Fn"))
  VOK_OFFER(SetItemText(i, kText))
  VOK_OFFER(SetKeyState(i, j))
  VOK_OFFER(SetMaxProgress(dice.Number()))
  VOK_OFFER(SetMinProgress(dice.Number()))
  VOK_OFFER(SetProgress(dice.Number()))
  VOK_OFFER(SetRange(dice.Number(), dice.Number()))
  VOK_OFFER(SetRangeValue(dice.Number(), dice.Number()))
  VOK_OFFER(SetScrollInfo(dice.Number(), dice.Number(), dice.Number(), dice.Number()))
  VOK_OFFER(SetSelectDevice(i))
  VOK_OFFER(SetSelectItem(i))
  VOK_OFFER(SetTitle(i & 1 ? kText : L""))
  VOK_OFFER(ShowEdit())
  VOK_OFFER(SwapItem(i, j))
  VOK_OFFER(UpdateDelayTime(dice.Number()))
  VOK_OFFER(SetFontWidth(SomeFontSize(dice)))
  VOK_OFFER(SetFontStyle(SomeFontStyle(dice)))
#undef VOK_OFFER
  if constexpr (std::is_base_of_v<VControlFont, T>) {
    // Set on Manager and not on c, so the face is not limited to the control in hand. It is
    // offered only for classes that derive from VControlFont.
    changes.push_back([&] { Manager::SetFontName(kFaces[dice.Below(std::size(kFaces))]); });
  }
  changes[dice.Below(static_cast<int>(changes.size()))]();
}

// `set_up` is what else a control of the class needs, and `add_item` is called for each item.
template <class T>
ControlKind Kind(const char* name, void (*set_up)(T&, Dice&) = nullptr,
                 void (*add_item)(T&, int index) = nullptr) {
  // Copies the callbacks, because the returned functions outlive this call. The change function
  // may run fill again on a control that already has content, so callbacks have to cope with their
  // own earlier work.
  const auto fill = [=](VControl& control, Dice& dice) {
    if (auto* text = dynamic_cast<VControlFont*>(&control)) {
      text->SetTitle(kText);
      text->SetImage(kStrip, 8);
      if (dice.OneIn(3)) {
        text->SetFontWidth(SomeFontSize(dice));
        text->SetFontStyle(SomeFontStyle(dice));
      }
    }
    // Items come before set_up, which may select, rename or remove one of them. Without add_item
    // the loop body never runs.
    for (int index = 0; add_item && index < kItems; ++index) {
      add_item(static_cast<T&>(control), index);
    }
    if (set_up) {
      set_up(static_cast<T&>(control), dice);
    }
  };
  return {name,
          typeid(T),
          [](TestWindow& window, UINT id, CRect rect) { return window.Add<T>(id, rect); },
          fill,
          [=](VControl& control, Dice& dice) {
            dice.OneIn(5) ? fill(control, dice) : ChangeSomething(static_cast<T&>(control), dice);
          },
          [](VControl& control, Dice& dice, const std::function<void()>& paint) {
            MoveSomething(static_cast<T&>(control), dice, paint);
          }};
}

// The class name becomes the entry's name, and the comma is added only when callbacks follow:
// VOK_KIND(CArea) turns into Kind<CArea>("CArea").
#define VOK_KIND(T, ...) Kind<T>(#T __VA_OPT__(, ) __VA_ARGS__)

// These lambdas capture nothing, so each converts to the function pointer that Kind expects, and
// their bodies are compiled anew for every class that uses them.
constexpr auto kWithIcon = [](auto& c, Dice&) { c.SetIconImage(kStrip, 4); };
constexpr auto kWithThumb = [](auto& c, Dice&) { c.SetThumbImage(kStrip); };
constexpr auto kBuiltInKeys = [](auto& c, Dice&) {
  c.ClearItems();
  c.InitItemInfo();
};
constexpr auto kTallGrid = [](auto& c, Dice& dice) { c.SetAllItemHeight(dice.Number()); };
constexpr auto kIconItem = [](auto& c, int i) { c.AddItem(kText, i, kStrip); };
constexpr auto kPlainItem = [](auto& c, int i) { c.AddItem(kText, i); };
constexpr auto kFuncPicks = [](auto& c, Dice& dice) {
  c.SetSelectItem(dice.Index());
  c.SetItemText(dice.Index(), L"Fn");
};

std::vector<ControlKind> BasicKinds() {
  return {
      VOK_KIND(CArea),
      VOK_KIND(CCheckButton),
      VOK_KIND(CColorButton),
      VOK_KIND(CColorPalette),
      VOK_KIND(CColorSelect),
      VOK_KIND(CGifPicture, [](auto& c, Dice& dice) { c.SetRunState(1, dice.Index()); }),
      VOK_KIND(CHelpButton),
      VOK_KIND(CIconButton, kWithIcon),
      VOK_KIND(CImageButton, [](auto& c, Dice&) { c.SetAlrBladderMode(AIRBLADDER_MODE_LEFT); }),
      VOK_KIND(CPhotoFrame, [](auto& c, Dice&) { c.SetPhotoFrame(kStrip, 4); }),
      VOK_KIND(CRadioButton),
      VOK_KIND(CRoundArea, [](auto& c, Dice& dice) { c.SetRound(dice.Index()); }),
      VOK_KIND(CScrollHorizontal),
      VOK_KIND(CScrollVertical),
      VOK_KIND(CSelectButton),
      VOK_KIND(CSliderPicture,
               [](auto& c, Dice& dice) { c.SetRun(1, static_cast<SLIDER_MODE>(dice.Below(4))); }),
      VOK_KIND(CSwitchButton, [](auto& c, Dice&) { c.SetImage(kStrip, kStrip, 4); }),
      VOK_KIND(CTextButton),
      VOK_KIND(CTimerButton, [](auto& c, Dice&) { c.SetRun(1); }),
      VOK_KIND(CirclePalette),
      VOK_KIND(ColorView,
               [](auto& c, Dice&) {
                 c.ClearAllItem();
                 c.InitColorView();
               }),
      VOK_KIND(DownloadButton, [](auto& c, Dice& dice) { c.SetDownloadProcess(dice.Number()); }),
      VOK_KIND(KeyLayerButton),
      VOK_KIND(MenuItem),
      VOK_KIND(TextCheckButton),
      VOK_KIND(UpgradeButton, [](auto& c, Dice&) { c.SetUpgradeStatus(1); }),
      VOK_KIND(VButton),
      VOK_KIND(VEdit, kWithIcon),
      VOK_KIND(VImageButton),
      VOK_KIND(VLevelCtrl, [](auto& c, Dice& dice) { c.SetLevelValue(dice.Index()); }),
      VOK_KIND(VPalette, kWithThumb),
      VOK_KIND(VPanel, nullptr,
               [](auto& c, int i) {
                 // Frees the id before using it again: a second fill asks for the same twelve ids,
                 // 200 to 211.
                 c.RemoveControl(c.GetControl(200 + i));
                 c.CreateControl(L"VButton", 200 + i, KeyRect(i), kText, 1, 1);
               }),
      VOK_KIND(VPicture,
               [](auto& c, Dice& dice) {
                 c.SetShowMode(static_cast<enumShowMode>(dice.Below(6)), dice.Index());
               }),
      VOK_KIND(VProgress, [](auto& c, Dice& dice) { c.SetRun(1, dice.Number()); }),
      VOK_KIND(VScroll),
      VOK_KIND(VSlider),
      VOK_KIND(VSpinButton),
      VOK_KIND(VText,
               [](auto& c, Dice& dice) {
                 c.EnableMultiLine(dice.Below(2));
                 c.SetMarkText(L"Lock");
               }),
  };
}

std::vector<ControlKind> KeyKinds() {
  return {
      VOK_KIND(
          CKeyTestCtrl, [](auto& c, Dice& dice) { c.RemoveKey(dice.Index()); },
          [](auto& c, int i) { c.AddKey(kText, i); }),
      VOK_KIND(KeyDKSCtrl,
               [](auto& c, Dice& dice) {
                 c.InitItem();
                 // The first argument is 16, 20, 24 or 28, and the mask any combination of its ten
                 // low bits.
                 c.SetItemState(16 + 4 * dice.Below(4), static_cast<DKS_MASK>(dice.Below(1024)));
                 c.SetItemValue(dice.Below(4), kText, dice.Number(), 0);
               }),
      VOK_KIND(
          KeyDKSCtrlEx,
          [](auto& c, Dice& dice) {
            c.SetEditDelIconFile(kStrip);
            c.SetIconFile(kStrip);
            c.AddItem1(kText, kText, 17 + dice.Below(3), dice.Number(), kText, dice.Number());
            c.SetSelectValue(dice.Index());
          },
          [](auto& c, int i) { c.AddItem(kText, i % 4, kText, kText, kText, kText, i); }),
      VOK_KIND(
          KeyDKSList,
          [](auto& c, Dice&) {
            c.SetEditDelIconFile(kStrip);
            c.SetIconFile(kStrip);
          },
          [](auto& c, int i) { c.AddItem(kText, kText, kText, kText, i); }),
      VOK_KIND(KeyFuncControl, kBuiltInKeys),
      VOK_KIND(KeyFuncControl2, kBuiltInKeys),
      VOK_KIND(KeyFuncCtrl, kBuiltInKeys),
      VOK_KIND(
          KeyFuncType,
          [](auto& c, Dice& dice) {
            kTallGrid(c, dice);
            kFuncPicks(c, dice);
            c.SetWitdhAndHeight(60 + dice.Below(40), 50 + dice.Below(40));
          },
          kIconItem),
      VOK_KIND(KeyFuncValue, kFuncPicks, kIconItem),
      VOK_KIND(
          KeyLayerCtrl, [](auto& c, Dice& dice) { c.SetSelectKeyLayer(dice.Index()); },
          [](auto& c, int i) { c.AddKeyLayer(kText, i); }),
      VOK_KIND(KeyMTCtrl, nullptr, kPlainItem),
      VOK_KIND(KeyMenuFuncType, kFuncPicks,
               [](auto& c, int i) { c.AddItem(kText, kText, i, kStrip); }),
      VOK_KIND(KeySOCDCtrl, nullptr, kPlainItem),
      VOK_KIND(KeyStrokeCtrl,
               [](auto& c, Dice& dice) {
                 c.SetThumbImage(kStrip);
                 c.SetKeyStrokeInfo(dice.Index(), dice.Number());
                 c.SetDeadzoneValue(dice.Number(), dice.Number());
                 c.SetKeyActuation(dice.Number());
                 c.ShowDeadZone(dice.Below(2));
                 c.ShowRelkeystroke(dice.Below(2));
               }),
      VOK_KIND(
          KeyTypeTab, [](auto& c, Dice& dice) { c.SetSelectKeyType(dice.Index()); },
          [](auto& c, int i) { c.AddKeyType(kText, i); }),
      VOK_KIND(
          KeyValueList,
          [](auto& c, Dice& dice) {
            c.AddKeyInfo(dice.Number(), dice.OneIn(3) ? L"Reset" : kText, kStrip);
            c.SetSelectKeyValue(dice.Index() - 1);
          },
          [](auto& c, int i) { c.AddKeyInfo(i, kText, kStrip); }),
      VOK_KIND(
          KeyboardCtrl,
          [](auto& c, Dice& dice) {
            c.SetKeyboardCtrlMode(100 + dice.Below(8));
            c.SetKeyboardImage(kPicture);
            c.EnableFrameSelect(dice.Below(2));
            c.EnableKBTips(dice.OneIn(2));
            c.SetAdvkeyType(dice.Below(5));
            c.SetAdvKeySelectFlag(dice.Below(2));
            // kFirstKey is the number of the first key added by the other callback, which has
            // already run, so this call and those below that name it address a key from that set.
            c.SetTipKey(kFirstKey, kText, kText);
            c.SetKeyActuation(kFirstKey, dice.Number());
            c.SetDeadZoneValue(dice.Number(), dice.Number(), 1);
            c.SetKeyCalibration(kFirstKey, dice.Number(), dice.Number(), 0, dice.Number());
          },
          [](auto& c, int i) { c.AddKeyItem(L"A", L"", kFirstKey + i, KeyRect(i), kStrip, 0); }),
      VOK_KIND(
          KeyboardTestCtrl, [](auto& c, Dice& dice) { c.SetKeyState(1, dice.Index()); },
          [](auto& c, int i) { c.AddKeyItem(kText, i, kStrip, KeyRect(i)); }),
      VOK_KIND(TachyonCtrl, [](auto& c, Dice& dice) { c.SetTachyonSpeed(dice.Number()); }),
  };
}

std::vector<ControlKind> TextKinds() {
  return {
      VOK_KIND(CColorCombo),
      VOK_KIND(CComboBoxList, nullptr, kIconItem),
      VOK_KIND(CLogonEdit),
      VOK_KIND(CSpinButton),
      VOK_KIND(
          VComboBox, [](auto& c, Dice& dice) { c.SetShowEdit(dice.Below(2)); }, kPlainItem),
      VOK_KIND(VComboBox2, nullptr, kPlainItem),
      VOK_KIND(VEditEx),
      VOK_KIND(
          VListBox,
          [](auto& c, Dice&) {
            c.EnableShowEdit(1);
            c.SetEditImage(kStrip, 4);
          },
          [](auto& c, int) { c.AddString(kText); }),
      VOK_KIND(VListBoxEx, kTallGrid, kIconItem),
      VOK_KIND(
          VRichEdit, [](auto& c, Dice& dice) { c.SetMultiLine(dice.Below(2)); },
          [](auto& c, int i) { c.InsertText(i, CString(kText) + L"\r"); }),
      VOK_KIND(
          VTabCtrl,
          [](auto& c, Dice& dice) {
            c.SetTabType(static_cast<TAB_TYPE>(dice.Below(2)));
            c.SetTabCtrlWidth(40);
            c.SetTabCtrlHeight(30);
            c.SetItemWidth(60, 10);
            c.EnableAnimateChangeTab(1);
          },
          [](auto& c, int i) {
            // Each page is a VTabLayout that the tab control makes itself, with an id from 200 to
            // 211 and the control's own rectangle, before it is handed over with the item.
            c.InsertItem(i, kText, kStrip, c.CreatePanel(L"VTabLayout", 200 + i, c.GetRect()));
          }),
      VOK_KIND(VTabLayout),
  };
}

std::vector<ControlKind> DeviceKinds() {
  return {
      VOK_KIND(BatteryCtrl,
               [](auto& c, Dice& dice) {
                 c.SetBatteryIcon(kStrip, kStrip);
                 c.SetBatteryInfo(dice.Number(), dice.Below(3));
               }),
      VOK_KIND(CDeviceCtrl, [](auto& c, Dice& dice) { c.SetDeviceStatus(dice.Below(3)); }),
      VOK_KIND(
          CDeviceList, [](auto& c, Dice&) { c.SetAllDeviceState(1); },
          [](auto& c, int i) { c.AddDevice(kText, i, PicturePath(), PicturePath()); }),
      VOK_KIND(CRecordList, nullptr, [](auto& c, int i) { c.AddString(kText, i % 4, i, 10 * i); }),
      VOK_KIND(CTextArea),
      VOK_KIND(DPIControl, [](auto& c, Dice& dice) { c.SetDPIValue(dice.Number()); }),
      VOK_KIND(ImageView,
               [](auto& c, Dice& dice) {
                 c.SetImage(PicturePath());
                 c.SetDrawMode(dice.Below(5));
                 c.SetPenSize(dice.Index());
                 c.AddText(kText);
                 c.AddString(PicturePath(), 1, 0);
                 c.SetImagePreviewMode(dice.OneIn(4));
               }),
      VOK_KIND(ProfileList, nullptr, kIconItem),
  };
}

}  // namespace

const std::vector<ControlKind>& AllControlKinds() {
  // Built on the first call and kept until the program ends, so the reference stays valid and
  // later calls return the same entries in the same order.
  static const std::vector<ControlKind> kinds = [] {
    std::vector<ControlKind> all;
    for (const auto& family : {BasicKinds(), KeyKinds(), TextKinds(), DeviceKinds()}) {
      all.insert(all.end(), family.begin(), family.end());
    }
    return all;
  }();
  return kinds;
}

void WriteCatalogSkin() {
  // Eight equal cells, matching the count of 8 passed to SetImage in Kind. Their alpha of 0xC0 is
  // less than full, so they are partly transparent, while the picture below is opaque.
  WriteSkinStrip(kStrip, {12, 12}, std::vector<Gdiplus::ARGB>(8, 0xC04080C0));
  WriteSkinStrip(kPicture, {40, 30}, {0xFF804020});

  wchar_t data_folder[MAX_PATH];
  // A buffer of MAX_PATH characters is what this call requires. The next one makes missing parent
  // folders too, and if the folder is already there it changes nothing.
  SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, 0, data_folder);
  SHCreateDirectoryExW(
      nullptr, CString(data_folder) + L"\\" + Manager::GetDeviceName() + L" Files\\edit", nullptr);
}

}  // namespace Vok::test
