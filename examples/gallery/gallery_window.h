#pragma once

#include <vok/vok.h>

#include <memory>
#include <mutex>
#include <vector>

#include "page.h"

namespace gallery {

/// The frame around the pages: title bar, navigation, heading and status line.
class GalleryWindow : public Vok::VDialog {
 public:
  GalleryWindow();
  ~GalleryWindow() override;

  /// Creates and shows the window, still without a page.
  void Open();
  /// Replaces every control. Returns null if the page could not be built.
  Page* TurnTo(const PageEntry& entry);

 protected:
  LRESULT OnWindowMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  LRESULT OnMessage(UINT id, UINT code, WPARAM wparam, LPARAM lparam) override;

 private:
  struct Notification {
    UINT id;
    UINT code;
    WPARAM wparam;
    LPARAM lparam;
  };
  class Frame;

  void ClosePage();
  void Deliver(const Notification& notification);
  std::vector<Notification> TakeQueued();

  std::unique_ptr<Frame> frame_;
  std::shared_ptr<Page> page_;  // Shared with a running handler, which may be in a modal loop.
  const DWORD ui_thread_ = GetCurrentThreadId();
  std::mutex queue_lock_;
  std::vector<Notification> queued_;  // From the timer thread.
};

}  // namespace gallery
