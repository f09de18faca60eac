#pragma once
// The stand-in's drawing: layers, the objects on them, record formats, and the
// auxiliary lists of records and data blocks that hang on objects.
//
// Every object is a handle of the host's handle table (a pointer to a master pointer
// to a block), so a module that dereferences a record, a format or a data block finds
// its bytes there, and every such block is also an object handle for the object
// services. Shapes, layers and containers have a block of size zero: their state
// lives in DrawingObject.
//
// Lists, as the member walk (79, 77) sees them:
//  - the drawing's layers, in order;
//  - the members of a container (layer, group, parametric object), in drawing order;
//  - the auxiliary list of an object (its records and data blocks), in order;
//  - the drawing's record formats, in order.
// Free-standing data blocks (made with a null owner) lie in no list.
//
// Members of a parametric object lie in its own coordinates: its entity matrix places
// them. Members of layers and groups lie in drawing coordinates.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "planora/contract/Records.h"

namespace standin {

class HandleTable;

// Planora's object type codes, as the type operation (1340) answers them.
namespace ObjectType {
inline constexpr int16_t kNone = 0;  // also what a data block answers: it has no type of its own
inline constexpr int16_t kLine = 2;
inline constexpr int16_t kRectangle = 3;
inline constexpr int16_t kPolygon = 5;
inline constexpr int16_t kArc = 6;
inline constexpr int16_t kLocus3D = 9;
inline constexpr int16_t kText = 10;
inline constexpr int16_t kGroup = 11;
inline constexpr int16_t kLocus2D = 17;
inline constexpr int16_t kLayer = 31;
inline constexpr int16_t kRecordFormat = 47;
inline constexpr int16_t kRecord = 48;
inline constexpr int16_t kParametric = 86;
}  // namespace ObjectType

// Longest object name: names cross in 64-byte counted buffers.
inline constexpr std::size_t kMaxObjectNameLength = 63;

struct Point {
  double x = 0;
  double y = 0;
};

struct Vertex {
  Point point;
  int32_t kind = 0;  // 0 corner, 1 and 2 curve kinds, 3 arc with a radius
  double radius = 0;
};

// Four colour indices (1 fill, 2 pen; 0 and 3 are kept as given) and two patterns.
struct Attributes {
  uint16_t colors[4] = {0, 0, 0, 0};
  int16_t fillPattern = 0;
  int16_t penPattern = 0;
  bool operator==(const Attributes&) const = default;
};

// The display states a module set for one parameter of a parametric object.
struct ParameterStates {
  std::optional<bool> visible;
  std::optional<bool> enabled;
  std::optional<bool> flag;
};

Planora::HostMatrix IdentityMatrix();

struct DrawingObject {
  Planora::HostHandle handle = nullptr;
  int16_t type = ObjectType::kNone;
  std::string name;

  // Where it lies: a container's members, an owner's auxiliary list, or neither.
  Planora::HostHandle container = nullptr;
  Planora::HostHandle auxOwner = nullptr;
  std::vector<Planora::HostHandle> members;
  std::vector<Planora::HostHandle> aux;
  // Where the object was last seen in the list that holds it, so a walk steps on in
  // constant time. Only a hint: checked before use and renewed when the list moved.
  mutable std::size_t listPosition = 0;

  Planora::HostMatrix matrix = IdentityMatrix();
  bool selected = false;
  Attributes attributes;

  // Shapes. A line and a two-point parametric object: start and end; a 2D locus: start;
  // a 3D locus: start and z; a rectangle: box; an arc: box (of its circle) and angles.
  Point start;
  Point end;
  double z = 0;
  Planora::HostRect box{0, 0, 0, 0};
  double startAngle = 0;
  double sweep = 0;
  std::vector<Vertex> vertices;
  bool closed = false;
  // Texts: their characters; start is the insertion point (see TextBounds).
  std::string text;

  // Layers.
  double elevation = 0;
  // Parametric objects: whether the kind is placed by two points, and the states per parameter (from 1).
  bool twoPoint = false;
  std::map<int32_t, ParameterStates> parameterStates;
  // Records: their format. Formats and records: the Planora major version their
  // block is laid out for.
  Planora::HostHandle format = nullptr;
  int32_t layoutVersion = 0;
  // Data blocks: their four-character tag (0 for a free-standing block).
  uint32_t tag = 0;
  bool isDataBlock = false;
  // Formats defined by the host itself rather than by the drawing (never saved).
  bool hostDefined = false;
  // Parametric formats placed by two points.
  bool twoPointKind = false;
};

bool IsContainerType(int16_t type);

// The drawing's content: what a drawing file holds. It owns its objects' handles and
// disposes of them when an object is deleted or the content is dropped.
class DrawingContent {
 public:
  explicit DrawingContent(HandleTable& handles);
  ~DrawingContent();
  DrawingContent(const DrawingContent&) = delete;
  DrawingContent& operator=(const DrawingContent&) = delete;

