/*
 * Keeps a drawing as objects found by host handle, whose blocks the handle table allocates and
 * disposes of. Each object lies in at most one list: the layers, the formats, a container's
 * members or an owner's auxiliary list. Each object carries a position hint that PositionIn and
 * NextInList check first and renew when its list has shifted, so walks step in constant time.
 * PlaceBehind holds back one insertion in pending_; a Find of the container, Objects, Swap or the
 * next PlaceBehind settles it, and Detach drops it without touching the list. DrawingModel owns
 * one content and keeps the stack of objects being regenerated, which decides where PlaceNew puts
 * new objects.
 */
#include "planora/standin/Drawing.h"

#include <algorithm>

#include "planora/standin/Handles.h"
#include "planora/standin/Palette.h"
#include "planora/standin/ParametricKinds.h"

namespace standin {

namespace {

// How far from its hint an object is looked for in its list before every hint of the
// list is renewed.
constexpr std::size_t kNearbyPlaces = 64;

// Folds only the ASCII capitals; every other byte, including those of multi-byte characters,
// compares unchanged.
char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Equal when the lengths match and each pair of bytes folds alike: "Layer" matches "LAYER" but not
// "Layer ".
bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return FoldAscii(x) == FoldAscii(y); });
}

// Object handles go to the handle table as memory handles whenever their blocks are sized, read or
// disposed of.
Planora::HostMemoryHandle AsMemory(Planora::HostHandle handle) {
  return static_cast<Planora::HostMemoryHandle>(handle);
}

}  // namespace

Planora::HostMatrix IdentityMatrix() { return Planora::HostMatrix{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}}; }

bool IsContainerType(int16_t type) {
  return type == ObjectType::kLayer || type == ObjectType::kGroup || type == ObjectType::kParametric;
}

// Every new content starts from these, and each new layer copies them when it is made.
Attributes StartingDefaults() {
  Attributes defaults;
  // Entry 1 fills, entry 2 draws the outline; 0 and 3 follow them.
  defaults.colors[0] = kPaletteBlack;
  defaults.colors[1] = kPaletteWhite;
  defaults.colors[2] = kPaletteBlack;
  defaults.colors[3] = kPaletteWhite;
  defaults.fillPattern = 1;
  defaults.penPattern = 2;
  return defaults;
}

// ---- DrawingContent -------------------------------------------------------------

DrawingContent::DrawingContent(HandleTable& handles) : handles_(&handles), defaults_(StartingDefaults()) {}

// Disposes of every block still held; deleted objects have already left objects_, so no block is
// disposed of twice here.
DrawingContent::~DrawingContent() {
  for (const auto& [handle, object] : objects_) handles_->Dispose(AsMemory(handle));
}

// index_ points at the node inside objects_, and unordered_map nodes do not move on rehash, so the
// pointer stays valid until the object is erased.
DrawingObject& DrawingContent::NewObject(int16_t type, uint32_t blockSize) {
  const Planora::HostHandle handle = handles_->New(blockSize);
  DrawingObject& made = objects_[handle];
  index_[handle] = &made;
  made.handle = handle;
  made.type = type;
  return made;
}

// The block is allocated at the byte count first and then filled through its master pointer; an
// empty vector gives a zero-size block and copies nothing.
DrawingObject& DrawingContent::NewObjectWithBytes(int16_t type, const std::vector<uint8_t>& bytes) {
  DrawingObject& made = NewObject(type, static_cast<uint32_t>(bytes.size()));
  std::copy(bytes.begin(), bytes.end(), static_cast<uint8_t*>(*AsMemory(made.handle)));
  return made;
}

// The non-const lookup goes through the const one, so it too settles a pending placement.
DrawingObject* DrawingContent::Find(Planora::HostHandle handle) {
  return const_cast<DrawingObject*>(static_cast<const DrawingContent*>(this)->Find(handle));
}

// A null handle is excluded because pending_.container is null whenever nothing is pending.
const DrawingObject* DrawingContent::Find(Planora::HostHandle handle) const {
  // Whoever finds the container may read its members next.
  if (handle == pending_.container && handle != nullptr) SettlePlacement();
  return Peek(handle);
}

