#pragma once

#include <vok/control_font.h>
#include <vok/detail/item_list.h>

#include <cstddef>
#include <string>
#include <vector>

namespace Vok {

/// An editor that lays text, pen strokes and eraser strokes over a picture, or a slide show.
///
/// It edits a working copy, "edit\edit_NAME" in the work folder, which every finished edit rewrites
/// as an opaque PNG. Only SaveImageData and SaveCurrentImage(path) write to the host's own files.
/// Any file is replaced whole or not at all.
///
/// Three things are up to the host:
/// - The library creates no folder. Create the work folder and its "edit" folder first.
/// - Layers are saved unscaled, so they land where the user put them only on a picture that fits
///   the control. Shrink a larger file with SaveCurrentImage(path) before SetImage.
/// - A file that is open cannot be replaced, and Gdiplus::Image::FromFile keeps its file open. Load
///   the source and the working copy through VRender, as the library's controls do.
///
/// Sends NOTIFY_IMAGE_SAVED (0, 0) when it has rewritten the working copy, and NOTIFY_RCLICK (0, 0)
/// while editing.
class VOK_API ImageView : public VControlFont {
 public:
  /// In any other mode the left button does nothing.
  enum DrawMode { kSelectMode = 100, kImageMode = 101, kPenMode = 102, kEraserMode = 111 };

  ImageView(VObject* parent, UINT id, CRect rect, int visible, int enabled);

  // Files. Those that return an int tell whether they wrote their file.

  /// An image from the skin or a resource is only shown: while it is, nothing is saved.
  using VControlFont::SetImage;
  /// Drops the layers, copies the picture at `path` and shows it. Returns the path of the working
  /// copy, also when the picture could not be copied or loaded.
  CString SetImage(CString path);
  CString GetEditImageFile() const { return working_copy_; }
  /// Writes the picture and its layers to the working copy. Without a picture it writes nothing.
  int SaveCurrentImage();
  /// Rewrites a picture file as a PNG that fits the control, unless it is smaller on both sides.
  int SaveCurrentImage(CString path);
  /// Copies the working copy over the source. Refuses unless the working copy is exactly what this
  /// editor's last save put there: all sources of one name share it, in every process.
  int SaveImageData();
  /// Drops the layers and rewrites the working copy unedited. The source is not touched.
  void RecoverOriginalImage() { ClearCurEdit(); }

  // Editing. The wheel resizes the selected layer: the last stroke, or a text that was pressed in
  // kSelectMode.

  void SetDrawMode(int mode) { mode_ = mode; }
  /// The eraser paints with the colour that is shown where its stroke starts.
  void SetEraserMode() { mode_ = kEraserMode; }
  void SetPenSize(int size) { pen_size_ = size; }
  /// For new layers and the selected one. Saves.
  void SetColorValue(COLORREF color);
  /// For new texts and the selected one. Does not save.
  void SetFontSize(int size);
  /// Puts the text's top-left corner at the control's centre. Saves.
  void AddText(CString text);
  /// Only switches to kImageMode.
  void AddImage(CString);
  void SetShowGridLine(int show);
  /// Only repaints.
  void SetScale100(int) { Repaint(); }
  /// Drops all layers. Saves.
  void ClearCurEdit();
  /// Drops the last layer. Saves.
  void RecoverCurEdit();

  /// Draws the layers with the window point `origin.TopLeft()` at (0, 0).
  void DrawLayer(Gdiplus::Graphics& g, CRect origin, int show_selection);
  /// Draws the texts scaled from the control's size to that of `target`, and the strokes as
  /// DrawLayer does.
  void DrawLayer2(Gdiplus::Graphics& g, CRect target, int);

  // The slide show. It runs on the window's tick: call AddVTimer and SetRunTimer(1). None of these
  // repaints.

  /// Adds a picture that stays for `delay` milliseconds; black, if it does not load. Returns 1.
  int AddString(CString path, int delay, int extra);
  CString GetItemImageFile(int index) const { return slides_.Get(index, &PreviewFrame::path); }
  int GetItemCount() const { return slides_.size(); }
  int DeleteAllItems();
  /// Starts over with the pictures that have been added so far.
  void SetImagePreviewMode(bool preview);

  // Helpers.

  /// Centres a picture in `box`, scaled down in proportion if it does not fit. The result is empty
  /// for an empty picture or box.
  static CRect GetImageRect(int width, int height, CRect box);
  /// "DEVICE Files\" in the user's local application data, after Manager's device name.
  static CString GetWorkFolder();
  /// What follows the last slash or backslash.
  static CString GetFileNameFromPath(CString path);
  static std::string ToUtf8(const CString& text);
  /// Unlike VRender's, this DIB section has its top row first. The caller owns it.
  static HBITMAP CreateARGB32Bitmap(HDC dc, int width, int height, BYTE** bits);

 protected:
  void DrawControl(HDC& dc, CRect paint) override;
  int OnControlTimer() override;
  int OnControlMouseMove(UINT flags, CPoint point) override;
  int OnControlLButtonDown(UINT flags, CPoint point) override;
  int OnControlLButtonUp(UINT flags, CPoint point) override;
  int OnControlScroll(int bar, UINT down, CPoint point) override;
  int OnControlRButtonUp(UINT flags, CPoint point) override;

 private:
  // A text, or a stroke. Positions are in window coordinates.
  struct ImageEditItem {
    bool is_text = false;
    Gdiplus::Color color;
    int size = 0;
    CString text{};
    CPoint at{};
    CRect rect{};  // Around the text when it was last drawn.
    std::vector<CPoint> points{};
  };

  struct PreviewFrame {
    CString path;
    detail::ImageStrip picture;
    int delay = 0;
  };

  bool IsStrokeMode() const { return mode_ == kPenMode || mode_ == kEraserMode; }
  void DragText(CPoint point);
  void BeginStroke(CPoint point);
  void ExtendStroke(CPoint point);
  COLORREF ShownColor(CPoint point) const;
  void FinishEdit();
  bool ShowsSource() const { return image_ && image_.image() == source_picture_.image(); }

  detail::ItemList<PreviewFrame> slides_;
  std::atomic<bool> preview_ = false;
  // These three are under the lock of the slides.
  int slide_ = 0;
  int slide_count_ = 0;
  DWORD slide_shown_at_ = 0;

  CString source_;
  detail::ImageStrip source_picture_;
  CString working_copy_;
  std::vector<std::byte> written_;  // To the working copy. Empty when that failed.
  detail::ItemList<ImageEditItem> layers_;
  bool dirty_ = false;  // A drag has changed a layer since the last save.
  int grid_ = 0;
  int mode_ = kPenMode;
  int pen_size_ = 2;
  COLORREF color_ = 0x016EEE;
  CPoint last_point_;
};

}  // namespace Vok
