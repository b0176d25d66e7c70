// An identifier component that reaches up into the languages layer.
#include "languages/SystemLanguages.h"