// Reads only index_, never objects_; an unknown handle gives null.
const DrawingObject* DrawingContent::Peek(Planora::HostHandle handle) const {
  const auto found = index_.find(handle);
  return found == index_.end() ? nullptr : found->second;
}

// Only one placement can wait, so any earlier one is settled first. Example: the reference is at
// position 4 of a layer; the object's container is set now, and SettlePlacement later inserts it
// at 5. Nothing happens when either handle is unknown or the reference lies in no container, as a
// layer or a format does.
void DrawingContent::PlaceBehind(Planora::HostHandle object, Planora::HostHandle reference) {
  SettlePlacement();
  DrawingObject* placed = Find(object);
  const DrawingObject* behind = Find(reference);
  if (placed == nullptr || behind == nullptr || behind->container == nullptr) return;
  // The container's own fields say where the object lies from now on; only the list waits.
  placed->container = behind->container;
  pending_ = PendingPlacement{object, behind->container, reference};
}

std::size_t DrawingContent::SettlePlacement() const {
  if (pending_.object == nullptr) return 0;
  const PendingPlacement placement = pending_;
  // pending_ is cleared before the insert, because InsertMember calls Find on the container, which
  // would otherwise try to settle the same placement again.
  pending_ = PendingPlacement{};
  // This cast lets const readers such as Objects and the const Find settle a placement; pending_
  // is mutable for the same reason.
  auto& self = const_cast<DrawingContent&>(*this);
  DrawingObject* container = self.Find(placement.container);
  if (container == nullptr) return 0;
  // When the reference is no longer in the list, PositionIn answers the list's size, and
  // InsertMember's clamp puts the object at the end.
  const std::size_t position = PositionIn(container->members, placement.reference) + 1;
  self.InsertMember(placement.container, position, placement.object);
  return position;
}

// A size of zero or less gives an empty vector without touching the master pointer; otherwise the
// bytes are copied out, so later changes to the block do not show in the result.
std::vector<uint8_t> DrawingContent::BlockOf(Planora::HostHandle handle) const {
  const int64_t size = handles_->SizeOf(AsMemory(handle));
  if (size <= 0) return {};
  const auto* bytes = static_cast<const uint8_t*>(*AsMemory(handle));
  return std::vector<uint8_t>(bytes, bytes + size);
}

// The layer takes a copy of the defaults as they are now; later changes to Defaults do not reach
// existing layers.
DrawingObject& DrawingContent::NewLayer(std::string name) {
  DrawingObject& layer = NewObject(ObjectType::kLayer);
  layer.name = std::move(name);
  layer.attributes = defaults_;
  layers_.push_back(layer.handle);
  if (activeLayer_ == nullptr) activeLayer_ = layer.handle;
  return layer;
}

// The name lives in the object, not in the format's bytes; the block holds a copy of block.
DrawingObject& DrawingContent::NewFormat(std::string name, const std::vector<uint8_t>& block) {
  DrawingObject& format = NewObjectWithBytes(ObjectType::kRecordFormat, block);
  format.name = std::move(name);
  formats_.push_back(format.handle);
  return format;
}

// A handle that is unknown or not a layer leaves the active layer as it was.
void DrawingContent::SetActiveLayer(Planora::HostHandle layer) {
  const DrawingObject* object = Find(layer);
  if (object != nullptr && object->type == ObjectType::kLayer) activeLayer_ = layer;
}

// An unknown container gives position 0, and InsertMember then does nothing.
void DrawingContent::AppendMember(Planora::HostHandle container, Planora::HostHandle object) {
  DrawingObject* holder = Find(container);
  InsertMember(container, holder == nullptr ? 0 : holder->members.size(), object);
}

// Positions past the end are clamped, which appends. Only the inserted object gets its hint; the
// members behind it keep hints that are one short, and the nearby search in PositionIn finds them.
void DrawingContent::InsertMember(Planora::HostHandle container, std::size_t position, Planora::HostHandle object) {
  DrawingObject* holder = Find(container);
  DrawingObject* member = Find(object);
  if (holder == nullptr || member == nullptr) return;
  position = std::min(position, holder->members.size());
  holder->members.insert(holder->members.begin() + static_cast<std::ptrdiff_t>(position), object);
  member->container = container;
  member->listPosition = position;
}

