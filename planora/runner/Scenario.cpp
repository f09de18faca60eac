#include "planora/runner/Scenario.h"

#include <charconv>

namespace runner {

namespace {

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (true) {
    at = line.find_first_not_of(" \t", at);
    if (at == std::string_view::npos) break;
    const std::size_t end = line.find_first_of(" \t", at);
    words.push_back(line.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
    if (end == std::string_view::npos) break;
    at = end;
  }
  return words;
}

std::optional<int32_t> Integer(std::string_view word) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

struct Grammar {
  std::string_view name;
  CommandKind kind;
  bool takesModule;
  bool takesNumber;
  std::string_view usage;
};

constexpr Grammar kGrammar[] = {
    {"load", CommandKind::kLoad, true, false, "load <module>"},
    {"initialise", CommandKind::kInitialise, true, false, "initialise <module>"},
    {"call", CommandKind::kCall, true, true, "call <module> <action>"},
    {"terminate", CommandKind::kTerminate, true, false, "terminate <module>"},
    {"expect-answer", CommandKind::kExpectAnswer, false, true, "expect-answer <number>"},
    {"expect-balanced", CommandKind::kExpectBalanced, false, false, "expect-balanced"},
};

}  // namespace

ParsedLine ParseLine(std::string_view line, int lineNumber) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const std::size_t comment = line.find('#');
  const std::vector<std::string_view> words = Words(line.substr(0, comment));
  if (words.empty()) return {};

  for (const Grammar& grammar : kGrammar) {
    if (words[0] != grammar.name) continue;
    const std::size_t expected = 1 + (grammar.takesModule ? 1 : 0) + (grammar.takesNumber ? 1 : 0);
    if (words.size() != expected) return {std::nullopt, "expected: " + std::string(grammar.usage)};
    Command command{grammar.kind, {}, 0, lineNumber, std::string(line)};
    if (grammar.takesModule) command.module = words[1];
    if (grammar.takesNumber) {
      const std::optional<int32_t> number = Integer(words.back());
      if (!number) return {std::nullopt, "not a 32-bit integer: " + std::string(words.back())};
      command.number = *number;
    }
    return {command, std::nullopt};
  }
  return {std::nullopt, "unknown command: " + std::string(words[0])};
}

Scenario ParseScenario(std::string_view text) {
  Scenario scenario;
  int lineNumber = 0;
  while (!text.empty()) {
    ++lineNumber;
    const std::size_t end = text.find('\n');
    const ParsedLine parsed = ParseLine(text.substr(0, end), lineNumber);
    if (parsed.command) scenario.commands.push_back(*parsed.command);
    if (parsed.error) scenario.errors.push_back({lineNumber, *parsed.error});
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return scenario;
}

}  // namespace runner
