// The twin of ModelReachesDialogs.cpp with a header of the model itself: it compiles, so
// the other probe fails for the header it names and not for its set-up.
#include "Formwright/Objects/CFWControlObj.h"
