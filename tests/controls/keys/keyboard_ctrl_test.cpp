/*
 * Tests the key table of KeyboardCtrl: adding keys, placing the layout, checking keys, and the
 * setters for colours, analog settings and calibration. The fixture supplies a keyboard with the
 * keys kA to kD, and Key gives direct access to an entry, to prepare it or to see what a setter
 * did. Setters differ in reach: one key by code, the checked keys, or every key. Repaint requests
 * are checked as well, and the last test has a paint compete with an edit on another thread.
 */
#include <thread>

#include "controls/keys/keyboard_fixture.h"

namespace Vok::test {
namespace {

using Settings = std::array<int, 10>;
// In order: switch type, rapid trigger mode, actuation point, press and release distance, top and
// bottom dead zone, dead zone state, and the two precision indices.
constexpr Settings kDefaults = {0, 0, 36, 2, 5, 2, 5, 0, 0, 0};

class KeyboardTableTest : public KeyboardFixture {
 protected:
  Settings SettingsOf(int code) {
    Settings s;
    // A value no setter here uses, so that outputs left alone for an unknown code can be told from
    // real zeros.
    s.fill(-9);
    keyboard->GetKeyPerfInfo(code, s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8], s[9]);
    return s;
  }
};

TEST_F(KeyboardTableTest, AddsKeysWithIconsAndStartsOverAfterClearing) {
  WriteSkinStrip(L"keyboard_icon.png", {12, 9}, {0xFF123456});
  keyboard->ClearItem();
  EXPECT_EQ(keyboard->AddKeyItem(L"A", L"", kA, {}, L"keyboard_icon.png", 0), 0);
  EXPECT_EQ(keyboard->AddKeyItem(L"B", L"", kB, {}, L"no_such_icon.png", 0), 1);
  EXPECT_EQ(CSize(Key(kA).icon_width, Key(kA).icon_height), CSize(12, 9));
  EXPECT_EQ(Key(kB).icon, nullptr);
  EXPECT_EQ(Key(kB).index, 1);
  EXPECT_EQ(SettingsOf(kB), kDefaults);
  EXPECT_THAT(SettingsOf(kMissing), testing::Each(-9));
  EXPECT_THAT(window.repaints(), IsEmpty());
}

TEST_F(KeyboardTableTest, TheLayoutIsCentredOnceItsSizeIsKnown) {
  auto* bare = static_cast<KeyboardCtrl*>(
      window.manager().CreateControl(&window, L"KeyboardCtrl", 8, {300, 300, 401, 351}, L"", 1, 1));
  bare->AddKeyItem(L"A", L"", kA, {0, 0, 10, 10}, L"", 0);
  const auto key_at = [&](CPoint corner) {
    // Looks up the key's corner and the pixel diagonally outside it. A pair of kA and 0 therefore
    // pins the exact origin, as 0 means no key.
    return std::pair(bare->GetKeyCodeByPoint(corner),
                     bare->GetKeyCodeByPoint(corner - CPoint(1, 1)));
  };
  EXPECT_EQ(key_at({306, 306}), std::pair(kA, 0));
  window.repaints();

  bare->SetWidthAndHeight(40, 20);
  EXPECT_THAT(window.repaints(), IsEmpty());
  EXPECT_EQ(key_at({330, 315}), std::pair(kA, 0));  // (101 - 40) / 2, (51 - 20) / 2
  window.repaints();

  // The new size is 61 x 31, so the origin becomes (61 - 40) / 2 = 10 and (31 - 20) / 2 = 5, both
  // rounded down. Unlike setting the layout size, this asks for a repaint itself.
  bare->SetControlRect({300, 300, 361, 331});
  EXPECT_THAT(window.repaints(), ElementsAre(Repainted{8, 1}));
  EXPECT_EQ(key_at({310, 305}), std::pair(kA, 0));
}

TEST_F(KeyboardTableTest, OnlyTheSixValueSetterReachesASecondKeyWithTheSameCode) {
  const int twin = kA + keyboard->AddKeyItem(L"twin", L"", kA, {}, L"", 0);
  keyboard->SetKeyDesc(kA, L"new");
  keyboard->SetKeyPerfInfo(kA, 1, 77, 3, 4, 1);
  EXPECT_EQ(Key(kA).name + Key(kA).name2 + Key(twin).name, L"newnewtwin");
  EXPECT_EQ(Key(twin).actuation, 77);
}

TEST_F(KeyboardTableTest, ChecksAndTheRememberedCode) {
  EXPECT_EQ(keyboard->GetSelectKey(), -1);
  keyboard->SetKeyCheck(kA, 1);
  keyboard->SetKeyCheck(kC, 5);
  EXPECT_EQ(keyboard->GetCheckItemCount(), 2);
  keyboard->InvertSelectItem();
  EXPECT_THAT(Checked(), ElementsAre(kB, kD));
  EXPECT_EQ(keyboard->GetSelectKey(), kB);
  keyboard->ResetAllItemCheck();
  // The remembered code outlives the checks: clearing them all leaves kB in place. Checking the
  // key with code 502 then makes it -1, not 502.
  EXPECT_EQ(keyboard->GetSelectKey(), kB);
  keyboard->AddKeyItem(L"Mail", L"", 502, {}, L"", 0);
  keyboard->SetKeyCheck(502, 1);
  EXPECT_EQ(keyboard->GetSelectKey(), -1);
}

TEST_F(KeyboardTableTest, ColoursGoToTheSelectedAndTheCheckedKeys) {
  keyboard->SetLightModeColor(0, 1);
  keyboard->SetLightModeColor(1, 2);
  mouse.Click(On(kA));
  keyboard->SetKeyCheck(kC, 1);
  keyboard->SetAllSelectColor(3);
  keyboard->SetKeyColor(kD, 4);
  // kA is selected by the click and kC is checked, so both take colour 3. kB keeps 1, which shows
  // that the mode call with 2 did not recolour it.
  EXPECT_THAT((std::array{Key(kA).light_color, Key(kB).light_color, Key(kC).light_color,
                          Key(kD).light_color}),
              ElementsAre(3, 1, 3, 4));
}

TEST_F(KeyboardTableTest, EachAnalogSetterChangesItsOwnFieldsOfItsOwnKeys) {
  enum Reach { kOnlyA, kOnlyChecked, kEveryKey };
  // kB is the checked key and kA is not, so comparing the two tells the three reaches apart.
  // Values missing at the end of a row are zero. Some setters merge the mode instead of replacing
  // it: 0x125 with a new mode of 3 gives 0x23, keeping the 0x20 bit and dropping 0x100. With a
  // last argument of 0, the form that takes a code and five values stores the mode whole and
  // leaves the distances at 300 and 600.
  const struct {
    void (*set)(KeyboardCtrl&);
    Reach reach;
    Settings after;
  } cases[] = {
      {[](auto& k) { k.SetKeyActuation(90); }, kOnlyChecked, {0, 0x125, 90, 300, 600, 2, 5, 0}},
      {[](auto& k) { k.SetKeyRapidTrigger(3, 10, 12); }, kOnlyChecked, {0, 0x23, 36, 10, 12, 2, 5}},
      {[](auto& k) { k.SetBottomrapidtrigger(1, 9); },
       kEveryKey,
       {0, 0x125, 36, 300, 600, 2, 9, 1}},
      {[](auto& k) { k.SetRtPrecision(kA, 1, 2); },
       kOnlyA,
       {0, 0x125, 36, 300, 500, 2, 5, 0, 1, 2}},
      {[](auto& k) { k.SetRtPrecision(0, 1); },
       kOnlyChecked,
       {0, 0x125, 36, 220, 440, 2, 5, 0, 0, 1}},
      {[](auto& k) { k.SetKeyPerfInfo(kA, 1, 2, 3, 4, 5, 6, 7, 8); },
       kOnlyA,
       {1, 2, 3, 4, 5, 6, 7, 8}},
      {[](auto& k) { k.SetKeyPerfInfo(1, 2, 3, 4, 5, 6, 7, 8); },
       kOnlyChecked,
       {1, 2, 3, 4, 5, 6, 7, 8}},
      {[](auto& k) { k.SetKeyPerfInfo(2, 3, 4, 5, 6, 7, 8); },
       kOnlyChecked,
       {0, 0x22, 3, 4, 5, 6, 7, 8}},
      {[](auto& k) { k.SetKeyPerfInfo(kA, 2, 3, 4, 5, 1); }, kOnlyA, {0, 0x22, 3, 4, 5, 2, 5}},
      {[](auto& k) { k.SetKeyPerfInfo(kA, 0x41, 3, 4, 5, 0); },
       kOnlyA,
       {0, 0x41, 3, 300, 600, 2, 5}},
      {[](auto& k) { k.SetKeyPerfInfo(2, 3, 4, 5); }, kEveryKey, {0, 2, 3, 4, 5, 2, 5}},
      {[](auto& k) { k.SetKeyPerfSwitchType(4); }, kEveryKey, {4, 0x125, 36, 300, 600, 2, 5}},
      {[](auto& k) { k.SetKeySwitchType(4); }, kOnlyChecked, {4, 0x125, 36, 300, 600, 2, 5}},
      {[](auto& k) { k.SetDeadZoneValue(9, 8, 1); },
       kOnlyChecked,
       {0, 0x125, 36, 300, 600, 9, 8, 1}},
      {[](auto& k) { k.SetDeadZoneState(1); }, kOnlyChecked, {0, 0x125, 36, 300, 600, 2, 5, 1}},
  };
  const Settings before = {0, 0x125, 36, 300, 600, 2, 5};
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    for (const int code : {kA, kB}) {
      // Assigning the whole entry returns every field not named here to its default, so no row
      // depends on the one before.
      Key(code) = {.key_code = code,
                   .name = L"",
                   .name2 = L"",
                   .tip1 = L"",
                   .tip2 = L"",
                   .rect = {},
                   .checked = code == kB,
                   .rt_mode = 0x125,
                   .rt_press = 300,
                   .rt_release = 600};
    }
    c.set(*keyboard);
    EXPECT_EQ(SettingsOf(kA), c.reach == kOnlyChecked ? before : c.after);
    EXPECT_EQ(SettingsOf(kB), c.reach == kOnlyA ? before : c.after);
    EXPECT_THAT(window.repaints(), ElementsAre(Repainted{kId, 1}));
  }
}

