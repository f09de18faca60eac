// The walk over the children of one name, against an element table of the test's own
// whose next sibling is simply the next one, whatever its name (the stand-in's passes
// over other names itself, so it cannot show that the walk does). Every reference
// handed out to the walk must be given back.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Source/XMLSerializator/XMLElementRef.h"

namespace {

using Planora::IHostXMLElement;
using Serializator::ChildElements;
using Serializator::XMLElementRef;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A parent with one list of children; the face comes first, so an element pointer is its element.
struct FakeElement {
  IHostXMLElement face;
  std::string name;
  std::size_t index;
};

std::vector<FakeElement>* gChildren = nullptr;
int gReferences = 0;

FakeElement& Of(IHostXMLElement* self) { return *reinterpret_cast<FakeElement*>(self); }

int32_t HandOut(std::size_t index, IHostXMLElement** out) {
  ++gReferences;
  *out = &(*gChildren)[index].face;
  return 0;
}

int32_t PN_STDCALL Release(void*) {
  --gReferences;
  return 0;
}

int32_t PN_STDCALL GetName(IHostXMLElement* self, TXString* out) {
  *out = Of(self).name.c_str();
  return 0;
}

int32_t PN_STDCALL GetFirstChild(IHostXMLElement*, const TXString& name, IHostXMLElement** out) {
  for (const FakeElement& child : *gChildren)
    if (child.name == name.GetText()) return HandOut(child.index, out);
  return 1;
}

int32_t PN_STDCALL GetNextSibling(IHostXMLElement* self, IHostXMLElement** out) {
  const std::size_t next = Of(self).index + 1;
  return next < gChildren->size() ? HandOut(next, out) : 1;
}

class ChildElementsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ops_.release = &Release;
    ops_.getName = &GetName;
    ops_.getFirstChild = &GetFirstChild;
    ops_.getNextSibling = &GetNextSibling;
    gChildren = &children_;
    gReferences = 0;
  }

  void TearDown() override {
    EXPECT_EQ(gReferences, 0) << "every child handed out was released";
    gChildren = nullptr;
  }

  void Children(const std::vector<std::string>& names) {
    for (const std::string& name : names) children_.push_back({{&ops_}, name, children_.size()});
  }

  // The places of the children the walk visits.
  std::vector<std::size_t> Walk(const char* name) {
    std::vector<std::size_t> visited;
    for (const XMLElementRef& child : ChildElements(&parent_.face, name)) {
      visited.push_back(Of(child.Get()).index);
      EXPECT_LE(gReferences, 1) << "only the current child is held";
    }
    return visited;
  }

  Planora::IHostXMLElementOps ops_{};
  FakeElement parent_{{&ops_}, "Controls", 0};
  std::vector<FakeElement> children_;
};

TEST_F(ChildElementsTest, VisitsTheChildrenOfTheNameInOrderPassingOverOthers) {
  Children({"Note", "Control", "Note", "Control", "control", "Other", "Control"});
  EXPECT_THAT(Walk("Control"), ElementsAre(1, 3, 6)) << "names are compared with their letter case";
}

TEST_F(ChildElementsTest, WithoutSuchChildrenVisitsNothing) {
  Children({"Note", "Other"});
  EXPECT_THAT(Walk("Control"), IsEmpty());
}

TEST_F(ChildElementsTest, WithoutTheNextSiblingOperationVisitsTheFirstChildOnly) {
  ops_.getNextSibling = nullptr;
  Children({"Control", "Control"});
  EXPECT_THAT(Walk("Control"), ElementsAre(0));
}

}  // namespace
