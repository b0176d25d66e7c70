// A region component that calls the public facade.
#include "tongwell/TongwellExtensions.h"
