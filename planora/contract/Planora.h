#pragma once
// Planora's plug-in contract: the one header set both the modules and the stand-in host compile against.

#include "Callback.h"
#include "CallingConventions.h"
#include "Entry.h"
#include "Guid.h"
#include "Interfaces.h"
#include "Records.h"
#include "Services.h"
#include "StringObjects.h"
#include "ToolServices.h"
#include "XMLInterfaces.h"
