// VRichEdit and the single-line fields made from it.
#include "page.h"

namespace gallery {
namespace {

using Vok::CRect;
using Vok::VRichEdit;

// Holds the sample notes, as pairs of heading and body, and the page that shows them in a
// formatted editor next to single-line, logon and number fields. Append adds the notes piece by
// piece, and the tool buttons reach the same editor through OnNotify. Pose selects text by
// character position, so the first heading and the start of its body cannot change without
// changing the numbers there.
constexpr const wchar_t* kNotes[][2] = {
    {L"Rapid trigger",
     L"A key is released the moment it starts to rise, and pressed again the moment it sinks. "
     L"Set the distance for each direction from 0.1 to 4.0 mm."},
    {L"Dynamic keystrokes",
     L"One key sends up to four others: on the way down, at the bottom, on the way up and at "
     L"the top."},
    {L"Mod-tap",
     L"Tap a key for one function and hold it for another. Caps Lock makes a good "
     L"Escape, and a better Control."},
    {L"Profiles",
     L"Each device stores five. They change with the program in front, or by hand "
     L"with Fn and a digit."},
    {L"Languages", L"Größe, déjà vu, клавиатура: the text is Unicode throughout."},
    {L"Lighting", L"Effects run on the device, so they go on while this program is closed."},
    {L"Battery", L"The charge is reported every minute, and at once when the cable is pulled."},
    {L"Firmware", L"An update keeps all settings. Leave the device connected until it restarts."},
};

class RichTextPage : public Page {
 public:
  void OnNotify(UINT id, UINT code, WPARAM, LPARAM) override {
    if (code != Vok::NOTIFY_CLICK) {
      return;
    }
    if (id == kBoldId || id == kItalicId) {
      // Works for both buttons because the mask bit of bold or italic has the same value as its
      // effect bit, so Toggle needs only one argument.
      Toggle(id == kBoldId ? CFM_BOLD : CFM_ITALIC);
    } else if (id == kUndoId) {
      notes_->Undo();
    } else if (id == kRedoId) {
      notes_->Redo();
    }
  }

  void Pose(Camera& camera) override {
    // AddLines does not keep this field, so it is found by its id. The cast is unchecked and
    // relies on kNameId belonging to a VRichEdit.
    auto* name = static_cast<VRichEdit*>(window().GetControl(kNameId));
    camera.Click(Middle(name));
    camera.Type(L"tournament");
    Require(name->GetTitle() == L"tournament", "typing into a field");

    const Vok::CSize into_line(1, 8);
    // "Rapid trigger" has 13 characters and its line end is one more, so the body starts at 14. "A
    // key is released" is 17 long and ends at 31. The small offset moves both points from the edge
    // of a character into the line.
    camera.Drag(notes_->PosFromChar(14) + into_line, notes_->PosFromChar(31) + into_line);
    Require(notes_->GetSelText() == L"A key is released", "selecting with the mouse");
  }

  void ShootMore(Camera& camera) override {
    camera.Wheel(Middle(notes_), -4);
    // Set up before the right click, because an open menu runs its own message loop and the click
    // may not return until EndMenu closes it. The wait of 700 outlasts the 600, so the callback
    // runs while this method, whose camera it borrows, is still active.
    camera.After(600, [&] {
      camera.Shoot(L"menu");
      EndMenu();
    });
    camera.RightClick(Middle(notes_));
    camera.Wait(700);
  }

 private:
  // AddNotes numbers its buttons as kBoldId + tool, so the first four ids must stay in the order
  // of kTools.
  enum : UINT { kBoldId = kFirstId, kItalicId, kUndoId, kRedoId, kNameId };

  void Build() override {
    AddNotes(AddCard(Columns(0, 6), L"VRichEdit"));
    AddLines(AddCard(Columns(6, 6, 0, 300), L"VEditEx"));
    AddLogon(AddCard(Columns(6, 6, 316, 184), L"CLogonEdit"));
    AddSpinners(AddCard(Columns(6, 6, 516), L"CSpinButton"));
  }

  template <class T = VRichEdit>
  T* AddField(const wchar_t* class_name, UINT id, CRect rect, const wchar_t* tip = L"") {
    auto* field = Skinned(Create<T>(class_name, id, rect, tip), L"img_field.png");
    field->SetTextPadding({10, 8, 8, 8});
    // Sets the rectangle that Create already had, now that the padding is in place.
    field->SetRect(rect);
    return field;
  }

