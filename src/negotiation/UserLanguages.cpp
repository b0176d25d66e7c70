#include "platform/Services.h"
#include "tongwell/Negotiation.h"

namespace tongwell {

std::vector<std::string> userLanguages() noexcept { return platform::services().userPreferredLanguages(); }

}  // namespace tongwell
