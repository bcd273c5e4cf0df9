/*
 * Checks the buttons that show more than a caption: a badge, a download bar, an icon or a
 * countdown. Each state of the skin has a colour of its own, so a single pixel tells which state
 * is drawn. Countdowns are not waited for: a test moves the start of the run back and then ticks
 * the window by hand. What a countdown's caption says is found by comparing it with a plain button
 * that carries the expected title.
 */
#include <vok/basic/status_button.h>

#include <thread>

#include "support/control_test.h"

namespace Vok::test {
namespace {

constexpr UINT kId = 7;
constexpr CRect kRect(10, 10, 210, 50);
constexpr CPoint kInside(14, 30);
constexpr CPoint kOutside(300, 300);
constexpr Gdiplus::ARGB kNormal = 0xFF102030, kHover = 0xFF405060, kDown = 0xFF708090,
                        kDisabled = 0xFFA0B0C0, kRed = 0xFFFF0000;

struct Countdown : CTimerButton {
  using CTimerButton::CTimerButton;
  // Joins the tick as soon as it is initialised, so that window.Tick() reaches it without further
  // setup.
  void InitControl(PaintManager*) override { AddVTimer(); }
  void Age(DWORD milliseconds) { start_time_ = GetTickCount() - milliseconds; }
};

class StatusButtonTest : public ControlTest {
 protected:
  StatusButtonTest() {
    WriteSkinStrip(L"status_button.png", {24, 24}, {kNormal, kHover, kDown, kDisabled});
  }

  template <class Button>
  Button* AddSkinned(LPCWSTR title = L"") {
    auto* button = window.Add<Button>(kId, kRect, title, 1, 1);
    button->SetImage(L"status_button.png", 4);
    window.Paint();
    // Reading the repaints empties the record, so a test that expects none sees only those it
    // caused itself.
    window.repaints();
    return button;
  }