// It always appends, so the hint is the last index of the owner's aux list.
void DrawingContent::AttachAux(Planora::HostHandle owner, Planora::HostHandle object) {
  DrawingObject* holder = Find(owner);
  DrawingObject* item = Find(object);
  if (holder == nullptr || item == nullptr) return;
  holder->aux.push_back(object);
  item->auxOwner = owner;
  item->listPosition = holder->aux.size() - 1;
}

// Null for an unknown handle and for an object in no list, such as a free-standing data block.
std::vector<Planora::HostHandle>* DrawingContent::MutableListOf(Planora::HostHandle object) {
  const DrawingObject* found = Find(object);
  return found == nullptr ? nullptr : ListHolding(*found);
}

// The container link is tried first, then the aux owner, then the type for layers and formats; any
// other object with neither link lies in no list.
std::vector<Planora::HostHandle>* DrawingContent::ListHolding(const DrawingObject& found) {
  if (found.container != nullptr) return &Find(found.container)->members;
  if (found.auxOwner != nullptr) return &Find(found.auxOwner)->aux;
  if (found.type == ObjectType::kLayer) return &layers_;
  if (found.type == ObjectType::kRecordFormat) return &formats_;
  return nullptr;
}

// Tries the hint, then up to kNearbyPlaces places on each side, then renews every hint of the
// list. Example: the hint is 10 and the object now sits at 8 after two deletions in front of it;
// step 1 checks 9 and 11, step 2 finds 8 and stores it.
std::size_t DrawingContent::PositionIn(const std::vector<Planora::HostHandle>& list, Planora::HostHandle object) const {
  const DrawingObject* found = Find(object);
  if (found == nullptr) return list.size();
  const std::size_t hint = found->listPosition;
  if (hint < list.size() && list[hint] == object) return hint;
  // A few objects taken out of the list or put into it in front of the object move it
  // by as many places: it is looked for there first. Deleting a layer's objects one
  // after the other moves each of the others by one each time, and renewing the whole
  // list's hints for every deletion made a long deletion quadratic.
  for (std::size_t step = 1; step <= kNearbyPlaces; ++step) {
    // step <= hint keeps hint - step from wrapping below zero.
    if (step <= hint && hint - step < list.size() && list[hint - step] == object)
      return found->listPosition = hint - step;
    if (hint + step < list.size() && list[hint + step] == object) return found->listPosition = hint + step;
  }
  // The list changed more in front of the object since it was last seen: every hint of
  // the list is renewed at once, so a walk pays this once and not once per step.
  std::size_t position = list.size();
  for (std::size_t at = 0; at < list.size(); ++at) {
    if (const DrawingObject* item = Find(list[at])) item->listPosition = at;
    if (list[at] == object) position = at;
  }
  return position;
}

Planora::HostHandle DrawingContent::NextInList(Planora::HostHandle object) const {
  // Every step of every walk comes here: the object is looked up once and its hint tried first.
  const DrawingObject* found = Find(object);
  if (found == nullptr) return nullptr;
  // The cast only reaches ListHolding; the list is read, never changed.
  const std::vector<Planora::HostHandle>* list = const_cast<DrawingContent*>(this)->ListHolding(*found);
  if (list == nullptr) return nullptr;
  const std::size_t hint = found->listPosition;
  // Testing the hint here first saves the lookup that PositionIn would repeat.
  const std::size_t position = hint < list->size() && (*list)[hint] == object ? hint : PositionIn(*list, object);
  // The last item, and an object not found (position equal to size), both give null.
  return position + 1 < list->size() ? (*list)[position + 1] : nullptr;
}

