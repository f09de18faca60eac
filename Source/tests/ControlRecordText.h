#pragma once
// A control as a stand-in drawing file writes it: a FormwrightControl of one type at a
// place, with its ID, name and UUID made from its name, for the tests that lay out
// controls of their own.

#include <sstream>
#include <string>

// A control at (x, y), naming its right neighbour.
inline std::string ControlRecordText(const std::string& name, int ID, double x, double y,
                                     const std::string& right = "") {
  std::ostringstream text;
  text << "  parametric \"" << name << "\"\n"
       << "    matrix 1 0 0 0 1 0 0 0 1 " << x << " " << y << " 0\n"
       << "    record \"FormwrightControl\"\n"
       << "      text \"__UUID\" \"{" << name << "}\"\n"
       << "      text \"type\" \"kPushButton\"\n"
       << "      integer \"ctrlID\" " << ID << "\n"
       << "      text \"ctrlName\" \"" << name << "\"\n"
       << "      text \"__RightUUID\" \"" << right << "\"\n"
       << "      real \"__drawWidth\" 40\n"
       << "      real \"__drawHeight\" 20\n"
       << "    end\n  end\n";
  return text.str();
}
