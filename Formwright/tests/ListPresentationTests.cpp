// The list formats of a control's value read back: list items and list-browser columns.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Formwright/ControlData/ListPresentation.h"

namespace {

using Formwright::ParseListBrowserPresentation;
using Formwright::ParseListItems;
using Formwright::SListBrowserColumn;

std::vector<std::string> Items(const char* value) {
  std::vector<TXString> items{"left over"};
  ParseListItems(value, items);
  std::vector<std::string> texts;
  for (const TXString& item : items) texts.emplace_back(item.GetText(), static_cast<std::size_t>(item.GetLength()));
  return texts;
}

TEST(ListPresentationTest, ListItemsAreCutAtEverySemicolonAndUnescaped) {
  const struct {
    const char* value;
    std::vector<std::string> items;
  } cases[] = {
      {"", {}},
      {"a;b;c;", {"a", "b", "c"}},
      // Text after the last ";" is an item only when there is some.
      {"a;b", {"a", "b"}},
      {";;", {"", ""}},
      // Escapes come back after the cut: the ";" inside an item does not cut it.
      {"x&DCMy;a&UNDb;it's;", {"x;y", "a_b", "it's"}},
      {"&AMPDCM;", {"&DCM"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Items(c.value), c.items) << c.value;
}

struct SReadBrowser {
  bool first = true;
  bool second = true;
  std::vector<SListBrowserColumn> columns{SListBrowserColumn{}};
};

SReadBrowser Browser(const char* value) {
  SReadBrowser read;
  ParseListBrowserPresentation(value, read.first, read.second, read.columns);
  return read;
}

TEST(ListPresentationTest, ABrowserValueGivesItsFlagsColumnsAndCells) {
  const SReadBrowser read = Browser("TRUE;true;FALSE;Name.60.0.[a,TRUE,0,1]b&DOTc,FALSE,2,0];Size.45.2.;");
  EXPECT_TRUE(read.first);
  EXPECT_TRUE(read.second);  // the flag reads ignoring case
  ASSERT_EQ(read.columns.size(), 2u);

  const SListBrowserColumn& name = read.columns[0];
  EXPECT_STREQ(name.name.GetText(), "Name");
  EXPECT_EQ(name.width, 60);
  EXPECT_EQ(name.type, 0);
  ASSERT_EQ(name.cells.size(), 2u);
  EXPECT_STREQ(name.cells[0].text.GetText(), "a");
  EXPECT_TRUE(name.cells[0].flag);
  EXPECT_EQ(name.cells[0].firstChoice, 0);
  EXPECT_EQ(name.cells[0].secondChoice, 1);
  EXPECT_STREQ(name.cells[1].text.GetText(), "b.c");
  EXPECT_FALSE(name.cells[1].flag);
  EXPECT_EQ(name.cells[1].firstChoice, 2);
  EXPECT_EQ(name.cells[1].secondChoice, 0);

  EXPECT_STREQ(read.columns[1].name.GetText(), "Size");
  EXPECT_EQ(read.columns[1].width, 45);
  EXPECT_EQ(read.columns[1].type, 2);
  EXPECT_TRUE(read.columns[1].cells.empty());
}

TEST(ListPresentationTest, SeparatorsInsideNamesAndTextsSurviveAndMissingPartsKeepTheirDefaults) {
  // A name a.b and a cell x,y as the dialog stores them; a column of a name only; an empty column.
  const SReadBrowser read = Browser("FALSE;FALSE;FALSE;a&DOTb.70.1.[x&CMAy,TRUE,1,2];Only;;");
  EXPECT_FALSE(read.first);
  EXPECT_FALSE(read.second);
  ASSERT_EQ(read.columns.size(), 3u);
  EXPECT_STREQ(read.columns[0].name.GetText(), "a.b");
  ASSERT_EQ(read.columns[0].cells.size(), 1u);
  EXPECT_STREQ(read.columns[0].cells[0].text.GetText(), "x,y");
  EXPECT_STREQ(read.columns[1].name.GetText(), "Only");
  EXPECT_EQ(read.columns[1].width, 60);
  EXPECT_EQ(read.columns[1].type, 0);
  // The token is empty, so the column keeps its default name.
  EXPECT_STREQ(read.columns[2].name.GetText(), "column");
}

TEST(ListPresentationTest, ShortValuesLeaveFlagsFalseAndNoColumns) {
  for (const char* value : {"", "TRUE", "TRUE;", "yes;TRUE;FALSE;"}) {
    const SReadBrowser read = Browser(value);
    EXPECT_EQ(read.first, std::string(value).rfind("TRUE", 0) == 0) << value;
    EXPECT_EQ(read.second, std::string(value) == "yes;TRUE;FALSE;") << value;
    EXPECT_TRUE(read.columns.empty()) << value;
  }
}

// A cell cut short keeps the flag and choices of a new cell; a cell without text is empty.
TEST(ListPresentationTest, ACellWithoutAllItsFieldsKeepsTheNewCellValues) {
  const SReadBrowser read = Browser("FALSE;FALSE;FALSE;C.10.0.[only]]x,FALSE];");
  ASSERT_EQ(read.columns.size(), 1u);
  const auto& cells = read.columns[0].cells;
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_STREQ(cells[0].text.GetText(), "only");
  EXPECT_TRUE(cells[0].flag);
  EXPECT_EQ(cells[0].secondChoice, 1);
  EXPECT_STREQ(cells[1].text.GetText(), "");
  EXPECT_STREQ(cells[2].text.GetText(), "x");
  EXPECT_FALSE(cells[2].flag);
  EXPECT_EQ(cells[2].firstChoice, 0);
}

}  // namespace
