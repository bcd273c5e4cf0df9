// Dragging a control through OLE with the real pointer.
#include <vok/drag_drop.h>

#include <commctrl.h>

#include <map>
#include <memory>

#include "support/real_drag.h"

namespace Vok::test {
namespace {

constexpr Gdiplus::ARGB kOrange = 0xFFFF8000;
// This lies inside the card, which spans 20 to 100 across and 20 to 60 down, while kTarget lies
// outside it.
constexpr CPoint kOnCard(50, 40);
constexpr CPoint kTarget(300, 200);

class Card : public VControl {
 public:
  Card(VObject* parent, UINT id, CRect rect, int visible)
      : VControl(parent, id, rect, visible, TRUE, TRUE) {
    SetDragDrop(TRUE);
  }

  int moves = 0;

 protected:
  // The count tells apart a move that reaches the card as ordinary input and one that a starting
  // drag takes for itself.
  int OnControlMouseMove(UINT, CPoint) override { return ++moves; }
  void DrawControl(HDC& dc, CRect /*paint*/) override {
    PaintCached(dc, [](Gdiplus::Graphics& g, CRect /*face*/) { g.Clear(kOrange); });
  }
  // The cut from 5,5 to 35,25 gives a picture of 30 x 20, the size the first test expects of the
  // drop.
  HBITMAP GetControlDropBitmap() override {
    return GetManager()->GetDropBitmap(this, {5, 5, 35, 25}, 0);
  }
};

// Deletes itself on a message, as a host's window may.
class MortalWindow : public TestWindow {
 public:
  // The reference is to the pointer that holds this very object. It is bound while that pointer is
  // still empty, so nothing may be read through it in the constructor.
  explicit MortalWindow(std::unique_ptr<MortalWindow>& owner) : owner_(owner) {}

  LRESULT OnWindowMessage(UINT message, WPARAM wparam, LPARAM lparam) override {
    if (message != fatal_message) {
      return TestWindow::OnWindowMessage(message, wparam, lparam);
    }
    // This deletes the object, so from here on just the parameters may be used, no member and no
    // base method.
    owner_.reset();
    // The sender deletes the bitmap that STM_SETIMAGE is answered with. Handing the new one
    // straight back keeps it from leaking, now that no window is left to hold it.
    return message == STM_SETIMAGE ? lparam : 0;
  }

  UINT fatal_message = ~0u;

 private:
  std::unique_ptr<MortalWindow>& owner_;
};

// Only a window that has no drop target can be given one.
bool IsDropTarget(HWND window) {
  // A throwaway target for the attempt. If the registration succeeds it has to be revoked before
  // this object goes out of scope, or OLE would keep a pointer to it.
  PaintManager other;
  const HRESULT result = RegisterDragDrop(window, &other);
  if (SUCCEEDED(result)) {
    RevokeDragDrop(window);
  }
  return result == DRAGDROP_E_ALREADYREGISTERED;
}

// A subclass procedure that runs ahead of the window's own. WM_NCDESTROY is the last message a
// window receives, so the answer stored through the pointer is the state at the very end.
LRESULT CALLBACK CheckAtLastMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                    UINT_PTR /*id*/, DWORD_PTR is_target) {
  if (message == WM_NCDESTROY) {
    *reinterpret_cast<bool*>(is_target) = IsDropTarget(window);
  }
  return DefSubclassProc(window, message, wparam, lparam);
}

CRect CursorBounds() {
  CRect bounds;
  GetClipCursor(&bounds);
  return bounds;
}

class DragTest : public LeakCheckedTest {
 protected:
  DragTest() { Open(); }
  // Whatever a test did with its drag, the pointer must be as free afterwards as it was before the
  // window opened.
  ~DragTest() override { EXPECT_EQ(CursorBounds(), free_cursor_); }

