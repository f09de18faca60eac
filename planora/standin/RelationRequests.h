#pragma once
// Service 326 with code 3463: a module asks Planora to relate two of its objects (a
// link object to the control it starts from). What Planora does with the relation is
// its own affair; the stand-in keeps each request as it arrived, so tests can check
// the request numbers and the three arguments, in order.

#include <cstdint>
#include <vector>

#include "planora/contract/Records.h"

namespace standin {

// One request as read from its record: the request number and the values of the
// first three argument cells (two handles around a 16-bit number).
struct RelationRequest {
  int16_t requestNumber = 0;
  Planora::HostHandle first = nullptr;
  int16_t number = 0;
  Planora::HostHandle second = nullptr;
  bool operator==(const RelationRequest&) const = default;
};

class RelationLog {
 public:
  void Add(const RelationRequest& request) { requests_.push_back(request); }
  const std::vector<RelationRequest>& Requests() const { return requests_; }
  void Clear() { requests_.clear(); }

 private:
  std::vector<RelationRequest> requests_;
};

// Reads the request record that input points to and adds it to the host's log. False,
// and nothing kept, without a record or without its argument block.
bool ServeRelationRequest(const void* input);

// The RelationLog of the host alive now (see Host.h): what this area's services work on.
RelationLog& CurrentRelations();

}  // namespace standin
