// The standard windows: dialogs with a shadow and a result, a menu, a balloon, toasts, the splash.
#include <algorithm>
#include <memory>

#include "page.h"

namespace gallery {
namespace {

using Vok::CPoint;
using Vok::CRect;

/// A question with Yes and No, on a drop shadow.
class Question : public Vok::VDialog {
 public:
  static constexpr SIZE kSize = {360, 160};
  // Open to the page because Pose clicks its centre, 194, 124 from the dialog's corner. That works
  // since a WS_POPUP window has no frame, so client and window coordinates agree. The two buttons
  // are 8 apart and end 20 from the right and bottom edges.
  static constexpr CRect kYes = {148, 108, 240, 140};
  static constexpr CRect kNo = {248, 108, 340, 140};

  // Stores the pointers without copying the text, so both strings must live as long as the dialog.
  // The callers pass literals.
  Question(const wchar_t* title, const wchar_t* text) : title_(title), text_(text) {}
  // Closes the window here, while the overrides of this class can still be called.
  ~Question() override { DestroyWindow(); }

  // Creates the window but does not show it, so the caller decides between ShowWindow and
  // ShowModal.
  void Open(HWND owner, CPoint corner) {
    Require(Create(owner, title_, WS_POPUP, 0, CRect(corner, kSize)), "creating a dialog");
    // A computed shadow follows the window's region.
    SetRoundRegion(kRadius);
    CreateShadow(TRUE, false);
    SetSize(14);
    SetSharpness(20);
    SetDarkness(220);
    SetPosition(0, 6);
  }

  void InitUI(CRect client) override {
    manager_.SetBackColor(Rgb(kChrome), Rgb(kChrome));
    Builder builder(*this);
    builder.Add<Label>(At(client, 20, 16, 320, 28), title_, 18, kText);
    builder.Add<Label>(At(client, 20, 52, 320, 40), text_, kBodyFont, kTextMuted);
    builder.AddButton(IDYES, kYes, L"Yes", L"btn_accent.png");
    builder.AddButton(IDNO, kNo, L"No");
  }

  LRESULT OnMessage(UINT id, UINT code, WPARAM, LPARAM) override {
    if (code == Vok::NOTIFY_CLICK) {
      // Anything clicked other than Yes counts as No.
      id == IDYES ? DoYes() : DoNo();
    }
    return 0;
  }

 private:
  const wchar_t* title_;
  const wchar_t* text_;
};

// Opens a window of each kind from a button and places it over the card that describes it. Build
// keeps the cards' rectangles, and the place functions derive positions from them, so the scripts
// and the Show functions use the same points. Results come back in two ways: ShowModal returns its
// answer directly, while the menu and the splash send messages to OnWindowMessage.
class WindowsPage : public Page {
 public:
  ~WindowsPage() override {
    // The toast and the balloon belong to the window, and would outlast the page.
    window().SetProgress(0, L"");
    window().SetMessage(L"");
    window().GetPaintManager()->ShowAirBladder(SW_HIDE, 0);
    // These two are members and can be opened again, so they are closed by hand. The modeless
    // question needs no line: shadowed_ deletes it, and its destructor closes the window.
    menu_.DestroyWindow();
    splash_.DestroyWindow();
  }

  void OnNotify(UINT id, UINT code, WPARAM, LPARAM) override {
    if (code != Vok::NOTIFY_CLICK) {
      return;
    }
    switch (id) {
      case kShadowId:
        return ShowShadowed();
      case kModalId:
        return AskModal();
      case kMenuId:
        return ShowMenu();
      case kBalloonId:
        return ShowBalloon();
      case kToastId:
        return window().SetMessage(L"The profile has been saved", ToastPlace(), Vok::MsgLevel());
      case kProgressId:
        return AdvanceProgress();
      case kSplashId:
        return ShowSplash();
    }
  }

  // Returns true for the two messages it deals with and false for the rest.
  bool OnWindowMessage(UINT message, WPARAM, LPARAM lparam) override {
    if (message == kMenuPicked) {
      // The message carries the id given to AddMenuItem, so "Duplicate" arrives as 2.
      picked_ = static_cast<int>(lparam);
      Report(menu_result_, L"The menu posted item %d", picked_);
      return true;
    }
    if (message == Vok::WM_LOADINGCLOSE) {
      // The splash only asks to be closed; destroying it is left to the page that owns it.
      splash_.DestroyWindow();
      return true;
    }
    return false;
  }

