// A public header named after sources of two layers: which one implements it
// cannot be told from the names.
#include "tongwell/SpokenLanguages.h"
