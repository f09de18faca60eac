// Parametric objects through the host: creation by kind name, the search for the
// parametric record, parameters read and written (observed in the drawing the host
// saves), and the display states of parameters.

#include <string>
#include <vector>

#include "PNFC/Objects/PNParameterReader.h"
#include "PNFC/Objects/PNParametricObj.h"
#include "PNFC/Objects/tests/ObjectsFixture.h"
#include "planora/contract/Services.h"

namespace objects_test {
namespace {

using namespace PNFC::PNObjects;
using PNFC::Math::PNPoint2D;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
namespace Svc = Planora::Services;

// Parameters of "FormwrightControl" used below (0-based).
constexpr int kLocked = 1;       // boolean
constexpr int kType = 2;         // text (type 4)
constexpr int kControlId = 3;    // integer, 4 by default
constexpr int kControlName = 4;  // text
constexpr int kLabel = 5;        // text, "None" by default
constexpr int kVisible = 14;     // boolean, true by default
constexpr int kDrawWidth = 44;   // real with three decimals
// The parameter count, and therefore also the first index past the end, used where a test needs an
// out-of-range index.
constexpr int kControlParameters = 46;

// An object of a kind of the drawing's own whose first record is not its parameters,
// and one with no parametric record at all.
const char* const kTwoRecordsDrawing = R"(standin-drawing 1
format "Notes"
  field 4 0 0 "note" "first"
end
format "Probe" parametric
  field 4 0 0 "plain" ""
  field 8 0 0 "other" ""
  field 20 0 0 "angle" 45
  field 16 0 0 "count" 7
end
layer "Layer 1" active
  parametric "probe"
    record "Notes"
    end
    record "Probe"
    end
  end
  parametric "unbound"
    record "Notes"
    end
  end
end
)";

class ParametricTest : public ObjectsTest {
 protected:
  // A fresh control at (1, 2) with angle 0; every test that uses it starts from the kind's default
  // values.
  PNParametricObj NewControl() { return PNParametricObj("FormwrightControl", PNPoint2D(1, 2), 0); }
  // Finds an object by its name in the current drawing, as for the objects named in
  // kTwoRecordsDrawing.
  HostHandle Named(const std::string& name) { return Content().FindByName(name); }
};

TEST_F(ParametricTest, ANewControlIsFoundWithItsKindAndLocation) {
  // Kind names are matched without regard to case, as the check with "formwrightCONTROL" shows; a
  // different kind, or the active layer, is not a match.
  const PNParametricObj control("FormwrightControl", PNPoint2D(3, -4), 30);
  ASSERT_NE(control.GetHandle(), nullptr);
  EXPECT_NE(control.GetRecord(), nullptr);
  EXPECT_EQ(control.GetFormat(), Content().FindFormat("FormwrightControl"));
  EXPECT_STREQ(control.GetParametricName().GetText(), "FormwrightControl");
  EXPECT_EQ(control.GetLocation().x, 3);
  EXPECT_EQ(control.GetLocation().y, -4);
  EXPECT_TRUE(PNParametricObj::IsParametricObject(control.GetHandle()));
  EXPECT_TRUE(PNParametricObj::IsParametricObject(control.GetHandle(), "formwrightCONTROL"));
  EXPECT_FALSE(PNParametricObj::IsParametricObject(control.GetHandle(), "Formwright Link"));
  EXPECT_FALSE(PNParametricObj::IsParametricObject(ActiveLayer()));

  // Planora hears the kind's name once before it is asked to make the object.
  std::vector<int32_t> creation;
  // Only these two service numbers are kept, so other calls do not matter; the expectation is that
  // the kind's name is sent once and the object is made once, in that order.
  for (const int32_t number : ServiceNumbersCalled())
    if (number == Svc::Selector372::kNumber || number == Svc::CreateParametric::kNumber) creation.push_back(number);
  EXPECT_THAT(creation, ElementsAre(Svc::Selector372::kNumber, Svc::CreateParametric::kNumber));
}

// An unknown kind still costs one call of the name service, but the handle, record and format are
// all null and the active layer gains no member.
TEST_F(ParametricTest, AKindPlanoraDoesNotOfferGivesNoObjectAndRaisesNothing) {
  const PNParametricObj nothing("No Such Kind", PNPoint2D(0, 0), 0);
  EXPECT_EQ(nothing.GetHandle(), nullptr);
  EXPECT_EQ(nothing.GetRecord(), nullptr);
  EXPECT_EQ(nothing.GetFormat(), nullptr);
  EXPECT_THAT(ServiceNumbersCalled(), ::testing::Contains(Svc::Selector372::kNumber));
  EXPECT_TRUE(Object(ActiveLayer()).members.empty());
}

TEST_F(ParametricTest, ParametersAreReadByIndexFromZero) {
  const PNParametricObj control = NewControl();
  // Both the count (46) and -1 are out of range: they give type 0 and an empty name, while valid
  // indices give the kind's defaults, such as ctrlID = 4 and label = "None".
  EXPECT_EQ(control.GetParameterCount(), kControlParameters);
  EXPECT_STREQ(control.GetParameterName(kControlId).GetText(), "ctrlID");
  EXPECT_EQ(control.GetParameterType(kControlId), 1);
  EXPECT_EQ(control.GetParameterType(kDrawWidth), 3);
  EXPECT_EQ(control.GetParameterType(kControlParameters), 0);
  EXPECT_EQ(control.GetParameterType(-1), 0);
  EXPECT_STREQ(control.GetParameterName(kControlParameters).GetText(), "");
  EXPECT_EQ(control.GetParameterLong(kControlId), 4);
  EXPECT_TRUE(control.GetParameterBool(kVisible));
  EXPECT_STREQ(control.GetParameterString(kLabel).GetText(), "None");
  EXPECT_EQ(control.GetParameterReal(kDrawWidth), 0.0);
}

TEST_F(ParametricTest, WrittenParametersAreWhatTheSavedDrawingHolds) {
  PNParametricObj control = NewControl();
  // Each setter matches its parameter's type, so every value is expected in the saved drawing as a
  // line of type, name and value.
  control.SetParameterLong(kControlId, 12);
  control.SetParameterBool(kLocked, true);
  control.SetParameterString(kType, "kStaticText");
  control.SetParameterReal(kDrawWidth, 2.5);
  control.SetParameterFromText(kControlName, "okButton");

  const std::string saved = SavedDrawing();
  EXPECT_THAT(saved, HasSubstr("integer \"ctrlID\" 12\n"));
  EXPECT_THAT(saved, HasSubstr("boolean \"__locked\" true\n"));
  EXPECT_THAT(saved, HasSubstr("text \"type\" \"kStaticText\"\n"));
  EXPECT_THAT(saved, HasSubstr("real \"__drawWidth\" 2.5\n"));
  EXPECT_THAT(saved, HasSubstr("text \"ctrlName\" \"okButton\"\n"));
  EXPECT_EQ(control.GetParameterLong(kControlId), 12);
  // The real 2.5 comes back as text with three decimals, "2.500", as kDrawWidth's declaration
  // says.
  EXPECT_STREQ(control.GetParameterAsText(kDrawWidth).GetText(), "2.500");
}

TEST_F(ParametricTest, ASetterOrTextThatDoesNotSuitTheParameterWritesNothing) {
  PNParametricObj control = NewControl();
  // Both the record's raw block and the saved text are compared, so a write that changes either
  // one shows up.
  const std::vector<uint8_t> before = Content().BlockOf(control.GetRecord());
  const std::string savedBefore = SavedDrawing();

  // Each call is wrong in a different way: a real for a text, a long for a boolean, a bool for an
  // integer, a string for a real, text that is not a number for an integer, an index one past the
  // end, and -1.
  control.SetParameterReal(kType, 1.5);
  control.SetParameterLong(kLocked, 1);
  control.SetParameterBool(kControlId, true);
  control.SetParameterString(kDrawWidth, "3");
  control.SetParameterFromText(kControlId, "twelve");
  control.SetParameterLong(kControlParameters, 1);
  control.SetParameterString(-1, "x");

  EXPECT_EQ(Content().BlockOf(control.GetRecord()), before);
  EXPECT_EQ(SavedDrawing(), savedBefore);
}

TEST_F(ParametricTest, GettersOfAnotherKindAnswerTheirDefaultsWhileTextAlwaysShows) {
  PNParametricObj control = NewControl();
  control.SetParameterReal(kDrawWidth, 2.5);
  // A getter of the wrong kind answers its empty default ("" or 0 or false or 0.0), while
  // GetParameterAsText formats whatever the parameter holds, for example "true" for kVisible and
  // "4" for kControlId.
  EXPECT_STREQ(control.GetParameterString(kDrawWidth).GetText(), "");
  EXPECT_STREQ(control.GetParameterAsText(kDrawWidth).GetText(), "2.500");
  EXPECT_EQ(control.GetParameterLong(kLabel), 0);
  EXPECT_FALSE(control.GetParameterBool(kControlId));
  EXPECT_EQ(control.GetParameterReal(kVisible), 0.0);
  EXPECT_STREQ(control.GetParameterAsText(kVisible).GetText(), "true");
  EXPECT_STREQ(control.GetParameterAsText(kControlId).GetText(), "4");
}

TEST_F(ParametricTest, TextIsParsedByTheParametersType) {
  PNParametricObj control = NewControl();
  // The same text "TRUE" becomes true for the boolean but stays the literal text for the text
  // parameter, so parsing follows the parameter's type and not the text itself.
  control.SetParameterFromText(kLocked, "TRUE");
  control.SetParameterFromText(kType, "TRUE");
  control.SetParameterFromText(kControlId, "27");
  control.SetParameterFromText(kDrawWidth, "3.25");
  EXPECT_TRUE(control.GetParameterBool(kLocked));
  EXPECT_STREQ(control.GetParameterString(kType).GetText(), "TRUE");
  EXPECT_EQ(control.GetParameterLong(kControlId), 27);
  EXPECT_EQ(control.GetParameterReal(kDrawWidth), 3.25);

  // Text other than a true word clears the boolean: here "no" reads back as false.
  control.SetParameterFromText(kLocked, "no");
  EXPECT_FALSE(control.GetParameterBool(kLocked));
}

TEST_F(ParametricTest, TheParametricRecordIsTheFirstOfAParametricFormat) {
  // In this drawing the probe's first record uses the non-parametric "Notes" format, so the record
  // found must be the second one, aux[1], whose format is marked parametric.
  OpenDrawingText(kTwoRecordsDrawing);
  const HostHandle probe = Named("probe");
  const PNParametricObj object(probe);
  ASSERT_NE(object.GetRecord(), nullptr);
  EXPECT_EQ(object.GetFormat(), Content().FindFormat("Probe"));
  EXPECT_EQ(object.GetRecord(), Object(probe).aux[1]);
  EXPECT_STREQ(object.GetParametricName().GetText(), "Probe");
  EXPECT_TRUE(PNParametricObj::IsParametricObject(probe, "PROBE"));
  EXPECT_EQ(object.GetParameterCount(), 4);
  // Parameter 2 is read as the real 45, and as text it shows "45" rather than three decimals.
  EXPECT_EQ(object.GetParameterReal(2), 45);
  EXPECT_STREQ(object.GetParameterAsText(2).GetText(), "45");
  EXPECT_STREQ(object.GetParameterAsText(3).GetText(), "7");
}

TEST_F(ParametricTest, WithoutAParametricRecordGettersAnswerDefaultsAndSettersDoNothing) {
  OpenDrawingText(kTwoRecordsDrawing);
  // The unbound object carries only a "Notes" record, so it has no parametric record at all.
  const HostHandle unbound = Named("unbound");
  const std::string savedBefore = SavedDrawing();
  PNParametricObj object(unbound);
  EXPECT_EQ(object.GetRecord(), nullptr);
  EXPECT_EQ(object.GetFormat(), nullptr);
  EXPECT_FALSE(PNParametricObj::IsParametricObject(unbound, "Notes"));
  EXPECT_STREQ(object.GetParametricName().GetText(), "");
  EXPECT_EQ(object.GetParameterCount(), 0);
  // Without a record the type answers 1, not the 0 that an out-of-range index gives on a bound
  // object.
  EXPECT_EQ(object.GetParameterType(0), 1);
  EXPECT_STREQ(object.GetParameterName(0).GetText(), "");
  EXPECT_EQ(object.GetParameterLong(0), 0);
  EXPECT_FALSE(object.GetParameterBool(0));
  EXPECT_EQ(object.GetParameterReal(0), 0.0);
  EXPECT_STREQ(object.GetParameterString(0).GetText(), "");
  EXPECT_STREQ(object.GetParameterAsText(0).GetText(), "");

  object.SetParameterString(0, "changed");
  object.SetParameterFromText(0, "changed");
  object.SetParameterLong(0, 1);
  EXPECT_EQ(SavedDrawing(), savedBefore);

  // Display states are Planora's: they are sent whether or not there is a record.
  object.SetParameterVisible(0, false);
  // Parameter 0's display state is kept under key 1, the same shift by one that the display-state
  // test checks.
  EXPECT_EQ(Object(unbound).parameterStates[1].visible, std::optional<bool>(false));
}

TEST_F(ParametricTest, APlainTextComesBackWholeOtherTextsAsACountedString) {
  OpenDrawingText(kTwoRecordsDrawing);
  PNParametricObj object(Named("probe"));
  // 300 characters is longer than the 255 that the counted-string results hold here.
  const std::string longText(300, 'w');
  object.SetParameterString(0, longText.c_str());
  object.SetParameterString(1, longText.c_str());

  // Parameter 0 ("plain") comes back whole as text, while parameter 1 ("other") is cut to 255;
  // GetParameterString answers all 300 for both, and the saved drawing holds the whole text.
  EXPECT_EQ(object.GetParameterAsText(0).GetLength(), 300);
  EXPECT_EQ(object.GetParameterString(0).GetLength(), 300);
  EXPECT_EQ(object.GetParameterAsText(1).GetLength(), 255);
  EXPECT_EQ(object.GetParameterString(1).GetLength(), 300);
  EXPECT_THAT(SavedDrawing(), HasSubstr("text \"other\" \"" + longText + "\"\n"));

  // A plain text is taken whole from text too; other types take a counted string's worth.
  object.SetParameterFromText(0, std::string(280, 'p').c_str());
  // From text, the plain parameter keeps all 280 characters, but "other" keeps only 255.
  object.SetParameterFromText(1, std::string(280, 'q').c_str());
  EXPECT_EQ(object.GetParameterString(0).GetLength(), 280);
  EXPECT_EQ(object.GetParameterString(1).GetLength(), 255);
}

TEST_F(ParametricTest, DisplayStatesGoToThePlanoraParameterAfterTheIndex) {
  PNParametricObj control = NewControl();
  // Each display state lands at the index plus one: kLabel (5) is stored at 6, SetParameterFlag(2)
  // at 3, and nothing is stored at 5 itself.
  control.SetParameterVisible(kLabel, false);
  control.SetParameterEnabled(kLabel, true);
  control.SetParameterFlag(2, true);
  control.SetParameterVisible(kVisible, true);

  std::map<int32_t, standin::ParameterStates>& states = Object(control.GetHandle()).parameterStates;
  EXPECT_EQ(states[kLabel + 1].visible, std::optional<bool>(false));
  EXPECT_EQ(states[kLabel + 1].enabled, std::optional<bool>(true));
  EXPECT_EQ(states[kLabel + 1].flag, std::nullopt);
  EXPECT_EQ(states[3].flag, std::optional<bool>(true));
  EXPECT_EQ(states[kVisible + 1].visible, std::optional<bool>(true));
  EXPECT_EQ(states.count(kLabel), 0u);
  // The record's own values are not display states.
  EXPECT_THAT(SavedDrawing(), HasSubstr("text \"label\" \"None\"\n"));
  EXPECT_THAT(SavedDrawing(), Not(HasSubstr("visible\" false")));
}

// A walk's readers answer what each object's own getters answer, for objects of two
// kinds read in turn, every parameter and one past the last.
TEST_F(ParametricTest, AWalksReadersReadWhatTheObjectsOwnGettersRead) {
  // The drawing is opened first so that both controls are made inside it next to probe and
  // unbound; the list alternates between kinds and ends with an object that has no parametric
  // record.
  OpenDrawingText(kTwoRecordsDrawing);
  PNParametricObj control = NewControl();
  control.SetParameterLong(kControlId, 12);
  control.SetParameterBool(kLocked, true);
  control.SetParameterString(kControlName, "okButton");
  control.SetParameterReal(kDrawWidth, 2.5);
  const std::vector<HostHandle> objects = {control.GetHandle(), Named("probe"), NewControl().GetHandle(),
                                           Named("unbound")};

  // One reader set serves every object in turn, so each Bind must follow the change of kind and
  // not keep the last object's answers.
  PNParameterReaders readers;
  for (const HostHandle handle : objects) {
    const PNParametricObj object(handle);
    const PNParameterReaders::SBound bound = readers.Bind(handle);
    // An object without a parametric record must bind to a null reader; its getters are not
    // compared.
    if (object.GetRecord() == nullptr) {
      EXPECT_EQ(bound.reader, nullptr);
      continue;
    }
    ASSERT_NE(bound.reader, nullptr);
    EXPECT_STREQ(bound.kind->GetText(), object.GetParametricName().GetText());
    ASSERT_EQ(bound.reader->GetCount(), object.GetParameterCount());
    // The loop runs to the count inclusive, so the reader and the object must also agree on an
    // index one past the end.
    for (int32_t index = 0; index <= object.GetParameterCount(); ++index) {
      SCOPED_TRACE(index);
      EXPECT_STREQ(bound.reader->GetName(index).GetText(), object.GetParameterName(index).GetText());
      EXPECT_STREQ(bound.reader->GetAsText(index).GetText(), object.GetParameterAsText(index).GetText());
      EXPECT_EQ(bound.reader->GetLong(index), object.GetParameterLong(index));
      EXPECT_EQ(bound.reader->GetReal(index), object.GetParameterReal(index));
      EXPECT_STREQ(bound.reader->GetString(index).GetText(), object.GetParameterString(index).GetText());
    }
  }
}

}  // namespace
}  // namespace objects_test
