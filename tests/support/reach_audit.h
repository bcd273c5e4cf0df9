// Checks that every item of a picture of items draws only inside the reach it claims.
#pragma once

#include <vok/detail/item_picture.h>

#include <string>
#include <vector>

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

}  // namespace Vok::test