  // A new object of the type with a block of size bytes (zeroed), in no list yet.
  DrawingObject& NewObject(int16_t type, uint32_t blockSize = 0);
  // The same with a copy of the bytes as its block.
  DrawingObject& NewObjectWithBytes(int16_t type, const std::vector<uint8_t>& bytes);
  DrawingObject* Find(Planora::HostHandle handle);
  const DrawingObject* Find(Planora::HostHandle handle) const;
  // The object's block: its bytes live in the handle table.
  std::vector<uint8_t> BlockOf(Planora::HostHandle handle) const;

  // A new layer at the end of the layer list; the first layer becomes the active one.
  DrawingObject& NewLayer(std::string name);
  // A new record format at the end of the format list, with its block.
  DrawingObject& NewFormat(std::string name, const std::vector<uint8_t>& block);

  const std::vector<Planora::HostHandle>& Layers() const { return layers_; }
  const std::vector<Planora::HostHandle>& Formats() const { return formats_; }
  Planora::HostHandle ActiveLayer() const { return activeLayer_; }
  void SetActiveLayer(Planora::HostHandle layer);

  Attributes& Defaults() { return defaults_; }
  const Attributes& Defaults() const { return defaults_; }

  // List membership. Append and Attach take an object that lies in no list.
  void AppendMember(Planora::HostHandle container, Planora::HostHandle object);
  void InsertMember(Planora::HostHandle container, std::size_t position, Planora::HostHandle object);
  void AttachAux(Planora::HostHandle owner, Planora::HostHandle object);
  // Puts the object, in no list yet, directly behind reference in the list that holds
  // reference. The list itself takes it only when that list is next looked at (through
  // Find of its container): an import copies an object, which lies behind its original,
  // and at once puts the copy into a layer, and two shifts of a long list per copy made
  // imports quadratic. Taken out again before that, the list is never touched.
  void PlaceBehind(Planora::HostHandle object, Planora::HostHandle reference);
  // The object without settling a placement still pending in its list of members; for
  // its other fields only.
  const DrawingObject* Peek(Planora::HostHandle handle) const;
  // Takes the object out of whatever list holds it; answers its former position.
  std::size_t Detach(Planora::HostHandle object);
  // The object's position in list, which must be the list that holds it; the list's
  // size when it is not there.
  std::size_t PositionIn(const std::vector<Planora::HostHandle>& list, Planora::HostHandle object) const;
  // The object after it in the list that holds it; null at the end and for an object in no list.
  Planora::HostHandle NextInList(Planora::HostHandle object) const;

  // True when container is the object or lies inside it (members, recursively).
  bool Contains(Planora::HostHandle object, Planora::HostHandle container) const;

  // Deletes the object, its members and its auxiliary list, and every record of a
  // deleted format. The last layer is kept: a drawing always has one. Answers
  // whether anything was deleted.
  bool Delete(Planora::HostHandle object);

  // The first object of that name: the layers and everything inside them in drawing
  // order, then the record formats. Names compare ignoring ASCII case, as Planora's do.
  Planora::HostHandle FindByName(std::string_view name) const;
  Planora::HostHandle FindFormat(std::string_view name) const;

  // Every object of the content with its handle, for walks that need no order.
  // Held in the table's own nodes, which never move: the look-up index points at them.
  using ObjectTable = std::unordered_map<Planora::HostHandle, DrawingObject>;
  const ObjectTable& Objects() const {
    SettlePlacement();
    return objects_;
  }

  HandleTable& Handles() { return *handles_; }
  // Free-standing data blocks: objects of no list, deleted like any other.
  void KeepLoose(Planora::HostHandle object) { loose_.push_back(object); }

  void Swap(DrawingContent& other);

 private:
  std::vector<Planora::HostHandle>* MutableListOf(Planora::HostHandle object);
  std::vector<Planora::HostHandle>* ListHolding(const DrawingObject& object);
  void DeleteTree(Planora::HostHandle object);
  // Gives a pending placement its place in the list; answers that place.
  std::size_t SettlePlacement() const;
  Planora::HostHandle FindInside(const std::vector<Planora::HostHandle>& list, std::string_view name) const;