  // Also called in the middle of a test, to replace a window that a drop has deleted. The lists of
  // messages belong to the fixture, so they outlive each window.
  void Open() {
    window = std::make_unique<MortalWindow>(window);
    card = window->Add<Card>(7, {20, 20, 100, 60});
    window->on_message = [this](UINT message, WPARAM, LPARAM lparam) {
      // Drag-over messages come in an unpredictable number, so a run of them is recorded once. The
      // other kinds are recorded each time.
      const bool repeated = !heard.empty() && heard.back() == message;
      if ((message == WM_CONTROLDRAGOVER && !repeated) || message == WM_LBUTTONUP ||
          message == WM_CONTROLDROP || message == STM_SETIMAGE) {
        heard.push_back(message);
      }
      // Unlike the list above, this keeps the latest position for each message, including the
      // drag-overs that were left out as repeats.
      points[message] = CPoint(LOWORD(lparam), HIWORD(lparam));
    };
  }

  std::vector<UINT> heard;
  std::map<UINT, CPoint> points;
  std::unique_ptr<MortalWindow> window;
  Card* card = nullptr;

 private:
  // Being a member initializer, this is read before the constructor body opens the window.
  CRect free_cursor_ = CursorBounds();
};

TEST_F(DragTest, CarriesAControlsPictureToTheDropPoint) {
  CRect frame;
  GetWindowRect(window->hwnd(), &frame);
  // Wine confines the cursor only where it has the X input extension.
  ClipCursor(&frame);
  // Measuring what the system really grants, instead of expecting the frame itself, lets the test
  // pass where confinement has no effect.
  const CRect confined = CursorBounds();
  // The pointer is set free again so that the confinement seen during the drag can come from the
  // drag alone.
  ClipCursor(nullptr);

  // The second round shows that a finished drag leaves nothing behind that hinders the next one.
  for (int drag = 0; drag < 2; ++drag) {
    heard.clear();
    ASSERT_TRUE(RealDrag(*window, kOnCard, kTarget, [&] {
      EXPECT_THAT(heard, ElementsAre(2025));
      EXPECT_EQ(CursorBounds(), confined);
    }));
    std::erase(heard, WM_CONTROLDRAGOVER);  // The last of these may still have been in the queue.
    // The order matters to a host: the release comes first, then the picture, then the news of the
    // drop, by which time the picture is in place.
    EXPECT_THAT(heard, ElementsAre(WM_LBUTTONUP, STM_SETIMAGE, 2026));
    // A drag-over carries screen coordinates, hence the window's corner is added, while the
    // release below carries client coordinates.
    EXPECT_EQ(points[WM_CONTROLDRAGOVER], frame.TopLeft() + kTarget);
    EXPECT_EQ(points[WM_LBUTTONUP], kTarget);

    const Screenshot picture(window->dropped_picture());
    EXPECT_EQ(picture.size(), CSize(30, 20));
    EXPECT_EQ(picture.CountOtherThan({0, 0, 30, 20}, kOrange), 0);
  }
}

// A move starts the drag when it is within 2 pixels of the previous point along one axis. From
// 60,50 to 57,47 is 3 along both, so it stays an ordinary move, and so do the other jumps in the
// list.
TEST_F(DragTest, AJumpAlongBothAxesOnlyMovesThePointThatTheNextMoveIsMeasuredFrom) {
  Mouse mouse(window->hwnd());
  mouse.Press(kOnCard);
  const int before = card->moves;
  for (const CPoint point : {CPoint(3, 3), CPoint(60, 50), CPoint(57, 47), CPoint(90, 10)}) {
    mouse.Move(point);
  }
  EXPECT_EQ(card->moves, before + 4);
  // The distance from 90,10 is 1 across and 20 down. Measured from the press at 50,40 it would be
  // 41 and 10, and no drag would start.
  mouse.Move({91, 30});  // Within 2 pixels along one axis: the drag starts and takes the move.
  EXPECT_EQ(card->moves, before + 4);
  mouse.Release({91, 30});
}

TEST_F(DragTest, OnlyAnEnabledSourceStartsADrag) {
  card->SetEnabled(FALSE);
  EXPECT_FALSE(RealDrag(*window, kOnCard, kTarget));
  card->SetEnabled(TRUE);
  card->SetDragDrop(FALSE);
  EXPECT_FALSE(RealDrag(*window, kOnCard, kTarget));
  // Both attempts end as plain releases, with no drag-over and no drop among them.
  EXPECT_THAT(heard, ElementsAre(WM_LBUTTONUP, WM_LBUTTONUP));
}

TEST_F(DragTest, TheSourceControlMayBeRemovedOnTheWay) {
  // The card is gone after this call, and the member that points to it must not be used again in
  // this test.
  EXPECT_TRUE(RealDrag(*window, kOnCard, kTarget, [&] { window->manager().RemoveControl(card); }));
  EXPECT_THAT(heard, testing::Contains(WM_CONTROLDROP));
  // The picture still arrives, so it cannot depend on the control being alive at the time of the
  // drop.
  EXPECT_EQ(Screenshot(window->dropped_picture()).At({0, 0}), kOrange);
}

TEST_F(DragTest, TheWindowMayBeDeletedOnTheWay) {
  EXPECT_TRUE(RealDrag(*window, kOnCard, kTarget, [&] { window.reset(); }));
  // After the deletion nothing more is heard, neither release nor picture nor drop, and the drag
  // itself still comes to an end.
  EXPECT_THAT(heard, ElementsAre(WM_CONTROLDRAGOVER));
}

TEST_F(DragTest, TheWindowMayBeDeletedByAnyMessageOfTheDrop) {
  // The messages are tried in the order in which a drop sends them, so each pass lets the drop get
  // one step further before the window vanishes.
  for (const UINT message : {UINT{WM_LBUTTONUP}, UINT{STM_SETIMAGE}, WM_CONTROLDROP}) {
    // The first pass uses the window from the constructor; later ones need a new one, because the
    // pass before deleted it.
    if (!window) {
      Open();
    }
    window->fatal_message = message;
    EXPECT_TRUE(RealDrag(*window, kOnCard, kTarget));
    ASSERT_EQ(window, nullptr) << message;
  }
}

TEST_F(DragTest, AWindowStopsBeingADropTargetBeforeItIsGone) {
  EXPECT_TRUE(IsDropTarget(window->hwnd()));
  // Starting from true makes the test fail as well if the callback is never reached.
  bool was_still_target = true;
  SetWindowSubclass(window->hwnd(), CheckAtLastMessage, 0,
                    reinterpret_cast<DWORD_PTR>(&was_still_target));
  DestroyWindow(window->hwnd());
  EXPECT_FALSE(was_still_target);
}

TEST_F(DragTest, AManagerThatGoesFirstRevokesItsWindow) {
  // A window of a system class, which knows nothing of the manager and so cannot revoke the
  // registration itself.
  const HWND plain =
      CreateWindowW(L"Static", L"", WS_POPUP, 0, 0, 9, 9, nullptr, nullptr, nullptr, nullptr);
  {
    PaintManager manager;
    manager.Init(plain, nullptr);
    EXPECT_TRUE(IsDropTarget(plain));
  }
  // The manager's destructor has run by now and the window still exists, so the registration must
  // have been withdrawn by the manager.
  EXPECT_FALSE(IsDropTarget(plain));
  DestroyWindow(plain);
}

TEST_F(DragTest, ReleasingAManagerNeverDeletesIt) {
  const detail::LifeWatch alive = window->manager().Watch();
  window->manager().AddRef();
  // OLE counts references to its drop target, but the manager lives and dies with its window, so a
  // balanced pair of calls must leave the count above zero and the object alive.
  EXPECT_GT(window->manager().Release(), 0u);
  EXPECT_TRUE(alive);
}

}  // namespace
}  // namespace Vok::test
