/*
 * Recognises a scenario line's dialog commands and builds their Command. ParseDialogCommand looks
 * the first word up in kDialogGrammar and checks the word count against the entry's bounds. It
 * then either fills a closed-dialog or help-answer command directly, or hands the words to
 * FillStep, which sets a DialogStep's kind, item and values. A first word not in the table gives
 * an unmatched result, so the caller can go on to its own grammar. A matched word yields either a
 * command or an error, never both.
 */
#include "planora/runner/DialogCommands.h"

#include <charconv>

namespace runner {

namespace {

using Step = standin::DialogStep;

// The whole word must be a base-10 value that fits int32_t; "12x", an empty word or an
// out-of-range number give nothing. A leading '-' is accepted, a leading '+' is not.
std::optional<int32_t> Number(const std::string& word) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

std::optional<bool> YesNo(const std::string& word) {
  if (word == "yes") return true;
  if (word == "no") return false;
  return std::nullopt;
}

struct DialogGrammar {
  const char* name;
  std::size_t fewestWords;  // after the name
  std::size_t mostWords;
  const char* usage;
};

// Stands for no upper bound on the word count; only dialog-expect-rows uses it.
constexpr std::size_t kAny = 1000;

// The counts exclude the command's name, so dialog-drag-row needs exactly three more words and
// dialog-ok none.
constexpr DialogGrammar kDialogGrammar[] = {
    {"dialog-type", 2, 2, "dialog-type <item> \"<text>\""},
    {"dialog-tick", 1, 1, "dialog-tick <item>"},
    {"dialog-choose", 2, 2, "dialog-choose <item> <row>"},
    {"dialog-drag-row", 3, 3, "dialog-drag-row <item> <from-row> <to-row>"},
    {"dialog-press", 1, 1, "dialog-press <item>"},
    {"dialog-ok", 0, 0, "dialog-ok"},
    {"dialog-cancel", 0, 0, "dialog-cancel"},
    {"dialog-help", 0, 0, "dialog-help"},
    {"dialog-event", 1, 1, "dialog-event <item-hit>"},
    {"dialog-expect-title", 1, 1, "dialog-expect-title \"<title>\""},
    {"dialog-expect-text", 2, 2, "dialog-expect-text <item> \"<text>\""},
    {"dialog-expect-value", 2, 2, "dialog-expect-value <item> \"<value>\""},
    {"dialog-expect-enabled", 2, 2, "dialog-expect-enabled <item> yes|no"},
    {"dialog-expect-shown", 2, 2, "dialog-expect-shown <item> yes|no"},
    {"dialog-expect-rows", 1, kAny, "dialog-expect-rows <item> [\"<row>\" ...]"},
    {"expect-dialog-closed", 1, 1, "expect-dialog-closed ok|cancel"},
    {"answer-help", 1, 1, "answer-help shown|not-shown"},
};

// Expects words to have passed the count check, so every index read here exists. Answers an error
// message or nothing; on an error, step may be left partly filled.
std::optional<std::string> FillStep(const std::string& name, const std::vector<std::string>& words, Step& step) {
  // Every step but OK, Cancel, help, a raw event and the title names an item first.
  const bool namesItem = name != "dialog-ok" && name != "dialog-cancel" && name != "dialog-help" &&
                         name != "dialog-event" && name != "dialog-expect-title";
  if (namesItem) {
    // Item IDs must be positive, so "dialog-tick 0" and "dialog-tick -3" are both rejected.
    const std::optional<int32_t> item = Number(words[1]);
    if (!item || *item <= 0) return "not an item ID: " + words[1];
    step.item = *item;
  }
  // Rows count from 0, so "dialog-choose 5 0" is valid while "dialog-choose 5 -1" is not.
  auto row = [&](const std::string& word, int32_t& out) -> std::optional<std::string> {
    const std::optional<int32_t> value = Number(word);
    if (!value || *value < 0) return "not a row (0 or more): " + word;
    out = *value;
    return std::nullopt;
  };
  auto flag = [&](const std::string& word) -> std::optional<std::string> {
    const std::optional<bool> value = YesNo(word);
    if (!value) return "expected yes or no: " + word;
    step.flag = *value;
    return std::nullopt;
  };
  if (name == "dialog-type") {
    step.kind = Step::Kind::kType;
    step.text = words[2];
  } else if (name == "dialog-tick") {
    step.kind = Step::Kind::kTick;
  } else if (name == "dialog-choose") {
    step.kind = Step::Kind::kChoose;
    return row(words[2], step.number);
  } else if (name == "dialog-drag-row") {
    step.kind = Step::Kind::kDragRow;
    if (auto error = row(words[2], step.number)) return error;
    return row(words[3], step.second);
  } else if (name == "dialog-press") {
    step.kind = Step::Kind::kPress;
  } else if (name == "dialog-ok" || name == "dialog-cancel") {
    step.kind = Step::Kind::kPress;
    step.item = name == "dialog-ok" ? standin::kItemOK : standin::kItemCancel;
  } else if (name == "dialog-help") {
    step.kind = Step::Kind::kHelp;
  } else if (name == "dialog-event") {
    step.kind = Step::Kind::kEvent;
    // An item hit may be negative but not zero, so "dialog-event -1" passes and "dialog-event 0"
    // fails.
    const std::optional<int32_t> hit = Number(words[1]);
    if (!hit || *hit == 0) return "not an item hit: " + words[1];
    step.number = *hit;
  } else if (name == "dialog-expect-title") {
    step.kind = Step::Kind::kExpectTitle;
    step.text = words[1];
  } else if (name == "dialog-expect-text") {
    step.kind = Step::Kind::kExpectText;
    step.text = words[2];
  } else if (name == "dialog-expect-value") {
    step.kind = Step::Kind::kExpectValue;
    step.text = words[2];
  } else if (name == "dialog-expect-enabled") {
    step.kind = Step::Kind::kExpectEnabled;
    return flag(words[2]);
  } else if (name == "dialog-expect-shown") {
    step.kind = Step::Kind::kExpectShown;
    return flag(words[2]);
  } else if (name == "dialog-expect-rows") {
    step.kind = Step::Kind::kExpectRows;
    // The expected rows start at words[2]; "dialog-expect-rows 7" gives an empty list, expecting
    // no rows at all.
    step.rows.assign(words.begin() + 2, words.end());
  }
  return std::nullopt;
}

}  // namespace

// Answers the default, with matched false, when no entry names words[0]. words must not be empty.
DialogCommandParse ParseDialogCommand(const std::vector<std::string>& words) {
  for (const DialogGrammar& grammar : kDialogGrammar) {
    if (words[0] != grammar.name) continue;
    // matched stays true from here on, even on error, so the caller reports this error rather than
    // an unknown command.
    DialogCommandParse parse{.matched = true};
    const std::size_t given = words.size() - 1;
    if (given < grammar.fewestWords || given > grammar.mostWords) {
      parse.error = "expected: " + std::string(grammar.usage);
      return parse;
    }
    Command command;
    const std::string name = grammar.name;
    // These two commands carry a number instead of a dialog step.
    if (name == "expect-dialog-closed" || name == "answer-help") {
      const bool closed = name == "expect-dialog-closed";
      command.kind = closed ? CommandKind::kExpectDialogClosed : CommandKind::kAnswerHelp;
      const std::string& word = words[1];
      if (closed ? (word != "ok" && word != "cancel") : (word != "shown" && word != "not-shown")) {
        parse.error = "expected: " + std::string(grammar.usage);
        return parse;
      }
      // expect-dialog-closed stores the OK or Cancel item ID; answer-help stores 1 for shown and 0
      // for not-shown.
      command.number = closed ? (word == "ok" ? standin::kItemOK : standin::kItemCancel) : (word == "shown" ? 1 : 0);
      parse.command = command;
      return parse;
    }
    command.kind = CommandKind::kDialogStep;
    Step step;
    // The dialog step is stored only when every word is valid; otherwise only the error is
    // returned.
    if (std::optional<std::string> error = FillStep(name, words, step)) {
      parse.error = *error;
      return parse;
    }
    command.dialogStep = step;
    parse.command = command;
    return parse;
  }
  return {};
}

}  // namespace runner