  void Pose(Camera& camera) override {
    // Scheduled before the click because AskModal does not return until the dialog is answered.
    // The callback runs inside the dialog's loop, takes the picture and presses Yes, which lets
    // the click below return.
    camera.After(800, [&] {
      camera.Shoot(L"modal");
      // Not Click, whose own message loop would keep the result from the modal one.
      camera.Hover(DialogCorner() + Question::kYes.CenterPoint());
      // The offsets are 0, so the button goes down wherever the pointer is, which is why the Hover
      // comes first.
      mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
      mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
    });
    camera.Click(Middle(kModalId));
    Require(answer_ == IDYES, "answering the modal dialog");

    camera.Click(Middle(kMenuId));
    // This point lies on the second item, as the check for 2 below confirms.
    camera.Hover(MenuCorner() + CPoint(60, 57));
    camera.Shoot(L"menu");
    camera.Click(MenuCorner() + CPoint(60, 57));
    // The pick is posted, not sent, so the message loop has to run before picked_ is set.
    camera.Wait(100);
    Require(picked_ == 2 && !menu_.GetSafeHwnd(), "picking from the menu");

    // Two clicks take the bar from 0 to 35 and then to 70.
    camera.Click(Middle(kProgressId));
    camera.Click(Middle(kProgressId));
    // Not by clicks: without a window manager, each would bury the windows opened before it.
    ShowShadowed();
    ShowSplash();
    ShowBalloon();
    camera.Wait(400);
  }

  void ShootMore(Camera& camera) override {
    camera.Click(SplashPlace().TopLeft() + CPoint(SplashPlace().Width() - 25, 24));
    Require(!splash_.GetSafeHwnd(), "closing the splash");
    camera.Click(Middle(kToastId));
    camera.Shoot(L"toast");
  }

 private:
  enum : UINT {
    kShadowId = kFirstId,
    kModalId,
    kMenuId,
    kBalloonId,
    kToastId,
    kProgressId,
    kSplashId
  };
  // WM_APP starts the range that Windows leaves to applications, so it does not clash with system
  // messages.
  static constexpr UINT kMenuPicked = WM_APP;
  static constexpr int kRowHeight = 312;
  static constexpr int kButtonWidth = 146;

  void Build() override {
    dialogs_ = AddDemo(Columns(0, 6, 0, kRowHeight), L"VDialog and VShadow",
                       L"A modal dialog returns its answer");
    AddAction(kShadowId, dialogs_, 0, L"Modeless");
    AddAction(kModalId, dialogs_, 1, L"Modal");
    modal_result_ = AddCaption(Slot(dialogs_, 2), L"No answer yet");

    loading_ =
        AddDemo(Columns(6, 6, 0, kRowHeight), L"LoadingWnd", L"A layered window with an animation");
    AddAction(kSplashId, loading_, 0, L"Show the splash");

    const int top = kRowHeight + kGap;
    menus_ = AddDemo(Columns(0, 4, top), L"MenuWnd", L"A pick is posted to the owner");
    AddAction(kMenuId, menus_, 0, L"Open the menu");
    menu_result_ = AddCaption(Slot(menus_, 1), L"Nothing picked yet");
    // The ids are what the menu reports, and the order of the calls is the order of the items.
    // They are added once, here, while ShowMenu creates the window anew for each opening.
    AddMenuItem(1, L"Rename");
    AddMenuItem(2, L"Duplicate");
    AddMenuItem(3, L"Export to a file");
    menu_.AddSeparator();
    AddMenuItem(4, L"Delete");

    AddAction(kBalloonId, AddDemo(Columns(4, 4, top), L"VAirBladder", L"A tip that fits its text"),
              0, L"Show a balloon");

    toasts_ = AddDemo(Columns(8, 4, top), L"Toasts", L"A message or a progress bar");
    AddAction(kToastId, toasts_, 0, L"Message");
    AddAction(kProgressId, toasts_, 1, L"Progress");
  }

