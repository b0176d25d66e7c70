// The spoken-language table, named like the regions component below.
#include "data/SpokenLanguages.h"