  /// Whether the window shows what a plain button with this title would.
  bool Reads(VControlFont* button, LPCWSTR title) {
    const Screenshot shown = window.Capture();
    button->SetVisible(0);
    auto* plain = AddSkinned<DownloadButton>(title);
    const bool same = window.Capture().Difference(shown).IsRectEmpty();
    window.manager().RemoveControl(plain);
    button->SetVisible(1);
    return same;
  }
};

TEST_F(StatusButtonTest, BadgeShowsInEveryState) {
  constexpr CPoint kOnBadge(197, 18);
  auto* button = AddSkinned<UpgradeButton>();
  button->SetUpgradeStatus(0);
  // Status 0 is what the button starts with, and setting it again draws nothing.
  EXPECT_THAT(window.repaints(), IsEmpty());
  EXPECT_EQ(window.Pixel(kOnBadge), kNormal);
  button->SetUpgradeStatus(3);
  EXPECT_EQ(window.Pixel(kOnBadge), kRed);
  button->SetEnabled(0);
  EXPECT_EQ(window.Pixel(kOnBadge), kRed);
  EXPECT_EQ(window.Pixel(kInside), kDisabled);
}

TEST_F(StatusButtonTest, DownloadTurnsIntoABarAndBack) {
  auto* button = AddSkinned<DownloadButton>();
  const auto done = [&](int percent) {
    button->SetDownloadProcess(percent);
    // One row of pixels across the 200 pixel wide button, so the count is the length of the bar:
    // 50 percent gives 100.
    return window.Capture().Count({10, 12, 210, 13}, kHover);
  };
  mouse.Press(kInside);
  EXPECT_EQ(done(50), 100);
  EXPECT_EQ(window.Pixel({205, 30}), kNormal);
  EXPECT_EQ(done(INT_MAX), 200);
  EXPECT_EQ(done(0), 0);
  // The mouse was never released, so the button that returns is still a pressed one.
  EXPECT_EQ(window.Pixel(kInside), kDown);
}

TEST_F(StatusButtonTest, IconButtonClicksOnAnyReleaseAndStaysDownUntilAMove) {
  auto* button = AddSkinned<CIconButton>();
  WriteSkinStrip(L"status_icon.png", {8, 8}, {kRed, kHover});
  EXPECT_EQ(button->SetIconImage(L"missing.png", 2), 0);
  EXPECT_EQ(button->SetIconImage(L"status_icon.png", 2), 1);
  // Without a title the icon is not drawn, although its image has loaded.
  EXPECT_EQ(window.CaptureFresh().Count(kRect, kRed), 0);
  button->SetTitle(L"Import");
  EXPECT_EQ(window.Capture().Count({20, 26, 28, 34}, kRed), 64);

  mouse.Press(kInside);
  mouse.Move(kOutside);
  EXPECT_EQ(window.Pixel(kInside), kNormal);
  // A release outside sends nothing, while the next one inside clicks although no new press came
  // before it.
  mouse.Release(kOutside);
  mouse.Release(kInside);
  EXPECT_EQ(window.Pixel(kInside), kDown);
  mouse.Move({15, 30});
  EXPECT_EQ(window.Pixel(kInside), kHover);
  EXPECT_THAT(window.notifications(),
              ElementsAre(Notified(kId, NOTIFY_PRESS), Notified(kId, NOTIFY_CLICK)));
}

TEST_F(StatusButtonTest, CountdownShowsItsSecondsAndClicksOnce) {
  auto* button = AddSkinned<Countdown>(L"Keep");
  EXPECT_EQ(button->SetRun(1), 1);
  button->Age(3000);
  window.Tick();
  // Three of the ten seconds are gone.
  EXPECT_TRUE(Reads(button, L"Keep(7s)"));
  EXPECT_THAT(window.notifications(), IsEmpty());

  button->Age(10001);
  // The host ticks again from within the click. The run has to be over by then, or this tick would
  // click a second time.
  window.on_notification = [&](const Notified&) { window.Tick(); };
  window.Tick(3);
  EXPECT_THAT(window.notifications(), ElementsAre(Notified(kId, NOTIFY_CLICK)));
  EXPECT_TRUE(Reads(button, L"Keep"));

  button->SetEnabled(0);
  EXPECT_EQ(button->SetRun(1), 0);
}

TEST_F(StatusButtonTest, UsersClickEndsTheCountdownBeforeTheHostHearsOfIt) {
  auto* button = AddSkinned<Countdown>(L"Keep");
  button->SetRun(1);
  mouse.Press(kInside);
  window.Paint();
  // Set after the press, so it runs for the click alone. A countdown still running would be 20
  // seconds old here and click again. The tick comes from another thread and is joined, so a lock
  // held during the notification that the tick also needs would hang the test.
  window.on_notification = [&](const Notified&) {
    button->Age(20000);
    std::thread([&] { window.Tick(); }).join();
  };
  mouse.Release(kInside);
  // Reads() compares with a button that is not hovered.
  mouse.Move(kOutside);
  EXPECT_THAT(window.notifications(),
              ElementsAre(Notified(kId, NOTIFY_PRESS), Notified(kId, NOTIFY_CLICK)));
  EXPECT_TRUE(Reads(button, L"Keep"));
}

TEST_F(StatusButtonTest, HostMayRestartTheCountdownFromItsClick) {
  auto* button = AddSkinned<Countdown>();
  window.on_notification = [&](const Notified&) { button->SetRun(1); };
  button->SetRun(1);
  for (int round = 0; round < 2; ++round) {
    button->Age(10001);
    // The first tick clicks and the handler starts a new run; the second finds that run fresh and
    // must stay silent.
    window.Tick(2);
  }
  EXPECT_EQ(window.notifications().size(), 2u);
}

TEST_F(StatusButtonTest, FocusDrawsAFrameInsideTheCountdown) {
  auto* button = AddSkinned<Countdown>();
  const Screenshot unfocused = window.Capture();
  window.manager().SetFocusControl(button);
  // The bounds of all changed pixels: the frame lies 6, 2, 5 and 1 pixels inside the button's
  // left, top, right and bottom edges.
  EXPECT_EQ(window.Capture().Difference(unfocused), CRect(16, 12, 205, 49));
  window.manager().SetFocusControl(nullptr);
  EXPECT_TRUE(window.Capture().Difference(unfocused).IsRectEmpty());
}

}  // namespace
}  // namespace Vok::test
