#pragma once
// The "{set relations}" section: how the controls lie to each other. Each relation of
// the tree becomes one statement: the first item inside a group, the right neighbour,
// the neighbour below. The type of the control the relation starts from may change
// the statement: inside a tab or swap control the first item is its first pane, and
// each pane's neighbour is a further pane of the same control.
//
// A left control is never the target of a right or below relation.

#include <cstdint>

#include "Source/CodeWriting/CCodeNaming.h"
#include "Source/CodeWriting/CGeneratedLines.h"
#include "Source/CodeWriting/CUniformControlVisitor.h"
#include "Source/CodeWriting/SExportContext.h"
#include "Source/IElementRelationsListener.h"

namespace PLSExporter {

class CObjectRelationsExporter : public Formwright::IElementRelationsListener,
                                 public CodeWriting::CUniformControlVisitor {
 public:
  enum ERelationKind : int32_t { kFirstGroupItem = 0, kRightItem = 1, kBelowItem = 2 };

  CObjectRelationsExporter(CodeWriting::CGeneratedLines* lines, const CodeWriting::SExportContext* context);

  void OnFirstGroupItem(Formwright::CFWControl* parent, Formwright::CFWControl* control,
                        Formwright::CFWControl* other) override;
  void OnRightItem(Formwright::CFWControl* parent, Formwright::CFWControl* control,
                   Formwright::CFWControl* other) override;
  void OnBelowItem(Formwright::CFWControl* parent, Formwright::CFWControl* control,
                   Formwright::CFWControl* other) override;

  // The plain statement of the relation recorded last.
  void WriteRelation();

  // Every other type writes the plain statement.
  void VisitAny(Formwright::CControlData* data) override;
  void VisitTabControl(Formwright::CControlData* data) override;
  void VisitTabPane(Formwright::CControlData* data) override;
  void VisitSwapControl(Formwright::CControlData* data) override;
  void VisitSwapPane(Formwright::CControlData* data) override;

 private:
  // Records the relation and lets the control's type choose its statement.
  void Visit(int32_t kind, Formwright::CFWControl* parent, Formwright::CFWControl* control,
             Formwright::CFWControl* other);
  // "CreateTabPane" or "CreateSwapPane" from the container to the pane.
  void WritePane(const char* statement, const Formwright::CControlData& container);
  // The container of a pane's further pane: the pane's parent, or the pane itself at the top level.
  const Formwright::CControlData& PaneContainer() const { return parent_ != nullptr ? *parent_ : *control_; }

  CodeWriting::CGeneratedLines* lines_;
  CodeWriting::CCodeNaming naming_;
  int32_t kind_ = kFirstGroupItem;
  const Formwright::CControlData* parent_ = nullptr;
  const Formwright::CControlData* control_ = nullptr;
  const Formwright::CControlData* other_ = nullptr;
};

}  // namespace PLSExporter
