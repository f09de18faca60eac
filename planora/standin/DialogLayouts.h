#pragma once
// Dialog layout resources: resources/<module>/dialog-<id>.txt, one line each (the
// format is written down in resources/README.md):
//   title "<text>"            the dialog's title
//   ok "<text>" / cancel "<text>"   the texts of items 1 and 2 (default OK and Cancel)
//   help                      the dialog has a help button
//   item <id> <kind> ["<text>"] [group=<n>] [disabled] [hidden]
// Item IDs run from 3 to 99999, each once; kinds are the names of ItemKindName.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

#include "planora/standin/Dialogs.h"

namespace standin {

struct LayoutError {
  int lineNumber = 0;  // 0: the file as a whole
  std::string message;
};

// The layout the text describes (its items after OK and Cancel), or where it is wrong.
std::variant<Dialog, LayoutError> ParseDialogLayout(std::string_view text);

// The file of layout resourceId of the module.
std::filesystem::path DialogLayoutFile(const std::filesystem::path& resourcesFolder, const std::string& module,
                                       int32_t resourceId);

}  // namespace standin
