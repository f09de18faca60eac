#pragma once
// Service 326, Planora's general door to services chosen by a code.

namespace standin {

class Host;

// Code 499 stores the address of the host's interface entry where the output points
// and answers 1; code 1000 stores the base elevation of the layer whose handle is the
// input (see DrawingServices.h); code 3463 keeps the relation request that the input
// holds (RelationRequests.h); every other code answers 0 and touches nothing.
void InstallCodedServices(Host& host);

}  // namespace standin