TEST_F(KeyboardTableTest, SettersThatFindNoKeyDoNotRepaint) {
  keyboard->SetKeyActuation(kMissing, 20);
  keyboard->SetRtPrecision(kMissing, 1, 1);
  // This form addresses the checked keys, and none is checked.
  keyboard->SetRtPrecision(1, 1);
  keyboard->SetKeyPerfInfo(kMissing, 1, 2, 3, 4, 5, 6, 7, 8);
  keyboard->SetKeyCalibration(kMissing, 1, 2, 3, 4);
  EXPECT_THAT(window.repaints(), IsEmpty());
}

TEST_F(KeyboardTableTest, DeadZonesPushTheActuationPointAside) {
  const struct {
    int switch_type, actuation, expected;
  } cases[] = {{1, 340, 330}, {1, 10, 50}, {1, 200, 200}, {7, 400, 320}, {-100000, 400, 320}};
  keyboard->SetKeyCheck(kA, 1);
  for (const auto& c : cases) {
    keyboard->SetKeySwitchType(c.switch_type);
    keyboard->SetKeyActuation(c.actuation);
    // Must come last, as it is this call that moves the actuation point set above.
    keyboard->SetDeadZoneValue(50, 20, 1);
    EXPECT_EQ(Key(kA).actuation, c.expected) << c.switch_type << " " << c.actuation;
  }
}

