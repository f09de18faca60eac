#pragma once
// The lines of one generated file, collected before anything reaches Planora. A file is
// composed whole first, so an export that meets a text it must refuse writes nothing at
// all; afterwards the lines go to Planora's text file one write per line, Planora
// adding the line ends.
//
// User text is only ever an argument of a format, never the format itself.

#include <vector>

#include "PNFC/Strings/PrintfFormat.h"
#include "PNFC/Strings/TXString.h"

namespace CodeWriting {

// The lines of the banner that opens a generated file, in its language's comment.
struct SBannerLines {
  const char* open;
  const char* generated;  // a template taking the time of the export
  const char* blank;
  const char* doNotEdit;
  const char* close;
};

class CGeneratedLines {
 public:
  void Add(const TXString& line) { lines_.push_back(line); }
  void AddEmpty() { lines_.emplace_back(); }
  // One line made from a template and its values.
  void AddFormat(const char* format, ...) PNFC_PRINTF_FORMAT(2, 3);
  // The banner stamped with the time of the export, and two empty lines below it.
  void AddBanner(const SBannerLines& banner, const TXString& stamp);

  const std::vector<TXString>& Lines() const { return lines_; }

 private:
  std::vector<TXString> lines_;
};

}  // namespace CodeWriting
