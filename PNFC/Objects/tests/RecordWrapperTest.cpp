// Records and record formats: fields found by name and read as text.

#include <string>

#include "PNFC/Objects/PNRecordFormatObj.h"
#include "PNFC/Objects/PNRecordObj.h"
#include "PNFC/Objects/tests/ObjectsFixture.h"

namespace objects_test {
namespace {

using namespace PNFC::PNObjects;

const std::string kLongText(300, 'z');

// A format whose default record holds a plain text, a text of another type, a real
// and a field type that holds no value; and a line with a record of the format whose
// texts are longer than a counted string holds.
std::string NotesDrawing() {
  return R"(standin-drawing 1
format "Notes"
  field 4 0 0 "plain" "default plain"
  field 8 0 0 "other" "default other"
  field 3 0 2 "width" 1.5
  field 12 0 0 "nothing"
end
layer "Layer 1" active
  line "annotated"
    points 0 0 1 1
    record "Notes"
      text "plain" ")" +
         kLongText + R"("
      text "other" ")" +
         kLongText + R"("
      real "width" 2
    end
  end
end
)";
}

class RecordWrapperTest : public ObjectsTest {
 protected:
  void SetUp() override {
    ObjectsTest::SetUp();
    OpenDrawingText(NotesDrawing());
    format_ = Content().FindFormat("Notes");
    record_ = Object(Content().FindByName("annotated")).aux.at(0);
  }

  HostHandle format_ = nullptr;
  HostHandle record_ = nullptr;
};

TEST_F(RecordWrapperTest, FieldsAreFoundByNameFromIndexZeroInTheRecordAndItsFormat) {
  const PNRecordObj record(record_);
  const PNRecordFormatObj format(format_);
  EXPECT_TRUE(PNRecordObj::IsRecord(record_));
  EXPECT_FALSE(PNRecordObj::IsRecord(format_));
  EXPECT_TRUE(PNRecordFormatObj::IsRecordFormat(format_));
  EXPECT_FALSE(PNRecordFormatObj::IsRecordFormat(record_));
  struct Case {
    const char* name;
    int32_t index;
  };
  // Names compare as Planora compares them, ignoring case.
  for (const Case c : {Case{"plain", 0}, Case{"WIDTH", 2}, Case{"nothing", 3}, Case{"missing", -1}, Case{"", -1}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(record.GetFieldIndex(c.name), c.index);
    EXPECT_EQ(format.GetFieldIndex(c.name), c.index);
  }
}

TEST_F(RecordWrapperTest, ARecordAndItsFormatsDefaultRecordReadAsText) {
  const PNRecordObj record(record_);
  const PNRecordFormatObj format(format_);
  EXPECT_STREQ(record.GetFieldText(2).GetText(), "2.00");
  EXPECT_STREQ(format.GetFieldText(0).GetText(), "default plain");
  EXPECT_STREQ(format.GetFieldText(1).GetText(), "default other");
  EXPECT_STREQ(format.GetFieldText(2).GetText(), "1.50");
  for (const int index : {3, 4, -1}) {
    SCOPED_TRACE(index);
    EXPECT_STREQ(record.GetFieldText(index).GetText(), "");
    EXPECT_STREQ(format.GetFieldText(index).GetText(), "");
  }
}

TEST_F(RecordWrapperTest, APlainTextReadsWholeAndAnyOtherTextAsACountedString) {
  const PNRecordObj record(record_);
  EXPECT_STREQ(record.GetFieldText(0).GetText(), kLongText.c_str());
  EXPECT_STREQ(record.GetFieldText(1).GetText(), kLongText.substr(0, 255).c_str());
}

}  // namespace
}  // namespace objects_test
