/*
 * Resets the host's drawing to the major version its settings report, then installs the object,
 * geometry, record and attribute services in that order.
 */
#include "planora/standin/DrawingServices.h"

#include "planora/standin/DrawingAccess.h"
#include "planora/standin/Host.h"

namespace standin {

void ResetDrawing(Host& host) { host.Drawing().Reset(host.Settings().MajorVersion()); }

void InstallDrawingServices(Host& host) {
  ResetDrawing(host);
  InstallDrawingObjectServices(host);
  InstallDrawingGeometryServices(host);
  InstallDrawingRecordServices(host);
  InstallDrawingAttributeServices(host);
}

}  // namespace standin
