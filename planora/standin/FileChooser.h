#pragma once
// Planora's file open and save dialog, run by nobody: IHostFileChooser records the
// settings a module makes (title, default name and extension, filters, and the two
// steps Planora takes before the dialog runs) and answers each dialog from a script
// that tests and the runner fill beforehand: a file, or cancel. A dialog the script
// has no answer for is cancelled. The chosen file is handed out as an IHostFilePath of
// the stand-in's files area.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace standin {

class Host;

// What an operation answers when the dialog was cancelled or nothing was chosen.
inline constexpr int32_t kChooserCancelled = 501;

struct FileFilter {
  std::string extensions;  // separated by ";"
  std::string label;
};

// The settings of one chooser, and the operations called on it, in order (19 with its argument).
struct ChooserSettings {
  std::string title;
  std::string defaultName;
  std::string defaultExtension;
  std::vector<FileFilter> filters;
  std::vector<int32_t> operations;
  std::optional<int32_t> selector19Argument;
};

// One dialog that ran: its settings as they were, and what the script answered.
struct ChooserDialog {
  bool forSaving = false;
  ChooserSettings settings = {};
  std::optional<std::filesystem::path> chosen = {};  // nothing: cancelled
  bool answeredByScript = false;
};

class FileChooserArea {
 public:
  void QueueFile(std::filesystem::path file) { answers_.push_back(std::move(file)); }
  void QueueCancel() { answers_.push_back(std::nullopt); }
  std::size_t PendingAnswers() const { return answers_.size(); }

  // Every dialog that ran, in order.
  const std::vector<ChooserDialog>& Dialogs() const { return dialogs_; }

  // Used by the operation tables: the state of each chooser, by its face.
  struct Chooser {
    ChooserSettings settings;
    std::optional<std::filesystem::path> chosen;
  };
  Chooser& ChooserOf(const void* face) { return choosers_[face]; }
  // The next answer: a file, or cancel; cancel when the script has none.
  ChooserDialog Run(const void* face, bool forSaving);

 private:
  std::deque<std::optional<std::filesystem::path>> answers_;
  std::map<const void*, Chooser> choosers_;
  std::vector<ChooserDialog> dialogs_;
};

// Offers IHostFileChooser on the host's interface entry.
void InstallFileChooser(Host& host);

// The FileChooserArea of the host alive now (see Host.h): what this area's services work on.
FileChooserArea& CurrentFileChooser();

}  // namespace standin
