// Checks that every item of a picture of items draws only inside the reach it claims.
#pragma once

#include <vok/detail/item_picture.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "support/control_test.h"

namespace Vok::test {

/// For as long as it lives, every rendering of a picture of items also draws each item alone over
/// empty pictures, and each pixel that an item touches outside its reach is recorded. Only one may
/// live at a time.
class ReachAudit {
 public:
  ReachAudit();
  ~ReachAudit();
  ReachAudit(const ReachAudit&) = delete;
  ReachAudit& operator=(const ReachAudit&) = delete;

  /// What was found since the last call, one line for each item that strayed: its class, its
  /// index, its reach and the rectangle around the pixels it touched outside it.
  std::vector<std::string> TakeStrays();
  /// How many items it has drawn alone, to show that it looked at all.
  int audited() const { return audited_; }

 private:
  std::vector<std::string> strays_;
  int audited_ = 0;
};

/// A window whose pictures of items are audited while it lives.
class ReachTest : public ControlTest {
 protected:
  using ControlTest::ControlTest;

  struct Step {
    std::string name;
    std::function<void()> act;
  };

  /// Paints, and fails where the partial renders left other pixels than a fresh render of all
  /// shows, or where an item drew outside its reach.
  void ExpectFresh(const std::string& step);

  /// Puts a new control in the window, in place of the one that the last call made.
  template <class Control, class... Arguments>
  Control* Make(CRect rect, Arguments... arguments) {
    if (made_) {
      window.manager().RemoveControl(made_);
      PumpMessages();
    }
    auto* control = window.Add<Control>(kMadeId, rect, arguments...);
    made_ = control;
    return control;
  }
  /// Paints, then takes the steps one after the other, and last moves the pointer away. After each,
  /// the control that Make made is rendered again, since some setters leave that to the host, and
  /// the window is compared.
  void Run(const std::string& setup, std::span<const Step> steps);

  ReachAudit audit;

 private:
  static constexpr UINT kMadeId = 9;
  VControl* made_ = nullptr;
};

}  // namespace Vok::test
