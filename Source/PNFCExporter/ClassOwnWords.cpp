/*
 * Gathers the generated name lists into the words the class writer must avoid.
 */
#include "Source/PNFCExporter/ClassOwnWords.h"

#include "Source/PNFCExporter/DialogBaseMembers.h"
#include "Source/PNFCExporter/DialogTemplateNames.h"
#include "Source/PNFCExporter/PrefixHeaderNames.h"

namespace PNFCExporter {

CodeWriting::SWriterWords ClassOwnWords() {
  // Global names are avoided only outside classes, while macros and base members are avoided
  // everywhere.
  return {.everywhere = {DialogTemplateNames(), DialogBaseMembers(), PrefixHeaderMacros()},
          .outsideClasses = {PrefixHeaderGlobalNames()}};
}

}  // namespace PNFCExporter
