/*
 * Asks a window and then a panel to create each class in the catalog by name, and compares the
 * names that gave a control with the lists below. NamesMadeBy checks each new control as it goes,
 * while the two tests check the set it returns. A class added to a factory therefore needs both a
 * catalog entry and a place in the right list.
 */
#include <vok/panel.h>

#include <set>
#include <sstream>

#include "factory/catalog.h"

namespace Vok::test {
namespace {

using Names = std::set<std::string>;

Names Split(const std::string& words) {
  std::istringstream in(words);
  return {std::istream_iterator<std::string>(in), {}};
}

// These two lists are the names that both factories know. Those of the first come out disabled
// when asked to (VText always is); the text fields, like the rest, take no such request.
const std::string kDisabledOnRequest =
    " VPicture CPhotoFrame CSliderPicture CGifPicture VProgress VSlider VLevelCtrl VButton"
    " CImageButton CTextButton CCheckButton CRadioButton CSelectButton CColorButton VSpinButton"
    " CSwitchButton CIconButton CTimerButton CHelpButton VEdit VComboBox VTabCtrl VText";
// The leading space keeps names apart when the lists are joined: without it, VText and CArea would
// read as one word.
const std::string kAlwaysEnabled =
    " CArea VTabLayout VListBox VPalette CColorPalette CColorSelect CirclePalette MenuItem"
    " KeyboardCtrl CDeviceCtrl BatteryCtrl KeyFuncType KeyMenuFuncType KeyDKSCtrl KeyStrokeCtrl"
    " TachyonCtrl KeyFuncCtrl KeyFuncValue KeyDKSList KeyMTCtrl KeySOCDCtrl CRoundArea ProfileList"
    " VImageButton VComboBox2 KeyTypeTab KeyValueList KeyboardTestCtrl VRichEdit VEditEx"
    " CSpinButton";
const std::string kWindowOnly = " CComboBoxList TextCheckButton CTextArea KeyFuncControl2";
const std::string kPanelOnly =
    " KeyFuncControl CRecordList CDeviceList UpgradeButton DownloadButton KeyLayerButton ImageView"
    " ColorView VListBoxEx CKeyTestCtrl KeyDKSCtrlEx KeyLayerCtrl";

class FactoryTest : public ControlTest {
 protected:
  // Asks for every class, hidden and disabled, and returns the names that were known.
  template <class Parent>
  Names NamesMadeBy(Parent& parent) {
    const CRect rect(10, 20, 210, 120);
    Names made;
    for (const ControlKind& kind : AllControlKinds()) {
      SCOPED_TRACE(kind.name);
      // Widening char by char is enough because the class names are plain ASCII.
      const std::wstring name(kind.name.begin(), kind.name.end());
      VControl* control = parent.CreateControl(name.c_str(), 77, rect, L"Title", 0, 0);
      // Null means that this parent does not know the name. That is no failure here, but shows up
      // when the caller compares the sets.
      if (!control) {
        continue;
      }
      made.insert(kind.name);
      EXPECT_TRUE(kind.type == typeid(*control));
      EXPECT_EQ(control->GetControlID(), 77u);
      // For a panel the parent is the panel itself, while the manager is still the window's.
      EXPECT_EQ(control->GetParantObject(), &parent);
      EXPECT_EQ(control->GetManager(), &window.manager());
      EXPECT_EQ(parent.GetControls()->back(), control);
      EXPECT_FALSE(control->IsVisible());
      EXPECT_EQ(control->IsEnabled() != 0, !Split(kDisabledOnRequest).contains(kind.name));
    }
    return made;
  }
};

TEST_F(FactoryTest, WindowMakesExactlyItsNames) {
  const Names made = NamesMadeBy(window);
  EXPECT_EQ(made, Split(kDisabledOnRequest + kAlwaysEnabled + kWindowOnly));
  // 23 + 31 + 4 names. A set drops repeats, so a name listed twice would pass the comparison above
  // but not this count.
  EXPECT_EQ(made.size(), 58u);
}

TEST_F(FactoryTest, PanelMakesExactlyItsNames) {
  const Names made = NamesMadeBy(*window.Add<VPanel>(10, {0, 0, 400, 400}));
  EXPECT_EQ(made, Split(kDisabledOnRequest + kAlwaysEnabled + kPanelOnly));
  // 23 + 31 + 12 names.
  EXPECT_EQ(made.size(), 66u);
}

}  // namespace
}  // namespace Vok::test