  /// A card with a row for buttons above the place where their windows open.
  CRect AddDemo(const CRect& rect, const wchar_t* heading, const wchar_t* caption) {
    const CRect card = AddCard(rect, heading);
    AddStage(Stage(card), caption);
    return card;
  }
  // The 44 at the top belong to the row of buttons; windows open in what is left.
  static CRect Stage(const CRect& card) {
    return At(card, 0, 44, card.Width(), card.Height() - 44);
  }
  // Slot 1 starts at 146 + 12 = 158.
  static CRect Slot(const CRect& card, int index) {
    return At(card, index * (kButtonWidth + 12), 0, kButtonWidth, kControlHeight);
  }
  void AddAction(UINT id, const CRect& card, int slot, const wchar_t* title) {
    AddButton(id, Slot(card, slot), title);
  }
  void AddMenuItem(UINT id, const wchar_t* title) {
    menu_.AddMenu(title, id);
    // AddMenu is not asked for the item, so it is looked up by its id, which therefore has to be
    // unique in the menu.
    static_cast<Vok::MenuItem*>(menu_.GetControl(id))->SetTextColor(kText);
  }
  // The format must hold exactly one %d.
  static void Report(Label* label, const wchar_t* format, int value) {
    label->SetTextColor(kText);
    label->SetTitle(Vok::CString::Formatted(format, value));
  }

  // Relative to the page. The Open calls pass it through OnScreen, while the camera takes it as it
  // is.
  CPoint DialogCorner() const { return dialogs_.TopLeft() + CPoint(60, 52); }
  CPoint MenuCorner() const { return Stage(menus_).TopLeft(); }
  CRect SplashPlace() const { return Stage(loading_); }
  CRect ToastPlace() const { return Centered(Stage(toasts_), 272, 58); }

  void ShowShadowed() {
    // Assigning a new question deletes the previous one along with its window, so repeated clicks
    // leave one dialog open.
    shadowed_ = std::make_unique<Question>(L"Update available", L"Install firmware 2.4 now?");
    shadowed_->Open(window().GetSafeHwnd(), OnScreen(DialogCorner()));
    shadowed_->ShowWindow(SW_SHOW);
  }

  void AskModal() {
    // The modeless dialog opens at the same corner and would be in the way of this one.
    shadowed_.reset();
    // Can live on the stack because ShowModal returns only after the answer; the window is gone
    // when the method ends.
    Question question(L"Reset this profile?", L"Every key returns to its factory setting.");
    question.Open(window().GetSafeHwnd(), OnScreen(DialogCorner()));
    answer_ = static_cast<int>(question.ShowModal(SW_SHOW));
    Report(modal_result_, L"ShowModal returned %d", answer_);
  }

  void ShowMenu() {
    // Passes the message number under which a pick comes back to OnWindowMessage.
    Require(menu_.Create(window().GetSafeHwnd(), OnScreen(MenuCorner()), kMenuPicked,
                         L"img_menu_bk.png", 4, 200, Vok::BACK_MODE_FRAME),
            "creating the menu");
    menu_.ShowWindow(SW_SHOW);
  }

  void ShowBalloon() {
    POINT point = window().GetAirBladderPoint(window().GetControl(kBalloonId), 1);
    point.y += 14;
    window().SetAirBladderMsg(L"Rapid trigger resets a key\nas soon as it starts to rise.", point,
                              Vok::AIRBLADDER_TYPE_STICKY);
  }

  void AdvanceProgress() {
    // Runs 35, 70, 100 and then 35 again: 70 + 35 would be 105, so min stops it at 100, and the
    // next click starts over.
    percent_ = percent_ < 100 ? std::min(percent_ + 35, 100) : 35;
    window().SetProgress(percent_, L"Writing the firmware", ToastPlace());
  }

  void ShowSplash() {
    // The picture is loaded first, and if that fails the window is not created.
    Require(splash_.LoadBKImage(L"img_splash_bk.png") &&
                splash_.CreateDlg(window().GetSafeHwnd(), OnScreen(SplashPlace())),
            "creating the splash");
  }

  CRect dialogs_;
  CRect loading_;
  CRect menus_;
  CRect toasts_;
  Label* modal_result_ = nullptr;
  Label* menu_result_ = nullptr;
  int answer_ = 0;
  int picked_ = 0;
  int percent_ = 0;
  // Held by pointer, since each opening makes a new object; the menu and the splash are single
  // objects that are reused.
  std::unique_ptr<Question> shadowed_;
  Vok::MenuWnd menu_;
  Vok::LoadingWnd splash_;
};

// Follows the pictures page, which has order 6 in the same section.
const ListedPage<WindowsPage> kPage({
    .section = kControlsSection,
    .order = 7,
    .name = L"windows",
    .title = L"Windows",
    .description = L"Dialogs with a shadow and a result, a menu, a balloon tip, toasts and the "
                   L"loading splash.",
    .glyph = glyph::kWindow,
});

}  // namespace
}  // namespace gallery