// Answers the former position, or 0 when the object lay in no list.
std::size_t DrawingContent::Detach(Planora::HostHandle object) {
  if (object == pending_.object && object != nullptr) {
    // Never in the list: it leaves it untouched, from the place it would have had.
    const PendingPlacement placement = pending_;
    pending_ = PendingPlacement{};
    DrawingObject* found = Find(object);
    const DrawingObject* container = Find(placement.container);
    found->container = nullptr;
    return container == nullptr ? 0 : PositionIn(container->members, placement.reference) + 1;
  }
  std::vector<Planora::HostHandle>* list = MutableListOf(object);
  std::size_t position = 0;
  if (list != nullptr) {
    position = PositionIn(*list, object);
    if (position < list->size()) list->erase(list->begin() + static_cast<std::ptrdiff_t>(position));
  }
  // A free-standing block lies only in loose_, so it leaves that list too; the empty check skips
  // the scan in the common case.
  if (!loose_.empty()) loose_.erase(std::remove(loose_.begin(), loose_.end(), object), loose_.end());
  // Both links are cleared, so the object can be appended or attached again.
  if (DrawingObject* found = Find(object)) {
    found->container = nullptr;
    found->auxOwner = nullptr;
  }
  return position;
}

// Walks up the container links from container, following only container links, never aux owners.
// Example: a line in a group on a layer: Contains(layer, line) walks line, group, layer and is
// true; Contains(line, layer) is false.
bool DrawingContent::Contains(Planora::HostHandle object, Planora::HostHandle container) const {
  for (Planora::HostHandle at = container; at != nullptr;) {
    if (at == object) return true;
    const DrawingObject* found = Find(at);
    if (found == nullptr) return false;
    at = found->container;
  }
  return false;
}

// Refuses an unknown handle and the drawing's only layer.
bool DrawingContent::Delete(Planora::HostHandle object) {
  const DrawingObject* found = Find(object);
  if (found == nullptr) return false;
  if (found->type == ObjectType::kLayer && layers_.size() == 1) return false;
  if (found->type == ObjectType::kRecordFormat) {
    // Records of a format that is gone would answer a dead format.
    std::vector<Planora::HostHandle> orphans;
    // Orphans are gathered first because DeleteTree erases from objects_, which this loop is
    // walking; the Find check skips any record already removed with an earlier one's tree.
    for (const auto& [handle, candidate] : objects_)
      if (candidate.type == ObjectType::kRecord && candidate.format == object) orphans.push_back(handle);
    for (Planora::HostHandle orphan : orphans)
      if (Find(orphan) != nullptr) DeleteTree(orphan);
  }
  DeleteTree(object);
  // A deleted active layer hands the role to the first remaining layer; the check above keeps at
  // least one.
  if (activeLayer_ == object) activeLayer_ = layers_.front();
  return true;
}

// Members and aux items go first, depth first; then the object is detached, unindexed, erased and
// its block disposed of. index_ is erased before objects_, so no pointer outlives its node.
void DrawingContent::DeleteTree(Planora::HostHandle object) {
  DrawingObject* found = Find(object);
  if (found == nullptr) return;
  // Copies: the lists shrink while their items are deleted.
  const std::vector<Planora::HostHandle> members = found->members;
  const std::vector<Planora::HostHandle> aux = found->aux;
  for (Planora::HostHandle member : members) DeleteTree(member);
  for (Planora::HostHandle item : aux) DeleteTree(item);
  Detach(object);
  index_.erase(object);
  objects_.erase(object);
  handles_->Dispose(AsMemory(object));
}

// Depth first in drawing order: a layer's name is checked before its members, and each member's
// members before the next member.
Planora::HostHandle DrawingContent::FindInside(const std::vector<Planora::HostHandle>& list,
                                               std::string_view name) const {
  for (Planora::HostHandle handle : list) {
    const DrawingObject* object = Find(handle);
    if (SameName(object->name, name)) return handle;
    if (Planora::HostHandle inside = FindInside(object->members, name)) return inside;
  }
  return nullptr;
}

Planora::HostHandle DrawingContent::FindByName(std::string_view name) const {
  // An empty name finds nothing, so unnamed objects are never matched.
  if (name.empty()) return nullptr;
  // Layers and their contents win over a format of the same name.
  if (Planora::HostHandle found = FindInside(layers_, name)) return found;
  return FindFormat(name);
}

