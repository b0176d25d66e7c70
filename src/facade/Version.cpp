#include "tongwell/Version.h"

const double TongwellVersionNumber = 74.0;
const unsigned char TongwellVersionString[] = "@(#)PROGRAM:Tongwell  PROJECT:Tongwell-74\n";
