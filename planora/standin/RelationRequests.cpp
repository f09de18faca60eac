#include "planora/standin/RelationRequests.h"

#include <cstring>

#include "planora/contract/Records.h"
#include "planora/standin/Host.h"

namespace standin {

bool ServeRelationRequest(const void* input) {
  if (input == nullptr) return false;
  Planora::HostRelationRequest request;
  std::memcpy(&request, input, sizeof(request));
  if (request.arguments == nullptr) return false;
  const Planora::LibraryParameterCell* cells = request.arguments->arguments;
  Host::Current().Relations().Add(RelationRequest{
      request.requestNumber, Planora::ReadCell<Planora::HostHandle>(cells[0]), Planora::ReadCell<int16_t>(cells[1]),
      Planora::ReadCell<Planora::HostHandle>(cells[2])});
  return true;
}

}  // namespace standin
