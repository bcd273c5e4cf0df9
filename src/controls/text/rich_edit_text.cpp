// VRichEdit: the text, its formats and its files.
#include <vok/text/rich_edit.h>

#include <cstdio>

#include "controls/text/text_host.h"
#include "platform/file.h"

namespace Vok {
namespace {

constexpr UINT kUtf16 = 1200;
constexpr int kMaxZoomTerm = 64;

// What `read` puts into a zeroed buffer of `length` characters and a terminator.
template <class Read>
CString ReadText(LONG length, const Read& read) {
  if (length <= 0) {
    return {};
  }
  std::wstring buffer(length + std::size_t{1}, L'\0');
  read(buffer.data());
  return buffer.c_str();
}

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

DWORD CALLBACK ReadPiece(DWORD_PTR cookie, LPBYTE bytes, LONG wanted, LONG* done) {
  auto* file = reinterpret_cast<std::FILE*>(cookie);
  *done = static_cast<LONG>(std::fread(bytes, 1, wanted, file));
  return std::ferror(file) ? ERROR_READ_FAULT : 0;
}

DWORD CALLBACK WritePiece(DWORD_PTR cookie, LPBYTE bytes, LONG count, LONG* done) {
  const auto& append = *reinterpret_cast<const AppendBytes*>(cookie);
  const bool written = append(std::as_bytes(std::span(bytes, count)));
  *done = written ? count : 0;
  return written ? 0 : ERROR_WRITE_FAULT;
}

}  // namespace

void VRichEdit::SetControlTitle(LPCWSTR text) {
  const CString copy = text;  // It may point into the title, which changes meanwhile.
  const detail::ControlPin pin(this);
  RememberText(copy);
  SetSelAll();
  ReplaceSel(copy);
}

CString VRichEdit::GetControlTitle() {
  const LONG length = GetTextLength();
  return ReadText(length, [&](wchar_t* buffer) {
    const auto bytes = static_cast<DWORD>((length + 1) * sizeof(wchar_t));
    GETTEXTEX request{bytes, GT_DEFAULT, kUtf16, nullptr, nullptr};
    Send(EM_GETTEXTEX, reinterpret_cast<WPARAM>(&request), buffer);
  });
}

LONG VRichEdit::GetTextLength(DWORD flags) {
  GETTEXTLENGTHEX request{flags, kUtf16};
  return Send(EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&request));
}

CString VRichEdit::GetTextRange(LONG start, LONG end) {
  const LONG length = std::max<LONG>(GetTextLength(), 0);
  start = std::clamp<LONG>(start, 0, length);
  end = end == -1 ? length : std::clamp<LONG>(end, 0, length);
  return ReadText(end - start, [&](wchar_t* buffer) {
    TEXTRANGEW request{{start, end}, buffer};
    Send(EM_GETTEXTRANGE, 0, &request);
  });
}

CString VRichEdit::GetLine(int line, int max_length) {
  const int room = std::min(max_length, 0xFFFF);
  return ReadText(room, [&](wchar_t* buffer) {
    buffer[0] = static_cast<wchar_t>(room);
    buffer[std::clamp<int>(Send(EM_GETLINE, line, buffer), 0, room)] = L'\0';
  });
}

int VRichEdit::InsertText(LONG position, LPCWSTR text, int can_undo) {
  const detail::ControlPin pin(this);
  const int result = SetSel(position, position);
  ReplaceSel(text, can_undo);
  return result;
}

int VRichEdit::AppendText(LPCWSTR text, int can_undo) {
  return InsertText(-1, text, can_undo);
}

void VRichEdit::Clear() {
  const detail::ControlPin pin(this);
  SetSelAll();
  Send(WM_CLEAR);
}

void VRichEdit::GetSel(LONG& start, LONG& end) {
  CHARRANGE range{};
  GetSel(range);
  start = range.cpMin;
  end = range.cpMax;
}

void VRichEdit::ReplaceSel(LPCWSTR text, int can_undo) {
  Send(EM_REPLACESEL, can_undo, text ? text : L"");
}