  HandleTable* handles_;
  ObjectTable objects_;
  // Every service finds its object by handle. The objects' own nodes are large, and a
  // look-up steps through the node before the one it finds: a table of small nodes
  // stays in the processor's cache where the objects do not, on layers of thousands.
  std::unordered_map<Planora::HostHandle, DrawingObject*> index_;
  std::vector<Planora::HostHandle> layers_;
  std::vector<Planora::HostHandle> formats_;
  std::vector<Planora::HostHandle> loose_;
  Planora::HostHandle activeLayer_ = nullptr;
  Attributes defaults_;
  // The one placement not yet in its container's list (see PlaceBehind).
  struct PendingPlacement {
    Planora::HostHandle object = nullptr;
    Planora::HostHandle container = nullptr;
    Planora::HostHandle reference = nullptr;
  };
  mutable PendingPlacement pending_;
};

// The default attributes of a new drawing: black pen, white fill, solid fill and pen.
Attributes StartingDefaults();

// The drawing the host keeps, with the state of the run around it: which parametric
// object is being regenerated, whether updates are on, and who regenerates.
class DrawingModel {
 public:
  explicit DrawingModel(HandleTable& handles);

  DrawingContent& Content() { return *content_; }
  const DrawingContent& Content() const { return *content_; }
  // Replaces the content by another (a loaded drawing); the old content is dropped.
  void ReplaceContent(std::unique_ptr<DrawingContent> content);
  std::unique_ptr<DrawingContent> NewEmptyContent() const;

  // A new drawing: one layer, active, and the host's parametric kinds laid out for
  // the Planora major version given.
  void Reset(int majorVersion);

  // Where an object that a service creates goes: into the parametric object being
  // regenerated, otherwise onto the active layer. It takes the document defaults.
  void PlaceNew(Planora::HostHandle object);

  // Regeneration. The regenerator (a module's event, later) draws the object's
  // members; while it runs, new objects go into the object. Without a regenerator,
  // a regeneration changes nothing.
  using Regenerator = std::function<void(Planora::HostHandle)>;
  // Whether the regenerator serves an object; an object it does not serve keeps its
  // members, as Planora leaves an object whose module is missing as it was.
  using ServesObject = std::function<bool(Planora::HostHandle)>;
  void SetRegenerator(Regenerator regenerator, ServesObject serves = {}) {
    regenerator_ = std::move(regenerator);
    serves_ = std::move(serves);
  }
  // Drops the object's members and lets the regenerator draw them anew.
  void Regenerate(Planora::HostHandle object);
  // A module's reset of an object: Planora regenerates it. A handle the drawing does
  // not hold (an object already deleted, or none at all) would be a dead handle in
  // Planora's hands, and is recorded as a fault (Problems) instead.
  void ResetObject(Planora::HostHandle object);
  // Makes new objects go into the object for the scope's life, as a regeneration does.
  class RegenerationScope {
   public:
    RegenerationScope(DrawingModel& model, Planora::HostHandle object);
    ~RegenerationScope();
    RegenerationScope(const RegenerationScope&) = delete;
    RegenerationScope& operator=(const RegenerationScope&) = delete;

   private:
    DrawingModel& model_;
  };
  Planora::HostHandle BeingRegenerated() const { return regenerating_.empty() ? nullptr : regenerating_.back(); }

  // Updates nest: each switch-off is undone by one switch-on, and they are on again
  // only when every switch-off has been undone. A switch-on while they are on undoes
  // nothing and is counted, since it means some call switched them on twice.
  bool UpdatesEnabled() const { return updatesOffDepth_ == 0; }
  void SetUpdatesEnabled(bool enabled) {
    if (!enabled)
      ++updatesOffDepth_;
    else if (updatesOffDepth_ > 0)
      --updatesOffDepth_;
    else
      ++unmatchedSwitchOns_;
  }
  int32_t UpdatesOffDepth() const { return updatesOffDepth_; }
  // Planora's own commands that modules ran by name (such as "Fit to Objects"), in
  // order. The stand-in has no view for them to act on, so they are only recorded.
  std::vector<std::string>& CommandsRun() { return commandsRun_; }
  int32_t UnmatchedSwitchOns() const { return unmatchedSwitchOns_; }

  // What modules did wrong to the drawing (resets of objects it does not hold), one
  // line each; empty when all is well.
  const std::vector<std::string>& Problems() const { return problems_; }

  // Each change of the selection (a selection flag that really changed) counts once;
  // Planora's selection message follows this count (see MenuModules.h).
  void NoteSelectionChanged() { ++selectionChanges_; }
  uint64_t SelectionChanges() const { return selectionChanges_; }

 private:
  HandleTable* handles_;
  std::unique_ptr<DrawingContent> content_;
  std::vector<Planora::HostHandle> regenerating_;
  Regenerator regenerator_;
  ServesObject serves_;
  int32_t updatesOffDepth_ = 0;
  int32_t unmatchedSwitchOns_ = 0;
  uint64_t selectionChanges_ = 0;
  std::vector<std::string> commandsRun_;
  std::vector<std::string> problems_;
};

// The DrawingModel of the host alive now (see Host.h): what this area's services work on.
DrawingModel& CurrentDrawing();

}  // namespace standin
