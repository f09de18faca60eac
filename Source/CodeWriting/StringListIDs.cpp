/*
 * Checks that the string lists the Rez source declares have distinct IDs: it gathers them in
 * declaration order and refuses at the first repeat.
 */
#include "Source/CodeWriting/StringListIDs.h"

#include <vector>

#include "Source/AlertText.h"
#include "Source/CodeWriting/CExportRefused.h"

namespace CodeWriting {

namespace {

struct SDeclaredList {
  TXString what;  // how the alert names the list
  int32_t id = 0;
};

}  // namespace

void CheckStringListIDs(const CCodeNaming& naming, const Formwright::CLayoutData& layout) {
  std::vector<SDeclaredList> lists;
  lists.push_back({"text list", naming.TextListID()});
  // The help list counts only when help texts have a list of their own.
  if (layout.HelpStrsInTable) lists.push_back({"help text list", naming.HelpListID()});
  // Tables added to the dialog's resources share its list and declare no ID.
  if (!layout.TablesAddToDlgRes)
    for (const Formwright::SResTable& table : layout.GetTables())
      lists.push_back({"table " + Formwright::QuotedExcerpt(table.Name), naming.TableListID(table)});

  // Pairs are compared later by earlier, so with IDs 128, 200, 128 the refusal names the text list
  // and the second table.
  for (std::size_t later = 1; later < lists.size(); ++later)
    for (std::size_t earlier = 0; earlier < later; ++earlier)
      if (lists[earlier].id == lists[later].id)
        throw CExportRefused::ResourceIDShared(lists[earlier].what, lists[later].what, lists[later].id);
}

}  // namespace CodeWriting
