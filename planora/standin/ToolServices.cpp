// The services of tool modules: mode bar, message line, pointer, feedback and queries.
#include "planora/contract/ToolServices.h"
#include "planora/contract/Services.h"
#include "planora/standin/DrawingAccess.h"
#include "planora/standin/DrawingShapes.h"
#include "planora/standin/DrawingText.h"
#include "planora/standin/HostService.h"
#include "planora/standin/Modules.h"
#include "planora/standin/Resources.h"
#include "planora/standin/Tools.h"

namespace standin {

namespace Svc = Planora::Services;
using Planora::HostHandle;

namespace {

// Looked up on every call, so the feedback and the mode bar go to the ToolArea of the host alive
// at that moment.
ToolArea& Tool() { return CurrentTool(); }

// The type whose resource folder is PNG, because the trailing blank is dropped when the folder
// name is formed.
constexpr uint32_t kIconResourceType = Planora::FourCharCode("PNG ");

// Feedback reads x before y, in drawing coordinates, as the drawing files do.
std::string Reals(std::initializer_list<double> values) {
  // Every value gets a leading space, so "line" plus Reals of four coordinates reads as the word
  // followed by four numbers in RealText's form.
  std::string text;
  for (const double value : values) text += " " + RealText(value);
  return text;
}

// Each drawing is appended, so the feedback keeps the order in which the module drew.
void Drew(std::string description) { Tool().Feedback().push_back(std::move(description)); }

// The corners are written in the order left, top, right, bottom, matching the words used for
// rectangles and ovals.
std::string RectWords(const Planora::HostRect& rect) { return Reals({rect.left, rect.top, rect.right, rect.bottom}); }

// ---- Mode bar ------------------------------------------------------------------------

int32_t PN_CDECL ServeAddButton(int32_t resourceId) {
  // A button takes the next position on the mode bar. That 1-based position is the item number
  // that ServeSetItemState later uses. Adding a button always succeeds.
  ModeBarItem item;
  item.kind = ModeBarItem::Kind::kButton;
  item.resource = resourceId;
  Tool().ModeBar().push_back(item);
  return 1;
}

// Planora shows a mode by its icon, a 'PNG ' resource of the module; a group with a
// missing icon is refused.
int32_t PN_CDECL ServeAddModeGroup(int32_t group, int32_t modeCount, int32_t icon1, int32_t icon2, int32_t icon3,
                                   int32_t icon4, int32_t icon5, int32_t icon6) {
  // A count outside 1..6 is refused before any icon is looked up. Only the first modeCount icons
  // are checked, so a group with modeCount 2 ignores icon3 to icon6.
  if (modeCount < 1 || modeCount > 6) return 0;
  // When no module is being served, every group is refused, because each group has at least one
  // mode to check.
  const LoadedModule* module = CurrentModules().Served();
  const int32_t icons[] = {icon1, icon2, icon3, icon4, icon5, icon6};
  // RawResourceFile reads the folder afresh on each request, so an icon file counts as soon as it
  // is present.
  for (int32_t mode = 0; mode < modeCount; ++mode)
    if (module == nullptr || !CurrentResources().RawResourceFile(module->name, kIconResourceType, icons[mode]))
      return 0;
  // The group is added only after every icon has been found, so a refused group leaves the mode
  // bar unchanged.
  ModeBarItem item;
  item.kind = ModeBarItem::Kind::kModeGroup;
  item.group = group;
  item.icons.assign(icons, icons + modeCount);
  Tool().ModeBar().push_back(item);
  return 1;
}

int32_t PN_CDECL ServeSetItemState(int32_t item, int32_t state) {
  // The item number counts buttons and mode groups alike, in the order they were added. Any
  // nonzero state enables the item.
  ModeBarItem* found = Tool().Item(item);
  if (found == nullptr) return 0;
  found->enabled = state != 0;
  return 1;
}

int32_t PN_CDECL ServeGetModeGroupValue(int32_t group) {
  const ModeBarItem* found = Tool().Group(group);
  // An unknown group answers 0, which no valid mode equals, since modes start at 1.
  return found != nullptr ? found->mode : 0;
}

int32_t PN_CDECL ServeSetModeGroupValue(int32_t group, int32_t mode) {
  ModeBarItem* found = Tool().Group(group);
  // The allowed range is 1 to the icon count. A group with three icons accepts 1, 2 and 3, while 0
  // and 4 are refused and the current mode stays.
  if (found == nullptr || mode < 1 || mode > static_cast<int32_t>(found->icons.size())) return 0;
  found->mode = mode;
  return 1;
}

int32_t PN_CDECL ServeSetToolMessage(const unsigned char* text) {
  // A null text is refused and the current message stays.
  if (text == nullptr) return 0;
  Tool().SetMessage(FromCounted(text));
  return 1;
}

// ---- The pointer -------------------------------------------------------------------------

int32_t PN_CDECL ServeGetObjectUnderCursor(HostHandle* object, int32_t* further1, int32_t* further2) {
  // The two further values are always zeroed, and the call always reports success.
  if (object != nullptr) *object = Tool().ObjectUnderPointer();
  if (further1 != nullptr) *further1 = 0;
  if (further2 != nullptr) *further2 = 0;
  return 1;
}

// ---- Feedback drawing --------------------------------------------------------------------

int32_t PN_CDECL ServeDrawLine(const Planora::HostPoint2D* start, const Planora::HostPoint2D* end) {
  // A null point is refused and nothing is added to the feedback.
  if (start == nullptr || end == nullptr) return 0;
  Drew("line" + Reals({start->x, start->y, end->x, end->y}));
  return 1;
}

int32_t PN_CDECL ServeDrawLine3D(const Planora::HostPoint3D* start, const Planora::HostPoint3D* end,
                                 int32_t /*alwaysOne*/) {
  // The alwaysOne argument is ignored. The six coordinates are written as x, y, z of the start,
  // then x, y, z of the end.
  if (start == nullptr || end == nullptr) return 0;
  Drew("line3d" + Reals({start->x, start->y, start->z, end->x, end->y, end->z}));
  return 1;
}

int32_t PN_CDECL ServeDrawRect(const Planora::HostRect* rect) {
  if (rect == nullptr) return 0;
  Drew("rect" + RectWords(*rect));
  return 1;
}

int32_t PN_CDECL ServeDrawOval(const Planora::HostRect* rect) {
  if (rect == nullptr) return 0;
  Drew("oval" + RectWords(*rect));
  return 1;
}

int32_t PN_CDECL ServeDrawArc(const Planora::HostRect* bounds, double startAngle, double sweepAngle) {
  if (bounds == nullptr) return 0;
  // The bounds come first, then the start angle and the sweep angle.
  Drew("arc" + RectWords(*bounds) + Reals({startAngle, sweepAngle}));
  return 1;
}

// Planora's own feedback, known by number: drawn as its number.
template <int32_t Number>
int32_t PN_CDECL ServeNumberedFeedback() {
  // The call is logged as "service 650" and similar, then answers whatever the test set for that
  // number, or 0 when nothing was set.
  Drew("service " + std::to_string(Number));
  return Tool().AnswerOf(Number);
}

// ---- Queries whose meaning is Planora's --------------------------------------------------

template <int32_t Number>
int32_t PN_CDECL AnswerNone() {
  // This template and the ones below ignore their arguments and return the answer stored for their
  // number, or 0 when none is stored.
  return Tool().AnswerOf(Number);
}

template <int32_t Number>
int32_t PN_CDECL AnswerValue(int32_t) {
  return Tool().AnswerOf(Number);
}

template <int32_t Number>
int32_t PN_CDECL AnswerText(const unsigned char*) {
  return Tool().AnswerOf(Number);
}

template <int32_t Number>
int32_t PN_CDECL AnswerPair(int32_t, int32_t) {
  return Tool().AnswerOf(Number);
}

template <int32_t Number>
int32_t PN_CDECL AnswerItemText(int32_t, const unsigned char*) {
  return Tool().AnswerOf(Number);
}

template <int32_t Number>
int32_t PN_CDECL AnswerTriple(int32_t, int32_t, int32_t) {
  return Tool().AnswerOf(Number);
}

}  // namespace

ModeBarItem* ToolArea::Item(int32_t item) {
  // Item numbers are 1-based. Zero, a negative number or one past the end gives null.
  if (item < 1 || item > static_cast<int32_t>(modeBar_.size())) return nullptr;
  return &modeBar_[static_cast<std::size_t>(item - 1)];
}

ModeBarItem* ToolArea::Group(int32_t group) {
  // When two groups share a number, the first one added is the one found.
  for (ModeBarItem& item : modeBar_)
    if (item.kind == ModeBarItem::Kind::kModeGroup && item.group == group) return &item;
  return nullptr;
}

std::string ToolArea::DescribeModeBar() const {
  std::string text;
  // A button with resource 200 followed by a disabled group at mode 2 of 3 gives "200, mode 2/3
  // disabled".
  for (const ModeBarItem& item : modeBar_) {
    if (!text.empty()) text += ", ";
    if (item.kind == ModeBarItem::Kind::kModeGroup)
      text += "mode " + std::to_string(item.mode) + "/" + std::to_string(item.icons.size());
    else
      text += std::to_string(item.resource);
    if (!item.enabled) text += " disabled";
  }
  return text;
}

int32_t ToolArea::AnswerOf(int32_t number) const {
  const auto found = answers_.find(number);
  // A number with no stored answer answers 0.
  return found == answers_.end() ? 0 : found->second;
}

// Only the active layer is searched; with no active layer the result is null.
HostHandle ObjectAtPoint(Point point) {
  const DrawingContent& content = CurrentContent();
  const DrawingObject* layer = content.Find(content.ActiveLayer());
  if (layer == nullptr) return nullptr;
  // Members are walked from last to first, so the last-added member that contains the point is the
  // one returned. Members without bounds are skipped.
  for (auto member = layer->members.rbegin(); member != layer->members.rend(); ++member) {
    const std::optional<Planora::HostRect> bounds = BoundsOf(content, *member);
    // The bounds are inclusive, and top is the larger y. Bounds with left 0, right 10, bottom 0
    // and top 5 contain (10, 5) but not (10, 6).
    if (bounds && point.x >= bounds->left && point.x <= bounds->right && point.y >= bounds->bottom &&
        point.y <= bounds->top)
      return *member;
  }
  return nullptr;
}

int32_t PN_STDCALL ServeServicesSlot1291(Planora::IHostServices* /*self*/, int32_t /*value*/) {
  // Ignores both self and value and answers the value stored for 1291.
  return Tool().AnswerOf(1291);
}

void InstallToolServices(Host& host) {
  // Each Selector service is bound to an Answer or feedback template that carries its own number,
  // so a test sets that service's result by the same number in the ToolArea's answers.
  InstallService<Svc::ModeBarAddButton, &ServeAddButton>(host);
  InstallService<Svc::Selector36, &AnswerPair<36>>(host);
  InstallService<Svc::ModeBarAddModeGroup, &ServeAddModeGroup>(host);
  InstallService<Svc::Selector38, &AnswerText<38>>(host);
  InstallService<Svc::ModeBarSetItemState, &ServeSetItemState>(host);
  InstallService<Svc::GetModeGroupValue, &ServeGetModeGroupValue>(host);
  InstallService<Svc::SetModeGroupValue, &ServeSetModeGroupValue>(host);
  InstallService<Svc::SetToolMessage, &ServeSetToolMessage>(host);
  InstallService<Svc::Selector1251, &AnswerText<1251>>(host);
  InstallService<Svc::Selector1252, &AnswerItemText<1252>>(host);
  InstallService<Svc::Selector1253, &AnswerPair<1253>>(host);
  InstallService<Svc::GetObjectUnderCursor, &ServeGetObjectUnderCursor>(host);
  InstallService<Svc::Selector629, &AnswerNone<629>>(host);
  InstallService<Svc::DrawLine, &ServeDrawLine>(host);
  InstallService<Svc::Selector43, &AnswerPair<43>>(host);
  InstallService<Svc::DrawRect, &ServeDrawRect>(host);
  InstallService<Svc::DrawArc, &ServeDrawArc>(host);
  InstallService<Svc::DrawOval, &ServeDrawOval>(host);
  InstallService<Svc::DrawLine3D, &ServeDrawLine3D>(host);
  InstallService<Svc::Selector216, &AnswerValue<216>>(host);
  InstallService<Svc::Selector833, &AnswerValue<833>>(host);
  InstallService<Svc::Selector650, &ServeNumberedFeedback<650>>(host);
  InstallService<Svc::Selector651, &ServeNumberedFeedback<651>>(host);
  InstallService<Svc::Selector652, &ServeNumberedFeedback<652>>(host);
  InstallService<Svc::Selector94, &AnswerNone<94>>(host);
  InstallService<Svc::Selector98, &AnswerNone<98>>(host);
  InstallService<Svc::Selector403, &AnswerValue<403>>(host);
  InstallService<Svc::Selector408, &AnswerValue<408>>(host);
  InstallService<Svc::Selector644, &AnswerNone<644>>(host);
  InstallService<Svc::Selector645, &AnswerNone<645>>(host);
  InstallService<Svc::Selector647, &AnswerNone<647>>(host);
  InstallService<Svc::Selector648, &AnswerNone<648>>(host);
  InstallService<Svc::Selector649, &AnswerNone<649>>(host);
  InstallService<Svc::Selector870, &AnswerTriple<870>>(host);
  InstallService<Svc::Selector871, &AnswerTriple<871>>(host);
}

}  // namespace standin
