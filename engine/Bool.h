#pragma once

#include "engine/Boxed.h"

namespace eng {

using Bool = Boxed<bool>;

}  // namespace eng