  void AddNotes(const CRect& area) {
    constexpr const wchar_t* kTools[] = {L"Bold", L"Italic", L"Undo", L"Redo"};
    for (int tool = 0; tool < 4; ++tool) {
      AddButton(kBoldId + tool, At(area, tool * 88, 0, 80, kControlHeight), kTools[tool]);
    }
    notes_ = AddField(L"VRichEdit", kNoId, At(area, 0, 44, area.Width(), 424));
    notes_->SetLimitText(0);
    for (const auto& [heading, body] : kNotes) {
      // Two plain literals cannot be joined with +, hence the CString. A heading ends with one
      // return and a body with two, which leaves an empty line before the next note.
      Append(heading + Vok::CString(L"\r"), CFE_BOLD, kAccentBright);
      Append(body + Vok::CString(L"\r\r"), 0, kText);
    }
    // Appending leaves the last note selected, so the caret and the view go back to the start.
    // Pose relies on the first note being in view.
    notes_->SetSel(0, 0);
    notes_->HomeUp();
    AddField(L"VRichEdit", kNoId, At(area, 0, 484, area.Width(), 96), L"Leave a comment");
  }

  // Adds text at the end in a format of its own. The old length is read first, so that
  // SetSel(start, -1) covers just the new part.
  void Append(const wchar_t* text, DWORD effects, Gdiplus::ARGB color) {
    CHARFORMAT2W format{};
    // Bold is in the mask even for body text: with effects at 0 that switches it off, so a body
    // does not take over the bold of its heading.
    format.dwMask = CFM_BOLD | CFM_COLOR;
    format.dwEffects = effects;
    format.crTextColor = Rgb(color);
    const LONG start = notes_->GetTextLength();
    notes_->AppendText(text);
    notes_->SetSel(start, -1);
    notes_->SetSelectionCharFormat(format);
    // Keeps the Undo button from taking away the sample text.
    notes_->EmptyUndoBuffer();
  }

  void Toggle(DWORD effect) {
    CHARFORMAT2W format{};
    notes_->GetSelectionCharFormat(format);
    // Must follow the query, which fills in the mask as well. Narrowed to one bit, the change
    // leaves size, colour and the other effects of the selection alone.
    format.dwMask = effect;
    format.dwEffects ^= effect;
    notes_->SetSelectionCharFormat(format);
  }

  void AddLines(const CRect& area) {
    int row = 0;
    // Captures row by reference and moves it on, so the order of the calls below is the order of
    // the fields.
    const auto add = [&](const wchar_t* caption, UINT id, const wchar_t* text) {
      auto* field =
          AddField(L"VEditEx", id, AddFormRow(area, row++, caption), L"Name of the profile");
      field->SetTitle(text);
      return field;
    };
    add(L"Empty", kNoId, L"");
    add(L"Typed into", kNameId, L"");
    add(L"Password", kNoId, L"hidden away")->SetPassword(TRUE);
    add(L"Read-only", kNoId, L"Serial 4417-0093")->SetReadOnly(TRUE);
    add(L"Disabled", kNoId, L"Factory defaults")->SetEnabled(FALSE);
  }

  void AddLogon(const CRect& area) {
    // Fields of 44 at 4 and 68 leave 20 between them.
    const auto add = [&](int top, const wchar_t* tip, const wchar_t* icon) {
      auto* field =
          Add<Vok::CLogonEdit>(kNoId, At(area, 0, top, area.Width(), 44), tip, TRUE, TRUE);
      field->SetTextColor(kText);
      Require(field->SetIconImage(icon), "loading a field's icon");
      return field;
    };
    add(4, L"Account", L"img_logon_user.png")->SetTitle(L"player.one@example.com");
    add(68, L"Password", L"img_logon_key.png")->SetPassword(TRUE);
  }

  void AddSpinners(const CRect& area) {
    constexpr const wchar_t* kCaptions[] = {L"0 to 100", L"-20 to 20", L"Disabled"};
    for (int i = 0; i < 3; ++i) {
      const CRect rect = At(area, i * 165, 4, 150, kControlHeight);
      auto* spin = AddField<Vok::CSpinButton>(L"CSpinButton", kNoId, rect);
      if (i == 1) {
        // The range comes before the value, since -5 is set on this one spinner only. The other
        // two keep the range they start with and show 75.
        spin->SetRange(-20, 20);
      }
      spin->SetCurValue(i == 1 ? -5 : 75);
      spin->SetEnabled(i != 2);
      AddCaptionBelow(rect, kCaptions[i]);
    }
  }

  VRichEdit* notes_ = nullptr;
};

const ListedPage<RichTextPage> kPage({
    .section = kTextSection,
    .order = 1,
    .name = L"rich-text",
    .title = L"Rich text",
    .description = L"Fields without a window of their own, with formats, undo and a context menu.",
    .glyph = glyph::kTextCursor,
});

}  // namespace
}  // namespace gallery
