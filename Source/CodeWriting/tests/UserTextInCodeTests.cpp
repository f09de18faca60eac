// User text as the code writers put it in code: each literal and comment reads back as
// typed and cannot end early or join what follows.

#include <gtest/gtest.h>

#include "Formwright/tests/ModelTestHost.h"
#include "PNFC/Strings/CodePage.h"
#include "Source/CodeWriting/UserTextInCode.h"

namespace code_writing_test {
namespace {

using CodeWriting::CppLineComment;
using CodeWriting::PLSLiteral;
using CodeWriting::RezFileNameLiteral;
using CodeWriting::RezLiteral;
using model_test::Str;

TEST(RezLiteral, EscapesOnlyWhatWouldBreakTheLiteral) {
  struct Case {
    const char* typed;
    const char* literal;
  };
  const Case cases[] = {
      {"plain", "plain"},
      {"a\"b", "a\\\"b"},
      {"a\\\"b", "a\\\"b"},        // a quote the user escaped keeps the one backslash
      {"a\\\\\"b", "a\\\\\\\"b"},  // an escaped backslash, then a quote that needs one
      {"C:\\temp\\", "C:\\temp\\\\"},
      {"C:\\temp\\\\", "C:\\temp\\\\"},
      {"a\r\nb", "a\\r\\nb"},
      {"%s%n", "%s%n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Str(RezLiteral(c.typed)), c.literal) << c.typed;
}

TEST(RezLiteral, ATypedBackslashNeverJoinsTheWritersEscape) {
  struct Case {
    const char* typed;
    const char* literal;
  };
  const Case cases[] = {
      {"a\\\nb", "a\\\\\\nb"},          // "a\", LF, "b": reads back as typed, not as "a\" and "nb"
      {"a\\\r\nb", "a\\\\\\r\\nb"},     // before CR LF
      {"a\\\\\nb", "a\\\\\\nb"},        // an escaped backslash before LF stays as typed
      {"a\\\\\\\nb", "a\\\\\\\\\\nb"},  // three: the unpaired third is paired
      {"a\\\"b\\\n", "a\\\"b\\\\\\n"},  // the user's own escaped quote stays
  };
  for (const Case& c : cases) EXPECT_EQ(Str(RezLiteral(c.typed)), c.literal) << c.typed;
}

TEST(Literals, NeverEndInALoneLeadByte) {
  const PNFC::Strings::LeadByteTest saved =
      PNFC::Strings::SetLeadByteTest([](unsigned char byte) { return byte >= 0x81 && byte <= 0x9F; });
  EXPECT_EQ(Str(RezLiteral("ab\x82")), "ab");
  EXPECT_EQ(Str(RezLiteral("ab\x82\\")), "ab\x82\\") << "a whole character stays";
  EXPECT_EQ(Str(PLSLiteral("title", "it's\x82")), "it''s") << "nor a PlanoScript literal";
  PNFC::Strings::SetLeadByteTest(saved);
}

TEST(RezFileNameLiteral, EveryBackslashIsACharacterOfTheName) {
  struct Case {
    const char* name;
    const char* literal;
  };
  const Case cases[] = {
      {"plain", "plain"},         {"back\\slash", "back\\\\slash"}, {"end\\", "end\\\\"},
      {"two\\\\", "two\\\\\\\\"}, {"q\\\"uote", "q\\\\\\\"uote"},   {"line\nbreak", "line\\nbreak"},
  };
  for (const Case& c : cases) EXPECT_EQ(Str(RezFileNameLiteral(c.name)), c.literal) << c.name;
}

TEST(CppLineComment, NeutralisesOnlyWhatWouldEndOrJoinTheLine) {
  struct Case {
    const char* typed;
    const char* comment;
  };
  const Case cases[] = {
      {"plain", "plain"},
      {"a */ b /* c // d", "a */ b /* c // d"},
      {"a\r\nb\nc\rd", "a  b c d"},
      {"C:\\temp\\", "C:\\temp\\."},
      {"C:\\temp\\ \t", "C:\\temp\\."},
      {"a\\b", "a\\b"},
      {"\\", "\\."},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Str(CppLineComment(c.typed)), c.comment) << c.typed;
}

}  // namespace
}  // namespace code_writing_test
