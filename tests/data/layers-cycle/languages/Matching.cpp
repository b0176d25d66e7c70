// A languages component whose layer is declared as built on identifiers, which is built on languages.
#include "identifiers/Normalization.h"