TEST_F(KeyboardTableTest, ReportsThePrecisionAndSwitchTypeOfTheCheckedKeys) {
  keyboard->SetRtPrecision(kB, 1, 2);
  std::pair indices(-9, -9);
  keyboard->GetRtPrecision(indices.first, indices.second);
  keyboard->GetRtPrecision(kMissing, indices.first, indices.second);
  EXPECT_EQ(indices, std::pair(-9, -9));
  EXPECT_EQ(keyboard->GetKeySwicthType(), -1);

  keyboard->SetKeyCheck(kB, 1);
  keyboard->SetKeyCheck(kC, 1);
  keyboard->SetKeySwitchType(2);
  keyboard->GetRtPrecision(indices.first, indices.second);
  // kC is checked too but still has the indices 0 and 0; the answer comes from kB.
  EXPECT_EQ(indices, std::pair(1, 2));
  EXPECT_EQ(keyboard->GetKeySwicthType(), 2);
  keyboard->SetKeyCheck(kD, 1);
  // kD still has type 0 while the others have 2. Mixed types give -2, and no checked key gives -1.
  EXPECT_EQ(keyboard->GetKeySwicthType(), -2);
}

TEST_F(KeyboardTableTest, CalibrationKeepsItsHighestPeak) {
  keyboard->SetKeyCalibration(kA, 1, 2, 3, 9);
  keyboard->SetKeyCalibration(kA, 4, 5, 6, 7);
  // The first three values are replaced, while the fourth keeps the larger of 9 and 7.
  EXPECT_THAT(Key(kA).calibration, ElementsAre(4, 5, 6, 9));
  keyboard->ResetKeyCalibration();
  EXPECT_THAT(Key(kA).calibration, testing::Each(0));
}

TEST_F(KeyboardTableTest, APaintWaitsForAnotherThreadsEditAndShowsAllOfIt) {
  keyboard->SetKeyboardCtrlMode(KB_MODE_LIGHT);
  std::atomic<bool> entered = false;
  std::thread writer([&] {
    keyboard->EnterCriSec();
    Key(kA).light_color = RGB(1, 2, 3);
    keyboard->SetKeyActuation(kA, 1);  // Asks for the repaint.
    entered = true;
    // Keeps the lock long enough for the capture to start between the two edits. A paint that did
    // not wait would show the new colour on kA but the old one on kD.
    Sleep(100);
    Key(kD).light_color = RGB(1, 2, 3);
    keyboard->LeaveCriSec();
  });
  // The capture must not begin before the writer holds the lock, or it could show neither edit.
  while (!entered) {
    Sleep(0);
  }
  const Screenshot shot = window.Capture();
  writer.join();
  EXPECT_EQ(shot.At(On(kA)), 0xFF010203);
  EXPECT_EQ(shot.At(On(kD)), 0xFF010203);
}

}  // namespace
}  // namespace Vok::test
