// The facade's source, which makes tongwell/TongwellExtensions.h the facade's.
#include "tongwell/TongwellExtensions.h"
