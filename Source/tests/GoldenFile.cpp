/*
 * Compares a test's output with a stored golden file and, on a mismatch, reports the difference as
 * a unified diff. MatchesGoldenFile reads the file and writes the actual output to the test temp
 * directory. It then calls UnifiedDiff, which splits both texts with SplitLines, aligns them with
 * Edits and groups the changes into hunks whose lines pass through Shown.
 */
#include "Source/tests/GoldenFile.h"

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace golden {

namespace {

// Unchanged lines shown before and after each change; this also sets how close two changes must be
// to share a hunk.
constexpr std::size_t kContextLines = 3;

// Lines with their line ends, so a missing final line end or a carriage return shows too.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Empty text gives no lines, and no element is ever empty; "a\nb" gives "a\n" and "b".
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    const std::size_t next = end == std::string::npos ? text.size() : end + 1;
    lines.push_back(text.substr(start, next - start));
    start = next;
  }
  return lines;
}

// A line as a diff shows it: control characters other than the line feed made visible.
std::string Shown(const std::string& line) {
  std::string shown;
  for (const char c : line) {
    if (c == '\r')
      shown += "\\r";
    else if (c == '\n')
      continue;
    else
      shown += c;
  }
  if (line.empty() || line.back() != '\n') shown += "\\ (no line end)";
  return shown;
}

struct Edit {
  // A space keeps a line that is in both texts, '-' marks one only in expected, and '+' marks one
  // only in actual.
  char kind;  // ' ', '-' or '+'
  // Zero-based positions reached in each text; for an insertion, expectedLine is the next expected
  // line not yet used.
  std::size_t expectedLine;
  std::size_t actualLine;
};

// The shortest edit script by longest common subsequence; the texts compared are small.
std::vector<Edit> Edits(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  // common[i][j] is the longest common subsequence length of a from i and b from j; the extra row
  // and column stand for empty suffixes, and the table is filled backward.
  std::vector<std::vector<std::size_t>> common(a.size() + 1, std::vector<std::size_t>(b.size() + 1, 0));
  for (std::size_t i = a.size(); i-- > 0;)
    for (std::size_t j = b.size(); j-- > 0;)
      common[i][j] = a[i] == b[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
  std::vector<Edit> edits;
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() || j < b.size()) {
    if (i < a.size() && j < b.size() && a[i] == b[j]) {
      edits.push_back({' ', i++, j++});
    } else if (j < b.size() && (i == a.size() || common[i][j + 1] >= common[i + 1][j])) {
      edits.push_back({'+', i, j++});
    } else {
      edits.push_back({'-', i++, j});
    }
  }
  return edits;
}

}  // namespace

std::string UnifiedDiff(const std::string& expected, const std::string& actual, const std::string& expectedName,
                        const std::string& actualName) {
  // Differing texts split into differing line lists, so changes below is never empty.
  if (expected == actual) return "";
  const std::vector<std::string> a = SplitLines(expected);
  const std::vector<std::string> b = SplitLines(actual);
  const std::vector<Edit> edits = Edits(a, b);

  std::vector<std::size_t> changes;
  for (std::size_t k = 0; k < edits.size(); ++k)
    if (edits[k].kind != ' ') changes.push_back(k);

  std::ostringstream out;
  out << "--- " << expectedName << "\n+++ " << actualName << "\n";
  const auto writeHunk = [&](std::size_t firstChange, std::size_t lastChange) {
    // Context is clamped to the ends of the edit list; a change at edit 1 starts its hunk at edit
    // 0.
    const std::size_t begin = firstChange >= kContextLines ? firstChange - kContextLines : 0;
    const std::size_t end = std::min(edits.size(), lastChange + kContextLines + 1);
    std::size_t expectedCount = 0;
    std::size_t actualCount = 0;
    for (std::size_t k = begin; k < end; ++k) {
      if (edits[k].kind != '+') ++expectedCount;
      if (edits[k].kind != '-') ++actualCount;
    }
    // Starts are one-based, but a side with no lines keeps the zero-based index, giving "-0,0" for
    // an insertion into an empty file.
    out << "@@ -" << edits[begin].expectedLine + (expectedCount > 0 ? 1 : 0) << "," << expectedCount << " +"
        << edits[begin].actualLine + (actualCount > 0 ? 1 : 0) << "," << actualCount << " @@\n";
    for (std::size_t k = begin; k < end; ++k) {
      const std::string& line = edits[k].kind == '+' ? b[edits[k].actualLine] : a[edits[k].expectedLine];
      out << edits[k].kind << Shown(line) << "\n";
    }
  };
  // Changes with at most twice the context between them share a hunk.
  std::size_t first = changes.front();
  std::size_t last = first;
  for (std::size_t i = 1; i < changes.size(); ++i) {
    // The gap counts unchanged edits in between; changes at 2 and 9 leave 6, so their contexts of
    // 3 each meet and one hunk is written.
    if (changes[i] - last - 1 > 2 * kContextLines) {
      writeHunk(first, last);
      first = changes[i];
    }
    last = changes[i];
  }
  writeHunk(first, last);
  return out.str();
}

::testing::AssertionResult MatchesGoldenFile(const std::filesystem::path& goldenFile, const std::string& actual) {
  std::ifstream file(goldenFile, std::ios::binary);
  // A missing file reads as empty text, and the failure below still names it.
  const std::string expected = file ? std::string(std::istreambuf_iterator<char>(file), {}) : std::string();
  if (file && expected == actual) return ::testing::AssertionSuccess();

  // Named after the golden file with ".actual" added, and written whether or not the golden file
  // was found.
  const std::filesystem::path actualFile =
      std::filesystem::path(::testing::TempDir()) / (goldenFile.filename().string() + ".actual");
  std::ofstream(actualFile, std::ios::binary) << actual;
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  if (!file) failure << "no golden file " << goldenFile.string() << "\n";
  return failure << "the output differs from " << goldenFile.string() << " (the output is in " << actualFile.string()
                 << ")\n"
                 << UnifiedDiff(expected, actual, goldenFile.string(), "output");
}

}  // namespace golden
