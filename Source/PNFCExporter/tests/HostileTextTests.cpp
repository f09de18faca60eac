// A table of hostile texts put into every identifier and number position of one layout,
// each case through every generator: the layout script and its Rez source, the test
// script, the C++ class and the control-ID constants. Each output is either refused,
// its files left as they were, or whole: every line one of its file's templates, each
// script declaring each name once and no keyword, the Rez source made of Rez tokens,
// and the C++ class and constants compiling with -Wall -Wextra -Werror in C++14 and
// C++20 against the framework's headers, as a plug-in's prefix header includes them
// (unused parameters aside: the handlers are empty bodies). The outputs of one position
// compile together, each in a namespace of its own, so the framework is read once.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Formwright/ControlData/ControlParameters.h"
#include "Source/CodeWriting/CExportRefused.h"
#include "Source/PLSExporter/CExportTestScript.h"
#include "Source/PLSExporter/tests/GeneratedStructure.h"
#include "Source/PNFCExporter/tests/CPPExportFixture.h"
#include "Source/PNFCExporter/tests/CPPStructure.h"
#include "planora/standin/tests/CaseNames.h"

namespace cpp_test {
namespace {

namespace fs = std::filesystem;
using Formwright::CLayoutData;
using Formwright::SLayoutVariable;
using model_test::FieldData;
using model_test::Text;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// Words of the languages, names the generated files declare themselves, names of the
// layout's own controls, what the filter makes equal, what ends a literal, comment,
// statement or line, the embedded layout's marker, and what is or is not a number; and
// what the class's prefix header brings: macros (a function's too), names of the global
// namespace, a name that the class's "C" makes a macro, and one whose member "f" makes a
// global function's name, which a member may hide.
const std::vector<std::string> kHostileTexts = {
    "END",      "begin", "TRUE",  "dialog", "cnt",      "tmp",      "OK",       "Left",          "TextStrTableID",
    "DialogID", "class", "bool",  "this",   "PNDialog", "UpdateUI", "__LINE__", "NULL",          "lass",
    "PatIndex", "Go",    "First", "Mode-1", "a\"b'c",   "{x}(y);",  "*/ //",    "<BEGIN_XML>",   "x\\",
    "a\r\nb",   "%s%n",  "",      " ",      "$w",       "$END",     "-2.5",     "C:\\new\\temp", "GetStr(kGo),",
    "SIZE_MAX", "va_start", "std", "free", "FILE", "LOCKS_PER_SEC", "open",
};

// The layout a case changes: its settings, and parameters of its controls by name.
struct SLayout {
  CLayoutData settings;
  std::map<std::string, std::vector<std::pair<int32_t, FieldData>>> parameters;
};

struct SPosition {
  const char* title;
  std::function<void(SLayout&, const std::string&)> put;
};

void PrintTo(const SPosition& c, std::ostream* out) { *out << c.title; }

std::function<void(SLayout&, const std::string&)> ControlParameter(const char* control, int32_t parameter) {
  return [control, parameter](SLayout& layout, const std::string& text) {
    layout.parameters[control].push_back({parameter, Text(text.c_str())});
  };
}

const std::vector<SPosition> kPositions = {
    {"layout name", [](SLayout& l, const std::string& t) { l.settings.Name = t.c_str(); }},
    {"control prefix", [](SLayout& l, const std::string& t) { l.settings.ControlPrefix = t.c_str(); }},
    {"resource-constant prefix",
     [](SLayout& l, const std::string& t) { l.settings.ResourceConstantPrefix = t.c_str(); }},
    {"variable name",
     [](SLayout& l, const std::string& t) {
       l.settings.SetVariables({{t.c_str(), "INTEGER", "1", "2"}});
     }},
    {"variable type",
     [](SLayout& l, const std::string& t) {
       l.settings.SetVariables({{"v", t.c_str(), "1", "2"}});
     }},
    {"table string without constant",
     [](SLayout& l, const std::string& t) {
       l.settings.SetTables({{.ID = 300, .Name = "T", .Strings = {{"first", "kFirst"}, {t.c_str(), ""}}}});
     }},
    {"table string constant",
     [](SLayout& l, const std::string& t) {
       l.settings.SetTables({{.ID = 300, .Name = "T", .Strings = {{"first", t.c_str()}, {"second", "kSecond"}}}});
     }},
    {"push button name", ControlParameter("Go", Formwright::kParamCtrlName)},
    // The constants are the controls' names alone.
    {"push button name without prefix",
     [](SLayout& l, const std::string& t) {
       l.settings.ControlPrefix = "";
       ControlParameter("Go", Formwright::kParamCtrlName)(l, t);
     }},
    {"pattern pop-up name", ControlParameter("Pat", Formwright::kParamCtrlName)},
    {"check box name", ControlParameter("Check", Formwright::kParamCtrlName)},
    {"width", ControlParameter("List", Formwright::kParamCtrlWidth)},
    {"number of lines", ControlParameter("List", Formwright::kParamCtrlLinesCnt)},
    {"height", ControlParameter("Custom", Formwright::kParamCtrlHeight)},
    {"margin", ControlParameter("Symbol", Formwright::kParamMargin)},
    {"integer value", ControlParameter("Int", Formwright::kParamValue)},
    {"real value", ControlParameter("Real", Formwright::kParamValue)},
    {"slider value", ControlParameter("Slide", Formwright::kParamValue)},
    {"horizontal offset", ControlParameter("Go", Formwright::kParamHorzOffset)},
    {"vertical offset", ControlParameter("Go", Formwright::kParamVertOffset)},
    {"alignment group", ControlParameter("Go", Formwright::kParamAlignGroup)},
};

SLayout BaseLayout() {
  SLayout layout;
  layout.settings.Name = "Dlg";
  layout.settings.ControlPrefix = "k";
  layout.settings.ResourceConstantPrefix = "kStr";
  layout.settings.SetVariables({{"v", "INTEGER", "1", "2"}});
  layout.settings.SetTables({{.ID = 300, .Name = "T", .Strings = {{"first", "kFirst"}, {"second", ""}}}});
  layout.parameters["Go"] = {{Formwright::kParamAlignGroup, Text("1")}};
  layout.parameters["Slide"] = {{Formwright::kParamValue, Text("5")}};
  return layout;
}

// ---- What a whole script declares ---------------------------------------------------------

std::string Folded(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

using pls_test::Words;

// The names the script declares more than once (letter case aside, as PlanoScript reads
// them), or that are keywords: its procedures and functions, its constants and variables.
std::vector<std::string> NamesDeclaredBadly(const std::string& script) {
  static const std::set<std::string> keywords = {"begin", "end",  "true", "false",     "nil",     "if",
                                                 "then",  "else", "for",  "to",        "do",      "const",
                                                 "var",   "case", "of",   "procedure", "function"};
  std::map<std::string, int> declared;
  std::string section;
  std::istringstream lines(script);
  for (std::string line; std::getline(lines, line);) {
    const std::vector<std::string> words = Words(line.substr(0, line.find('{')));
    if (words.empty()) continue;
    if (words[0] == "PROCEDURE" || words[0] == "FUNCTION") {
      ++declared[Folded(words[1])];
      section.clear();
    } else if (words[0] == "CONST" || words[0] == "VAR") {
      section = words[0];
    } else if (words[0] == "BEGIN") {
      section.clear();
    } else if (section == "CONST" && line.find('=') != std::string::npos) {
      ++declared[Folded(words[0])];
    } else if (section == "VAR") {
      for (const std::string& name : Words(line.substr(0, line.find(':')))) ++declared[Folded(name)];
    }
  }
  std::vector<std::string> bad;
  for (const auto& [name, count] : declared)
    if (count > 1 || keywords.count(name) != 0) bad.push_back(name);
  return bad;
}

std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// ---- Whether a Rez source is made of Rez tokens -------------------------------------------

// Empty when it is; else where it is not.
std::string RezLexProblem(const std::string& rez) {
  std::istringstream lines(rez);
  bool inComment = false;
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    std::size_t i = 0;
    if (!inComment) {
      const std::size_t first = line.find_first_not_of(" \t");
      if (first != std::string::npos && line[first] == '#') continue;  // a directive
    }
    while (i < line.size()) {
      if (inComment) {
        const std::size_t end = line.find("*/", i);
        if (end == std::string::npos) break;
        inComment = false;
        i = end + 2;
        continue;
      }
      const char c = line[i];
      if (c == ' ' || c == '\t' || std::string("(){},;").find(c) != std::string::npos) {
        ++i;
      } else if (line.compare(i, 2, "/*") == 0) {
        inComment = true;
        i += 2;
      } else if (c == '"' || c == '\'') {
        std::size_t j = i + 1;
        while (j < line.size() && line[j] != c) j += line[j] == '\\' ? 2 : 1;
        if (j >= line.size()) return "line " + std::to_string(number) + ": an open literal: " + line;
        i = j + 1;
      } else if (std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-') {
        ++i;
      } else {
        return "line " + std::to_string(number) + ": no token at \"" + line.substr(i) + "\"";
      }
    }
  }
  return inComment ? "a comment left open" : "";
}

// ---- The compiler ---------------------------------------------------------------------------

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Write(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// The command's output, and whether it succeeded.
bool Run(const std::string& command, std::string& output) {
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return false;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  return pclose(pipe) == 0;
}

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// The framework's headers are the plug-in's system headers: their own warnings are not
// the generated code's.
std::string Compiler(const std::string& standard, const fs::path& prefix) {
  return std::string(FORMWRIGHT_CXX_COMPILER) + " -std=" + standard + " -isystem " + Quoted(FORMWRIGHT_SOURCE_DIR) +
         " -I" + Quoted(prefix);
}

// The plug-in's prefix header, precompiled once per standard (as a plug-in's build
// does) so that the framework is read once, in a folder of this process.
fs::path PrefixFolder(const std::string& standard) {
  // Removed when the process ends.
  static const struct SProcessFolder {
    fs::path path = fs::temp_directory_path() / ("formwright-hostile-" + std::to_string(::getpid()));
    ~SProcessFolder() {
      std::error_code ignored;
      fs::remove_all(path, ignored);
    }
  } process;
  static std::map<std::string, fs::path> folders;
  const auto found = folders.find(standard);
  if (found != folders.end()) return found->second;
  const fs::path prefix = process.path / ("prefix-" + standard);
  const fs::path plugin = fs::path(FORMWRIGHT_SOURCE_DIR) / "Source/PNFCExporter/tests/plugin";
  // Guarded, so that the generated sources' own inclusion of it, inside their
  // namespaces, adds nothing (see OneTranslationUnit).
  Write(prefix / "StdAfx.h", "#ifndef HOSTILE_TEXT_PREFIX_HEADER\n#define HOSTILE_TEXT_PREFIX_HEADER\n" +
                                 Read(plugin / "StdAfx.h") + "#endif\n");
  fs::copy_file(plugin / "PluginResource.h", prefix / "PluginResource.h", fs::copy_options::overwrite_existing);
  std::string ignored;
  Run(Compiler(standard, prefix) + " -x c++-header " + Quoted(prefix / "StdAfx.h") + " -o " +
          Quoted(prefix / "StdAfx.h.gch"),
      ignored);
  folders[standard] = prefix;
  return prefix;
}

// The generated sources in one translation unit, so that the framework is read once:
// each in a namespace of its own, the macros it defines undefined after it.
std::string OneTranslationUnit(const std::vector<fs::path>& sources) {
  std::string unit = "#include \"StdAfx.h\"\n#include \"PluginResource.h\"\n";
  int number = 0;
  for (const fs::path& source : sources) {
    unit += "namespace generated" + std::to_string(++number) + " {\n#include \"" + source.string() + "\"\n}\n";
    std::istringstream lines(Read(source));
    for (std::string line; std::getline(lines, line);)
      if (line.rfind("#define", 0) == 0) {
        const std::vector<std::string> words = Words(line.substr(7));
        if (!words.empty()) unit += "#undef " + words.front() + "\n";
      }
  }
  return unit;
}

// Compiles the sources in one run of the compiler for the standard.
bool CompilesIn(const std::string& standard, const fs::path& folder, const std::vector<fs::path>& sources,
                std::string& output) {
  // Only unused parameters are allowed: the push buttons' handlers are empty bodies.
  std::string command =
      Compiler(standard, PrefixFolder(standard)) + " -fsyntax-only -Wall -Wextra -Werror -Wno-unused-parameter";
  if (std::string(FORMWRIGHT_CXX_COMPILER_ID) == "Clang") command += " -Wno-inconsistent-missing-override";
  const fs::path unit = folder / ("all-" + standard + ".cpp");
  Write(unit, OneTranslationUnit(sources));
  return Run(command + " " + Quoted(unit), output);
}

// ---- The cases ------------------------------------------------------------------------------

constexpr const char* kUntouched = "untouched by the export\n";

class HostileTextTest : public CPPExportTest, public ::testing::WithParamInterface<SPosition> {
 protected:
  void LayOut(const SLayout& layout) {
    standin::DrawingContent& content = host_.Drawing().Content();
    content.SetActiveLayer(content.NewLayer("Case " + std::to_string(++cases_)).handle);
    const auto with = [&layout](const char* name, std::vector<std::pair<int32_t, FieldData>> own) {
      const auto found = layout.parameters.find(name);
      if (found != layout.parameters.end()) own.insert(own.end(), found->second.begin(), found->second.end());
      return own;
    };
    Place({.type = "kPushButton", .name = "First", .id = 4, .right = "Go", .below = "Pat"});
    Place({.type = "kPushButton", .name = "Go", .id = 5, .x = 60, .parameters = with("Go", {})});
    Place({.type = "kPatternPopup", .name = "Pat", .id = 6, .y = -30, .below = "List", .parameters = with("Pat", {})});
    Place({.type = "kListBox", .name = "List", .id = 7, .y = -60, .below = "Custom", .parameters = with("List", {})});
    Place({.type = "kCustomControl",
           .name = "Custom",
           .id = 8,
           .y = -90,
           .below = "Symbol",
           .parameters = with("Custom", {})});
    Place({.type = "kSymbolDisplayControl",
           .name = "Symbol",
           .id = 9,
           .y = -120,
           .below = "Int",
           .parameters = with("Symbol", {})});
    Place({.type = "kEditIntegerBox",
           .name = "Int",
           .id = 10,
           .y = -150,
           .below = "Real",
           .parameters = with("Int", {})});
    Place({.type = "kEditRealBox",
           .name = "Real",
           .id = 11,
           .y = -180,
           .below = "Slide",
           .parameters = with("Real", {})});
    Place({.type = "kSlider", .name = "Slide", .id = 12, .y = -210, .below = "Check", .parameters = with("Slide", {})});
    Place({.type = "kCheckBox", .name = "Check", .id = 13, .y = -240, .parameters = with("Check", {})});
    SaveLayout(layout.settings);
  }

  // Each file the exports may write, holding what no export writes.
  void PutUntouchedFiles() {
    for (const fs::path& file : ExportedFiles()) Write(file, kUntouched);
  }

  std::vector<fs::path> ExportedFiles() const {
    return {RunFolder() / "Dialog.pls", RunFolder() / "Dialog.r", RunFolder() / "Dialog.cpp", RunFolder() / "Dialog.h",
            RunFolder() / "Plug-ins" / "_Formwright6Test.pls"};
  }

  // Whether the last export was refused: then one alert, and its files as they were.
  bool Refused(const std::vector<fs::path>& files) {
    const std::vector<std::string> alerts = CriticalAlerts();
    model_test::ShownAlerts().clear();
    if (alerts.empty()) return false;
    EXPECT_EQ(alerts.size(), 1u);
    for (const fs::path& file : files) EXPECT_EQ(Read(file), kUntouched) << file << " after " << alerts.front();
    return true;
  }

  void ExportScripts() {
    Export(RunFolder() / "Dialog.pls");
    if (!Refused({RunFolder() / "Dialog.pls", RunFolder() / "Dialog.r"})) {
      const std::string script = Read(RunFolder() / "Dialog.pls");
      const std::string rez = Read(RunFolder() / "Dialog.r");
      EXPECT_THAT(pls_test::LinesOutsidePLSTemplates(script), IsEmpty()) << script;
      EXPECT_THAT(NamesDeclaredBadly(script), IsEmpty()) << script;
      // The import reads the layout from the first begin marker: only the script's own.
      EXPECT_EQ(Occurrences(script, "<BEGIN_XML>"), 1u) << script;
      EXPECT_THAT(pls_test::LinesOutsideRezTemplates(rez), IsEmpty()) << rez;
      EXPECT_EQ(RezLexProblem(rez), "") << rez;
    }
    const Formwright::SActiveLayout testLayout = ActiveLayoutWithTree();
    PLSExporter::CExportTestScript testScript(testLayout);
    testScript.Export(false);
    const fs::path testScriptFile = RunFolder() / "Plug-ins" / "_Formwright6Test.pls";
    if (!Refused({testScriptFile})) {
      const std::string script = Read(testScriptFile);
      EXPECT_THAT(pls_test::LinesOutsideTestScriptTemplates(script), IsEmpty()) << script;
      EXPECT_THAT(NamesDeclaredBadly(script), IsEmpty()) << script;
    }
  }

  // The C++ outputs not refused are kept, once each, for the compiler.
  void ExportCPPCode(const std::string& title) {
    ExportCPP(RunFolder() / "Dialog.cpp");
    const bool classWritten = !Refused({RunFolder() / "Dialog.cpp", RunFolder() / "Dialog.h"});
    if (classWritten) {
      const std::string header = Read(RunFolder() / "Dialog.h");
      const std::string source = Read(RunFolder() / "Dialog.cpp");
      EXPECT_THAT(LinesOutsideCPPTemplates(header), IsEmpty()) << header;
      EXPECT_THAT(LinesOutsideCPPTemplates(source), IsEmpty()) << source;
      Keep(title, {{"Dialog.h", header}, {"Dialog.cpp", source}}, "Dialog.cpp");
    }
    try {
      const SConstantTexts constants = ConstantTexts();
      const std::string prefixHeader = "#include \"StdAfx.h\"\n";
      Keep(title, {{"Defines.cpp", prefixHeader + constants.define}}, "Defines.cpp");
      Keep(title, {{"Enumeration.cpp", prefixHeader + constants.enumeration}}, "Enumeration.cpp");
    } catch (const CodeWriting::CExportRefused& refused) {
      ExpectConstantsRefusal(refused, classWritten);
    }
  }

  // The alert the constants' routine shows for a refusal, as the files' refusals are
  // held: one, within what Planora shows, the reason and the advice whole. The constants
  // name nothing the class's source does not, but the enumeration's own name, made of
  // the layout's: beside a class that was written, only that can be refused.
  static void ExpectConstantsRefusal(const CodeWriting::CExportRefused& refused, bool classWritten) {
    refused.Show();
    ASSERT_EQ(model_test::ShownAlerts().size(), 1u);
    const model_test::ShownAlert alert = model_test::ShownAlerts().front();
    model_test::ShownAlerts().clear();
    EXPECT_EQ(alert.kind, "critical");
    EXPECT_THAT(alert.text, StartsWith("The layout cannot be exported: "));
    EXPECT_THAT(alert.text, EndsWith("."));
    EXPECT_LE(alert.text.size(), 255u) << alert.text;
    EXPECT_EQ(alert.text.find_first_of("\r\n"), std::string::npos) << alert.text;
    EXPECT_THAT(alert.advice, EndsWith("Nothing was written."));
    EXPECT_LE(alert.advice.size(), 255u) << alert.advice;
    if (classWritten) {
      EXPECT_THAT(alert.text, HasSubstr("the layout's name")) << "beside a class written";
    }
  }

  // Outputs compiled before, by an earlier position, are not compiled again.
  void Keep(const std::string& title, const std::map<std::string, std::string>& files, const std::string& compiled) {
    static std::set<std::string> kept;
    std::string key;
    for (const auto& [name, text] : files) key += name + "\n" + text;
    if (!kept.insert(key).second) return;
    const fs::path folder = RunFolder() / "compiled" / ("case" + std::to_string(kept.size()));
    // GCC takes a header of the same bytes and time as one it read for the same file
    // under #pragma once: the copy for this case says which case it is.
    for (const auto& [name, text] : files)
      Write(folder / name, text + (fs::path(name).extension() == ".h" ? "// " + folder.string() + "\n" : ""));
    sources_.push_back(folder / compiled);
    titles_[folder.filename().string()] = title;
  }

  // The compiler's complaints, each case's folder followed by the case it holds.
  std::string WithTitles(std::string output) const {
    for (const auto& [folder, title] : titles_) {
      const std::string mark = "/" + folder + "/";
      for (std::size_t at = output.find(mark); at != std::string::npos; at = output.find(mark, at + 1)) {
        const std::string note = "[" + title + "]";
        output.insert(at + mark.size(), note);
        at += note.size();
      }
    }
    return output;
  }

  std::vector<fs::path> sources_;
  std::map<std::string, std::string> titles_;

 private:
  int cases_ = 0;
};

TEST_P(HostileTextTest, EveryOutputIsRefusedWithItsFilesUntouchedOrWhole) {
  const SPosition& position = GetParam();
  for (const std::string& text : kHostileTexts) {
    const std::string title = std::string(position.title) + " \"" + text + "\"";
    SCOPED_TRACE(title);
    SLayout layout = BaseLayout();
    position.put(layout, text);
    LayOut(layout);
    PutUntouchedFiles();
    ExportScripts();
    ExportCPPCode(title);
  }
#ifndef FORMWRIGHT_COMPILE_GENERATED_CODE
  // Only the plain native build compiles what was generated (see the CMakeLists).
  return;
#endif
  if (sources_.empty()) return;  // every C++ output was refused, or compiled for an earlier position
  for (const char* standard : {"c++14", "c++20"}) {
    std::string output;
    EXPECT_TRUE(CompilesIn(standard, RunFolder() / "compiled", sources_, output))
        << standard << ":\n"
        << WithTitles(output).substr(0, 20000);
  }
}

INSTANTIATE_TEST_SUITE_P(Positions, HostileTextTest, ::testing::ValuesIn(kPositions), CaseNamedBy<&SPosition::title>());

}  // namespace
}  // namespace cpp_test
