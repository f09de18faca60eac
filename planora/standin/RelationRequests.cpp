/*
 * Reads one relation request record and adds its request number and its first three argument cells
 * to the current host's RelationLog.
 */
#include "planora/standin/RelationRequests.h"

#include <cstring>

#include "planora/contract/ParameterCells.h"

namespace standin {

bool ServeRelationRequest(const void* input) {
  if (input == nullptr) return false;
  Planora::HostRelationRequest request;
  // Copied byte by byte into a local, so input needs no particular alignment.
  std::memcpy(&request, input, sizeof(request));
  if (request.arguments == nullptr) return false;
  const Planora::LibraryParameterCell* cells = request.arguments->arguments;
  using Planora::HostHandle;
  using Planora::ReadCell;
  CurrentRelations().Add(RelationRequest{request.requestNumber, ReadCell<HostHandle>(cells[0]),
                                         ReadCell<int16_t>(cells[1]), ReadCell<HostHandle>(cells[2])});
  return true;
}

}  // namespace standin