CString VRichEdit::GetSelText() {
  CHARRANGE range{};
  GetSel(range);
  return ReadText(range.cpMax - range.cpMin,
                  [&](wchar_t* buffer) { Send(EM_GETSELTEXT, 0, buffer); });
}

void VRichEdit::HideSelection(int hide, int change_style) {
  Send(EM_HIDESELECTION, hide, change_style);
}

LONG VRichEdit::SendCharFormat(UINT message, WPARAM scope, CHARFORMAT2W& format) {
  format.cbSize = sizeof(format);
  return Send(message, scope, &format);
}

DWORD VRichEdit::GetDefaultCharFormat(CHARFORMAT2W& format) {
  return SendCharFormat(EM_GETCHARFORMAT, SCF_DEFAULT, format);
}

DWORD VRichEdit::GetSelectionCharFormat(CHARFORMAT2W& format) {
  return SendCharFormat(EM_GETCHARFORMAT, SCF_SELECTION, format);
}

int VRichEdit::SetDefaultCharFormat(CHARFORMAT2W& format) {
  const detail::ControlPin pin(this);
  if (!host_ || SendCharFormat(EM_SETCHARFORMAT, SCF_DEFAULT, format) != 1) {
    return 0;
  }
  GetSelectionCharFormat(host()->char_format());
  return 1;
}

int VRichEdit::SetSelectionCharFormat(CHARFORMAT2W& format) {
  return SendCharFormat(EM_SETCHARFORMAT, SCF_SELECTION, format) == 1;
}

int VRichEdit::SetWordCharFormat(CHARFORMAT2W& format) {
  return SendCharFormat(EM_SETCHARFORMAT, SCF_SELECTION | SCF_WORD, format) == 1;
}

DWORD VRichEdit::GetParaFormat(PARAFORMAT2& format) {
  format.cbSize = sizeof(format);
  return Send(EM_GETPARAFORMAT, 0, &format);
}

int VRichEdit::SetParaFormat(PARAFORMAT2& format) {
  const detail::ControlPin pin(this);
  format.cbSize = sizeof(format);
  if (!host_ || Send(EM_SETPARAFORMAT, 0, &format) != 1) {
    return 0;
  }
  host()->para_format() = format;
  return 1;
}

int VRichEdit::GetZoom(int& numerator, int& denominator) {
  return Send(EM_GETZOOM, reinterpret_cast<WPARAM>(&numerator), &denominator) == 1;
}

int VRichEdit::SetZoom(int numerator, int denominator) {
  const auto [least, most] = std::minmax(numerator, denominator);
  return least >= 0 && most <= kMaxZoomTerm && Holds(EM_SETZOOM, numerator, denominator);
}

CPoint VRichEdit::PosFromChar(UINT index) {
  CPoint point;
  Send(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&point), static_cast<LPARAM>(index));
  return point;
}

int VRichEdit::SetAutoURLDetect(int detect) {
  return host_ && Send(EM_AUTOURLDETECT, detect) == 0;
}

int VRichEdit::SetDropAcceptFile(int) {
  return host_ && SetEventMask(ENM_DROPFILES | ENM_LINK) == 0;
}

DWORD VRichEdit::LoadRtf(LPCWSTR path) {
  const std::unique_ptr<std::FILE, CloseFile> file(_wfopen(CString(path), L"rb"));
  if (!file) {
    return 0;
  }
  EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(file.get()), 0, ReadPiece};
  const LONG count = StreamIn(SF_RTF, stream);
  return stream.dwError == 0 && !std::ferror(file.get()) ? count : 0;
}

DWORD VRichEdit::SaveRtf(LPCWSTR path) {
  LONG count = 0;
  const bool saved = SaveFileInPieces(path, [&](const AppendBytes& append) {
    EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&append), 0, WritePiece};
    count = StreamOut(SF_RTF, stream);
    return stream.dwError == 0 && count > 0;
  });
  return saved ? count : 0;
}

}  // namespace Vok
