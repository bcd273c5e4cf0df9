/*
 * Shows one page at a time inside a frame of title bar, navigation and status line, and routes
 * what the controls report. TurnTo clears the old controls, builds a Frame and then the page, and
 * stores them only when both are whole. Notifications raised on the UI thread go from OnMessage
 * straight to Deliver; those from another thread are queued under a lock, and a posted message has
 * the UI thread deliver them. Clicks in the navigation also travel by posted message, which
 * carries the page's index in Pages().
 */
#include "gallery_window.h"

#include <utility>

#include "failure.h"

namespace gallery {
namespace {

using Vok::CRect;

constexpr int kTitleBarHeight = 40;
constexpr int kNavigationWidth = 200;
constexpr int kStatusTop = kWindowHeight - 28;
constexpr UINT kTickPeriod = 15;

constexpr const wchar_t* kSectionNames[] = {L"CONTROLS", L"TEXT AND LISTS", L"KEYS", L"DEVICES"};

// Page controls must keep their ids below this one, as OnMessage hands lower ids to the page and
// treats the rest as the frame's own.
constexpr UINT kCloseId = 9000;
constexpr UINT kMinimizeId = 9001;
constexpr UINT kFirstPageId = 9100;

// At the far end of the range, which leaves WM_APP and up to the pages.
constexpr UINT kTurnPageMessage = 0xBFFE;
constexpr UINT kQueuedMessage = 0xBFFF;

// The empty wide literal in front of the stringized name makes the joined literal wide. An
// unlisted code comes back as plain "code", beside which Show prints the number.
const wchar_t* CodeName(UINT code) {
  switch (code) {
#define NAME(constant) \
  case Vok::constant:  \
    return L"" #constant
    NAME(NOTIFY_PRESS);
    NAME(NOTIFY_CLICK);
    NAME(NOTIFY_DBLCLK);
    NAME(NOTIFY_RCLICK);
    NAME(NOTIFY_KEY_CHECK);
    NAME(NOTIFY_POS_CHANGING);
    NAME(NOTIFY_SUB_ITEM);
    NAME(NOTIFY_KEYDOWN);
    NAME(NOTIFY_ROW_ICON);
    NAME(NOTIFY_POPUP_CLOSED);
    NAME(NOTIFY_SELECT_CANCEL);
    NAME(NOTIFY_EDIT_CHANGED);
    NAME(NOTIFY_COLOR_CHANGED);
    NAME(NOTIFY_VALUE_CHANGED);
    NAME(NOTIFY_EDIT_END);
    NAME(NOTIFY_EDIT_BEGIN);
    NAME(NOTIFY_EDIT_ICON);
    NAME(NOTIFY_IMAGE_SAVED);
    NAME(NOTIFY_ROW_ICON2);
#undef NAME
    default:
      return L"code";
  }
}

}  // namespace

/// Built with the same helpers as the page in its middle.
class GalleryWindow::Frame : public Page {
 public:
  // Keeps a reference, and AddNavigation finds the current page by comparing addresses, so this
  // must be an element of Pages() and not a copy.
  explicit Frame(const PageEntry& current) : current_(current) {}

  void Show(const Notification& notification) {
    Vok::CString text;
    text.Format(L"id %u      %s (%u)      wParam %lld      lParam %lld", notification.id,
                CodeName(notification.code), notification.code,
                static_cast<long long>(static_cast<INT_PTR>(notification.wparam)),
                static_cast<long long>(notification.lparam));
    status_->SetTextColor(kText);
    status_->SetTitle(text);
  }

 private:
  void Build() override {
    AddTitleBar();
    AddNavigation();
    Add<Label>(At(0, -64, kPageWidth, 32), current_.info.title, kTitleFont, kText)
        ->SetFontStyle(Gdiplus::FontStyleBold);
    Add<Label>(At(0, -32, kPageWidth, 22), current_.info.description, kBodyFont, kTextMuted);
    AddStatusLine();
  }

  void AddTitleBar() {
    Add<Block>(CRect(1, 1, kWindowWidth - 1, kTitleBarHeight), kChrome);
    Add<Block>(CRect(1, kTitleBarHeight, kWindowWidth - 1, kTitleBarHeight + 1), kLine);
    Label* name = AddLabel({18, 1, kNavigationWidth, kTitleBarHeight}, L"Vok Gallery");
    name->SetFontStyle(Gdiplus::FontStyleBold);
    Skinned(name, L"img_logo.png", 1);
    AddButton(kMinimizeId, {kWindowWidth - 68, 6, kWindowWidth - 40, 34}, L"", L"img_sys_min.png");
    AddButton(kCloseId, {kWindowWidth - 36, 6, kWindowWidth - 8, 34}, L"", L"img_sys_close.png");
  }

