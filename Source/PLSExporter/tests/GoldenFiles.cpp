#include "Source/PLSExporter/tests/GoldenFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace pls_test {

namespace {

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string::size_type start = 0;
  while (start < text.size()) {
    const std::string::size_type end = text.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start) + "\\ no line end");
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

struct Edit {
  char kind;  // ' ', '-', '+'
  std::string line;
  std::size_t expectedLine;
  std::size_t actualLine;
};

// The shortest edit script by the longest common subsequence of lines.
std::vector<Edit> EditScript(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  std::vector<std::vector<std::size_t>> common(a.size() + 1, std::vector<std::size_t>(b.size() + 1, 0));
  for (std::size_t i = a.size(); i-- > 0;)
    for (std::size_t j = b.size(); j-- > 0;)
      common[i][j] = a[i] == b[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
  std::vector<Edit> edits;
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() || j < b.size()) {
    if (i < a.size() && j < b.size() && a[i] == b[j]) {
      edits.push_back({' ', a[i], i++, j++});
    } else if (i < a.size() && (j == b.size() || common[i + 1][j] >= common[i][j + 1])) {
      edits.push_back({'-', a[i], i++, j});
    } else {
      edits.push_back({'+', b[j], i, j++});
    }
  }
  return edits;
}

}  // namespace

std::string UnifiedDiff(const std::string& expected, const std::string& actual, const std::string& expectedName,
                        const std::string& actualName) {
  if (expected == actual) return std::string();
  const std::vector<Edit> edits = EditScript(SplitLines(expected), SplitLines(actual));
  constexpr std::size_t kContext = 3;
  std::ostringstream out;
  out << "--- " << expectedName << "\n+++ " << actualName << "\n";
  std::size_t k = 0;
  while (k < edits.size()) {
    if (edits[k].kind == ' ') {
      ++k;
      continue;
    }
    // One hunk: from kContext lines before this change to kContext lines after the last
    // change that lies within 2 * kContext unchanged lines of the one before.
    const std::size_t begin = k >= kContext ? k - kContext : 0;
    std::size_t end = k;
    std::size_t unchanged = 0;
    for (std::size_t m = k; m < edits.size() && unchanged <= 2 * kContext; ++m) {
      unchanged = edits[m].kind == ' ' ? unchanged + 1 : 0;
      if (edits[m].kind != ' ') end = m;
    }
    const std::size_t stop = std::min(edits.size(), end + kContext + 1);
    std::size_t expectedCount = 0;
    std::size_t actualCount = 0;
    for (std::size_t m = begin; m < stop; ++m) {
      if (edits[m].kind != '+') ++expectedCount;
      if (edits[m].kind != '-') ++actualCount;
    }
    out << "@@ -" << edits[begin].expectedLine + 1 << "," << expectedCount << " +" << edits[begin].actualLine + 1 << ","
        << actualCount << " @@\n";
    for (std::size_t m = begin; m < stop; ++m) out << edits[m].kind << edits[m].line << "\n";
    k = stop;
  }
  return out.str();
}

std::string GoldenPath(const std::string& name) { return std::string(FORMWRIGHT_PLS_GOLDEN_DIR) + "/" + name; }

::testing::AssertionResult MatchesGolden(const std::string& actual, const std::string& goldenName) {
  const std::string path = GoldenPath(goldenName);
  std::ifstream file(path, std::ios::binary);
  const std::string expected = file ? std::string(std::istreambuf_iterator<char>(file), {}) : std::string();
  if (file && expected == actual) return ::testing::AssertionSuccess();

  // The actual text stays in the build folder, to be reviewed before it replaces a golden file.
  const std::filesystem::path actualPath = std::filesystem::path(FORMWRIGHT_PLS_ACTUAL_DIR) / goldenName;
  std::filesystem::create_directories(actualPath.parent_path());
  std::ofstream(actualPath, std::ios::binary) << actual;

  if (!file)
    return ::testing::AssertionFailure() << "no golden file " << path << "; the actual text is in " << actualPath;
  return ::testing::AssertionFailure() << "differs from " << path << " (actual text in " << actualPath << "):\n"
                                       << UnifiedDiff(expected, actual, path, actualPath.string());
}

}  // namespace pls_test
