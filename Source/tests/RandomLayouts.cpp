/*
 * Builds the text of a standin drawing from a seed: one active "Dialog" layer of parametric
 * controls, each with a record holding UUID, type, ID, name, offsets, neighbours, an optional
 * dragged link end and a drawn size. Every choice comes from one mt19937 seeded with the seed and
 * drawn in a fixed order, so a seed and the same choices give the same text again.
 * RandomLayoutCount reads from the environment how many such layouts a check runs.
 */
#include "Source/tests/RandomLayouts.h"

#include <cstdlib>
#include <iterator>
#include <random>
#include <sstream>

std::string RandomLayout(unsigned seed, const SRandomLayoutChoices& choices) {
  std::mt19937 random(seed);
  // Takes the generator's output modulo the bound, giving 0 to bound-1; every array picked from,
  // choices.IDs and choices.types included, must therefore be nonempty.
  const auto below = [&random](unsigned bound) { return static_cast<unsigned>(random() % bound); };
  const auto pick = [&below](const auto& from) { return from[below(std::size(from))]; };
  const char* const names[] = {"Ok", "ok", "Ok1", "OK2", "Name", "name1"};
  // Zero is listed three times so most positions stay on whole units and some are shifted off
  // them.
  const double fractions[] = {0.0, 0.0, 0.0, 0.5, 0.75, -0.25};
  const char* const offsets[] = {"0", "0", "0", "5", "-3"};

  const unsigned count = 4 + below(12);
  // Control i gets UUID(i), e.g. "{3}", so a neighbour drawn as UUID(3) names that control.
  const auto UUID = [](unsigned n) { return "{" + std::to_string(n) + "}"; };
  // A neighbour named: another control, one that does not exist, or none.
  const auto neighbour = [&]() -> std::string {
    // A choice below count names a control, possibly the one being written; count gives "{gone}",
    // which no control has; count+1 and count+2 give no neighbour.
    const unsigned choice = below(count + 3);
    return choice < count ? UUID(choice) : choice == count ? "{gone}" : "";
  };

  std::ostringstream text;
  text << "standin-drawing 1\nlayer \"Dialog\" active\n";
  for (unsigned i = 0; i < count; ++i) {
    const bool group = below(6) == 0;
    // One control in six is a group box 120, 160 or 200 wide and 80 high; the others are 20, 40 or
    // 60 wide and 20 high.
    const int width = group ? 120 + 40 * static_cast<int>(below(3)) : 20 + 20 * static_cast<int>(below(3));
    const int height = group ? 80 : 20;
    // Positions are multiples of 60 across and -40 down plus a fraction, e.g. 2 and 3 with
    // fractions 0.5 and -0.25 place a control at 120.5, -120.25.
    text << "  parametric \"c" << i << "\"\n"
         << "    matrix 1 0 0 0 1 0 0 0 1 " << 60.0 * below(6) + pick(fractions) << " "
         << -40.0 * below(5) + pick(fractions) << " 0\n"
         << "    record \"FormwrightControl\"\n"
         << "      text \"__UUID\" \"" << UUID(i) << "\"\n"
         << "      text \"type\" \"" << (group ? "kStaticTextGroup" : pick(choices.types)) << "\"\n"
         << "      integer \"ctrlID\" " << pick(choices.IDs) << "\n"
         << "      text \"ctrlName\" \"" << pick(names) << "\"\n"
         << "      text \"horzOffset\" \"" << pick(offsets) << "\"\n"
         << "      text \"vertOffset\" \"" << pick(offsets) << "\"\n"
         << "      text \"__RightUUID\" \"" << neighbour() << "\"\n"
         << "      text \"__BottomUUID\" \"" << neighbour() << "\"\n";
    // A link end the user dragged: where it ends now differs from where it ended before.
    if (below(4) == 0) {
      // One control in four gets both coordinates of one link end, right or bottom.
      const char* end = below(2) == 0 ? "right" : "bottom";
      text << "      real \"__" << end << "LinkX\" " << 10 + 10 * below(12) << "\n"
           << "      real \"__" << end << "LinkY\" " << -5.0 - 10.0 * below(8) << "\n";
    }
    text << "      real \"__drawWidth\" " << width << "\n"
         << "      real \"__drawHeight\" " << height << "\n"
         << "    end\n  end\n";
  }
  text << "end\n";
  return text.str();
}

unsigned RandomLayoutCount() {
  const char* count = std::getenv("FORMWRIGHT_RUN_CHECK_LAYOUTS");
  // A value that is not a positive number makes atoi give 0 or less, so the default of 8 is taken.
  return count != nullptr && std::atoi(count) > 0 ? static_cast<unsigned>(std::atoi(count)) : 8u;
}
