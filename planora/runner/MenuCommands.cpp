// The scenario commands that drive menu modules: loading one, choosing its items,
// sending its other actions, and the user's selection that menu commands watch.

#include <algorithm>
#include <cstring>
#include <limits>

#include "planora/runner/ScenarioRunner.h"
#include "planora/standin/MenuModules.h"

namespace runner {

namespace {

constexpr int32_t kMenuActionInitialise = 1;
constexpr int32_t kMenuActionDoInterface = 3;
// Planora's parameter block of the do-interface action holds the item as a 16-bit
// value at this byte offset.
constexpr std::size_t kChosenItemOffset = 6;

std::string Joined(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "\"" : ", \"") + name + "\"";
  return text.empty() ? "nothing" : text;
}

}  // namespace

// As Planora does when it starts with a menu plug-in: the module is loaded and initialised.
std::string ScenarioRunner::LoadMenu(const std::string& module) {
  std::string error;
  const std::filesystem::path file = ModuleFile(folders_.modules, module);
  if (!host_.Modules().Load(module, file, standin::EntryForm::kMenu, error)) return error;
  out_ << "loaded the menu module " << module << " from " << file.string() << "\n";
  return CallMenu(module, kMenuActionInitialise, 0);
}

std::string ScenarioRunner::CallMenu(const std::string& module, int32_t action, intptr_t argument) {
  standin::LoadedModule* loaded = host_.Modules().Find(module);
  const std::optional<int32_t> answer =
      loaded != nullptr ? host_.Modules().CallMenu(*loaded, action, argument, host_.Callback()) : std::nullopt;
  if (!answer) return "no menu module named " + module + " is loaded";
  latestAnswer_ = answer;
  out_ << module << " menu action " << action << " answered " << *answer << "\n";
  return DialogOutcome();
}

std::string ScenarioRunner::Choose(const std::string& module, int32_t item) {
  if (item < std::numeric_limits<int16_t>::min() || item > std::numeric_limits<int16_t>::max())
    return "a menu item is a 16-bit number";
  unsigned char block[16] = {};
  const auto item16 = static_cast<int16_t>(item);
  std::memcpy(block + kChosenItemOffset, &item16, sizeof(item16));
  out_ << "chose item " << item << " of " << module << "\n";
  return CallMenu(module, kMenuActionDoInterface, reinterpret_cast<intptr_t>(block));
}

// The user selects exactly the named objects; Planora then tells the modules that
// registered for the selection message.
std::string ScenarioRunner::Select(const std::vector<std::string>& objects) {
  standin::DrawingContent& content = host_.Drawing().Content();
  std::vector<Planora::HostHandle> chosen;
  for (const std::string& name : objects) {
    const Planora::HostHandle handle = content.FindByName(name);
    if (handle == nullptr) return "the drawing has no object named \"" + name + "\"";
    chosen.push_back(handle);
  }
  out_ << "selected " << Joined(objects) << "\n";
  standin::UserSelects(host_, chosen);
  return {};
}

std::string ScenarioRunner::ExpectSelected(const std::vector<std::string>& objects) {
  std::vector<std::string> selected;
  for (const auto& [handle, object] : host_.Drawing().Content().Objects())
    if (object.selected) selected.push_back(object.name);
  const std::string expected = Joined(objects);
  const std::string actual = Joined(selected);
  if (actual != expected) return "the selection is " + actual + ", expected " + expected;
  out_ << "the selection is " << actual << ", as expected\n";
  return {};
}

}  // namespace runner