Planora::HostHandle DrawingContent::FindFormat(std::string_view name) const {
  for (Planora::HostHandle handle : formats_)
    if (SameName(Find(handle)->name, name)) return handle;
  return nullptr;
}

// Each side settles first, because a pending placement names handles of its own content and
// pending_ is not swapped. Swapping the maps keeps their nodes, so the index_ pointers stay valid
// on each side.
void DrawingContent::Swap(DrawingContent& other) {
  SettlePlacement();
  other.SettlePlacement();
  std::swap(handles_, other.handles_);
  objects_.swap(other.objects_);
  index_.swap(other.index_);
  layers_.swap(other.layers_);
  formats_.swap(other.formats_);
  loose_.swap(other.loose_);
  std::swap(activeLayer_, other.activeLayer_);
  std::swap(defaults_, other.defaults_);
}

// ---- DrawingModel -----------------------------------------------------------------

DrawingModel::DrawingModel(HandleTable& handles)
    : handles_(&handles), content_(std::make_unique<DrawingContent>(handles)) {}

// The new content uses the model's handle table, so its blocks come from the same table.
std::unique_ptr<DrawingContent> DrawingModel::NewEmptyContent() const {
  return std::make_unique<DrawingContent>(*handles_);
}

// The old content is destroyed here, which disposes of its blocks; the regeneration stack is
// cleared because its handles belonged to that content.
void DrawingModel::ReplaceContent(std::unique_ptr<DrawingContent> content) {
  content_ = std::move(content);
  regenerating_.clear();
}

// The new content is built completely before it replaces the old one, which stays current while
// the layer and kinds are made.
void DrawingModel::Reset(int majorVersion) {
  auto content = NewEmptyContent();
  content->NewLayer("Layer 1");
  DefineParametricKinds(*content, majorVersion);
  ReplaceContent(std::move(content));
}

// The object's attributes are overwritten with the document defaults, and the object is appended
// behind the last member.
void DrawingModel::PlaceNew(Planora::HostHandle object) {
  DrawingObject* made = content_->Find(object);
  if (made == nullptr) return;
  made->attributes = content_->Defaults();
  // The innermost regeneration wins over the active layer.
  const Planora::HostHandle into = BeingRegenerated() != nullptr ? BeingRegenerated() : content_->ActiveLayer();
  content_->AppendMember(into, object);
}

// Does nothing for an unknown handle, an object that is not parametric, a missing regenerator, or
// a regenerator that does not serve the object.
void DrawingModel::Regenerate(Planora::HostHandle object) {
  DrawingObject* found = content_->Find(object);
  if (found == nullptr || found->type != ObjectType::kParametric || !regenerator_) return;
  if (serves_ && !serves_(object)) return;
  // The same object regenerating inside its own regeneration would draw forever.
  if (std::find(regenerating_.begin(), regenerating_.end(), object) != regenerating_.end()) return;
  // The members are copied because each Delete shrinks the list; they are deleted before the scope
  // opens, so the regenerator starts from an empty object.
  const std::vector<Planora::HostHandle> old = found->members;
  for (Planora::HostHandle member : old) content_->Delete(member);
  // The scope pushes the object for the regenerator's run and pops it on leaving, even when the
  // regenerator throws.
  RegenerationScope scope(*this, object);
  regenerator_(object);
}

// An unknown handle is recorded in problems_ instead of being regenerated.
void DrawingModel::ResetObject(Planora::HostHandle object) {
  if (content_->Find(object) == nullptr) {
    problems_.push_back("drawing: a module reset an object the drawing does not hold (deleted, or never made)");
    return;
  }
  Regenerate(object);
}

// Scopes nest as a stack: each destructor pops one entry, so scopes must end in reverse order of
// opening.
DrawingModel::RegenerationScope::RegenerationScope(DrawingModel& model, Planora::HostHandle object) : model_(model) {
  model_.regenerating_.push_back(object);
}

DrawingModel::RegenerationScope::~RegenerationScope() { model_.regenerating_.pop_back(); }

}  // namespace standin