  void AddNavigation() {
    constexpr int kHeadingHeight = 34;
    const CRect column(1, kTitleBarHeight + 1, kNavigationWidth, kStatusTop);
    Add<Block>(column, kChrome);
    Add<Block>(At(column, column.Width(), 0, 1, column.Height()), kLine);

    const int count = static_cast<int>(Pages().size());
    const int headings = static_cast<int>(std::size(kSectionNames)) * kHeadingHeight;
    const int pitch = (column.Height() - headings - 4) / count;
    for (int i = 0, y = 0; i < count; ++i, y += pitch) {
      const PageEntry& page = Pages()[i];
      // A heading goes in where the section changes from one entry to the next. That gives a
      // section a single heading only because Pages() is sorted by section.
      if (i == 0 || page.info.section != Pages()[i - 1].info.section) {
        Add<Label>(At(column, 18, y + 12, 160, kCaptionHeight), kSectionNames[page.info.section],
                   11, kAccent)
            ->SetFontStyle(Gdiplus::FontStyleBold);
        y += kHeadingHeight;
      }
      const bool current = &page == &current_;
      CRect row = At(column, 8, y, column.Width() - 16, pitch - 1);
      // The id carries the index: the third entry gets 9102, from which OnMessage works back to 2.
      AddButton(kFirstPageId + i, row, L"", current ? L"btn_current.png" : L"btn_flat.png");
      row.left += 11;
      auto* label = Add<Label>(row, page.info.title, kBodyFont, current ? kText : kTextMuted);
      Skinned(label, page.IconFile(current), 1);
    }
  }

  void AddStatusLine() {
    const CRect line(1, kStatusTop + 1, kWindowWidth - 1, kWindowHeight - 1);
    Add<Block>(At(line, 0, -1, line.Width(), 1), kLine);
    Add<Block>(line, kChrome);
    AddCaption({18, line.top, kNavigationWidth, line.bottom}, L"Last notification");
    status_ = AddCaption({kPageLeft, line.top, kPageLeft + 640, line.bottom}, L"None yet");
  }

  const PageEntry& current_;
  Label* status_ = nullptr;
};

GalleryWindow::GalleryWindow() = default;

GalleryWindow::~GalleryWindow() {
  // Done here and not left to the base class, since WM_DESTROY must still reach this class's
  // override, which closes the page.
  DestroyWindow();
}

void GalleryWindow::Open() {
  Require(Create(nullptr, L"Vok Gallery", WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX, WS_EX_APPWINDOW,
                 {0, 0, kWindowWidth, kWindowHeight}),
          "creating the window");
  Vok::Manager::m_select_color = kAccent;
  manager_.SetBackColor(Rgb(kBackground), Rgb(kLine));
  SetVTimer(kTickPeriod);
  CenterWindow(nullptr);
  BringToTop();
}

Page* GalleryWindow::TurnTo(const PageEntry& entry) {
  ClosePage();
  const bool built = Attempt([&] {
    auto frame = std::make_unique<Frame>(entry);
    frame->Open(*this);
    // Listens only once it is whole, so no handler meets a control that is yet to be made.
    auto page = entry.make();
    page->Open(*this);
    frame_ = std::move(frame);
    page_ = std::move(page);
  });
  manager_.Invalidate();
  return built ? page_.get() : nullptr;
}

// page_ is emptied before the controls go, so a notification sent while they are being cleared
// finds no page. The page itself lives on in `leaving` until after that. What is still queued is
// dropped, since the next page may use the same ids.
void GalleryWindow::ClosePage() {
  frame_.reset();
  const auto leaving = std::exchange(page_, nullptr);
  manager_.ClearAllControls();
  TakeQueued();
}

LRESULT GalleryWindow::OnWindowMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case kTurnPageMessage:
      TurnTo(Pages()[wparam]);
      return 0;
    case kQueuedMessage:
      // One batch may answer several posts: if three notifications queue up before the first post
      // is handled, it delivers all three and the other two find nothing. The lock is free again
      // while the handlers run.
      for (const Notification& notification : TakeQueued()) {
        Deliver(notification);
      }
      return 0;
    case WM_LBUTTONDOWN:
      // The window can be dragged by its title bar alone: a press at y 39 turns dragging on, one
      // at y 40 turns it off.
      EnableWndDrag(HIWORD(lparam) < kTitleBarHeight);
      break;
    case WM_DESTROY:
      ClosePage();
      PostQuitMessage(0);
      break;
  }
  bool taken = false;
  if (const auto page = page_) {
    Attempt([&] { taken = page->OnWindowMessage(message, wparam, lparam); });
  }
  return taken ? 0 : VDialog::OnWindowMessage(message, wparam, lparam);
}

LRESULT GalleryWindow::OnMessage(UINT id, UINT code, WPARAM wparam, LPARAM lparam) {
  if (GetCurrentThreadId() != ui_thread_) {
    // CTimerButton and KeyStrokeCtrl notify from the tick.
    const std::lock_guard lock(queue_lock_);
    queued_.push_back({id, code, wparam, lparam});
    PostMessageW(kQueuedMessage, 0, 0);
  } else if (id < kCloseId) {
    Deliver({id, code, wparam, lparam});
  } else if (code == Vok::NOTIFY_CLICK) {
    if (id == kCloseId) {
      DoClose();
    } else if (id == kMinimizeId) {
      OnMinimize();
    } else if (id - kFirstPageId < Pages().size()) {
      // Posted, not called, because turning the page destroys the button whose click is still
      // being handled. The test above is unsigned: 9002 less 9100 wraps to 4294967198, so ids
      // below the range fail it too.
      PostMessageW(kTurnPageMessage, id - kFirstPageId, 0);
    }
  }
  return 0;
}

void GalleryWindow::Deliver(const Notification& notification) {
  if (const auto page = page_) {
    // frame_ needs no test of its own, as TurnTo sets it before page_.
    frame_->Show(notification);
    const auto& [id, code, wparam, lparam] = notification;
    Attempt([&] { page->OnNotify(id, code, wparam, lparam); });
  }
}

std::vector<GalleryWindow::Notification> GalleryWindow::TakeQueued() {
  const std::lock_guard lock(queue_lock_);
  return std::exchange(queued_, {});
}

}  // namespace gallery
