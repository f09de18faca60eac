#include "planora/standin/RelationRequests.h"

#include <cstring>

#include "planora/standin/Host.h"

namespace standin {

namespace {

template <class Value>
Value CellValue(const Planora::LibraryParameterCell& cell) {
  Value value{};
  std::memcpy(&value, cell.value, sizeof(value));
  return value;
}

}  // namespace

bool ServeRelationRequest(const void* input) {
  if (input == nullptr) return false;
  Planora::HostRelationRequest request;
  std::memcpy(&request, input, sizeof(request));
  if (request.arguments == nullptr) return false;
  const Planora::LibraryParameterCell* cells = request.arguments->arguments;
  Host::Current().Relations().Add(RelationRequest{request.requestNumber, CellValue<Planora::HostHandle>(cells[0]),
                                                  CellValue<int16_t>(cells[1]),
                                                  CellValue<Planora::HostHandle>(cells[2])});
  return true;
}

}  // namespace standin
