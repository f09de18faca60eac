/*
 * Writes the Rez source for a layout. It starts with a banner, then optionally the header
 * includes, then a line that reads the script text into a resource under the text-list ID. Last
 * come the STR# lists that CTextsExporter gathers from the created controls in ID order.
 * CheckStringListIDs runs first, so a refusal happens before any line is written.
 */
#include "Source/PLSExporter/CRezComposer.h"

#include "Source/CodeWriting/CCodeNaming.h"
#include "Source/CodeWriting/StringListIDs.h"
#include "Source/CodeWriting/UserTextInCode.h"
#include "Source/PLSExporter/CTextsExporter.h"
#include "Source/PLSExporter/RezTemplates.h"

using CodeWriting::CCodeNaming;
using CodeWriting::CGeneratedLines;
using CodeWriting::CheckStringListIDs;
using CodeWriting::RezFileNameLiteral;
using CodeWriting::RezLiteral;

namespace PLSExporter {

namespace T = Rez;

void CRezComposer::Compose(const TXString& stamp, const TXString& scriptName, CGeneratedLines& lines) {
  const Formwright::CLayoutData& layout = context_.fLayout;
  CheckStringListIDs(CCodeNaming(context_), layout);
  lines.AddBanner({T::kBannerOpen, T::kBannerGenerated, T::kBannerBlank, T::kBannerDoNotEdit, T::kBannerClose}, stamp);

  // The includes are written only when resources are exported to the Rez source; otherwise two
  // empty lines take their place.
  if (layout.GetExportResourcesInR()) {
    TXString rezFile;
    rezFile.Format(T::kRezFileName, scriptName.GetText());
    // Refuses a Rez file name, built from scriptName, that matches one of the files this source
    // includes.
    CodeWriting::RefuseIncludedFileName("the Rez source", rezFile, {T::kIncludeMacTypes, T::kIncludeQGRsrc});
    lines.Add(T::kIfndefMachO);
    lines.Add(T::kDefineMachO);
    lines.Add(T::kEndif);
    lines.AddEmpty();
    lines.Add(T::kIfMachO);
    lines.Add(T::kIncludeCarbon);
    lines.Add(T::kElse);
    lines.Add(T::kIncludeMacTypes);
    lines.Add(T::kEndif);
    lines.AddEmpty();
    lines.Add(T::kIncludeQGRsrc);
    lines.AddEmpty();
  } else {
    lines.AddEmpty();
    lines.AddEmpty();
  }

  // The script's text becomes a resource with the ID of the dialog's text list.
  lines.AddFormat(T::kReadScriptText, CCodeNaming(context_).TextListID(), RezLiteral(layout.Name).GetText(),
                  RezFileNameLiteral(scriptName).GetText());
  lines.AddEmpty();

  CTextsExporter texts(&context_);
  // The texts are all gathered first and then written together as string lists.
  controls_.TraverseByID(&texts);
  texts.WriteStringLists(&lines);
}

}  // namespace PLSExporter
