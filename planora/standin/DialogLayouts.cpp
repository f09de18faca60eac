/*
 * Reads a dialog layout text line by line into a Dialog and stops at the first wrong line with its
 * number. It also names the file a layout resource lives in. Each line is split into words, with a
 * doubled quote standing for a quote inside a word. The first word picks the line's form. An item
 * line is checked for its ID range, kind and uniqueness before FillItem reads its text and
 * options.
 */
#include "planora/standin/DialogLayouts.h"

#include <charconv>
#include <optional>
#include <vector>

#include "planora/standin/QuotedWords.h"
#include "planora/standin/Resources.h"

namespace standin {

namespace {

// The whole word must be an int32. An empty word, a leading '+', a trailing tail or an overflow
// all give nullopt.
std::optional<int32_t> Integer(std::string_view word) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

// An item line after its ID and kind: the text, then the options.
std::optional<std::string> FillItem(DialogItem& item, const std::vector<std::string>& words) {
  // Words 0 to 2 are "item", the ID and the kind, so the optional text is word 3. It counts as
  // text only if it has no '=' and is not a bare option. So a text such as "a=b" is read as an
  // option and refused as unknown.
  std::size_t at = 3;
  if (at < words.size() && words[at].find('=') == std::string::npos && words[at] != "disabled" && words[at] != "hidden")
    item.text = words[at++];
  for (; at < words.size(); ++at) {
    const std::string& option = words[at];
    if (option == "disabled") {
      item.enabled = false;
    } else if (option == "hidden") {
      item.shown = false;
    } else if (option.rfind("group=", 0) == 0) {
      // substr(6) skips "group=". An empty value, 0 or a negative value is refused.
      const std::optional<int32_t> group = Integer(std::string_view(option).substr(6));
      if (!group || *group <= 0) return "a radio group is a number above 0: " + option;
      // The kind is already set, so group= on any item but a radio button is refused. Repeated
      // options are all applied, and the last group wins.
      if (item.kind != ItemKind::kRadioButton) return "only radio buttons belong to a radio group";
      item.radioGroup = *group;
    } else {
      return "unknown option: " + option;
    }
  }
  // An empty integer edit box is allowed; any other text must be a whole int32.
  if (item.kind == ItemKind::kEditInteger && !item.text.empty() && !Integer(item.text))
    return "an integer edit box starts with an integer: " + item.text;
  return std::nullopt;
}

}  // namespace

std::variant<Dialog, LayoutError> ParseDialogLayout(std::string_view text) {
  Dialog layout;
  bool titled = false;
  int lineNumber = 0;
  // One line per pass, with line numbers counted from 1. A last line without a newline is still
  // read, and a final newline adds no extra line.
  while (!text.empty()) {
    ++lineNumber;
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    // With no newline left, the rest of the text is taken as the last line.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    const LineTexts split = SplitWordTexts(line, QuoteEscapes::kDoubledQuote);
    // A quoting fault, such as an unclosed quote, is reported with its line.
    if (!split.fault.empty()) return LayoutError{lineNumber, split.fault};
    const std::vector<std::string>& words = split.words;
    // Blank lines are skipped but still counted.
    if (words.empty()) continue;
    const std::string& keyword = words[0];
    auto error = [&](std::string message) { return LayoutError{lineNumber, std::move(message)}; };
    if (keyword == "title" || keyword == "ok" || keyword == "cancel") {
      // A later title, ok or cancel line overwrites an earlier one.
      if (words.size() != 2) return error("expected: " + keyword + " \"<text>\"");
      if (keyword == "title") {
        layout.title = words[1];
        titled = true;
      } else {
        (keyword == "ok" ? layout.okText : layout.cancelText) = words[1];
      }
    } else if (keyword == "help") {
      if (words.size() != 1) return error("expected: help");
      layout.hasHelp = true;
    } else if (keyword == "item") {
      if (words.size() < 3) return error("expected: item <id> <kind> [\"<text>\"] [options]");
      const std::optional<int32_t> id = Integer(words[1]);
      // IDs 1 and 2 belong to OK and Cancel, hence the lower bound of 3.
      if (!id || *id < 3 || *id > kLargestItemId) return error("an item ID runs from 3 to 99999: " + words[1]);
      const std::optional<ItemKind> kind = ItemKindNamed(words[2]);
      if (!kind) return error("unknown item kind: " + words[2]);
      if (layout.Find(*id) != nullptr) return error("item " + words[1] + " is there twice");
      // Items read from a layout are marked placed, which the dialog run checks before it starts.
      DialogItem item{.id = *id, .kind = *kind, .placed = true};
      if (const std::optional<std::string> problem = FillItem(item, words)) return error(*problem);
      layout.items.push_back(std::move(item));
    } else {
      return error("unknown line: " + keyword);
    }
  }
  if (!titled) return LayoutError{0, "the layout has no title"};
  return layout;
}

std::filesystem::path DialogLayoutFile(const std::filesystem::path& resourcesFolder, const std::string& module,
                                       int32_t resourceId) {
  // For example, module Lib and resource 128 give resourcesFolder/Lib/dialog-128.txt.
  return resourcesFolder / module / ("dialog-" + std::to_string(resourceId) + ".txt");
}

}  // namespace standin
